/*
 * Checks the conversion of values between unit captions through the rows of tblConv. The fixture
 * writes its rows to a test database and loads them into a ConversionTable, which the table of
 * cases then queries. Separate tests pass tables built by hand, to reach the identity and the
 * temperature formulas, or drop tblConv to see the load fail.
 */
#include "engine/conversion/UnitConversion.h"

#include "engine/data/EngineeringDatabase.h"
#include "tests/engine/fixtures/EngineeringDbFixture.h"

#include <ostream>

using namespace selvane;
using namespace selvane::engine;

namespace {

// Rows of tblConv as the conversions need them. The temperature rows carry multipliers that must not be
// used; "FT" (other letter case) serves conversions from "Ft"; the first "ft" row to "m" is shadowed by
// nothing, while two rows from "cfm" show that a row whose "To" does not match is skipped.
constexpr const char* kRows = R"(
    INSERT INTO tblConv VALUES ('°C', '°F', 99);
    INSERT INTO tblConv VALUES ('°F', '°C', 99);
    INSERT INTO tblConv VALUES ('cfm', 'm³/h', 1.699011);
    INSERT INTO tblConv VALUES ('cfm', 'L/s', 0.4719474);
    INSERT INTO tblConv VALUES ('cfm', 'L/s', 1000);
    INSERT INTO tblConv VALUES ('FT', 'm', 0.3048);
    INSERT INTO tblConv VALUES ('Ft', 'Ft', 2);
    INSERT INTO tblConv VALUES ('m', 'Ft', 3.28084);
    INSERT INTO tblConv VALUES ('in.wg', 'Pa', 249.0889);
    INSERT INTO tblConv VALUES ('Btuh ', 'kW', 0.00029307107);
)";

class UnitConvertTest : public fixtures::EngineeringDbFixture {
protected:
    // The rows must be in tblConv before the load. The connection ends with this method, and the
    // tests work on table_ alone.
    void SetUp() override {
        EngineeringDbFixture::SetUp();
        Run(kRows);
        db::Connection connection = OpenEngineeringDatabase(ProgramFolder());
        table_ = LoadConversionTable(connection);
    }
    ConversionTable table_;
};

// With found set to false, expected is 0, the value given for a pair that has no row.
struct ConvertCase {
    const char* name;
    double value;
    const char* from;
    const char* to;
    double expected;
    bool found;
};
void PrintTo(const ConvertCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitConvertCaseTest : public UnitConvertTest, public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(UnitConvertCaseTest, ConvertsThroughTheTable) {
    const auto& c = GetParam();
    // Starts as the opposite of the expected flag, so a UnitConvert that leaves it untouched fails
    // the case.
    bool found = !c.found;
    // The tolerance is relative, so where 0 is expected it is 0 too: a missing pair must give
    // exactly 0.
    EXPECT_NEAR(UnitConvert(table_, c.value, c.from, c.to, &found), c.expected, 1e-9 * std::abs(c.expected));
    EXPECT_EQ(found, c.found);
}

// 25 °C gives 25 x 1.8 + 32 = 77, where the multiplier 99 of its row would give 2475. 1000 cfm
// gives 471.9474 L/s from the first matching row, not the 1000000 of the second. "Ft" to "ft"
// finds rows by its From, but none has "ft" as its To, and captions that differ in letter case are
// no identity.
INSTANTIATE_TEST_SUITE_P(
    Pairs, UnitConvertCaseTest,
    ::testing::Values(ConvertCase{"CelsiusToFahrenheitIgnoresMultiplier", 25, "°C", "°F", 77, true},
                      ConvertCase{"FahrenheitToCelsiusIgnoresMultiplier", 77, "°F", "°C", 25, true},
                      ConvertCase{"FreezingPoint", 0, "°C", "°F", 32, true},
                      ConvertCase{"FirstRowWhoseToMatches", 1000, "cfm", "L/s", 471.9474, true},
                      ConvertCase{"SkipsRowsWithOtherTo", 100, "cfm", "m³/h", 169.9011, true},
                      ConvertCase{"FromMatchesInOtherLetterCase", 1000, "Ft", "m", 304.8, true},
                      ConvertCase{"FromWithTrailingBlankInTable", 10000, "Btuh", "kW", 2.9307107, true},
                      ConvertCase{"ToMustMatchLetterCase", 1000, "m", "ft", 0, false},
                      ConvertCase{"FtToLowerFtIsNoIdentity", 1000, "Ft", "ft", 0, false},
                      ConvertCase{"MissingPairGivesZero", 5, "Pa", "in.wg", 0, false},
                      ConvertCase{"MissingTemperatureRowGivesZero", 25, "°C", "K", 0, false},
                      ConvertCase{"BlanksAroundCaptionsAreTrimmed", 250, " in.wg ", " Pa", 62272.225, true},
                      ConvertCase{"IdentityAfterTrimming", 123.5, " cfm ", "cfm", 123.5, true},
                      ConvertCase{"IdentityNeedsNoRow", 7, "USgpm", "USgpm", 7, true}),
    [](const auto& info) { return info.param.name; });

TEST(UnitConvert, IdentityNeedsNoTable) {
    // Equal captions after trimming return the value before a row is needed, so an empty table
    // will do. The call also shows that the found pointer may be left out.
    EXPECT_EQ(UnitConvert({}, 42.0, "kPa", "kPa "), 42.0);
}

TEST(UnitConvert, TemperatureFormulasApplyToTheCaptionAsPassed) {
    // A caption with a blank is trimmed for the look-up but takes the multiplier of its row.
    const ConversionTable table = {{"°C", "°F", 2.0}};
    // The formula gives 77; the multiplier 2.0 of the row would give 50, which is what the next
    // call expects for the caption with a blank.
    EXPECT_EQ(UnitConvert(table, 25, "°C", "°F"), 77.0);
    EXPECT_EQ(UnitConvert(table, 25, "°C ", "°F"), 50.0);
}

TEST_F(UnitConvertTest, MissingTableIsReportedByName) {
    // SetUp has already loaded the table once, so the load below needs its own connection to meet
    // the database without tblConv.
    Run("DROP TABLE tblConv;");
    db::Connection connection = OpenEngineeringDatabase(ProgramFolder());
    // The inner handler checks that the message names the table, then rethrows so that
    // EXPECT_THROW still sees the DbError. Without the rethrow the test would fail.
    EXPECT_THROW(
        {
            try {
                LoadConversionTable(connection);
            } catch (const db::DbError& error) {
                EXPECT_NE(std::string(error.what()).find("tblConv"), std::string::npos) << error.what();
                throw;
            }
        },
        db::DbError);
}

} // namespace
