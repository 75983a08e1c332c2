// Thermostat lines priced by quantity band, their totals and the grand total; the lines' part
// designations against the demo controls table.
#include "accessories/controls/ThermostatPrices.h"

#include <gtest/gtest.h>

namespace selvane::accessories {
namespace {

const std::vector<BandPrices> kSixRows(6, BandPrices{10.0, 9.0, 8.0, 7.0});

struct BandCase {
    const char* quantity;
    const char* unitMLP; // after pricing a line that showed "5.00" and "15.00"
    const char* total;
};

TEST(ThermostatPrices, QuantityBands) {
    // The first six cases sit on both sides of the band edges at 100, 500 and 1000: 499 x 9.00 is
    // 4491.00, but 500 x 8.00 is 4000.00. An empty or zero quantity clears both texts, while
    // fractions and negatives leave the line as it was. Text after the digits is ignored, so "12a"
    // counts as 12.
    const BandCase cases[] = {
        {"99", "10.00", "990.00"},
        {"100", "9.00", "900.00"},
        {"499", "9.00", "4491.00"},
        {"500", "8.00", "4000.00"},
        {"999", "8.00", "7992.00"},
        {"1000", "7.00", "7000.00"},
        {"", "", ""},
        {"0", "", ""},
        {"0.5", "5.00", "15.00"},
        {"-3", "5.00", "15.00"},
        {"99.5", "5.00", "15.00"},
        {"12a", "10.00", "120.00"},
        {" 3 ", "10.00", "30.00"},
    };
    for (const BandCase& c : cases) {
        ThermostatLines lines = EmptyThermostatLines();
        for (ThermostatLine& line : lines) {
            line.quantity = c.quantity;
            line.unitMLP = "5.00";
            line.total = "15.00";
        }
        // Six rows cover every line, so no line is named in the message.
        EXPECT_EQ(PriceThermostatLines(lines, kSixRows), "");
        EXPECT_EQ(lines[3].unitMLP, c.unitMLP) << c.quantity;
        EXPECT_EQ(lines[3].total, c.total) << c.quantity;
    }
}

TEST(ThermostatPrices, GroupSeparatorsInThePriceAndTheGrandTotal) {
    ThermostatLines lines = EmptyThermostatLines();
    lines[2].quantity = "2";
    lines[5].quantity = "1";
    std::vector<BandPrices> rows = kSixRows;
    rows[2].u1 = 1234.5;
    rows[5].u1 = 5.5;
    PriceThermostatLines(lines, rows);
    EXPECT_EQ(lines[2].unitMLP, "1,234.50");
    EXPECT_EQ(lines[2].total, "2469.00");
    EXPECT_EQ(ThermostatTotal(lines), 2474.5);
    EXPECT_EQ(GrandTotalText(lines), "2474.50");
    EXPECT_EQ(GrandTotalText(EmptyThermostatLines()), "0.00");
}

// A table of fewer than six rows prices the lines it has; the others keep what they show and are named.
TEST(ThermostatPrices, ShortTableLeavesTheLastLinesAndNamesThem) {
    ThermostatLines lines = EmptyThermostatLines();
    for (ThermostatLine& line : lines) {
        line.quantity = "1";
        line.unitMLP = "4.00";
        line.total = "4.00";
    }
    const std::string message =
        PriceThermostatLines(lines, std::vector<BandPrices>(4, BandPrices{10.0, 9.0, 8.0, 7.0}));
    EXPECT_EQ(lines[3].unitMLP, "10.00");
    EXPECT_EQ(lines[4].unitMLP, "4.00");
    EXPECT_EQ(lines[5].total, "4.00");
    EXPECT_NE(message.find(lines[4].model), std::string::npos) << message;
    EXPECT_NE(message.find(lines[5].model), std::string::npos) << message;
    EXPECT_EQ(message.find(lines[3].model), std::string::npos) << message;
}

// Each line names the item of its price row.
TEST(ThermostatPrices, LinesCarryTheModelsAndDescriptionsOfTheirRows) {
    db::Connection products;
    db::OpenConnection(products, std::filesystem::path(SELVANE_PROGRAM_DIR) / "FCU.dat");
    db::Recordset rows;
    db::OpenRecordset(rows, products, "Select * From controls");
    for (const ThermostatLine& line : EmptyThermostatLines()) {
        // Ends the test before a field is read past the last record.
        ASSERT_FALSE(rows.IsEOF());
        EXPECT_EQ(rows.Field("model").AsText(), line.model);
        EXPECT_EQ(rows.Field("Desc").AsText(), line.description);
        EXPECT_LE(line.model.size(), 20u);
        rows.MoveNext();
    }
    EXPECT_GE(ReadControlsPrices(products).size(), kThermostatLines);
}

} // namespace
} // namespace selvane::accessories
