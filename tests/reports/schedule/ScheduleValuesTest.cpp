/*
 * Checks the typed cell values that SpecifiedValue and ProposedValue give for single schedule
 * items, without writing a workbook. Small builders make unit records whose figures differ from
 * field to field, so a value taken from the wrong place or rounded the wrong way shows in the
 * result. A table of cases names the side, the item and the expected cell, and one parameterized
 * test renders the returned cell as text and compares. A last test covers the speed spellings and
 * the record they lead to.
 */
#include "reports/schedule/ScheduleValues.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

namespace selvane::reports {
namespace {

// A cell as text: numbers with their type ("s:413" single, "d:50" double), texts quoted, "" when empty.
std::string Shown(const ScheduleCell& cell) {
    // The stream prints six significant digits by default, so a single rounded to 3.46 shows as
    // 3.46 and not as its longer binary value.
    std::ostringstream text;
    if (const auto* single = std::get_if<float>(&cell)) {
        text << "s:" << *single;
    } else if (const auto* number = std::get_if<double>(&cell)) {
        text << "d:" << *number;
    } else if (const auto* words = std::get_if<std::string>(&cell)) {
        // The quotes keep an empty text apart from an empty cell: the first shows as two quote
        // marks, the second as nothing.
        text << '"' << *words << '"';
    }
    return text.str();
}

// A unit whose each rated speed tells itself apart: High air flow 300, Medium 200, Low 100.
engine::UnitRecord RatedUnit(std::string speed) {
    engine::UnitRecord unit;
    unit.series = "QBRA";
    unit.Speed = std::move(speed);
    unit.esp = 50;
    unit.unit.esp = "Pa";
    // Unlike all three rated air flows: 413 in a cell can only come from here, while 300, 200 or
    // 101 tells which speed record was read.
    unit.AFR = 412.6;
    unit.CW.EDB = 26.66;
    unit.CW.EWB = 19.44;
    unit.CW.TotCap = 3.456;
    unit.CW.wfr = 0.12345;
    // An exact tie at one decimal: 22.2 is expected, where rounding half up would give 22.3.
    unit.CW.wpd = 22.25;
    unit.CoolHigh.AFR = 300.4;
    // Also a tie: half to even gives 200, half up would give 201.
    unit.CoolMedium.AFR = 200.5;
    unit.CoolLow.AFR = 100.6;
    unit.CoolMedium.EWT = 44.0;
    // The rise of item 13 is this less EWT, 53.7 - 44.0 = 9.7. The High and Low records get
    // neither value, so those cases run at Medium.
    unit.CoolMedium.LWT = 53.7;
    unit.CoolMedium.TotCap = 1.005;
    // A tie as well, yet item 14 is expected as the text 85.3, so it does not follow the
    // half-to-even rule of the items above.
    unit.Fan.kW = 85.25;
    return unit;
}

// A ZOLT unit is not rated: it holds the figures of the row picked at its speed, and no fan power.
engine::UnitRecord ZoltUnit(std::string speed) {
    engine::UnitRecord unit = RatedUnit(std::move(speed));
    unit.series = "ZOLT";
    // The speed records stay filled from RatedUnit, which is why item 2 at "mid" still gives 200.
    unit.Fan.kW = 0;
    return unit;
}

struct ValueCase {
    const char* name;
    engine::UnitRecord unit;
    bool proposed;
    // Counted from 1, so it is one more than the index of the same item in ScheduleChoice:
    // Dimensions is 15 here and proposed[14] there.
    int item;
    std::string shown;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in place of the raw
// bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

// The caption belongs to the value: the specified side is expected as "50" under Pa, but with up
// to three decimals under in.wg.
engine::UnitRecord WithEsp(double esp, std::string caption) {
    engine::UnitRecord unit = RatedUnit("High");
    unit.esp = esp;
    unit.unit.esp = std::move(caption);
    return unit;
}

class ScheduleValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ScheduleValueTest, CellOfTheItem) {
    const ValueCase& c = GetParam();
    // Fixed measures spare the test the product tables; only items 15 and 16 are expected to show
    // them.
    const UnitMeasures measures{"880 x 490 x 240", 21.5F};
    EXPECT_EQ(Shown(c.proposed ? ProposedValue(c.unit, c.item, measures) : SpecifiedValue(c.unit, c.item)),
              c.shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Items, ScheduleValueTest, ::testing::Values(
    ValueCase{"EspInPascalAsWholeText", WithEsp(50, "Pa"), false, 1, "\"50\""},
    ValueCase{"EspInInchesAsText", WithEsp(0.25, "in.wg"), false, 1, "\"0.25\""},
    ValueCase{"EspInInchesToThreeDecimals", WithEsp(0.125, "in.wg"), false, 1, "\"0.125\""},
    ValueCase{"ProposedEspAsStored", WithEsp(0.125, "in.wg"), true, 1, "d:0.125"},
    ValueCase{"AirFlowWhole", RatedUnit("High"), false, 2, "s:413"},
    ValueCase{"DutyToTwoDecimals", RatedUnit("High"), false, 3, "s:3.46"},
    ValueCase{"WaterFlowToThreeDecimals", RatedUnit("High"), false, 11, "s:0.123"},
    ValueCase{"WaterPressureDropHalfToEven", RatedUnit("High"), false, 12, "s:22.2"},
    ValueCase{"TemperatureRise", RatedUnit("Medium"), true, 13, "s:9.7"},
    ValueCase{"MidIsTheMediumRecord", RatedUnit("mid"), true, 2, "s:200"},
    ValueCase{"HighInSmallLetters", RatedUnit("high"), true, 2, "s:300"},
    ValueCase{"LowInSmallLetters", RatedUnit("low"), true, 2, "s:101"},
    ValueCase{"EnteringAirAsDesigned", RatedUnit("Low"), true, 5, "s:26.7"},
    ValueCase{"UnknownSpeedLeavesRatedItemsEmpty", RatedUnit("Turbo"), true, 3, ""},
    ValueCase{"UnknownSpeedKeepsTheDesignValues", RatedUnit("Turbo"), true, 6, "s:19.4"},
    ValueCase{"PowerInputInWatts", RatedUnit("Turbo"), true, 14, "\"85.3\""},
    ValueCase{"Dimensions", RatedUnit("Turbo"), true, 15, "\"880 x 490 x 240\""},
    ValueCase{"Weight", RatedUnit("Turbo"), true, 16, "s:21.5"},
    ValueCase{"ZoltPowerInputIsNotRated", ZoltUnit("High"), true, 14, "\"-\""},
    ValueCase{"ZoltRowFiguresAtItsSpeed", ZoltUnit("mid"), true, 2, "s:200"},
    ValueCase{"ZoltTemperatureRiseOfItsRow", ZoltUnit("Medium"), true, 13, "s:9.7"},
    ValueCase{"ZoltDesignValuesStay", ZoltUnit("High"), true, 5, "s:26.7"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ScheduleSpeedTest, NamesAndRecords) {
    // Spellings are matched exactly and not by ignoring case: "HIGH" gives no name although "High"
    // and "high" do.
    for (const auto& [stored, name] : std::vector<std::pair<const char*, const char*>>{{"High", "High"},
                                                                                       {"high", "High"},
                                                                                       {"mid", "Medium"},
                                                                                       {"Medium", "Medium"},
                                                                                       {"Low", "Low"},
                                                                                       {"low", "Low"},
                                                                                       {"HIGH", ""},
                                                                                       {"", ""}}) {
        EXPECT_EQ(ScheduleSpeedName(stored), name) << stored;
    }
    // Kept in a named variable because the returned pointer is compared with the address of a
    // member of this very unit.
    const engine::UnitRecord mid = RatedUnit("mid");
    EXPECT_EQ(ScheduleSpeedRecord(mid), &mid.CoolMedium);
    EXPECT_EQ(ScheduleSpeedRecord(RatedUnit("HIGH")), nullptr);
    // The empty braces carry no weight, and the cell must then be empty; a zero would show as s:0.
    EXPECT_EQ(Shown(ProposedValue(RatedUnit("Turbo"), 16, {})), "") << "no weight found";
}

} // namespace
} // namespace selvane::reports
