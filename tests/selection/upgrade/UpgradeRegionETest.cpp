// An imported unit priced anew in region E, over series, ranges, coils and items of the demo data: its
// flags are those the region's unit window reads from its ticks, and the upgrade stores the prices that
// window stores for the same ticks, which are the sums of the region's own rows (ModelsEU, optEU, sqsEU),
// read here straight from the tables.

#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"
#include "platform/runtime/NumberText.h"
#include "selection/options/FlagReading.h"
#include "selection/options/OptionLists.h"
#include "selection/options/RecordFlags.h"
#include "selection/pricing/PriceText.h"
#include "selection/pricing/UnitPricing.h"
#include "selection/upgrade/UpgradeUnitPrices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace selvane::selection {
namespace {

// A row of optEU by its option code, or of sqsEU by its SQ text ("3", "4", "A" for a fin coating, whose
// coating is `remark`).
struct TableRow {
    // TablePrice compares this with exactly "optEU" to choose the key column: Opt for that table,
    // SQ for anything else.
    const char* table;
    const char* key;
    // Null leaves the Rem condition out of the query, so set it where several rows share one SQ
    // text, as the fin coatings do.
    const char* remark = nullptr;
};

// The cases fill this struct by position, so a new field belongs at the end with a default;
// inserted earlier it would shift the values of the existing cases.
struct RegionECase {
    const char* name;
    const char* series;
    const char* range;
    // Doubles as the name of the price column in the option and request tables, so "08" must be
    // spelled as the column is.
    const char* model;
    const char* coilType;
    int rows;
    // Each text must match an item of the loaded list, or Tick fails the test.
    std::vector<std::string> options; // the items ticked
    std::vector<std::string> requests;
    std::vector<TableRow> optionRows; // the rows that price them
    std::vector<TableRow> requestRows;
    // When set, requestRows is not consulted; the options are still compared with their rows.
    bool onRequest = false; // a copper fin: the model and the requests "SQ"
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RegionECase; failures then show the case name.
void PrintTo(const RegionECase& c, std::ostream* os) {
    *os << c.name;
}

const std::filesystem::path kProgramFolder(SELVANE_PROGRAM_DIR);

// Opened on first use and shared by the table reads and the upgrade in all cases. It works on the
// program folder's own database, not a copy, so the tests must only read through it.
db::Connection& Product() {
    static db::Connection connection = [] {
        db::Connection opened;
        db::OpenConnection(opened, kProgramFolder / "FCU.dat");
        return opened;
    }();
    return connection;
}

float TablePrice(const TableRow& row, const RegionECase& c) {
    const bool option = std::string(row.table) == "optEU";
    // A column name cannot be bound as a parameter, so the model is joined into the text, quoted
    // because it starts with a digit. For model 08 and the row {"sqsEU", "3", "Blue"} the result
    // is: select "08" from sqsEU where series = ? and SQ = ? and Rem = ?.
    std::string statement = std::string("select \"") + c.model + "\" from " + row.table +
                            " where series = ? and " + (option ? "Opt" : "SQ") + " = ?";
    std::vector<db::Value> params{c.series, row.key};
    // The value is appended after series and key because parameters are matched to the question
    // marks in order.
    if (row.remark != nullptr) {
        statement += " and Rem = ?";
        params.emplace_back(row.remark);
    }
    db::Recordset rows;
    rows.Open(Product(), statement, params);
    // An expected row that is absent or has no price fails the test by name instead of silently
    // counting as zero. EXPECT is used because ASSERT cannot return from a function with a float
    // result.
    EXPECT_FALSE(rows.IsEOF() || rows.Field(0).IsNull()) << row.table << " " << row.key;
    return rows.IsEOF() ? 0.0F : static_cast<float>(rows.Field(0).AsDouble());
}

// An empty list gives 0, so a case without priced items expects the text PriceText makes of zero.
float TableTotal(const std::vector<TableRow>& rows, const RegionECase& c) {
    float total = 0.0F;
    for (const TableRow& row : rows)
        total += TablePrice(row, c);
    return total;
}

// ASSERT_TRUE needs a void function and leaves only Tick: after an unknown text the remaining ones
// stay unticked, and the calling test runs on, already marked as failed.
void Tick(CheckList& list, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        const auto index = list.Find(text);
        ASSERT_TRUE(index.has_value()) << "no list item " << text;
        list.SetChecked(*index, true);
    }
}

class UpgradeRegionE : public ::testing::TestWithParam<RegionECase> {};

// One flagged unit is priced by two routes, the window's and the upgrade's, and both results are
// then held against the table rows the case lists.
TEST_P(UpgradeRegionE, PricesTheUnitAsTheRegionsWindowDoes) {
    const RegionECase& c = GetParam();
    engine::UnitRecord unit;
    unit.series = c.series;
    unit.range = c.range;
    unit.model = c.model;
    unit.Type = "Std";
    // The 50 Hz here has to agree with the 50 given to the list loaders and to the window's
    // pricing.
    unit.ps = "220V/1P/50 Hz.";
    unit.CoilType = c.coilType;
    unit.rows = static_cast<std::int16_t>(c.rows);

    // The flags as the unit window of region E reads them from its lists.
    const OptionListContext context{kProgramFolder, "E", "Edit"};
    CheckList options;
    CheckList requests;
    // The lists must be loaded before Tick, which searches their items.
    LoadOptionList(options, c.range, 50, c.series, context);
    LoadSQList(requests, c.range, 50, c.series, context);
    Tick(options, c.options);
    Tick(requests, c.requests);
    // The flags have to be stored in the unit before it is copied below, so that both pricing
    // routes start from identical records.
    OptionFlags flags = FlagsOf(unit);
    ReadFlagsFromLists(options, requests, c.series, c.range, FlagLayout::UnitRecord, flags);
    StoreFlags(unit, flags);

    engine::UnitRecord picked = unit;
    db::Connection connTemp;
    PriceMessages messages;
    // Without the window's prices the comparisons below would mean nothing, hence ASSERT.
    ASSERT_TRUE(PriceUnitForRegion(picked, {"ST", c.range, 50, options, requests}, "E", connTemp,
                                   kProgramFolder, messages));

    engine::UnitRecord imported = unit;
    // Old prices are put in first, so a field the upgrade failed to rewrite would still show 700,
    // 55 or 15.
    imported.UnitMLP = "700";
    imported.OptMLP = "55";
    imported.SQMlp = "15";
    // No message is expected for any case here, the copper fin one included.
    EXPECT_TRUE(UpgradeUnitPrices(Product(), imported, "E").empty());

    EXPECT_EQ(imported.UnitMLP, picked.UnitMLP);
    EXPECT_EQ(imported.OptMLP, picked.OptMLP);
    EXPECT_EQ(imported.SQMlp, picked.SQMlp);
    // Agreement of the two routes would not reveal an error they share, so the sum is also built
    // from the rows: for QbraFilterPanMotorFinPowder, column 08 of E, F2 and B5.
    EXPECT_EQ(imported.OptMLP, PriceText(TableTotal(c.optionRows, c)));
    if (c.onRequest) {
        EXPECT_EQ(imported.UnitMLP, kPriceOnRequest);
        EXPECT_EQ(imported.SQMlp, kPriceOnRequest);
    } else {
        // The model price is not read from its table here; beyond matching the window's it only
        // has to be above zero.
        EXPECT_GT(rt::Val(imported.UnitMLP), 0.0);
        EXPECT_EQ(imported.SQMlp, PriceText(TableTotal(c.requestRows, c)));
    }
    // Pricing must leave the coil's row count alone.
    EXPECT_EQ(imported.rows, c.rows);
}

// The expected rows are not one per tick: "IP23 50 Hz." adds none, an extended pan turns the
// stainless steel pan into the "Extended Stainless Steel Drain Pan" row, and a fin coating is
// keyed by the row count for coil CC but by "A" for HC. Case names become part of the test names,
// so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Items, UpgradeRegionE,
    ::testing::Values(
        RegionECase{"QbraNothing", "QBRA", "CB", "08", "CC", 3, {}, {}, {}, {}},
        RegionECase{"QbraFilterPanMotorFinPowder",
                    "QBRA",
                    "CB",
                    "08",
                    "CC",
                    3,
                    {"Extended Drain Pan", "25mm Al Filter media with Rail", "IP54 50 Hz."},
                    {"Blue Fin", "Powder Coating for Casing"},
                    {{"optEU", "E"}, {"optEU", "F2"}, {"optEU", "B5"}},
                    {{"sqsEU", "3", "Blue"}, {"sqsEU", "Powder Coating for Casing"}}},
        RegionECase{"QbraNylonFilterFlangeHeaterMotor",
                    "QBRA",
                    "CE",
                    "06",
                    "CC",
                    4,
                    {"6mm Nylon Filter media with Rail", "IP23 50 Hz."},
                    {"Gold Fin", "Inlet Duct Flange", "IP42 50 Hz", "Heater Element 220v/50 Hz",
                     "Extra Terminal Box (for Heater)"},
                    {{"optEU", "F1"}},
                    {{"sqsEU", "4", "Blk"},
                     {"sqsEU", "Inlet Duct Flange"},
                     {"sqsEU", "IP42 50 Hz"},
                     {"sqsEU", "Heater"},
                     {"sqsEU", "Extra Terminal Box (for Heater)"}}},
        // Region E prices the flange from its row with or without the nylon filter.
        RegionECase{"QbraFlangeWithoutNylonFilter",
                    "QBRA",
                    "VC",
                    "10",
                    "CC",
                    3,
                    {"27mm Filter Rail"},
                    {"Inlet Duct Flange", "6mm PE Return Plenum Insulation", "Stainless Steel Drain Pan"},
                    {{"optEU", "G2"}},
                    {{"sqsEU", "Inlet Duct Flange"},
                     {"sqsEU", "6mm PE Return Plenum Insulation"},
                     {"sqsEU", "Stainless Steel Drain Pan"}}},
        RegionECase{"QbraHeatingCoilExtendedPans",
                    "QBRA",
                    "CB",
                    "08",
                    "HC",
                    4,
                    {"Extended Drain Pan"},
                    {"Blue Fin", "Stainless Steel Drain Pan"},
                    {{"optEU", "E"}},
                    {{"sqsEU", "A", "Blue"}, {"sqsEU", "Extended Stainless Steel Drain Pan"}}},
        RegionECase{"QbraCopperFin",
                    "QBRA",
                    "CB",
                    "08",
                    "CC",
                    3,
                    {"Extended Drain Pan"},
                    {"Copper Fin", "Powder Coating for Casing"},
                    {{"optEU", "E"}},
                    {},
                    true},
        RegionECase{"QdruNothing", "QDRU", "CB", "12", "CC", 3, {}, {}, {}, {}},
        // The CE mark and the heaters with their terminal box have no price in region E.
        RegionECase{"QdruHeatingCoilEveryItem",
                    "QDRU",
                    "CB",
                    "12",
                    "HC",
                    4,
                    {"Extended Drain Pan", "25mm Al Filter media with Rail", "IP54 50 Hz.", "CE MARK"},
                    {"Gold Fin", "Heater Element 220v/50 Hz with Terminal Box", "Powder Coating for Casing",
                     "Stainless Steel Drain Pan"},
                    {{"optEU", "E"}, {"optEU", "F2"}, {"optEU", "B5"}},
                    {{"sqsEU", "A", "Blk"},
                     {"sqsEU", "Powder Coating for Casing"},
                     {"sqsEU", "Extended Stainless Steel Drain Pan"}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::selection
