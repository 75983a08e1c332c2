/*
 * Pins the lists a unit window offers for power supply and range. Parameterized cases pair a
 * series and region with the complete supply list, so order and count matter as much as the texts.
 * A plain test then covers the range lists, which depend on series and window variant.
 */
#include "selection/panel/ChoiceLists.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace selvane::selection;

namespace {

struct SupplyCase {
    const char* name;
    const char* series;
    const char* region;
    std::vector<std::string> supplies;
};
void PrintTo(const SupplyCase& c, std::ostream* os) {
    *os << c.name;
}

class PowerSupplyItemsTest : public ::testing::TestWithParam<SupplyCase> {};

TEST_P(PowerSupplyItemsTest, BySeriesAndRegion) {
    EXPECT_EQ(PowerSupplyItems(GetParam().series, GetParam().region), GetParam().supplies);
}

// Serves the pairs with no list of their own here, such as QDRU in region U, QBRA without a region
// and the unknown XYZ.
const std::vector<std::string> k50{"220V/1P/50 Hz."};
const std::vector<std::string> k50And60{"220V/1P/50 Hz.", "220V/1P/60 Hz."};
const std::vector<std::string> kKrve{"220/240 50 Hz.", "208/230 60 Hz."};

INSTANTIATE_TEST_SUITE_P(
    RegionBySeries, PowerSupplyItemsTest,
    ::testing::Values(SupplyCase{"QbraU", "QBRA", "U", k50And60}, SupplyCase{"QbraR", "QBRA", "R", k50And60},
                      SupplyCase{"QbraE", "QBRA", "E", k50}, SupplyCase{"QbraG", "QBRA", "G", k50},
                      SupplyCase{"QbraNoRegion", "QBRA", "", k50}, SupplyCase{"QdruU", "QDRU", "U", k50},
                      SupplyCase{"ZoltR", "ZOLT", "R", k50}, SupplyCase{"KrveE", "KRVE", "E", kKrve},
                      SupplyCase{"KrveU", "KRVE", "U", kKrve}, SupplyCase{"UnknownSeriesU", "XYZ", "U", k50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RangeItemsTest, PerSeriesAndWindow) {
    EXPECT_EQ(RangeItems("QBRA", kSingleUnitWindow)->size(), 4U);
    EXPECT_EQ(RangeItems("ZOLT", kSingleUnitWindow),
              std::vector<std::string>{"CB  Ceiling Concealed with Back Plenum"});
    // A missing list is an empty optional, not an empty vector.
    EXPECT_FALSE(RangeItems("ZOLT", kMultiUnitWindow).has_value());
    EXPECT_EQ(RangeItems("KRVE", kMultiUnitWindow)->front(), "CC  Cassette ");
    // Series names are matched by case: "QBRA" has four ranges, "qbra" none.
    EXPECT_FALSE(RangeItems("qbra", kSingleUnitWindow).has_value());
    EXPECT_EQ(RangeCode("CC  Cassette "), "CC");
}

} // namespace
