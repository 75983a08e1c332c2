/*
 * Pins the price break-up report chosen for a region and a series with a table of cases, and in
 * one plain test which series pass two yes-or-no checks.
 */
#include "project/window/ProjectCommands.h"

#include <gtest/gtest.h>

using namespace selvane;
using namespace selvane::project;

// Cases are filled by position, and region and series have the same type, so swapping them would
// still compile.
struct BreakUpCase {
    const char* region;
    const char* series;
    ProjectReport report;
};

class PriceBreakUp : public ::testing::TestWithParam<BreakUpCase> {};

TEST_P(PriceBreakUp, ChosenByRegionThenSeries) {
    EXPECT_EQ(PriceBreakUpProcedure(GetParam().region, GetParam().series), GetParam().report);
}

// A trailing blank in the region does not matter: "E " with KRVE gives the KRVEEU report. QDRU
// gets the general report under E but its own under R; ZOLT and an empty series fall to
// PriceBreakUpME.
INSTANTIATE_TEST_SUITE_P(Choices, PriceBreakUp,
                         ::testing::Values(BreakUpCase{"E", "QBRA", ProjectReport::PriceBreakUpEU},
                                           BreakUpCase{"E ", "KRVE", ProjectReport::PriceBreakUpKRVEEU},
                                           BreakUpCase{"E", "QDRU", ProjectReport::PriceBreakUpEU},
                                           BreakUpCase{"U", "KRVE", ProjectReport::PriceBreakUpKRVEME},
                                           BreakUpCase{"R", "QDRU", ProjectReport::PriceBreakUpQDRUME},
                                           BreakUpCase{"U", "QBRA", ProjectReport::PriceBreakUpME},
                                           BreakUpCase{"G", "ZOLT", ProjectReport::PriceBreakUpME},
                                           BreakUpCase{"S", "", ProjectReport::PriceBreakUpME}));

TEST(ProjectCommands, SeriesServedBySideToolsAndImport) {
    EXPECT_TRUE(OpensSideTools("QBRA"));
    // QDRU and KRVE fail here yet pass below, so the two checks cannot share one series list.
    for (const char* other : {"QDRU", "KRVE", "ZOLT", ""}) {
        EXPECT_FALSE(OpensSideTools(other)) << other;
    }
    for (const char* served : {"QBRA", "QDRU", "KRVE"}) {
        EXPECT_TRUE(OffersAutomatedSelection(served)) << served;
    }
    // Lower-case "qbra" pins that letter case counts.
    for (const char* other : {"ZOLT", "", "qbra"}) {
        EXPECT_FALSE(OffersAutomatedSelection(other)) << other;
    }
}
