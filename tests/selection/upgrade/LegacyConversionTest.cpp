// A legacy unit read from hand-written bytes and converted into a unit record.

#include "engine/records/LegacyUnitRecord.h"
#include "selection/upgrade/LegacyUnitConversion.h"
#include "tests/selection/upgrade/LegacyProject.h"

#include <gtest/gtest.h>

namespace selvane::selection {
namespace {

using namespace fixtures;

engine::LegacyUnitRecord Decoded(const LegacyUnit& unit) {
    return engine::DecodeRecord<engine::LegacyUnitRecord>(LegacyUnitBytes(unit));
}

TEST(LegacyUnitRecord, MembersAtTheirOffsets) {
    const engine::LegacyUnitRecord record =
        Decoded({.tag = "FCU-9", .range = "CE", .model = "10", .options = {8}, .specialRequests = {18}});
    EXPECT_EQ(record.unitTag, "FCU-9");
    EXPECT_EQ(record.range, "CE");
    EXPECT_EQ(record.Loc, "  Level 2 east"); // the blanks typed in front kept
    EXPECT_EQ(record.CW.EWT, 7);
    EXPECT_EQ(record.HeatLow.TotCap, 3.9 - 0.4 * 5);
    EXPECT_EQ(record.Fan.rpm, 1100);
    EXPECT_EQ(record.noman, "QBRA-08-CE-3R-STD-LH-XYZW");
    EXPECT_EQ(record.SoundLow.levels[8], 50 - 6 - 8);
    EXPECT_TRUE(record.Opt[7].IsTrue());
    EXPECT_TRUE(record.sq[17].IsTrue());
    EXPECT_EQ(record.unit.Temp, "°C");
    EXPECT_EQ(record.unit.esp, "Pa");
    EXPECT_EQ(record.qty, 2);
    EXPECT_EQ(record.model, "10");
    EXPECT_EQ(record.FanPowerHigh, 110.5F);
}

// Only the four ranges as stored: a range in lower case or with a blank for a letter is none of them.
TEST(LegacyUnitConversion, ConvertedRanges) {
    const std::pair<const char*, bool> cases[] = {
        {"CB", true},  {"CE", true},  {"VC", true},  {"VE", true},  {"ve", false}, {"Ve", false},
        {"V ", false}, {" E", false}, {"CC", false}, {"HW", false}, {"", false},
    };
    for (const auto& [range, converted] : cases)
        EXPECT_EQ(IsConvertedRange(Decoded({.range = range}).range), converted) << '"' << range << '"';
}

struct FilterCase {
    const char* name;
    const char* range;
    std::vector<int> options;
    const char* filterType;
    bool counted;
};

class FilterByRange : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterByRange, FilterTypeAndPressure) {
    const FilterCase& c = GetParam();
    const engine::UnitRecord unit = ConvertLegacyUnit(Decoded({.range = c.range, .options = c.options}));
    EXPECT_EQ(unit.FilterType, c.filterType);
    EXPECT_EQ(unit.FilterPressure, engine::IntegerFlag(c.counted));
    EXPECT_TRUE(unit.Selected.IsTrue());
    for (std::size_t k = 8; k < engine::UnitRecord::kOptionCount; ++k)
        EXPECT_FALSE(unit.Opt[k]) << "Opt" << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Conversion, FilterByRange,
                         ::testing::Values(FilterCase{"CbNylonBeforeAluminum", "CB", {2, 4}, "Nylon", false},
                                           FilterCase{"CbAluminum", "CB", {4}, "Aluminum", false},
                                           FilterCase{"CbNone", "CB", {1, 3}, "None", false},
                                           FilterCase{"CeNylon", "CE", {4}, "Nylon", true},
                                           FilterCase{"VcNylon", "VC", {}, "Nylon", true},
                                           FilterCase{"VeNylon", "VE", {2}, "Nylon", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A unit that no step changed keeps the legacy bytes of its head and designation; a changed member is
// encoded, with the blanks of its texts at the right (and the blanks typed in front of the identification).
TEST(LegacyUnitConversion, StoredBytesKeepWhatNoStepChanged) {
    const std::string legacyBytes = LegacyUnitBytes({});
    const auto legacyRecord = engine::DecodeRecord<engine::LegacyUnitRecord>(legacyBytes);
    engine::UnitRecord unit = ConvertLegacyUnit(legacyRecord);
    const engine::RecordBytes kept = StoredUnitBytes(legacyBytes, unit);
    EXPECT_EQ(kept.substr(0, current::kHead), legacyBytes.substr(0, current::kHead));
    EXPECT_EQ(engine::DecodeRecord<engine::UnitRecord>(kept), unit);

    unit.UnitMLP = "812";
    const engine::RecordBytes changed = StoredUnitBytes(legacyBytes, unit);
    EXPECT_EQ(changed.substr(legacy::kUnitMLP, 10), "812       ");
    EXPECT_EQ(changed.substr(legacy::kLoc, 20), "  Level 2 east      ") << "re-encoded";
    EXPECT_EQ(changed.substr(legacy::kReserved3, 6), "RSV3!!") << "reserved bytes kept as read";
    EXPECT_EQ(engine::DecodeRecord<engine::UnitRecord>(changed), unit);
}

} // namespace
} // namespace selvane::selection
