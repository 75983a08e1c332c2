#pragma once
// The option and special-request flags of a unit or of the project defaults: Opt1..Opt14 and sq1..sq18,
// each a 16-bit Integer holding -1 (chosen) or 0.

#include <array>
#include <cstdint>

namespace selvane::selection {

inline constexpr std::int16_t kFlagSet = -1;
inline constexpr int kOptionFlagCount = 14;
inline constexpr int kSqFlagCount = 18;

enum class FlagKind { Option, SpecialRequest };

struct OptionFlags {
    std::array<std::int16_t, kOptionFlagCount> opt{};
    std::array<std::int16_t, kSqFlagCount> sq{};

    // Flags by their 1-based slot number as the records name them (Opt1 is Opt(1)).
    std::int16_t& Opt(int slot) { return opt.at(slot - 1); }
    std::int16_t Opt(int slot) const { return opt.at(slot - 1); }
    std::int16_t& Sq(int slot) { return sq.at(slot - 1); }
    std::int16_t Sq(int slot) const { return sq.at(slot - 1); }
    std::int16_t& Flag(FlagKind kind, int slot) { return kind == FlagKind::Option ? Opt(slot) : Sq(slot); }

    bool operator==(const OptionFlags&) const = default;
};

} // namespace selvane::selection
