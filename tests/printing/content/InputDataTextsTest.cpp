// The Input Data values: heating values by coil type and change-over, duties by selection basis, the
// water-side rows by basis, the rounded target air flow and the case-sensitive speed list.

#include "printing/content/InputDataTexts.h"

#include "tests/fixtures/UnitCaptionSets.h"

#include <gtest/gtest.h>

namespace selvane::printing {
namespace {

// Checks the strings InputDataOf prints from a UnitRecord. The tests share no state: each takes
// its own copy of the cooling-only record built here, changes the fields that matter to it and
// compares the resulting texts. The expectations cover three kinds of result: a formatted number,
// the "---" or blank text that stands in for a value, and a water-side row that may be absent. A
// change to a number in this record therefore reaches the expected texts of several tests.
engine::UnitRecord CoolingUnit() {
    engine::UnitRecord unit;
    unit.series = "QBRA";
    unit.range = "CB";
    unit.CoilType = "CC";
    unit.Basis = "TC";
    unit.Speed = "High";
    unit.ps = "220V/1Ph/60 Hz";
    unit.Loc = "Lobby";
    unit.AFR = 412.5;
    unit.esp = 0.12;
    unit.unit = testing::ImperialCaptions();
    // The braces fill the members by position: entering dry and wet bulb, two zeros, total and
    // sensible capacity, basis, entering and leaving water temperature, flow, pressure drop.
    // Reordering the struct would move these numbers into other fields, and the numeric ones would
    // still compile.
    unit.CW = {80, 67, 0, 0, 12000, 9000, "LWT", 45, 55, 2.4, 10};
    // Heating uses the WFR basis while cooling uses LWT, so a text that read the basis from the
    // wrong side would show the wrong caption. The pressure drops differ in form too: 10 prints as
    // "10" and 8.5 as "8.5".
    unit.HW = {70, 60, 0, 0, 15000, 11000, "WFR", 180, 160, 1.25, 8.5};
    return unit;
}

TEST(InputDataTextsTest, CoolingOnlyShowsHeatingCaptionsWithoutValues) {
    const InputDataTexts t = InputDataOf(CoolingUnit());
    EXPECT_EQ(t.unitType, "Cooling Only");
    EXPECT_EQ(t.seriesRange, "QBRA / CB");
    EXPECT_EQ(t.esp, "0.12");
    // The closing blank is part of the expected text: the stored supply has 14 characters and 15
    // are printed. The identification below is padded in the same way, so trimming either one
    // breaks the match.
    EXPECT_EQ(t.powerSupply, "220V/1Ph/60 Hz ");
    EXPECT_EQ(t.identification, "Lobby               ");
    EXPECT_EQ(t.targetAirFlow, "412");
    EXPECT_EQ(t.dutyCaption, "Req. Tot. Duty");
    EXPECT_EQ(t.coolingDuty, "12000.0");
    EXPECT_EQ(t.coolingEntering, "80.0 / 67.0");
    EXPECT_EQ(t.coolingEwt, "45.0");
    // ASSERT ends the test here if the row is absent, before the lines below dereference it.
    ASSERT_TRUE(t.coolingWaterSide);
    EXPECT_EQ(t.coolingWaterSide->caption, "LWT");
    EXPECT_EQ(t.coolingWaterSide->unitCaption, "°F");
    EXPECT_EQ(t.coolingWaterSide->value, "55.0");
    EXPECT_EQ(t.coolingWpd, "10");
    // The heating duty follows HW.TotCap; the other heating values need heating.
    EXPECT_EQ(t.heatingDuty, "15000.0");
    EXPECT_EQ(t.heatingEntering, " -- / -- ");
    EXPECT_EQ(t.heatingEwt, "---");
    // The row itself depends on HW.totcapopt and not on heating, so a cooling-only unit still gets
    // its caption and unit. The flow of 1.25 is what gives way to "---".
    ASSERT_TRUE(t.heatingWaterSide);
    EXPECT_EQ(t.heatingWaterSide->caption, "WFR");
    EXPECT_EQ(t.heatingWaterSide->unitCaption, "USgpm");
    EXPECT_EQ(t.heatingWaterSide->value, "---");
    EXPECT_EQ(t.heatingWpd, "---");
    EXPECT_EQ(t.espUnit, "in.wg");
    EXPECT_EQ(t.airFlowUnit, "cfm");
    EXPECT_EQ(t.capUnit, "Btuh");
    EXPECT_EQ(t.tempUnit, "°F");
    EXPECT_EQ(t.wpdUnit, "ft.wg");
}

// One way of giving a unit heating: coilType and change are the inputs, unitType is the text
// expected for them, and name becomes part of the test's name.
struct HeatingCase {
    const char* name;
    const char* coilType;
    bool change;
    const char* unitType;
};

class InputDataHeatingTest : public ::testing::TestWithParam<HeatingCase> {};

// Both cases must print the same heating numbers, because they differ in how the unit heats and
// not in its HW values. The unit type is the one text that tells them apart.
TEST_P(InputDataHeatingTest, HeatingValuesPrinted) {
    const HeatingCase& c = GetParam();
    engine::UnitRecord unit = CoolingUnit();
    unit.CoilType = c.coilType;
    unit.Change = c.change;
    const InputDataTexts t = InputDataOf(unit);
    EXPECT_EQ(t.unitType, c.unitType);
    EXPECT_EQ(t.heatingEntering, "70.0 / 60.0");
    EXPECT_EQ(t.heatingEwt, "180.0");
    EXPECT_EQ(t.heatingWaterSide->value, "1.25");
    EXPECT_EQ(t.heatingWpd, "8.5");
}

// The last argument builds each test name from the case. GoogleTest accepts letters and digits
// there and needs the names to be unique, so a new case must not have blanks or hyphens in its
// name.
INSTANTIATE_TEST_SUITE_P(Cases, InputDataHeatingTest,
                         ::testing::Values(HeatingCase{"ChangeOver", "CC", true, "Cooling[Change Over]"},
                                           HeatingCase{"HeatingCoil", "HC", false, "Cooling + Heating"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputDataTextsTest, SensibleBasisShowsSensibleDuties) {
    engine::UnitRecord unit = CoolingUnit();
    // Basis SC moves the duties to the sensible capacities: cooling goes from 12000 to 9000 and
    // heating from 15000 to 11000. It is separate from totcapopt, which picks the water-side row.
    unit.Basis = "SC";
    unit.CoilType = "HC";
    const InputDataTexts sensible = InputDataOf(unit);
    EXPECT_EQ(sensible.dutyCaption, "Req. Sens. Duty");
    EXPECT_EQ(sensible.coolingDuty, "9000.0");
    EXPECT_EQ(sensible.heatingDuty, "11000.0");
    // No heating duty required: "---", also on the sensible basis and with heating present.
    unit.HW.TotCap = 0;
    // The total capacity decides whether a heating duty is printed, even on the sensible basis:
    // the sensible 11000 is still stored here, yet TotCap 0 gives "---". The -1 below shows that a
    // negative total counts as none as well.
    EXPECT_EQ(InputDataOf(unit).heatingDuty, "---");
    unit.HW.TotCap = -1;
    EXPECT_EQ(InputDataOf(unit).heatingDuty, "---");
}

// The expected values are text because the digits printed depend on the pattern for each side and
// quantity, and a numeric comparison would miss that.
struct WaterSideCase {
    const char* basis;
    const char* caption;
    const char* unitCaption;
    const char* coolingValue;
    const char* heatingValue;
};

TEST(InputDataTextsTest, WaterSideRowByBasis) {
    const WaterSideCase cases[] = {
        {"LWT", "LWT", "°C", "12.25", "71.125"},
        {"WFR", "WFR", "L/s", "0.15", "0.125"},
    };
    for (const WaterSideCase& c : cases) {
        engine::UnitRecord unit = CoolingUnit();
        unit.CoilType = "HC";
        unit.unit = testing::InternationalCaptions();
        // Both sides get the same basis, so one case checks the cooling and the heating row
        // together. The unit's own Basis stays TC throughout, which shows that it plays no part in
        // choosing the row.
        unit.CW.totcapopt = unit.HW.totcapopt = c.basis;
        unit.CW.LWT = 12.25;
        // The two flow patterns differ in length. Cooling 0.1487 becomes 0.15 with two decimals
        // and heating 0.1249 becomes 0.125 with three; with the patterns swapped they would print
        // 0.149 and 0.12.
        unit.CW.wfr = 0.1487; // "###0.0#"
        unit.HW.LWT = 71.125;
        unit.HW.wfr = 0.1249; // "##0.0##"
        const InputDataTexts t = InputDataOf(unit);
        // The first pair is written out because it fixes the element type of the list; the second
        // is a bare brace that converts to it.
        for (const auto& [row, value] :
             {std::pair{t.coolingWaterSide, c.coolingValue}, {t.heatingWaterSide, c.heatingValue}}) {
            ASSERT_TRUE(row) << c.basis;
            EXPECT_EQ(row->caption, c.caption);
            EXPECT_EQ(row->unitCaption, c.unitCaption);
            EXPECT_EQ(row->value, value) << c.basis;
        }
    }
    // An empty basis and an unknown one both give no row at all, unlike the row with "---" that a
    // unit without heating gets.
    engine::UnitRecord blank = CoolingUnit();
    blank.CW.totcapopt = "";
    blank.HW.totcapopt = "XYZ";
    EXPECT_FALSE(InputDataOf(blank).coolingWaterSide);
    EXPECT_FALSE(InputDataOf(blank).heatingWaterSide);
}

// A half goes to the even neighbour: 412.5 falls to 412 and 413.5 rises to 414. 412.49 is below
// the half and falls as usual, and zero prints as "0", not "---".
TEST(InputDataTextsTest, TargetAirFlowRoundsHalvesToEven) {
    engine::UnitRecord unit = CoolingUnit();
    for (const auto& [afr, text] : {std::pair{412.5, "412"}, {413.5, "414"}, {412.49, "412"}, {0.0, "0"}}) {
        unit.AFR = afr;
        EXPECT_EQ(InputDataOf(unit).targetAirFlow, text) << afr;
    }
}

TEST(InputDataTextsTest, SpeedFromItsOwnList) {
    engine::UnitRecord unit = CoolingUnit();
    // Accepted spellings print in one form, so "mid" becomes "Medium" and "high" becomes "High".
    // "HIGH" and "Mid" are not in the list and give an empty text, so a comparison that ignores
    // case would fail here.
    for (const auto& [stored, text] : {std::pair{"High", "High"},
                                       {"high", "High"},
                                       {"HIGH", ""},
                                       {"mid", "Medium"},
                                       {"Mid", ""},
                                       {"Medium", "Medium"},
                                       {"Low", "Low"},
                                       {"", ""}}) {
        unit.Speed = stored;
        EXPECT_EQ(InputDataOf(unit).speed, text) << stored;
    }
}

TEST(InputDataTextsTest, TemperaturePatterns) {
    engine::UnitRecord unit = CoolingUnit();
    unit.CoilType = "HC";
    // Two decimals at most: 7.255 becomes 7.26 and 26.666 becomes 26.67, while 19.4 keeps its
    // single decimal instead of growing to 19.40.
    unit.CW.EWT = 7.255;
    unit.CW.EDB = 26.666;
    unit.CW.EWB = 19.4;
    unit.HW.EWT = 0.5;
    const InputDataTexts t = InputDataOf(unit);
    EXPECT_EQ(t.coolingEwt, "7.26");              // "###.0#"
    EXPECT_EQ(t.coolingEntering, "26.67 / 19.4"); // "##0.0#" each
    EXPECT_EQ(t.heatingEwt, "0.5");               // "##0.0#"
    // The same 0.5 prints as "0.5" for heating and ".5" for cooling, so the two water temperatures
    // cannot share one pattern.
    unit.CW.EWT = 0.5;
    EXPECT_EQ(InputDataOf(unit).coolingEwt, ".5"); // no required whole digit
}

} // namespace
} // namespace selvane::printing
