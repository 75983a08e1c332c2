// The QBRA dimension block: option row, range rows, width allowance, texts in inches and millimetres,
// outlet connection, D, weights with the filter option weights, and a unit without a row.

#include "printing/dimensions/DimensionBlock.h"
#include "tests/printing/dimensions/BandFixture.h"

#include <gtest/gtest.h>

using namespace selvane::printing;
using selvane::engine::UnitRecord;
using selvane::printing::testing::BandFixture;
using selvane::printing::testing::Unit;

namespace {

// CB 05 tells its option rows apart by their length (940 S, 941 E, 942 T, 943 ET) and its weight columns
// apart by their value; CB 06 has empty values; CB 07 has a D, an outlet and odd lengths; CB 08 has no
// "ET" row.
class QbraBlockTest : public BandFixture {
protected:
    void SetUp() override {
        BandFixture::SetUp();
        // Columns after the option key run pack, unit, A B C, D, outlet, then three weight pairs,
        // each with the unit before the pack: 10, 11 for cooling with three rows, 20, 21 for
        // cooling with other row counts, 30, 31 for heating. New rows must keep this order, since
        // the INSERT names no columns.
        Product(R"(INSERT INTO DimensionQBRA VALUES
            ('CB', '05', 'S', 1040, 580, 320, 940, 480, 240, 880, 440, 220, 0, 720, 140, 10, 11, 20, 21, 30, 31),
            ('CB', '05', 'E', 1040, 615, 320, 941, 515, 240, 880, 475, 220, 0, 720, 140, 10, 11, 20, 21, 30, 31),
            ('CB', '05', 'T', 1150, 580, 320, 942, 480, 240, 990, 440, 220, 0, 720, 140, 10, 11, 20, 21, 30, 31),
            ('CB', '05', 'ET', 1150, 615, 320, 943, 515, 240, 990, 475, 220, 0, 720, 140, 10, 11, 20, 21, 30, 31),
            ('CE', '05', 'S', 900, 590, 330, 800, 490, 230, 740, 450, 210, 0, 0, 0, 14, 15, 24, 25, 34, 35),
            ('CB', '06', 'S', 1120, 580, 320, 1020, 480, 240, 960, NULL, 220, NULL, NULL, 140, 12, 13, 22, 23, NULL, 31),
            ('CB', '07', 'S', 1000, 700, 10, 605, 12.5, 250, 545, 300, 200, 100, 480, 140, 16, 17, 26, 27, 36, 37),
            ('CB', '08', 'S', 1200, 580, 320, 1100, 480, 240, 1040, 440, 220, 0, 880, 140, 18, 19, 28, 29, 38, 39))");
        // Opt2 adds the 1.5 and Opt4 the 2.25; the 0.4 enters no expected weight here. The row is
        // for size 05 alone, which leaves 06 for the test of a missing one.
        Engineering(R"(INSERT INTO OptionWeight VALUES ('05', 0.4, 1.5, 2.25))");
    }
};

// ---- option row ----

struct OptionCase {
    const char* name;
    bool drainPan;      // Opt1
    bool stainlessPan;  // sq17
    bool terminalBox;   // sq14
    const char* length; // 940 S, 941 E, 942 T, 943 ET
};

class QbraOptionRows : public QbraBlockTest, public ::testing::WithParamInterface<OptionCase> {};

// Either pan selects E, the terminal box alone T, a pan with the box ET, and none of them S. Two
// pans count as one, so that case stays at 941.
TEST_P(QbraOptionRows, RowChosen) {
    const OptionCase& c = GetParam();
    UnitRecord unit = Unit("QBRA", "CB", "05");
    // The field comments number Opt and sq from one, the arrays from zero, so Opt1 is Opt[0] and
    // sq17 is sq[16].
    unit.Opt[0] = c.drainPan;
    unit.sq[16] = c.stainlessPan;
    unit.sq[13] = c.terminalBox;
    // The length is the first number of the text, so "943 x 515 x 240" is cut to "943". A missing
    // text becomes an empty string and fails the comparison instead of being dereferenced.
    EXPECT_EQ(Block(unit).unitDimensions.value_or("").substr(0, 3), c.length);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Criteria, QbraOptionRows, ::testing::Values(
    OptionCase{"None", false, false, false, "940"},
    OptionCase{"DrainPan", true, false, false, "941"},
    OptionCase{"StainlessPan", false, true, false, "941"},
    OptionCase{"BothPans", true, true, false, "941"},
    OptionCase{"TerminalBox", false, false, true, "942"},
    OptionCase{"DrainPanAndBox", true, false, true, "943"},
    OptionCase{"StainlessPanAndBox", false, true, true, "943"},
    OptionCase{"Everything", true, true, true, "943"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(QbraBlockTest, VeReadsTheCeRows) {
    // The fixture adds no VE row; these are the numbers of CE 05.
    EXPECT_EQ(Block(Unit("QBRA", "VE", "05")).unitDimensions, "800 x 490 x 230");
}

// ---- width allowance ----

struct WidthCase {
    const char* name;
    const char* range;
    const char* units;
    bool flange; // sq5
    bool rail;   // Opt3
    bool media;  // Opt4
    const char* dimensions;
};

class QbraWidths : public QbraBlockTest, public ::testing::WithParamInterface<WidthCase> {};

// On a CB unit the flange adds 25 to the width and the rail or the media 17: 480 becomes 505 or
// 497, and 522 with the flange and one of the other two. A CE unit keeps its 490 even with all
// three set. Length and height stay as stored.
TEST_P(QbraWidths, Allowance) {
    const WidthCase& c = GetParam();
    UnitRecord unit = Unit("QBRA", c.range, "05", c.units);
    unit.sq[4] = c.flange;
    unit.Opt[2] = c.rail;
    unit.Opt[3] = c.media;
    EXPECT_EQ(Block(unit).unitDimensions, c.dimensions);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cabinet, QbraWidths, ::testing::Values(
    WidthCase{"None", "CB", "International", false, false, false, "940 x 480 x 240"},
    WidthCase{"Flange", "CB", "International", true, false, false, "940 x 505 x 240"},
    WidthCase{"Rail", "CB", "International", false, true, false, "940 x 497 x 240"},
    WidthCase{"Media", "CB", "International", false, false, true, "940 x 497 x 240"},
    WidthCase{"FlangeAndRail", "CB", "International", true, true, false, "940 x 522 x 240"},
    WidthCase{"FlangeAndMedia", "CB", "International", true, false, true, "940 x 522 x 240"},
    WidthCase{"FlangeAndMediaInches", "CB", "Imperial", true, false, true, "37.01 x 20.55 x 9.45"},
    WidthCase{"ExposedKeepsItsWidth", "CE", "International", true, true, true, "800 x 490 x 230"},
    WidthCase{"ExposedInches", "CE", "Imperial", true, true, true, "31.50 x 19.29 x 9.06"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- texts in both systems ----

TEST_F(QbraBlockTest, MillimetresAsStoredInchesConverted) {
    // Millimetres print without padding or rounding, so 12.5 keeps its decimal and 605 gets none.
    const DimensionBlock mm = Block(Unit("QBRA", "CB", "07", "International"));
    EXPECT_EQ(mm.unitName, "mm");
    EXPECT_EQ(mm.packUnitName, "mm");
    EXPECT_EQ(mm.outletConnection, "480 x 140");
    EXPECT_EQ(mm.unitDimensions, "605 x 12.5 x 250");
    EXPECT_EQ(mm.letteredDimensions, " A    : 545   B    : 300   C    : 200");
    // The blanks around D are part of the expected text and differ between the systems: a stored
    // value has the wider label, a converted one the narrower.
    EXPECT_EQ(mm.dimensionD, "     D     :    100");
    EXPECT_EQ(mm.packDimensions, "1000 x 700 x 10");
    EXPECT_FALSE(mm.letterRow.has_value());

    // Converted values have two decimals and drop a leading zero: 12.5 / 25.4 = 0.492 prints as
    // .49, and 10 gives .39.
    const DimensionBlock inch = Block(Unit("QBRA", "CB", "07", "Imperial"));
    EXPECT_EQ(inch.unitName, "inch");
    EXPECT_EQ(inch.packUnitName, "inch");
    EXPECT_EQ(inch.outletConnection, "18.90 x 5.51");
    EXPECT_EQ(inch.unitDimensions, "23.82 x .49 x 9.84");
    EXPECT_EQ(inch.letteredDimensions, " A    : 21.46   B    : 11.81   C    : 7.87");
    EXPECT_EQ(inch.dimensionD, "   D     : 3.94");
    EXPECT_EQ(inch.packDimensions, "39.37 x 27.56 x .39");
}

TEST_F(QbraBlockTest, OutletAndDOnlyWhenTheUnitHasThem) {
    // 05: outlet, D 0; CE 05: outlet 0, D 0; 06: outlet and D empty; 07: both.
    EXPECT_TRUE(Block(Unit("QBRA", "CB", "05")).outletConnection.has_value());
    // A D of 0 means no D, the same as an empty one, so no line reading 0 is printed.
    EXPECT_FALSE(Block(Unit("QBRA", "CB", "05")).dimensionD.has_value());
    EXPECT_FALSE(Block(Unit("QBRA", "CE", "05")).outletConnection.has_value());
    // Size 06 holds an empty value and 140 for the outlet; one empty value of the pair is enough
    // to drop the text.
    EXPECT_FALSE(Block(Unit("QBRA", "CB", "06")).outletConnection.has_value());
    EXPECT_FALSE(Block(Unit("QBRA", "CB", "06", "Imperial")).dimensionD.has_value());
    EXPECT_TRUE(Block(Unit("QBRA", "CB", "07", "Imperial")).dimensionD.has_value());
}

TEST_F(QbraBlockTest, EmptyValuePrintsNothingInMillimetresAndLeavesTheTextOutInInches) {
    // B is NULL in the 06 row. Joining stored values leaves a gap after its label and keeps A and
    // C, whereas a conversion has no number to work on and drops the whole lettered text.
    EXPECT_EQ(Block(Unit("QBRA", "CB", "06", "International")).letteredDimensions,
              " A    : 960   B    :    C    : 220");
    const DimensionBlock inch = Block(Unit("QBRA", "CB", "06", "Imperial"));
    EXPECT_FALSE(inch.letteredDimensions.has_value());
    // The loss stays within the text that holds the empty value; the unit's own dimensions convert
    // as usual, 1020 to 40.16.
    EXPECT_EQ(inch.unitDimensions, "40.16 x 18.90 x 9.45");
}

// ---- weights ----

struct WeightCase {
    const char* name;
    const char* coilType;
    int rows;
    bool nylon;     // Opt2
    bool rail;      // Opt3: no weight of its own on the sheet
    bool aluminium; // Opt4
    // The expected pack comes before the unit, as in BandWeights and opposite to the table's
    // columns.
    float pack;
    float unit;
};

class QbraWeights : public QbraBlockTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(QbraWeights, ColumnsAndOptionWeights) {
    const WeightCase& c = GetParam();
    UnitRecord unit = Unit("QBRA", "CB", "05");
    unit.CoilType = c.coilType;
    unit.rows = static_cast<std::int16_t>(c.rows);
    unit.Opt[1] = c.nylon;
    unit.Opt[2] = c.rail;
    unit.Opt[3] = c.aluminium;
    // The comparison has no tolerance. It holds because 1.5, 2.25 and the whole numbers in the
    // table are exact as floats, so the sums carry no rounding error; keep that in mind when
    // changing the fixture's weights.
    EXPECT_EQ(Block(unit).weights, (BandWeights{c.pack, c.unit}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Columns, QbraWeights, ::testing::Values(
    WeightCase{"CoolingThreeRows", "CC", 3, false, false, false, 11, 10},
    WeightCase{"CoolingFourRows", "CC", 4, false, false, false, 21, 20},
    WeightCase{"CoolingTwoRows", "CC", 2, false, false, false, 21, 20},
    WeightCase{"HeatingThreeRows", "HC", 3, false, false, false, 31, 30},
    WeightCase{"HeatingFourRows", "HC", 4, false, false, false, 31, 30},
    WeightCase{"NylonMedia", "CC", 3, true, false, false, 12.5F, 11.5F},
    WeightCase{"AluminiumMedia", "CC", 3, false, false, true, 13.25F, 12.25F},
    WeightCase{"BothMedia", "CC", 3, true, false, true, 14.75F, 13.75F},
    WeightCase{"RailAddsNothing", "CC", 3, false, true, false, 11, 10}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(QbraBlockTest, EmptyWeightColumnAndMissingOptionWeightRow) {
    UnitRecord heating = Unit("QBRA", "CB", "06");
    heating.CoilType = "HC";
    heating.Opt[1] = true; // no OptionWeight row for 06
    // The heating pair of 06 is NULL and 31: the pack weight stands while the unit's stays empty,
    // and the absent option weight counts as nothing rather than emptying the pack weight too.
    EXPECT_EQ(Block(heating).weights, (BandWeights{31.0F, std::nullopt}));
}

// Shared check for a unit that finds no data. It expects inch labels, so callers must pass an
// Imperial unit.
void ExpectLabelsOnly(const DimensionBlock& block) {
    EXPECT_EQ(block.unitName, "inch");
    EXPECT_EQ(block.packUnitName, "inch");
    EXPECT_FALSE(block.outletConnection || block.unitDimensions || block.letteredDimensions ||
                 block.dimensionD || block.packDimensions);
    EXPECT_EQ(block.weights, BandWeights{});
}

TEST_F(QbraBlockTest, UnitWithoutRowGetsNoTextAndNoWeight) {
    UnitRecord unit = Unit("QBRA", "CB", "08", "Imperial");
    // A pan and the terminal box together ask for ET, and 08 holds just S. The block must not fall
    // back to that row, whose 1100 x 480 x 240 does not belong to these options.
    unit.Opt[0] = true;
    unit.sq[13] = true; // "ET", which size 08 lacks
    unit.Opt[3] = true; // an option weight alone is no weight
    ExpectLabelsOnly(Block(unit));
}

TEST_F(QbraBlockTest, MissingTablesGiveLabelsOnly) {
    // SetUp has already created the data, so dropping the tables here makes the reads themselves
    // fail instead of returning no row. The block must come through that with its labels, which
    // depend on the unit system and not on the tables.
    Product("DROP TABLE DimensionQBRA");
    Engineering("DROP TABLE OptionWeight; DROP TABLE tblConv");
    UnitRecord unit = Unit("QBRA", "CB", "05", "Imperial");
    unit.Opt[3] = true;
    ExpectLabelsOnly(Block(unit));
}

// The text has one or two decimals and no leading zero. 26.8F is held as roughly 26.7999992, so
// its case also shows that the value is rounded, not cut to 26.79.
TEST(WeightTextTest, Pattern) {
    EXPECT_EQ(WeightText(0.5F), ".5");
    EXPECT_EQ(WeightText(25.0F), "25.0");
    EXPECT_EQ(WeightText(14.75F), "14.75");
    EXPECT_EQ(WeightText(26.8F), "26.8");
    EXPECT_EQ(WeightText(std::nullopt), "");
}

} // namespace
