/*
 * Checks how the capacity and water pressure-drop factors are picked from the Factors table: the
 * column by design, row count and flag, the row by trimmed, case-blind keys. The look-ups can
 * rewrite the range and speed of the input they are given, so tests assert on that input as well
 * as on the returned number.
 */
#include "engine/coil/CoilFactors.h"
#include "engine/coil/CoilFailure.h"
#include "tests/engine/coil/CoilFixture.h"

namespace selvane::engine {
namespace {

using CoilFactorsTest = fixtures::CoilDatabase;

// Size "10" of the fixture: CS3 0.9, CS4 0.8, CD3 0.7, CD4 0.6, WS3 1.5, WS4 1.4, WSA 1.3, WD3 1.2, WD4 1.1.
CoilInput SizeTen(const char* design, int rows) {
    CoilInput in;
    // The trailing blank differs from the stored 'QBRA', so these look-ups also depend on trimmed
    // keys.
    in.Series = "QBRA ";
    in.Range = "CB";
    in.Size = "10";
    in.Speed = "High";
    in.Design = design;
    in.Rows = rows;
    return in;
}

TEST_F(CoilFactorsTest, ColumnByDesignRowsAndFlag) {
    struct Case {
        const char* design;
        int rows;
        bool wsa;
        double capacity, water;
    };
    // The flag matters only for the standard design with 3 rows, where water goes from 1.5 to 1.3;
    // DC with 3 rows stays at 1.2.
    for (const Case& c : {Case{"Standard", 3, false, 0.9, 1.5}, Case{"Standard", 4, false, 0.8, 1.4},
                          Case{"Standard", 3, true, 0.9, 1.3}, Case{"DC", 3, false, 0.7, 1.2},
                          Case{"DC", 4, false, 0.6, 1.1}, Case{"DC", 3, true, 0.7, 1.2}}) {
        CoilInput in = SizeTen(c.design, c.rows);
        EXPECT_EQ(CoolingCapacityFactor(factors_, in), c.capacity) << c.design << " " << c.rows;
        EXPECT_EQ(WaterPDFactor(factors_, in, c.wsa), c.water) << c.design << " " << c.rows << " " << c.wsa;
    }
}

TEST_F(CoilFactorsTest, QbraLookUpRewritesRangeAndSpeed) {
    CoilInput in = SizeTen("Standard", 3);
    in.Range = "CE";
    in.Speed = "Medium";
    EXPECT_EQ(CoolingCapacityFactor(factors_, in), 0.9); // the row of range CB, speed mid
    EXPECT_EQ(in.Range, "CB");
    EXPECT_EQ(in.Speed, "mid");
}

TEST_F(CoilFactorsTest, KeysCompareTrimmedWithoutLetterCase) {
    // The fixture has no size 12 row, so only this one can match.
    Run("INSERT INTO Factors VALUES ('QDRU ', 'cb', ' 12', 'LOW', 0.5, 0, 0, 0, 0, 0, 0, 0, 0);");
    ReloadTables();
    const FactorsRow* row = factors_.Find("QDRU", "CB ", "12", "Low");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CS3, 0.5);
    EXPECT_EQ(factors_.Find("QDRU", "CB", "14", "Low"), nullptr);
}

TEST_F(CoilFactorsTest, OtherRowCountsGiveZeroWithoutARow) {
    CoilInput in = SizeTen("Standard", 5);
    // With 3 rows this size would throw; 5 rows gives 0 instead, yet the speed is still rewritten.
    in.Size = "99"; // no such row
    in.Speed = "Medium";
    EXPECT_EQ(CoolingCapacityFactor(factors_, in), 0);
    EXPECT_EQ(WaterPDFactor(factors_, in, false), 0);
    EXPECT_EQ(in.Speed, "mid");
}

TEST_F(CoilFactorsTest, MissingRowFailsTheCalculation) {
    CoilInput in = SizeTen("Standard", 3);
    in.Size = "99";
    try {
        CoolingCapacityFactor(factors_, in);
        // Reached only when nothing is thrown, which would otherwise pass unnoticed.
        ADD_FAILURE() << "no failure for a missing Factors row";
    } catch (const CoilFailure& failure) {
        EXPECT_EQ(failure.Error(), kCoilMissingData);
    }
}

} // namespace
} // namespace selvane::engine
