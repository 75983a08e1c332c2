/*
 * Tests reading the price of one unit size from a row of the option table or the model table. The
 * fixture stores one row in each, with prices that reveal their size, and the tests pass an open
 * recordset to OptionSizePrice or SizePrice. An empty result stands for a size that is not priced,
 * a Null price or no current row.
 */
#include "engine/prices/SizePrice.h"

#include "tests/fixtures/ProductDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace selvane::engine;
namespace db = selvane::db;

namespace {

// One row of each price table whose size prices differ from their column positions.
class SizePriceTest : public selvane::testing::ProductDatabaseFixture {
protected:
    // Each option price is 1000 plus a size, so a wrong position shows at once. The Models row
    // leaves "05" Null on purpose for the test below.
    void SetUp() override {
        ProductDatabaseFixture::SetUp();
        Run(R"(
            INSERT INTO opt VALUES ('E', 'QBRA', NULL, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1010, 1012, 1014,
                                    1016, 1018, 1020, 1009, 1024, 1030, 1036);
            INSERT INTO Models (series, type, range, row, Hz, "02", "08", "14", "16") VALUES ('QBRA', 'ST', 'CB', '3', 50, 2, 8, 14, 16);
        )");
        db::OpenConnection(connection_, ProgramFolder() / "FCU.dat");
    }

    db::Recordset Open(const char* statement) {
        db::Recordset rows;
        db::OpenRecordset(rows, connection_, statement);
        return rows;
    }

    db::Connection connection_;
};

// Size 16 must give no price although the row holds 1016, so a stored value alone does not make a
// size priced.
TEST_F(SizePriceTest, OptionRowsAtTheOptionPricePositions) {
    const db::Recordset rows = Open("Select * From opt");
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"02", 1002}, {"05", 1005},   {"07", 1007},         {"08", 1008},         {"10", 1010},
        {"14", 1014}, {" 12 ", 1012}, {"16", std::nullopt}, {"09", std::nullopt}, {"36", std::nullopt},
    };
    for (const auto& [size, price] : cases) {
        EXPECT_EQ(OptionSizePrice(rows, size), price) << size;
    }
}

TEST_F(SizePriceTest, ModelRowsByTheSizeColumn) {
    db::Recordset rows = Open("Select * From Models");
    EXPECT_EQ(SizePrice(rows, "02"), 2.0F);
    EXPECT_EQ(SizePrice(rows, "08 "), 8.0F);
    EXPECT_EQ(SizePrice(rows, "14"), 14.0F);
    EXPECT_EQ(SizePrice(rows, "16"), std::nullopt) << "sizes above 14 are not priced";
    EXPECT_EQ(SizePrice(rows, "05"), std::nullopt) << "a Null price";
    // The table has a single row, so this step moves past its end.
    rows.MoveNext();
    EXPECT_EQ(SizePrice(rows, "08"), std::nullopt) << "no current row";
}

} // namespace
