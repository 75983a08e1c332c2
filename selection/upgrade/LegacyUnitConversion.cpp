/*
 * Converts a decoded legacy unit to a current record, then encodes that record once pricing and
 * rating are done. The second step decodes the legacy bytes again to find what those steps
 * changed.
 */
#include "selection/upgrade/LegacyUnitConversion.h"

#include <algorithm>

namespace selvane::selection {

namespace {

// Zero-based: Opt[1] is Opt2, Opt[3] is Opt4.
constexpr std::size_t kOpt2 = 1, kOpt4 = 3;
constexpr std::size_t kLegacyNomanLength = 25;

} // namespace

bool IsConvertedRange(std::string_view range) {
    return range == "VE" || range == "VC" || range == "CE" || range == "CB";
}

engine::UnitRecord ConvertLegacyUnit(const engine::LegacyUnitRecord& legacy) {
    engine::UnitRecord unit;
    // Assigns the shared head only; members beyond it are copied singly below.
    static_cast<engine::UnitRecordHead&>(unit) = legacy;
    unit.noman = legacy.noman;
    unit.SoundHigh = legacy.SoundHigh;
    unit.SoundMedium = legacy.SoundMedium;
    unit.SoundLow = legacy.SoundLow;
    std::copy(legacy.Opt.begin(), legacy.Opt.end(), unit.Opt.begin());
    unit.sq = legacy.sq;
    unit.unit = legacy.unit;
    unit.qty = legacy.qty;
    unit.model = legacy.model;
    unit.FanPowerHigh = legacy.FanPowerHigh;
    const bool rangeCB = legacy.range == "CB";
    unit.FilterPressure = !rangeCB;
    // Opt2 is tested before Opt4, so a "CB" unit with both set gets "Nylon".
    if (!rangeCB) {
        unit.FilterType = "Nylon";
    } else if (legacy.Opt[kOpt2]) {
        unit.FilterType = "Nylon";
    } else if (legacy.Opt[kOpt4]) {
        unit.FilterType = "Aluminum";
    } else {
        unit.FilterType = "None";
    }
    unit.Selected = true;
    return unit;
}

engine::RecordBytes StoredUnitBytes(std::string_view legacyBytes, const engine::UnitRecord& unit) {
    const auto legacy = engine::DecodeRecord<engine::LegacyUnitRecord>(legacyBytes);
    engine::RecordBytes bytes = engine::EncodeRecord(unit);
    constexpr std::size_t head = engine::UnitRecordHead::kHeadLength;
    // The head is compared whole: one changed member, and all of it stays as encoded.
    if (static_cast<const engine::UnitRecordHead&>(unit) ==
        static_cast<const engine::UnitRecordHead&>(legacy)) {
        bytes.replace(0, head, legacyBytes.substr(0, head));
    }
    // Equal lengths are swapped, so later fields keep their offsets.
    if (unit.noman == legacy.noman) {
        bytes.replace(head, kLegacyNomanLength, legacyBytes.substr(head, kLegacyNomanLength));
    }
    return bytes;
}

} // namespace selvane::selection
