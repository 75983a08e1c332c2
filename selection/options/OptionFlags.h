#pragma once
// The option and special-request flags of a unit or of the project defaults: Opt1..Opt14 and sq1..sq18
// (stored as Integers -1 / 0 in the record files, held as bools in memory).

#include <array>

namespace selvane::selection {

inline constexpr int kOptionFlagCount = 14;
inline constexpr int kSqFlagCount = 18;

enum class FlagKind { Option, SpecialRequest };

struct OptionFlags {
    std::array<bool, kOptionFlagCount> opt{};
    std::array<bool, kSqFlagCount> sq{};

    // Flags by their 1-based slot number as the records name them (Opt1 is Opt(1)).
    bool& Opt(int slot) { return opt.at(slot - 1); }
    bool Opt(int slot) const { return opt.at(slot - 1); }
    bool& Sq(int slot) { return sq.at(slot - 1); }
    bool Sq(int slot) const { return sq.at(slot - 1); }
    bool& Flag(FlagKind kind, int slot) { return kind == FlagKind::Option ? Opt(slot) : Sq(slot); }

    bool operator==(const OptionFlags&) const = default;
};

} // namespace selvane::selection
