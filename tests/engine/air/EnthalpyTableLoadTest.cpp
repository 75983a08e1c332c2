/*
 * Checks that LoadEnthalpyTable takes exactly 66 rows from tblEnthalpy and throws a DbError when
 * there are fewer. Each test inserts its rows through the fixture before it opens the database and
 * loads the table.
 */
#include "engine/air/EnthalpyTable.h"

#include "engine/data/EngineeringDatabase.h"
#include "tests/engine/fixtures/EngineeringDbFixture.h"

#include <string>

using namespace selvane;
using namespace selvane::engine;

namespace {

class LoadEnthalpyTableTest : public fixtures::EngineeringDbFixture {
protected:
    // Row i holds the wet bulb 30 + i and the enthalpy 10.5 + i, so a value tells which row it
    // came from.
    void InsertRows(int count) {
        std::string sql;
        for (int i = 0; i < count; ++i) {
            sql += "INSERT INTO tblEnthalpy VALUES (" + std::to_string(30 + i) + ", " +
                   std::to_string(10.5 + i) + ");\n";
        }
        Run(sql);
    }
};

TEST_F(LoadEnthalpyTableTest, ReadsTheFirst66RowsInTableOrder) {
    InsertRows(70);
    db::Connection connection = OpenEngineeringDatabase(ProgramFolder());
    const EnthalpyTable table = LoadEnthalpyTable(connection);
    EXPECT_EQ(table.wetBulbF.front(), 30.0);
    EXPECT_EQ(table.enthalpyBtuPerLb.front(), 10.5);
    // The 66th row has i = 65, hence 95 and 75.5; reading on to the 70th would give 99.
    EXPECT_EQ(table.wetBulbF.back(), 95.0);
    EXPECT_EQ(table.enthalpyBtuPerLb.back(), 75.5);
}

TEST_F(LoadEnthalpyTableTest, TooFewRowsAreReportedWithTheCount) {
    InsertRows(65);
    db::Connection connection = OpenEngineeringDatabase(ProgramFolder());
    try {
        LoadEnthalpyTable(connection);
        FAIL() << "no error";
    } catch (const db::DbError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("tblEnthalpy"), std::string::npos) << text;
        EXPECT_NE(text.find("65"), std::string::npos) << text;
    }
}

} // namespace
