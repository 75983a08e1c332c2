/*
 * Checks the "length x width x height" texts of QBRA and QDRU units. The fixture writes dimension
 * rows to a test database, and the flags passed in decide which option row is read and, for QBRA,
 * what is added to the width. The QBRA cases run from a table; the QDRU test also covers the
 * change from inches to millimetres. A request that cannot be met gives an empty optional instead
 * of a text.
 */
#include "engine/dimensions/UnitDimensions.h"

#include "tests/fixtures/ProductDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace selvane::engine;

namespace {

// Rows whose length, width and height tell the option row apart.
class UnitDimensionsTest : public selvane::testing::ProductDatabaseFixture {
protected:
    // The figures reveal the option: in the QBRA CB rows E adds 35 to the width of S, T adds 110
    // to its length and ET does both. In the QDRU ST rows the steps are 1.5 and 4.5.
    void SetUp() override {
        ProductDatabaseFixture::SetUp();
        Run(R"(
            INSERT INTO DimensionQBRA (Range, Size, Option, Length, Width, Height) VALUES
                ('CB', '05', 'S', 900, 500, 250),
                ('CB', '05', 'E', 900, 535, 250),
                ('CB', '05', 'T', 1010, 500, 250),
                ('CB', '05', 'ET', 1010, 535, 250),
                ('CE', '05', 'S', 880, 490, 240),
                ('VC', '05', 'S', 700, 220, 600);
            INSERT INTO DimensionQDRU (type, Size, Option, Length, Width, Height) VALUES
                ('ST', '12', 'S', 46.8, 24, 12),
                ('ST', '12', 'E', 46.8, 25.5, 12),
                ('ST', '12', 'T', 51.3, 24, 12),
                ('ST', '12', 'ET', 51.3, 25.5, 12),
                ('DC', '12', 'S', 48.5, 24, 13);
        )");
    }
};

// The additions to the width come on top of the row: for CB a flange adds 25 (500 to 525) and a
// rail 17 (517). Flange and al together give 500 + 25 + 17 = 542, while the same two flags leave
// the CE width at 490.
struct QbraCase {
    const char* name;
    const char* range;
    QbraDimensionFlags flags;
    const char* text;
};

void PrintTo(const QbraCase& c, std::ostream* os) {
    *os << c.name;
}

class QbraCases : public UnitDimensionsTest, public ::testing::WithParamInterface<QbraCase> {};

TEST_P(QbraCases, Text) {
    const QbraCase& c = GetParam();
    // The size is passed with blanks around it although the rows hold '05', so each case also
    // checks the trimming. An empty optional never equals a text, so a missing row fails the case.
    EXPECT_EQ(UnitDimensionsQBRA(ProgramFolder(), c.range, " 05 ", c.flags), c.text);
}

// The braces fill QbraDimensionFlags by position. Being all bool, swapped members would still
// compile, so this order must follow the struct.
QbraDimensionFlags Flags(bool pan, bool rail, bool al, bool flange, bool box, bool stainless) {
    return {pan, rail, al, flange, box, stainless};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, QbraCases,
    ::testing::Values(
        QbraCase{"Standard", "CB", {}, "900 x 500 x 250"},
        QbraCase{"ExtendedPan", "CB", Flags(true, false, false, false, false, false), "900 x 535 x 250"},
        QbraCase{"ExtendedStainlessPan", "CB", Flags(false, false, false, false, false, true), "900 x 535 x 250"},
        QbraCase{"TerminalBox", "CB", Flags(false, false, false, false, true, false), "1010 x 500 x 250"},
        QbraCase{"TerminalBoxAndPan", "CB", Flags(true, false, false, false, true, false), "1010 x 535 x 250"},
        QbraCase{"FlangeAndAlFilter", "CB", Flags(false, false, true, true, false, false), "900 x 542 x 250"},
        QbraCase{"FlangeAlone", "CB", Flags(false, false, false, true, false, false), "900 x 525 x 250"},
        QbraCase{"RailAlone", "CB", Flags(false, true, false, false, false, false), "900 x 517 x 250"},
        QbraCase{"CeHasNoAddition", "CE", Flags(false, false, true, true, false, false), "880 x 490 x 240"},
        QbraCase{"VeUsesCeRows", "VE", {}, "880 x 490 x 240"},
        QbraCase{"VerticalConcealed", "VC", {}, "700 x 220 x 600"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(UnitDimensionsTest, QbraWithoutRow) {
    // No row has size 14.
    EXPECT_FALSE(UnitDimensionsQBRA(ProgramFolder(), "CB", "14", {}).has_value());
    // Pan and box together ask for option ET, but VC has only an S row for size 05. The result is
    // empty; the S row does not stand in.
    EXPECT_FALSE(UnitDimensionsQBRA(ProgramFolder(), "VC", "05", {true, false, false, false, true, false})
                     .has_value());
}

TEST_F(UnitDimensionsTest, QdruInchesOrWholeMillimetres) {
    // The one conversion that the International texts need.
    const ConversionTable conversions = {{"inch", "mm", 25.4}};
    const QdruDimensionFlags none;
    // "Std" is found under the type 'ST', and default flags read option S.
    EXPECT_EQ(UnitDimensionsQDRU(ProgramFolder(), "12", "Imperial", "Std", none, conversions),
              "46.8 x 24 x 12");
    // 46.8 x 25.4 = 1188.72, 24 x 25.4 = 609.6 and 12 x 25.4 = 304.8, each rounded to a whole
    // millimetre.
    EXPECT_EQ(UnitDimensionsQDRU(ProgramFolder(), "12", "International", "Std", none, conversions),
              "1189 x 610 x 305");
    EXPECT_EQ(UnitDimensionsQDRU(ProgramFolder(), "12", "Imperial", "DC", none, conversions),
              "48.5 x 24 x 13");
    // The fourth flag alone selects option E, which changes only the width.
    EXPECT_EQ(UnitDimensionsQDRU(ProgramFolder(), "12", "Imperial", "Std", {false, false, false, true},
                                 conversions),
              "46.8 x 25.5 x 12");
    // The third flag alone selects option T, which changes only the length.
    EXPECT_EQ(UnitDimensionsQDRU(ProgramFolder(), "12", "Imperial", "Std", {false, false, true, false},
                                 conversions),
              "51.3 x 24 x 12");
    // The first two flags together select option ET, with both the longer length and the greater
    // width.
    EXPECT_EQ(
        UnitDimensionsQDRU(ProgramFolder(), "12", "Imperial", "Std", {true, true, false, false}, conversions),
        "51.3 x 25.5 x 12");
    EXPECT_FALSE(UnitDimensionsQDRU(ProgramFolder(), "20", "Imperial", "Std", none, conversions).has_value());
    // The row for size 12 exists, but the empty table has no step from inch to mm, so no text is
    // given.
    EXPECT_FALSE(UnitDimensionsQDRU(ProgramFolder(), "12", "International", "Std", none, {}).has_value());
}

} // namespace
