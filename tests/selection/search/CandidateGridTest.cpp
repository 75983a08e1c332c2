// Texts of a candidate row of fgModel: conversions into the unit's captions and the column patterns.

#include "selection/search/CandidateGrid.h"
#include "tests/fixtures/UnitCaptionSets.h"
#include "tests/selection/search/SearchRequests.h"

#include <gtest/gtest.h>

namespace selvane::selection {
namespace {

const engine::ConversionTable kConversions{{"cfm", "L/s", 0.4719474432},
                                           {"Btuh", "kW", 0.0002930710702},
                                           {"USgpm", "L/s", 0.0630901964},
                                           {"ft.wg", "kPa", 2.98906692},
                                           {"°F", "°C", 1}};

// The four parameters are the figures that vary between the cases; the rest stay fixed so that
// their cells can be compared from one caption set to the next.
CandidateFigures Figures(double air, double total, double sensible, double waterFlow) {
    CandidateFigures f;
    f.size = "04";
    f.rowsCode = "3";
    f.airFlowCfm = air;
    f.totalBtuh = total;
    f.sensibleBtuh = sensible;
    // A half in the last place shown. The nearest binary value lies just below 55.55, yet the cell
    // must read 55.6, so rounding the exact binary value, which gives 55.5, would fail here.
    f.leavingDryBulbF = 55.55;
    f.leavingWetBulbF = 54.04;
    f.ewtF = 44.6;
    f.lwtF = 55.4;
    f.waterFlowUsgpm = waterFlow;
    f.wpdFtWg = 2.5;
    f.listPrice = 45;
    // Neither the price nor this velocity follows the captions: the International row still
    // expects 045.00 and 1.476.
    f.tubeVelocityFtS = 1.4756;
    return f;
}

struct GridCase {
    const char* name;
    engine::UnitCaptions captions;
    // Decides the patterns of the capacities and the water flow: a heating pass shows Btuh without
    // decimals and 1.2345678 USgpm as 1.234568, a cooling-only pass shows two decimals and three.
    GridStyle style;
    CandidateFigures figures;
    GridRow expected;
};

class GridTexts : public ::testing::TestWithParam<GridCase> {};

// The serial number 3 is handed in and becomes the first cell. The row is compared as a whole, so
// a shifted column fails as well as a wrong text.
TEST_P(GridTexts, ConvertAndFormatEachColumn) {
    const GridCase& c = GetParam();
    EXPECT_EQ(MakeGridRow(kConversions, c.captions, 3, c.figures, c.style), c.expected);
}

// Halves do not round alike in all columns: an air flow of 484.5 shows 485, while in a heating
// pass 9000.5 Btuh shows 9000 and 12345.5 shows 12346, both the even neighbour. Whole numbers
// belong to Btuh only; the same pass in kW keeps 3.52 and 2.64.
INSTANTIATE_TEST_SUITE_P(Captions, GridTexts,
                         ::testing::Values(GridCase{"ImperialCoolingPass",
                                                    testing::ImperialCaptions(),
                                                    GridStyle::CoolingOnlyPass,
                                                    Figures(484.5, 12345.678, 9000, 1.2345),
                                                    {"3", "04", "3", "485", "12345.68", "9000.00", "55.6",
                                                     "54.0", "44.6", "55.4", "1.235", "2.50", "045.00",
                                                     "1.476"}},
                                           GridCase{"HeatingPassShowsWholeBtuh",
                                                    testing::ImperialCaptions(),
                                                    GridStyle::HeatingPass,
                                                    Figures(484.5, 12345.5, 9000.5, 1.2345678),
                                                    {"3", "04", "3", "485", "12346", "9000", "55.6", "54.0",
                                                     "44.6", "55.4", "1.234568", "2.50", "045.00", "1.476"}},
                                           GridCase{"HeatingPassInKilowattsKeepsDecimals",
                                                    {"Ft", "cfm", "°F", "kW", "USgpm", "ft.wg", "Pa"},
                                                    GridStyle::HeatingPass,
                                                    Figures(1000, 12000, 9000, 1.5),
                                                    {"3", "04", "3", "1000", "3.52", "2.64", "55.6", "54.0",
                                                     "44.6", "55.4", "1.50", "2.50", "045.00", "1.476"}},
                                           GridCase{"InternationalCatalogueRow",
                                                    ::selvane::testing::InternationalCaptions(),
                                                    GridStyle::Catalogue,
                                                    Figures(1000, 12000, 9000, 10),
                                                    {"3", "04", "3", "472", "3.52", "2.64", "13.1", "12.2",
                                                     "7.0", "13.0", "0.631", "7.47", "045.00", "1.476"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridHeadings, AreTheWindowsColumnTitles) {
    EXPECT_EQ(kGridHeadings[0], "S.No.");
    // The leading blanks are part of the heading and are compared too.
    EXPECT_EQ(kGridHeadings[4], " Tot. Duty");
    EXPECT_EQ(kGridHeadings[12], "  Unit MLP");
    // The last column has no title although its cell is filled, with the tube velocity (1.476 in
    // the rows above).
    EXPECT_EQ(kGridHeadings[13], "");
}

} // namespace
} // namespace selvane::selection
