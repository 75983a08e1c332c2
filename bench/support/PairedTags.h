#pragma once
// Unit tags for a unit file in which some units share their tags in pairs, as a file put together by hand,
// or imported from an earlier version, may hold them.

#include <string>

namespace selvane::bench {

// The tag of unit `index` (from 0) where `pairedPercent` of the units (0, 10 or 100) carry a tag in pairs:
// the second unit of a pair takes the tag of the unit before it.
inline std::string PairedTag(int index, int pairedPercent) {
    const bool second = pairedPercent == 100 ? index % 2 == 1 : pairedPercent == 10 && index % 20 == 1;
    return "U-" + std::to_string(second ? index - 1 : index);
}

} // namespace selvane::bench
