#pragma once
// The option and special-request flags of a unit or of the project defaults: Opt1..Opt14 and sq1..sq18
// (Integers -1 / 0 in the record files, kept as stored).

#include "engine/records/RecordCodec.h"

#include <array>

namespace selvane::selection {

inline constexpr int kOptionFlagCount = 14;
inline constexpr int kSqFlagCount = 18;

enum class FlagKind { Option, SpecialRequest };

using engine::IntegerFlag;

struct OptionFlags {
    std::array<IntegerFlag, kOptionFlagCount> opt{};
    std::array<IntegerFlag, kSqFlagCount> sq{};

    // Flags by their 1-based slot number as the records name them (Opt1 is Opt(1)).
    IntegerFlag& Opt(int slot) { return opt.at(slot - 1); }
    IntegerFlag Opt(int slot) const { return opt.at(slot - 1); }
    IntegerFlag& Sq(int slot) { return sq.at(slot - 1); }
    IntegerFlag Sq(int slot) const { return sq.at(slot - 1); }
    IntegerFlag& Flag(FlagKind kind, int slot) { return kind == FlagKind::Option ? Opt(slot) : Sq(slot); }
    IntegerFlag Flag(FlagKind kind, int slot) const {
        return kind == FlagKind::Option ? Opt(slot) : Sq(slot);
    }

    bool operator==(const OptionFlags&) const = default;
};

} // namespace selvane::selection
