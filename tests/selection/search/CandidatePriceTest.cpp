// The list price of a candidate from the model table of the region in the fixture product database.

#include "selection/search/CandidatePrice.h"
#include "tests/selection/search/SearchDatabaseFixture.h"
#include "tests/selection/search/SearchRequests.h"

#include <gtest/gtest.h>

namespace selvane::selection {
namespace {

// One choice of the search window and the price it must lead to. The members are filled by
// position, so their order has to match the case list.
struct PriceCase {
    const char* name;
    const char* series;
    const char* rangeText;
    const char* unitType;
    const char* powerSupply;
    const char* size;
    // Either a number of coil rows or one of the constants kPriceRowA and kPriceRowB, which select
    // a row of the table by code.
    int rows;
    // 0 stands for no price found, whether the table row is absent or its price is empty; such a
    // case also expects a notice.
    double price;
    // Last and with a default, so that only the cases of another region have to name it.
    const char* region = "U";
};

// The database fixture already brings the test base class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second base. An unqualified testing means the
// project's own namespace here, hence the leading :: for GoogleTest.
class CandidatePrices : public testing::SearchDatabase, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(CandidatePrices, ComeFromTheModelRowOfTheWindowsChoices) {
    const PriceCase& c = GetParam();
    // Request supplies a complete window for the series and range; the three assignments below
    // replace just the choices that a case varies.
    SearchWindowInputs window = testing::Request(c.series, c.rangeText, 0).window;
    window.unitTypeText = c.unitType;
    window.powerSupplyText = c.powerSupply;
    window.regionCode = c.region;
    // The flag is new for each case, so a warning given in one case cannot silence the next.
    bool warned = false;
    PriceMessages messages(&warned);
    EXPECT_DOUBLE_EQ(UnitListPrice(Data().product, window, c.size, c.rows, messages), c.price);
    // Read after the price look-up, which is what fills the notices: a price leaves them empty, a
    // price of 0 leaves at least one.
    EXPECT_EQ(messages.Notices().empty(), c.price != 0);
}

// Models rows of the fixture: the price of a size is the row's base plus 10 per size column from "02".
INSTANTIATE_TEST_SUITE_P(
    Rows, CandidatePrices,
    ::testing::Values(
        PriceCase{"CoolingOnlyThreeRows", "QBRA", "CB  Ceiling Concealed with Back Plenum", "Standard",
                  "220V/1P/50 Hz.", "04", 3, 420},
        PriceCase{"CoolingOnlyFourRows", "QBRA", "CB  Ceiling Concealed with Back Plenum", "Standard",
                  "220V/1P/50 Hz.", "04", 4, 520},
        PriceCase{"RowA", "QBRA", "CB  Ceiling Concealed with Back Plenum", "Standard", "220V/1P/50 Hz.",
                  "06", kPriceRowA, 640},
        PriceCase{"SixtyHertzRow", "QBRA", "CB", "Standard", "220V/1P/60 Hz.", "04", 3, 720},
        PriceCase{"DistrictCoolingRow", "QBRA", "CB", "District Cooling", "220V/1P/50 Hz.", "04", 3, 820},
        PriceCase{"QdruRowB", "QDRU", "CB", "Standard", "220V/1P/50 Hz.", "08", kPriceRowB, 1360},
        PriceCase{"QdruEmptyPriceIsZero", "QDRU", "CB", "Standard", "220V/1P/50 Hz.", "10", 3, 0},
        PriceCase{"NoRowIsZero", "QBRA", "CE  Ceiling Exposed", "Standard", "220V/1P/50 Hz.", "04", 3, 0},
        // A KRVE unit is priced at the frequency of its supply, as its pick prices it.
        PriceCase{"KrveSixtyHertzRow", "KRVE", "HW  High Wall", "Standard", "208/230 60 Hz.", "03", 2, 360},
        PriceCase{"KrveIgnoresRowCodeA", "KRVE", "HW  High Wall", "Standard", "220/240 50 Hz.", "04",
                  kPriceRowA, 320},
        // Region E shows the region's own price, the one its pick stores; the other regions Models.
        PriceCase{"RegionEModelsEU", "QBRA", "CB", "Standard", "220V/1P/50 Hz.", "04", 3, 390, "E"},
        PriceCase{"RegionEKrve", "KRVE", "HW  High Wall", "Standard", "220/240 50 Hz.", "03", 2, 290, "E"},
        PriceCase{"RegionEWithoutRowIsZero", "QBRA", "CB", "Standard", "220V/1P/50 Hz.", "04", 4, 0, "E"},
        PriceCase{"RegionGModels", "QBRA", "CB", "Standard", "220V/1P/50 Hz.", "04", 3, 420, "G"}),
    [](const auto& info) { return std::string(info.param.name); });

class MissingPriceMessage : public testing::SearchDatabase {};

// Both windows ask twice for a size without a price, at 3 and at 4 rows, and must end with one
// notice. They differ in where the "already told" state lives: a flag of the caller for the
// single-unit window, the PriceMessages object itself for the multi-unit one.
TEST_F(MissingPriceMessage, SingleUnitWindowWarnsOnceMultiUnitWindowCollectsItOncePerRun) {
    const SearchWindowInputs window = testing::Request("QDRU", "CB", 0).window;
    bool warned = false;
    // The flag belongs to the caller and can outlast this object; the first missing price sets it,
    // which is checked below.
    PriceMessages single(&warned);
    UnitListPrice(Data().product, window, "10", 3, single);
    UnitListPrice(Data().product, window, "10", 4, single);
    // An assertion that ends the test, because the next line reads element 0.
    ASSERT_EQ(single.Notices().size(), 1U);
    EXPECT_EQ(single.Notices()[0].text, kMissingPriceMessage);
    EXPECT_TRUE(warned);

    // A second object without a flag starts afresh: the warning already given through the first
    // one does not keep it from collecting its own.
    PriceMessages multi;
    UnitListPrice(Data().product, window, "10", 3, multi);
    UnitListPrice(Data().product, window, "10", 4, multi);
    ASSERT_EQ(multi.Notices().size(), 1U);
    EXPECT_EQ(multi.Notices()[0].text, kMissingPriceMessage);
}

} // namespace
} // namespace selvane::selection
