// The caption of the valve details' pressure drops: the caption each figure is stored in, taken from the
// row, its unit, the project's units or its defaults.
#include "ValveUnits.h"

#include "accessories/controls/PressureDropCaption.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace selvane::accessories {
namespace {

// A details row of the unit with record number `sno`, its figure and the caption the row carries (re-picks).
struct PlannedRow {
    const char* sno;
    const char* figure;
    const char* ownCaption = "";
};

struct CaptionCase {
    const char* name;
    std::vector<const char*> unitCaptions; // the unit file in record order; nullptr: a record never written
    std::vector<PlannedRow> rows;
    const char* defaultsCaption;
    const char* caption;
};

class PressureDropCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(PressureDropCaptionTest, NamesTheCaptionTheFiguresAreStoredIn) {
    const CaptionCase& c = GetParam();
    std::vector<engine::UnitRecord> units;
    for (const char* caption : c.unitCaptions) {
        units.push_back(testing::ValveUnit({.pressureDropCaption = caption != nullptr ? caption : "kPa"}));
        if (caption == nullptr) {
            units.back().unitTag = std::string(12, '\0');
        }
    }
    std::vector<ValveRow> rows;
    for (const PlannedRow& planned : c.rows) {
        ValveRow row;
        row[kSno] = planned.sno;
        row[kPressureDrop] = planned.figure;
        row[kWpdUnit] = planned.ownCaption;
        rows.push_back(row);
    }
    EXPECT_EQ(PressureDropCaption(rows, units, c.defaultsCaption), c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, PressureDropCaptionTest,
    ::testing::Values(
        CaptionCase{"International", {"kPa  ", "kPa  "}, {{"1", "20.5"}, {"2", "18"}}, "kPa  ", "kPa"},
        CaptionCase{"Imperial", {"ft.wg", "ft.wg"}, {{"1", "5.32"}, {"2", "4.6"}}, "ft.wg", "ft.wg"},
        CaptionCase{"ImperialUnitsWithoutDefaults", {"ft.wg"}, {{"1", "5.32"}}, "", "ft.wg"},
        // A re-picked row carries the caption its figure was stored in, whatever the unit file holds now.
        CaptionCase{"RepickedRowKeepsItsCaption", {"kPa"}, {{"1", "5.32", "ft.wg "}}, "kPa", "ft.wg"},
        // Rows whose units are gone: the project's defaults name the caption.
        CaptionCase{"UnitsGoneImperialDefaults", {}, {{"1", "5.32"}, {"2", "4.6"}}, "ft.wg", "ft.wg"},
        CaptionCase{"RowBeyondTheUnitFile", {"ft.wg"}, {{"7", "5.32"}}, "kPa", "ft.wg"},
        CaptionCase{"NoRowsImperialUnits", {"ft.wg"}, {}, "kPa", "ft.wg"},
        CaptionCase{"NoRowsImperialDefaults", {}, {}, "ft.wg", "ft.wg"},
        CaptionCase{"NewProject", {}, {}, "", "kPa"},
        CaptionCase{"RecordNeverWrittenIsNoUnit", {nullptr, "ft.wg"}, {}, "", "ft.wg"},
        // Figures of two captions name both; a row without a figure names none.
        CaptionCase{"MixedCaptions",
                    {"kPa", "ft.wg", "kPa"},
                    {{"1", "20"}, {"2", "5.32"}, {"3", "18"}},
                    "kPa",
                    "kPa / ft.wg"},
        CaptionCase{"RowWithoutFigure", {"kPa", "ft.wg"}, {{"1", "20"}, {"2", ""}}, "kPa", "kPa"}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::accessories
