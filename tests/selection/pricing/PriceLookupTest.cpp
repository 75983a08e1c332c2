/*
 * Checks the single price lookups beneath the unit pricing, and the helper that renews a window's
 * connection. Option prices are read by column position, with the series deciding which sizes
 * count; model and request prices are read by column name and then pass through the series rule,
 * which reports a missing price. The fixture opens one recordset for each way of reading, and the
 * tests use the row it stands on without searching first.
 */
#include "selection/pricing/PriceLookup.h"
#include "selection/pricing/TempConnection.h"

#include "engine/prices/PriceCell.h"
#include "platform/db/Database.h"
#include "tests/fixtures/ProductDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace selvane::selection;
namespace db = selvane::db;

namespace {

// One option row whose price at position p is 100 + p, and one model row per series priced by size name.
class PriceLookupTest : public selvane::testing::ProductDatabaseFixture {
protected:
    void SetUp() override {
        ProductDatabaseFixture::SetUp();
        // The opt row is inserted without column names, so it needs one value for each column in
        // table order. Positions count from 0: 103 stands at position 3, after the code, the
        // series and the NULL.
        Run(R"(
            INSERT INTO opt VALUES ('E', 'QBRA', NULL, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
                                    115, 116, 117, 118, 119);
            INSERT INTO Models (series, type, range, row, Hz, "05", "12", "14") VALUES ('X', 'ST', 'CB', '3', 50, 5, 0, NULL);
        )");
        db::OpenConnection(connection_, ProgramFolder() / "FCU.dat");
        // Selecting all columns keeps the table's own order, which the lookup by position depends
        // on.
        db::OpenRecordset(options_, connection_, "Select * From opt");
        db::OpenRecordset(models_, connection_, "Select * From Models");
    }

    // Declared before the recordsets, so it is destroyed after them.
    db::Connection connection_;
    db::Recordset options_;
    db::Recordset models_;
};

struct PositionCase {
    const char* series;
    const char* size;
    float price;
};

TEST_F(PriceLookupTest, OptionPriceReadsTheSizePositionOfTheSeries) {
    const PositionCase cases[] = {
        {"QBRA", "02", 103},    {"QBRA", "07", 108}, {"QBRA", "08", 109}, {"QBRA", "14", 112},
        {"QBRA", "09", 0},      {"QBRA", "16", 0},   {"QDRU", "08", 109}, {"QDRU", "16", 113},
        {"ZOLT", "18", 114},    {"ZOLT", "20", 115}, {"QDRU", "02", 0},   {"KRVE", "03", 0},
        {"QBRA ", " 05 ", 106}, {"qbra", "05", 0},   {"", "05", 0},
    };
    for (const PositionCase& c : cases) {
        // The row belongs to QBRA, yet QDRU and ZOLT sizes are read from it too: the series passed
        // in picks the position, not the row. QDRU "16" gives 113, while QBRA has no such size and
        // gives 0. Blanks around the codes are ignored; lower case is not accepted.
        EXPECT_EQ(OptionPrice(options_, c.size, c.series), c.price) << c.series << " " << c.size;
    }
    // A recordset standing on no row prices 0.
    EXPECT_FALSE(db::FindRecord(options_, "Opt", "ZZ"));
    // The failed search above has moved the recordset off its row, so this check has to follow the
    // loop.
    EXPECT_EQ(OptionPrice(options_, "08", "QBRA"), 0.0F);
}

TEST_F(PriceLookupTest, SqPriceByColumnNameAndTheOnceOnlyWarning) {
    // A model or special-request price: the column named by the size code, by the series' rule.
    const auto SQPrice = [](const db::Recordset& rows, std::string_view model, std::string_view series,
                            PriceMessages& messages) {
        return SeriesPrice(selvane::engine::PriceInColumn(rows, model), series, messages);
    };
    bool warned = false;
    PriceMessages single(&warned);
    EXPECT_EQ(SQPrice(models_, "05 ", "QBRA ", single), 5.0F);
    EXPECT_EQ(SQPrice(models_, "05", "KRVE", single), 5.0F);
    // An unknown series prices 0 without a notice, although the column holds 5.
    EXPECT_EQ(SQPrice(models_, "05", "ABCD", single), 0.0F);
    EXPECT_TRUE(single.Notices().empty());

    EXPECT_EQ(SQPrice(models_, "12", "QDRU", single), 0.0F); // a price of 0
    EXPECT_TRUE(warned);
    EXPECT_EQ(SQPrice(models_, "14", "ZOLT", single), 0.0F); // Null, already warned
    EXPECT_EQ(SQPrice(models_, "14", "QBRA", single), 0.0F);
    EXPECT_EQ(SQPrice(models_, "99", "QBRA", single), 0.0F); // no such column
    ASSERT_EQ(single.Notices().size(), 1U);
    EXPECT_EQ(single.Notices()[0].text,
              "SQ Price does not exist for the selected SQ,Please check the SQ Price with Marketing");

    // Add New or Edit clears the flag: the message comes again.
    warned = false;
    // The caller's flag outlives the messages object, so a new object reports again only because
    // the flag was cleared first.
    PriceMessages again(&warned);
    EXPECT_EQ(SQPrice(models_, "14", "QBRA", again), 0.0F);
    EXPECT_EQ(again.Notices().size(), 1U);

    // The multi-unit window collects it once per run.
    PriceMessages multi;
    EXPECT_EQ(SQPrice(models_, "12", "QDRU", multi), 0.0F);
    EXPECT_EQ(SQPrice(models_, "14", "QBRA", multi), 0.0F);
    ASSERT_EQ(multi.Notices().size(), 1U);
    EXPECT_EQ(multi.Notices()[0].text, kMissingPriceMessage);
}

} // namespace

namespace {

TEST_F(PriceLookupTest, NewTempConnectionReplacesTheWindowsConnection) {
    db::Connection connTemp;
    NewTempConnection(connTemp, ProgramFolder());
    EXPECT_TRUE(connTemp.IsOpen());
    NewTempConnection(connTemp, ProgramFolder());
    EXPECT_TRUE(connTemp.IsOpen());
    // A failed opening must not leave the earlier connection in place: it was open before this
    // call and is closed afterwards.
    EXPECT_THROW(NewTempConnection(connTemp, ProgramFolder() / "missing"), db::DbError);
    EXPECT_FALSE(connTemp.IsOpen());
}

} // namespace
