// The window's list rules.

#include "catalogue/CatalogueLists.h"

#include <gtest/gtest.h>

namespace selvane::catalogue {
namespace {

// The entry is a zero-based place in a filter list whose length is the second argument. Entry 3
// therefore needs a list of four; with only two filters the answer is -1, which must not be used
// as an index.
TEST(ChooseRange, TheFourthFilterOnlyWhenTheListHasOne) {
    EXPECT_EQ(ChooseRange(0, 4).entry, 0);
    EXPECT_TRUE(ChooseRange(0, 4).enabled);
    EXPECT_EQ(ChooseRange(2, 4).entry, 3);
    EXPECT_FALSE(ChooseRange(2, 4).enabled);
    // The two QDRU filters, left in the list when KRVE is chosen: nothing is chosen.
    EXPECT_EQ(ChooseRange(1, 2).entry, -1);
    EXPECT_FALSE(ChooseRange(1, 2).enabled);
}

TEST(RowsItems, StandardAddsTheSeparateCoilRowsDistrictCoolingCutsThem) {
    EXPECT_EQ(RowsItems("Standard", false, {"3", "4"}), (ItemList{"3", "4", "A"}));
    EXPECT_EQ(RowsItems("Standard", true, {"3", "4"}), (ItemList{"3", "4", "A", "B"}));
    // An "A" that is already in the list is not added again, so choosing the series repeatedly
    // does not make the list grow.
    EXPECT_EQ(RowsItems("Standard", true, {"3", "4", "A"}), (ItemList{"3", "4", "A", "B"}));
    // "B" once added stays for the other series.
    EXPECT_EQ(RowsItems("Standard", false, {"3", "4", "A", "B"}), (ItemList{"3", "4", "A", "B"}));
    // Both letters go even with the flag set, although the same flag adds "B" under "Standard".
    EXPECT_EQ(RowsItems("District Cooling", true, {"3", "4", "A", "B"}), (ItemList{"3", "4"}));
}

TEST(ChooseSeries, FollowsTheSeriesAndRegion) {
    const SeriesChoice qbraEurope = ChooseSeries("QBRA", "E");
    EXPECT_EQ(qbraEurope.ipItems, (ItemList{"IP23", "IP42", "IP54"}));
    const SeriesChoice qdru = ChooseSeries("QDRU", "G");
    EXPECT_EQ(qdru.ipItems, (ItemList{"IP20", "IP54"}));
    EXPECT_EQ(*qdru.filterItems, (ItemList{"27mm Rail", "Aluminum"}));
    EXPECT_EQ(*qdru.espBoxes, (std::array<std::string, 3>{"20", "50", "100"}));
    const SeriesChoice zolt = ChooseSeries("ZOLT", "E");
    EXPECT_EQ(zolt.ipItems, (ItemList{"IP20", "IP54"}));
    // Unset differs from a list of zeros: ZOLT gives no filters or boxes at all, while KRVE below
    // gives three "0" texts. Test for a value before dereferencing.
    EXPECT_FALSE(zolt.filterItems);
    EXPECT_FALSE(zolt.espBoxes);
    const SeriesChoice krve = ChooseSeries("KRVE", "U");
    EXPECT_FALSE(krve.rowsAndFilterEnabled);
    EXPECT_TRUE(krve.filterCleared);
    EXPECT_EQ(krve.changeOverVisible, false);
    EXPECT_EQ(*krve.espBoxes, (std::array<std::string, 3>{"0", "0", "0"}));
}

} // namespace
} // namespace selvane::catalogue
