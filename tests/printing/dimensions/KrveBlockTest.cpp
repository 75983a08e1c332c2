// The KRVE dimension block: the cassette's pack from L, W, H, the other ranges' from positions 2 to 4,
// named A, B, C, and weights without option weights.

#include "printing/dimensions/DimensionBlock.h"
#include "tests/printing/dimensions/BandFixture.h"

#include <gtest/gtest.h>

using namespace selvane::printing;
using selvane::engine::UnitRecord;
using selvane::printing::testing::BandFixture;
using selvane::printing::testing::Unit;

namespace {

// The cassette's L, W, H differ from its positions 2 to 4, and the high wall's too.
class KrveBlockTest : public BandFixture {
protected:
    void SetUp() override {
        BandFixture::SetUp();
        // After range and size the columns run positions 2 to 4, the unit's dimensions, unit
        // weight, pack weight, L, W, H, then A, B, C. In the HW row 1, 2, 3 fill L, W, H, so a
        // pack read from there would show at once, and 780 beside 781 tells A from B.
        Product(R"(INSERT INTO DimensionKRVE VALUES
            ('CC', '18', 920, 920, 310, 840, 840, 250, 30.6, 36.4, 930, 935, 330, 780, 781, 210),
            ('HW', '18', 955, 290, 350, 875, 210, 290, 14.6, 19.6, 1, 2, 3, 815, 150, 250))");
        // With the columns used as for QBRA, Opt2 and Opt4 would add 2 + 3 and turn the cassette's
        // 36.4 into 41.4; the weights test needs this row to notice that.
        Engineering(R"(INSERT INTO OptionWeight VALUES ('18', 1, 2, 3))");
    }
};

TEST_F(KrveBlockTest, CassetteInBothSystems) {
    const DimensionBlock mm = Block(Unit("KRVE", "CC", "18", "International"));
    EXPECT_EQ(mm.unitName, "mm");
    EXPECT_EQ(mm.unitDimensions, "840 x 840 x 250");
    EXPECT_EQ(mm.letteredDimensions, " A    : 780   B    : 781   C    : 210");
    EXPECT_EQ(mm.packUnitName, "mm");
    EXPECT_EQ(mm.packDimensions, "930 x 935 x 330");
    EXPECT_FALSE(mm.outletConnection || mm.dimensionD || mm.letterRow);

    // Inches are the stored millimetres divided by 25.4, at two decimals: 840 gives 33.07 and 781
    // gives 30.75.
    const DimensionBlock inch = Block(Unit("KRVE", "CC", "18", "Imperial"));
    EXPECT_EQ(inch.unitName, "inch");
    EXPECT_EQ(inch.unitDimensions, "33.07 x 33.07 x 9.84");
    EXPECT_EQ(inch.letteredDimensions, " A    : 30.71   B    : 30.75   C    : 8.27");
    EXPECT_EQ(inch.packDimensions, "36.61 x 36.81 x 12.99");
}

TEST_F(KrveBlockTest, OtherRangesTakeThePackFromPositions) {
    EXPECT_EQ(Block(Unit("KRVE", "HW", "18", "International")).packDimensions, "955 x 290 x 350");
}

TEST_F(KrveBlockTest, WeightsWithoutOptionWeights) {
    UnitRecord unit = Unit("KRVE", "CC", "18");
    const BandWeights plain = Block(unit).weights;
    // BandWeights takes the pack first, while the table holds the unit's 30.6 before the pack's
    // 36.4.
    EXPECT_EQ(plain, (BandWeights{36.4F, 30.6F}));
    unit.Opt[1] = true;
    unit.Opt[3] = true;
    unit.CoilType = "HC";
    unit.rows = 4;
    EXPECT_EQ(Block(unit).weights, plain);
}

TEST_F(KrveBlockTest, UnitWithoutRowGetsLabelsOnly) {
    // The fixture adds no FM row, so the inch label has to come from the unit system alone.
    const DimensionBlock block = Block(Unit("KRVE", "FM", "18", "Imperial"));
    EXPECT_EQ(block.unitName, "inch");
    EXPECT_FALSE(block.unitDimensions || block.letteredDimensions || block.packDimensions);
    EXPECT_EQ(block.weights, BandWeights{});
}

TEST_F(KrveBlockTest, ZoltHasNoBlock) {
    // This product gives no block at all, unlike a KRVE unit without a row, which still gets its
    // labels.
    EXPECT_FALSE(UnitDimensionBlock(ProductDb(), ProgramFolder(), Unit("ZOLT", "CB", "08"), "").has_value());
}

} // namespace
