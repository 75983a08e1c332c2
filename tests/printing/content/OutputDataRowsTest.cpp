// The Output Data rows and the speed boxes: heating rows by coil type and change-over, the formats of the
// stored values, water flows in L/s, and where the boxes of the selected speed stand.

#include "printing/content/OutputDataRows.h"
#include "printing/content/SoundBandTexts.h"
#include "printing/content/SpeedBoxes.h"
#include "tests/fixtures/UnitCaptionSets.h"

#include <gtest/gtest.h>

namespace selvane::printing {
namespace {

using Values = std::array<std::string, 3>;

// Checks the Output Data block and the boxes that mark the selected speed. OutputDataOf sorts its
// rows into air, cooling and heating groups, and each row carries a caption, a unit, a height on
// the page and three values in the order High, Medium, Low. The record built here supplies numbers
// placed on or near rounding limits, and the row tests change a copy of it. OutputSpeedBox and
// SoundSpeedBox are tested apart from the rows: from the stored speed they give a place for a box,
// or none when the text is not recognised.
engine::UnitRecord RatedLookingUnit() {
    engine::UnitRecord unit;
    unit.series = "QBRA";
    unit.CoilType = "CC";
    unit.rows = 3;
    unit.Speed = "High";
    unit.ALT = 1500;
    unit.esp = 0.12;
    unit.unit = testing::ImperialCaptions();
    // The entering air temperatures come from CW and HW and are the same at each speed. The
    // capacities, flows and pressure drops stay zero here because the printed ones are taken from
    // the results per speed below.
    unit.CW = {80, 67.04, 0, 0, 0, 0, "LWT", 45, 55, 0, 0};
    unit.HW = {70.25, 60, 0, 0, 0, 0, "WFR", 180, 160, 0, 0};
    // By position: air flow, leaving dry and wet bulb, total and sensible duty, entering and
    // leaving water, water flow, pressure drop. The odd decimals are deliberate inputs for the
    // rounding checks, so rounder numbers would weaken the test.
    unit.CoolHigh = {412.5, 55.25, 54.04, 12345.675, 9000, 45, 55.55, 2.4567, 10.125};
    unit.CoolMedium = {413.5, 56, 55, 11000, 8500, 45, 54.5, 2.2, 8};
    unit.CoolLow = {300, 57, 56, 9000.004, 7000, 45, 54, 1.8, 6};
    unit.HeatHigh = {412, 110.04, 0, 15000, 0, 180, 160.05, 1.2345, 3.333};
    unit.HeatMedium = {380, 112, 0, 14000, 0, 180, 161, 1.1, 3};
    unit.HeatLow = {300, 115, 0, 12000, 0, 180, 162, 1.0, 2.5};
    return unit;
}

TEST(OutputDataRowsTest, CoolingOnlyUnitHasNoHeatingRows) {
    const OutputDataRows rows = OutputDataOf(RatedLookingUnit());
    ASSERT_EQ(rows.air.size(), 3U);
    EXPECT_EQ(rows.air[0].caption, "Altitude");
    // Altitude is one value of the unit, not of a speed, so it is repeated in all three columns;
    // the static pressure two rows on is treated the same way.
    EXPECT_EQ(rows.air[0].values, (Values{"1500", "1500", "1500"}));
    EXPECT_EQ(rows.air[0].unitCaption, "Ft");
    // Halves go to the even number: 412.5 gives 412 and 413.5 gives 414.
    EXPECT_EQ(rows.air[1].values, (Values{"412", "414", "300"}));
    EXPECT_EQ(rows.air[2].values, (Values{"0.12", "0.12", "0.12"}));
    EXPECT_EQ(rows.air[2].unitCaption, "in.wg");
    ASSERT_EQ(rows.cooling.size(), 8U);
    const OutputRow& coilRows = rows.cooling[0];
    // EXPECT_EQ compares doubles exactly. The row must hold the same double as the literal 5.21,
    // so a height worked out by adding steps could fail in its last bit.
    EXPECT_EQ(coilRows.y, 5.21);
    EXPECT_EQ(coilRows.unitCaption, "#");
    EXPECT_EQ(coilRows.values, (Values{"3", "3", "3"}));
    EXPECT_EQ(rows.cooling[1].values[2], "80.0 / 67.0");
    // Unlike the air flow, temperatures round a half up: 55.25 is exact in binary and prints as
    // 55.3, where rounding to even would give 55.2. 54.04 simply falls to 54.0.
    EXPECT_EQ(rows.cooling[2].values[0], "55.3 / 54.0");
    EXPECT_EQ(rows.cooling[3].caption, "Total Duty");
    EXPECT_EQ(rows.cooling[3].y, 5.62);
    EXPECT_EQ(rows.cooling[3].values, (Values{"12345.68", "11000.00", "9000.00"}));
    EXPECT_EQ(rows.cooling[3].unitCaption, "Btuh");
    EXPECT_EQ(rows.cooling[4].values[1], "8500.00");
    EXPECT_EQ(rows.cooling[5].values[0], "45.0 / 55.6");
    EXPECT_EQ(rows.cooling[6].values[0], "2.46");
    // 10.125 is another exact half and becomes 10.13, so the two-decimal format follows the
    // temperatures and not the air flow.
    EXPECT_EQ(rows.cooling[7].values[0], "10.13");
    EXPECT_EQ(rows.cooling[7].y, 6.16);
    EXPECT_TRUE(rows.heating.empty());
}

// heatingRows is the expected count of coil rows, kept as text because it is compared with the
// printed value in all three speed columns.
struct HeatingRowsCase {
    const char* name;
    const char* coilType;
    bool change;
    const char* heatingRows;
};

class OutputHeatingRowsTest : public ::testing::TestWithParam<HeatingRowsCase> {};

TEST_P(OutputHeatingRowsTest, HeatingRowsWithTheirCoilRows) {
    const HeatingRowsCase& c = GetParam();
    engine::UnitRecord unit = RatedLookingUnit();
    unit.CoilType = c.coilType;
    unit.Change = c.change;
    // Four rows instead of the usual three, so the results can be told apart: a change-over coil
    // heats through its own rows and prints 4, while a separate heating coil prints 1 whatever the
    // cooling coil has.
    unit.rows = 4;
    const OutputDataRows rows = OutputDataOf(unit);
    ASSERT_EQ(rows.heating.size(), 7U);
    EXPECT_EQ(rows.heating[0].y, 6.42);
    EXPECT_EQ(rows.heating[0].values, (Values{c.heatingRows, c.heatingRows, c.heatingRows}));
    // The blank at the end of this caption and of the next coil caption is part of the expected
    // text.
    EXPECT_EQ(rows.heating[1].caption, "On Coil DB ");
    EXPECT_EQ(rows.heating[1].values[0], "70.3");
    EXPECT_EQ(rows.heating[2].caption, "Off Coil DB ");
    EXPECT_EQ(rows.heating[2].values, (Values{"110.0", "112.0", "115.0"}));
    EXPECT_EQ(rows.heating[3].values[2], "12000.00");
    EXPECT_EQ(rows.heating[4].values[2], "180.0 / 162.0");
    EXPECT_EQ(rows.heating[5].values[0], "1.23");
    EXPECT_EQ(rows.heating[6].values[0], "3.33");
    EXPECT_EQ(rows.heating[6].y, 7.24);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputHeatingRowsTest,
                         ::testing::Values(HeatingRowsCase{"ChangeOverHeatsThroughItsOwnRows", "CC", true,
                                                           "4"},
                                           HeatingRowsCase{"HeatingCoilHasOneRow", "HC", false, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutputDataRowsTest, LitresPerSecondThreeDecimalsCoolingTwoHeating) {
    engine::UnitRecord unit = RatedLookingUnit();
    unit.CoilType = "HC";
    unit.unit = testing::InternationalCaptions();
    // Both sides get the same flow, so the difference in the output comes from the formats alone:
    // 0.123 for cooling and 0.12 for heating.
    unit.CoolHigh.wfr = 0.1234;
    unit.HeatHigh.wfr = 0.1234;
    const OutputDataRows rows = OutputDataOf(unit);
    EXPECT_EQ(rows.cooling[6].values[0], "0.123");
    EXPECT_EQ(rows.cooling[6].unitCaption, "L/s");
    EXPECT_EQ(rows.heating[5].values[0], "0.12");
    // Changing the caption alone takes the cooling flow from 0.123 to 0.12. The third decimal thus
    // hangs on the "L/s" caption; the stored number is not converted.
    unit.unit.wfr = "m³/h";
    EXPECT_EQ(OutputDataOf(unit).cooling[6].values[0], "0.12");
}

// The series is the one field set on the record, so the note cannot depend on a static pressure or
// a coil type.
TEST(OutputDataRowsTest, EspNoteForEverySeriesButKrve) {
    engine::UnitRecord unit;
    for (const auto& [series, note] :
         {std::pair{"QBRA", true}, {"QDRU", true}, {"ZOLT", true}, {"KRVE", false}}) {
        unit.series = series;
        EXPECT_EQ(PrintsSameEspNote(unit), note) << series;
    }
}

// A left of 0 marks a case that expects no box; the test turns it into has_value through c.left >
// 0, so a real box could not be described at the page edge.
struct OutputBoxCase {
    const char* speed;
    const char* coilType;
    bool change;
    double left; // 0: no box
    double top;
    double height;
};

TEST(OutputSpeedBoxTest, ColumnBySpeedInAnyCaseHeightByCoil) {
    // The speed picks the column, 1.7 apart: 2.7, 4.4 and 6.1. The coil type picks the height: HC
    // needs 2.73 and CC 1.63, and a change-over CC keeps the low box. "HIGH" is accepted because
    // case is ignored, but "med" is no known spelling and gets no box.
    const OutputBoxCase cases[] = {
        {"High", "CC", false, 2.7, 4.655, 1.63},
        {"HIGH", "HC", false, 2.7, 4.64, 2.73},
        {"mid", "CC", false, 4.4, 4.655, 1.63},
        {"Medium", "HC", false, 4.4, 4.64, 2.73},
        {"low", "CC", true, 6.1, 4.655, 1.63},
        {"med", "CC", false, 0, 0, 0},
        {"", "HC", false, 0, 0, 0},
    };
    for (const OutputBoxCase& c : cases) {
        engine::UnitRecord unit;
        unit.Speed = c.speed;
        unit.CoilType = c.coilType;
        unit.Change = c.change;
        const std::optional<BoxPlace> box = OutputSpeedBox(unit);
        ASSERT_EQ(box.has_value(), c.left > 0) << c.speed;
        if (box) {
            EXPECT_EQ(box->left, c.left) << c.speed;
            EXPECT_EQ(box->top, c.top) << c.speed;
            EXPECT_EQ(box->width, 1.3);
            EXPECT_EQ(box->height, c.height) << c.speed;
        }
    }
}

// The sound box stands beside its row: at 7.8596, 8.0026 and 8.1456 where the rows stand at 7.88, 8.02 and
// 8.16.
TEST(SoundSpeedBoxTest, RowBySpeedListPlaceBesideTheRow) {
    // -1 means no box. This list is stricter than the one for the output box: "Mid" and "mid" both
    // count, but "MEDIUM" and "high" do not.
    const std::pair<const char*, int> cases[] = {{"High", 0}, {"Medium", 1},  {"Mid", 1},  {"mid", 1},
                                                 {"Low", 2},  {"MEDIUM", -1}, {"med", -1}, {"high", -1}};
    const double fixedTop[] = {7.8596, 8.0026, 8.1456};
    for (const auto& [speed, row] : cases) {
        engine::UnitRecord unit;
        unit.Speed = speed;
        const std::optional<SoundBoxPlace> box = SoundSpeedBox(unit);
        ASSERT_EQ(box.has_value(), row >= 0) << speed;
        if (box) {
            // The cast from int is sound because the ASSERT above has already tied the presence of
            // a box to a row of 0 or more.
            EXPECT_EQ(box->row, static_cast<std::size_t>(row)) << speed;
            // The box stores its distance above the row, not its own height on the page, and that
            // distance changes per row: 7.88 - 7.8596 is 0.0204, 8.02 - 8.0026 is 0.0174 and 8.16
            // - 8.1456 is 0.0144. The subtraction can leave a tiny binary error, hence a tolerance
            // here and exact comparison for the stored sizes.
            EXPECT_NEAR(kSoundRowPlaces[box->row].fixedY - box->aboveRow, fixedTop[row], 1e-12) << speed;
            EXPECT_EQ(box->left, 1.1);
            EXPECT_EQ(box->width, 3.17);
            EXPECT_EQ(box->height, 0.1388);
        }
    }
}

} // namespace
} // namespace selvane::printing
