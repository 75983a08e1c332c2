// The QDRU dimension block: option row, letter row by drawing key and unit system, unit and pack lines
// with their two unit-system tests, D, and the weights in kilograms as the table holds them.

#include "printing/dimensions/DimensionBlock.h"
#include "printing/dimensions/DrawingKey.h"
#include "tests/printing/dimensions/BandFixture.h"

#include <gtest/gtest.h>

using namespace selvane::printing;
using selvane::engine::UnitRecord;
using selvane::printing::testing::BandFixture;
using selvane::printing::testing::Unit;

namespace {

// ST 12 tells its option rows apart by their length (46.8 S, 46.9 E, 47 T, 47.1 ET); ST 14 has an empty
// D and F; ST 16 has D 0; there is no size 20.
class QdruBlockTest : public BandFixture {
protected:
    void SetUp() override {
        BandFixture::SetUp();
        // The tail shared by the rows other than ST 14: D1, E to L, M for 3 and 4 rows, N for 3
        // and 4 rows, O, four unit weights, four pack weights. It ends with the closing bracket,
        // so a row that appends it must not close itself.
        const std::string letters = "3.5, 40.8, 9, 1.5, 2, 16, 38.8, 1, 3, 4.5, 5.3, 6.2, 7, 2.8, "
                                    "66.8, 72.6, 71.8, 77.6, 79.2, 85, 84.2, 90)";
        // Before the letters come pack, unit, A, two values for B, then C and D. A unit of type
        // Std reads the ST rows.
        Product(
            "INSERT INTO DimensionQDRU VALUES "
            "('ST', '12', 'S', 50.8, 28, 15, 46.8, 24, 12, 44.8, 22.5, 25.5, 11, 2, " +
            letters +
            ", "
            "('ST', '12', 'E', 50.8, 29.5, 15, 46.9, 25.5, 12, 44.8, 22.5, 25.5, 11, 2, " +
            letters +
            ", "
            "('ST', '12', 'T', 55.3, 28, 15, 47, 24, 12, 49.3, 22.5, 25.5, 11, 2, " +
            letters +
            ", "
            "('ST', '12', 'ET', 55.3, 29.5, 15, 47.1, 25.5, 12, 49.3, 22.5, 25.5, 11, 2, " +
            letters +
            ", "
            "('DC', '12', 'S', 50.8, 29, 15, 48.5, 25, 12, 44.8, 22.5, 25.5, 11, 2, " +
            letters +
            ", "
            "('ST', '14', 'S', 52, 28, 17, 48, 24, 14, 46, 22.5, 25.5, 13, NULL, "
            "3.5, 42, NULL, 1.5, 2, 16, 40, 1, 3, 4.5, 5.3, 6.2, 7, 2.8, 70, 76, 75, 81, 83, 89, 88, 94), "
            "('ST', '16', 'S', 55, 28, 17, 51, 24, 14, 49, 22.5, 25.5, 13, 0, " +
            letters);
    }
};

// Builds the unit for these tests. Its CB range occurs in no row of the fixture's table, so it is
// the type, not the range, that leads to the ST rows.
UnitRecord Qdru(const char* coilType, const char* type, const char* units, int rows,
                const char* model = "12") {
    UnitRecord unit = Unit("QDRU", "CB", model, units);
    unit.CoilType = coilType;
    unit.Type = type;
    unit.rows = static_cast<std::int16_t>(rows);
    return unit;
}

// ---- option row ----

TEST_F(QdruBlockTest, OptionRowByDrainPanAndHeater) {
    struct Case {
        bool drainPan;  // Opt1
        bool stainless; // sq7
        bool heater50;  // sq4
        bool heater60;  // sq5
        // The first four characters of the text. 47 prints without a decimal, so its cases need
        // the blank and the x to differ from 47.1.
        const char* length;
    };
    // Either pan selects E, either heater T, and one of each ET. Setting both of a kind changes
    // nothing more, as the last case shows.
    for (const Case& c : {Case{false, false, false, false, "46.8"}, Case{true, false, false, false, "46.9"},
                          Case{false, true, false, false, "46.9"}, Case{false, false, true, false, "47 x"},
                          Case{false, false, false, true, "47 x"}, Case{false, true, true, false, "47.1"},
                          Case{true, false, false, true, "47.1"}, Case{true, true, true, true, "47.1"}}) {
        UnitRecord unit = Qdru("CC", "Std", "Imperial", 3);
        unit.Opt[0] = c.drainPan;
        unit.sq[6] = c.stainless;
        unit.sq[3] = c.heater50;
        unit.sq[4] = c.heater60;
        // The loop gives its cases no names, so a failure identifies the case by its four flags,
        // pans first, then heaters.
        EXPECT_EQ(Block(unit).unitDimensions.value_or("").substr(0, 4), c.length)
            << c.drainPan << c.stainless << c.heater50 << c.heater60;
    }
}

// ---- letter row ----

const char* const kLettersInches =
    " E : 40.8    F : 9    G : 1.5    H : 2    I : 16    J : 38.8    K : 1    L : 3  ";
// Letters are rounded to whole millimetres after conversion: 40.8 x 25.4 = 1036.32 gives 1036, and
// 9 x 25.4 = 228.6 gives 229.
const char* const kLettersMm =
    " E : 1036    F : 229    G : 38    H : 51    I : 406    J : 986    K : 25    L : 76  ";

struct LetterCase {
    const char* name;
    const char* coilType;
    const char* type;
    bool heater;
    // International converts the letters. Metric is neither of the two systems and prints the
    // stored inches, as Imperial does.
    const char* units;
    // Picks the column for M with cooling and for N with heating. Both exist for 3 and 4 rows, so
    // a unit with 2 rows gets neither.
    int rows;
    // Empty for a heating coil on a DC unit, which has a letter row without letters.
    std::optional<std::string> letters;
    // Endings keep two decimals in millimetres, unlike the letters: 4.5 gives 114.30. With
    // heating, millimetres join N and O in one ending for 3 rows and leave O out for 2 and 4,
    // while inches give o an ending of its own for 2, 3 and 4 rows.
    std::vector<std::string> endings;
};

class QdruLetterRows : public QdruBlockTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(QdruLetterRows, LettersAndEndings) {
    const LetterCase& c = GetParam();
    UnitRecord unit = Qdru(c.coilType, c.type, c.units, c.rows);
    unit.sq[3] = c.heater;
    const DimensionBlock block = Block(unit);
    // The row must exist even when its letters are empty, and ASSERT ends the case here before the
    // lines below dereference it.
    ASSERT_TRUE(block.letterRow.has_value());
    EXPECT_EQ(block.letterRow->letters, c.letters);
    EXPECT_EQ(block.letterRow->endings, c.endings);
}

// Heating puts D1 in front of the same letters that cooling prints.
const std::string kHeatingInches = std::string(" D1 : 3.5  ") + kLettersInches;
// 3.5 x 25.4 = 88.9 rounds to 89.
const std::string kHeatingMm = std::string(" D1 : 89  ") + kLettersMm;
using Endings = std::vector<std::string>;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, QdruLetterRows, ::testing::Values(
    LetterCase{"ccdcInches", "CC", "DC", false, "Imperial", 3, kLettersInches, {}},
    LetterCase{"ccdcMm", "CC", "DC", false, "International", 4, kLettersMm, {}},
    LetterCase{"ccstMmThreeRows", "CC", "Std", false, "International", 3, kLettersMm, Endings{"  M : 114.30"}},
    LetterCase{"ccstMmFourRows", "CC", "Std", false, "International", 4, kLettersMm, Endings{"  M : 134.62"}},
    LetterCase{"ccsttInchesThreeRows", "CC", "Std", true, "Imperial", 3, kLettersInches, Endings{"  M : 4.5"}},
    LetterCase{"ccstInchesFourRows", "CC", "Std", false, "Imperial", 4, kLettersInches, Endings{"  M : 5.3"}},
    LetterCase{"ccstTwoRowsHasNoM", "CC", "Std", false, "Imperial", 2, kLettersInches, {}},
    LetterCase{"ccstOtherSystemAsStored", "CC", "Std", false, "Metric", 3, kLettersInches, Endings{"  M : 4.5"}},
    LetterCase{"hcstMmThreeRows", "HC", "Std", false, "International", 3, kHeatingMm,
               Endings{"  N : 157.48  O : 71.12 "}},
    LetterCase{"hcstMmFourRows", "HC", "Std", false, "International", 4, kHeatingMm, Endings{"  N : 177.80"}},
    LetterCase{"hcstMmTwoRows", "HC", "Std", false, "International", 2, kHeatingMm, {}},
    LetterCase{"hcstInchesThreeRows", "HC", "Std", false, "Imperial", 3, kHeatingInches,
               Endings{"  N : 6.2", "  o : 2.8"}},
    LetterCase{"hcsttInchesFourRows", "HC", "Std", true, "Imperial", 4, kHeatingInches, Endings{"  N : 7", "  o : 2.8"}},
    LetterCase{"hcstInchesTwoRowsKeepsO", "HC", "Std", false, "Imperial", 2, kHeatingInches, Endings{"  o : 2.8"}},
    LetterCase{"hcdcHasNone", "HC", "DC", false, "Imperial", 3, std::nullopt, {}},
    LetterCase{"hcdctHasNone", "HC", "DC", true, "International", 3, std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(QdruBlockTest, EmptyLetterLeavesTheRowOutInMillimetresOnly) {
    // F is NULL in ST 14. The rule is QBRA's with the systems swapped, since QDRU stores inches: a
    // text that needs conversion is dropped as a whole, one printed as stored keeps the label with
    // a gap.
    EXPECT_FALSE(Block(Qdru("CC", "Std", "International", 3, "14")).letterRow->letters.has_value());
    EXPECT_EQ(Block(Qdru("CC", "Std", "Imperial", 3, "14")).letterRow->letters,
              " E : 42    F :     G : 1.5    H : 2    I : 16    J : 40    K : 1    L : 3  ");
}

// ---- unit and pack lines ----

TEST_F(QdruBlockTest, LinesInBothSystems) {
    // The table holds inches, so these texts are the stored numbers with no decimals added.
    const DimensionBlock inch = Block(Qdru("CC", "Std", "Imperial", 3));
    EXPECT_EQ(inch.unitName, "inch");
    EXPECT_EQ(inch.unitDimensions, "46.8 x 24 x 12");
    EXPECT_EQ(inch.letteredDimensions, " A    : 44.8   B    : 22.5   C    : 11");
    EXPECT_EQ(inch.dimensionD, "     D     :    2");
    EXPECT_EQ(inch.packUnitName, "inch");
    EXPECT_EQ(inch.packDimensions, "50.8 x 28 x 15");
    EXPECT_FALSE(inch.outletConnection.has_value());

    // The lines are rounded to whole millimetres, 46.8 x 25.4 = 1188.72 to 1189, but D keeps two
    // decimals, 2 to 50.80, and takes the narrower label of a converted value.
    const DimensionBlock mm = Block(Qdru("CC", "Std", "International", 3));
    EXPECT_EQ(mm.unitName, "mm");
    EXPECT_EQ(mm.unitDimensions, "1189 x 610 x 305");
    EXPECT_EQ(mm.letteredDimensions, " A    : 1138   B    : 572   C    : 279");
    EXPECT_EQ(mm.dimensionD, "   D     : 50.80");
    EXPECT_EQ(mm.packUnitName, "mm");
    EXPECT_EQ(mm.packDimensions, "1290 x 711 x 381");

    // Neither system: the unit line as stored under "inch", the pack in millimetres.
    const DimensionBlock other = Block(Qdru("CC", "Std", "Metric", 3));
    // The unit line converts for International and otherwise prints inches; the pack prints inches
    // for Imperial and otherwise converts. A third system therefore gets a different unit name on
    // each line, and each name must follow the test of its own line.
    EXPECT_EQ(other.unitName, "inch");
    EXPECT_EQ(other.unitDimensions, "46.8 x 24 x 12");
    EXPECT_EQ(other.packUnitName, "mm");
    EXPECT_EQ(other.packDimensions, "1290 x 711 x 381");
}

TEST_F(QdruBlockTest, ExtendedDrainPanTakesItsB) {
    UnitRecord unit = Qdru("CC", "Std", "Imperial", 3);
    unit.Opt[0] = true;
    // The drain pan selects the E row, where 22.5 still stands as the ordinary B, so choosing the
    // row is not enough: B must also switch to 25.5.
    EXPECT_EQ(Block(unit).letteredDimensions, " A    : 44.8   B    : 25.5   C    : 11");
}

TEST_F(QdruBlockTest, DimensionD) {
    // Empty: the label alone outside "International", nothing in millimetres; 0: nothing.
    EXPECT_EQ(Block(Qdru("CC", "Std", "Imperial", 3, "14")).dimensionD, "     D     :    ");
    // An empty D has nothing to convert, so the line goes, label included.
    EXPECT_FALSE(Block(Qdru("CC", "Std", "International", 3, "14")).dimensionD.has_value());
    // Zero means no D in both systems, so here the label goes even where an empty value would keep
    // it.
    EXPECT_FALSE(Block(Qdru("CC", "Std", "Imperial", 3, "16")).dimensionD.has_value());
    EXPECT_FALSE(Block(Qdru("CC", "Std", "International", 3, "16")).dimensionD.has_value());
}

// ---- weights ----

TEST_F(QdruBlockTest, WeightsInKilogramsAsStored) {
    struct Case {
        const char* coilType;
        int rows;
        const char* units;
        float pack;
        float unit;
    };
    // Cooling has its own columns for 3 rows, so 2 rows weigh as 4 do, 85 and 72.6. Heating turns
    // this round, and 2 rows weigh as 3 do, 84.2 and 71.8. Both unit systems occur among the cases
    // because neither may convert the kilograms.
    for (const Case& c :
         {Case{"CC", 3, "Imperial", 79.2F, 66.8F}, Case{"CC", 4, "International", 85.0F, 72.6F},
          Case{"CC", 2, "Imperial", 85.0F, 72.6F}, Case{"HC", 3, "Imperial", 84.2F, 71.8F},
          // With heating, the B columns weigh the 4-row coil, the A columns any other.
          Case{"HC", 4, "International", 90.0F, 77.6F}, Case{"HC", 2, "Imperial", 84.2F, 71.8F}}) {
        UnitRecord unit = Qdru(c.coilType, "Std", c.units, c.rows);
        unit.Opt[1] = true; // no option weights for QDRU
        unit.Opt[3] = true;
        // Exact comparison works here as long as the values pass from table to block without
        // arithmetic.
        EXPECT_EQ(Block(unit).weights, (BandWeights{c.pack, c.unit})) << c.coilType << c.rows << c.units;
    }
}

TEST_F(QdruBlockTest, UnitWithoutRowGetsLabelsOnly) {
    // Size 20 has no row, so even the N and o that heating prints in inches for 3 rows are left
    // out, although the letter row object is still there to be dereferenced.
    const DimensionBlock block = Block(Qdru("HC", "Std", "Imperial", 3, "20"));
    EXPECT_EQ(block.unitName, "inch");
    EXPECT_FALSE(block.letterRow->letters.has_value());
    EXPECT_TRUE(block.letterRow->endings.empty());
    EXPECT_FALSE(block.unitDimensions || block.letteredDimensions || block.dimensionD ||
                 block.packDimensions);
    EXPECT_EQ(block.weights, BandWeights{});
}

} // namespace
