/*
 * Checks that the limits of one series are read from the Limits table and found by code. The rows
 * of kRows go into the fixture's database before connection_ is opened on it, and each test loads
 * a series through that connection. The result is then asked for a code with Find, or for the
 * codes it lacks with MissingCodes, whose list MissingLimitsNotice turns into a text for the user.
 */
#include "selection/limits/SeriesLimits.h"

#include "platform/db/Database.h"
#include "selection/ProductDatabase.h"
#include "tests/fixtures/ProductDatabaseFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

using namespace selvane;
using namespace selvane::selection;

namespace {

// QBRA rows stored out of code order (the rows a window passes over, EWBT and HEDBT, among them), one code
// in other letter case with a trailing blank; ZOLT lacks ESP and WPD; a series whose name holds a quote.
// Every row has values of its own, so a row read for the wrong code shows.
constexpr const char* kRows = R"(
    INSERT INTO Limits VALUES ('QBRA', 'WPD', 1, 25);
    INSERT INTO Limits VALUES ('QBRA', 'LWT', 40, 70);
    INSERT INTO Limits VALUES ('QBRA', 'ALT', 0, 10000);
    INSERT INTO Limits VALUES ('QBRA', 'HEDBT', 41, 81);
    INSERT INTO Limits VALUES ('QBRA', 'EWT', 35, 60);
    INSERT INTO Limits VALUES ('QBRA', 'EWBT', 50, 80);
    INSERT INTO Limits VALUES ('QBRA', 'esp ', 0.01, 0.25);
    INSERT INTO Limits VALUES ('QBRA', 'EDBT', 60, 100);
    INSERT INTO Limits VALUES ('QBRA', 'AFR', 100, 1600);
    INSERT INTO Limits VALUES ('ZOLT', 'EDBT', 61, 99);
    INSERT INTO Limits VALUES ('ZOLT', 'ALT', 2, 8000);
    INSERT INTO Limits VALUES ('Q''X', 'ALT', 3, 3000);
)";

class SeriesLimitsTest : public selvane::testing::ProductDatabaseFixture {
protected:
    // The base SetUp has to come first, since the rows are inserted into the database it provides.
    // The connection is opened last and finds them already stored.
    void SetUp() override {
        ProductDatabaseFixture::SetUp();
        Run(kRows);
        db::OpenConnection(connection_, ProductDatabasePath(ProgramFolder()));
    }
    db::Connection connection_;
};

// ASSERT_NE leaves only this helper, not the calling test: a missing code is reported without
// reading through the null pointer, and the caller goes on with its next code.
void ExpectRow(const SeriesLimits& limits, std::string_view code, double minimum, double maximum) {
    const StoredLimits* row = limits.Find(code);
    ASSERT_NE(row, nullptr) << code;
    EXPECT_DOUBLE_EQ(row->minimum, minimum) << code;
    EXPECT_DOUBLE_EQ(row->maximum, maximum) << code;
}

TEST_F(SeriesLimitsTest, RowsStoredInAnyOrderAreFoundByTheirCode) {
    const SeriesLimits limits = LoadSeriesLimits(connection_, "QBRA");
    EXPECT_EQ(limits.series, "QBRA");
    ExpectRow(limits, "AFR", 100, 1600);
    ExpectRow(limits, "ALT", 0, 10000);
    ExpectRow(limits, "EDBT", 60, 100);
    // Stored as 'esp ', so this lookup holds only if letter case and the trailing blank are
    // disregarded.
    ExpectRow(limits, "ESP", 0.01, 0.25);
    ExpectRow(limits, "EWBT", 50, 80);
    ExpectRow(limits, "EWT", 35, 60);
    ExpectRow(limits, "HEDBT", 41, 81);
    ExpectRow(limits, "LWT", 40, 70);
    ExpectRow(limits, "WPD", 1, 25);
    // Nine of the twelve rows in kRows are QBRA's; a load that let in rows of ZOLT or Q'X would
    // give more.
    EXPECT_EQ(limits.rows.size(), 9U);
}

TEST_F(SeriesLimitsTest, BlankSeriesReadsTheRowsOfQbra) {
    for (std::string_view blank : {"", "    "}) {
        const SeriesLimits limits = LoadSeriesLimits(connection_, blank);
        // The result names the series that was really read, not the blank one passed in.
        EXPECT_EQ(limits.series, "QBRA");
        ExpectRow(limits, "WPD", 1, 25);
    }
}

TEST_F(SeriesLimitsTest, SeriesAsStoredInARecordFindsItsRows) {
    // A defaults record holds the series padded to four characters; "zolt" differs only in letter case.
    ExpectRow(LoadSeriesLimits(connection_, "ZOLT  "), "ALT", 2, 8000);
    // ZOLT's own 61 to 99 differs from QBRA's 60 to 100, so falling back to QBRA would fail here.
    ExpectRow(LoadSeriesLimits(connection_, "zolt"), "EDBT", 61, 99);
}

TEST_F(SeriesLimitsTest, MissingCodesAreNamedAndNeverTakenFromAnotherRow) {
    const SeriesLimits limits = LoadSeriesLimits(connection_, "ZOLT");
    constexpr std::array<std::string_view, 5> needed{"ALT", "EDBT", "ESP", "EWT", "WPD"};
    EXPECT_EQ(limits.Find("ESP"), nullptr);
    EXPECT_EQ(limits.MissingCodes(needed), (std::vector<std::string>{"ESP", "EWT", "WPD"}));

    const Notice notice = MissingLimitsNotice(limits.series, limits.MissingCodes(needed));
    EXPECT_EQ(notice.text, "The Limits table holds no row for series ZOLT and code(s) ESP, EWT, WPD. "
                           "These values are not checked against limits.");
    EXPECT_EQ(notice.icon, NoticeIcon::Information);
    // With no missing code there is nothing to tell, and the notice equals a default one.
    EXPECT_EQ(MissingLimitsNotice("QBRA", {}), Notice{});
}

TEST_F(SeriesLimitsTest, SeriesWithoutRowsLacksEveryCode) {
    const SeriesLimits limits = LoadSeriesLimits(connection_, "KRVE");
    constexpr std::array<std::string_view, 2> needed{"ALT", "EDBT"};
    EXPECT_TRUE(limits.rows.empty());
    EXPECT_EQ(limits.MissingCodes(needed).size(), 2U);
}

TEST_F(SeriesLimitsTest, QuoteInTheSeriesIsAValueNotPartOfTheStatement) {
    const SeriesLimits quoted = LoadSeriesLimits(connection_, "Q'X");
    ExpectRow(quoted, "ALT", 3, 3000);
    EXPECT_EQ(quoted.rows.size(), 1U);
    // Pasted into the statement, this text would make the condition true for every row; as a value
    // it matches no series.
    EXPECT_TRUE(LoadSeriesLimits(connection_, "QBRA' OR '1'='1").rows.empty());
}

TEST_F(SeriesLimitsTest, MissingTableIsReportedByName) {
    Run("DROP TABLE Limits");
    try {
        LoadSeriesLimits(connection_, "QBRA");
        // Without this line a load that returns normally would pass the test, as the only check
        // sits in the catch block.
        FAIL() << "no error for a missing table";
    } catch (const db::DbError& error) {
        EXPECT_NE(std::string(error.what()).find("Limits"), std::string::npos) << error.what();
    }
}

} // namespace
