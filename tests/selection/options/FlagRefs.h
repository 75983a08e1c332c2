#pragma once
// Flags as the tables of the option tests name them: O(n) is option flag n, S(n) special-request flag n.

#include "selection/options/OptionFlags.h"

#include <vector>

namespace selvane::selection::testing {

struct FlagRef {
    FlagKind kind;
    int slot;
};

constexpr FlagRef O(int slot) {
    return {FlagKind::Option, slot};
}
constexpr FlagRef S(int slot) {
    return {FlagKind::SpecialRequest, slot};
}

// Ticks the flags named, the others left as they are.
inline void SetFlags(OptionFlags& flags, const std::vector<FlagRef>& refs) {
    for (const FlagRef& ref : refs) {
        flags.Flag(ref.kind, ref.slot) = true;
    }
}

} // namespace selvane::selection::testing
