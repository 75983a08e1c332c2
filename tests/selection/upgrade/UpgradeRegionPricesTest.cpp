// An imported unit priced anew in regions E, U and R, over series, ranges, sizes, coils and items of the demo
// data: its flags are those the region's unit window reads from its ticks, and the upgrade stores the prices
// that window stores for the same ticks, which are the sums of the rows of the unit's own series in the
// region's tables (optEU and sqsEU in region E, opt and sqs in regions U and R), read here straight from the
// tables.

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

// A row of an option table (opt, optEU) by its option code, or of a special-request table (sqs, sqsEU) by its
// SQ text ("3", "4", "A" for a fin coating, whose coating is `remark`).
struct TableRow {
    const char* table;
    const char* key;
    const char* remark = nullptr;
};

struct RegionCase {
    const char* name;
    const char* series;
    const char* range;
    const char* model;
    const char* coilType;
    int rows;
    std::vector<std::string> options; // the items ticked
    std::vector<std::string> requests;
    std::vector<TableRow> optionRows; // the rows that price them
    std::vector<TableRow> requestRows;
    bool onRequest = false; // a copper fin: the model and the requests "SQ"
    const char* region = "E";
    int hz = 50; // the frequency of the unit's supply and of the lists its items are ticked in
};

void PrintTo(const RegionCase& c, std::ostream* os) {
    *os << c.name;
}

const std::filesystem::path kProgramFolder(SELVANE_PROGRAM_DIR);

db::Connection& Product() {
    static db::Connection connection = [] {
        db::Connection opened;
        db::OpenConnection(opened, kProgramFolder / "FCU.dat");
        return opened;
    }();
    return connection;
}

float TablePrice(const TableRow& row, const RegionCase& c) {
    const bool option = std::string(row.table).starts_with("opt");
    std::string statement = std::string("select \"") + c.model + "\" from " + row.table +
                            " where series = ? and " + (option ? "Opt" : "SQ") + " = ?";
    std::vector<db::Value> params{c.series, row.key};
    if (row.remark != nullptr) {
        statement += " and Rem = ?";
        params.emplace_back(row.remark);
    }
    if (option && std::string(c.series) == "KRVE") {
        statement += " and range = ?"; // KRVE options are priced by range
        params.emplace_back(c.range);
    }
    db::Recordset rows;
    rows.Open(Product(), statement, params);
    EXPECT_FALSE(rows.IsEOF() || rows.Field(0).IsNull()) << row.table << " " << row.key;
    return rows.IsEOF() ? 0.0F : static_cast<float>(rows.Field(0).AsDouble());
}

float TableTotal(const std::vector<TableRow>& rows, const RegionCase& c) {
    float total = 0.0F;
    for (const TableRow& row : rows)
        total += TablePrice(row, c);
    return total;
}

void Tick(CheckList& list, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        const auto index = list.Find(text);
        ASSERT_TRUE(index.has_value()) << "no list item " << text;
        list.SetChecked(*index, true);
    }
}

class UpgradeRegionPrices : public ::testing::TestWithParam<RegionCase> {};

TEST_P(UpgradeRegionPrices, PricesTheUnitAsTheRegionsWindowDoes) {
    const RegionCase& c = GetParam();
    engine::UnitRecord unit;
    unit.series = c.series;
    unit.range = c.range;
    unit.model = c.model;
    unit.Type = "Std";
    unit.ps = "220V/1P/" + std::to_string(c.hz) + " Hz.";
    unit.CoilType = c.coilType;
    unit.rows = static_cast<std::int16_t>(c.rows);

    // The flags as the unit window of the region reads them from its lists.
    const OptionListContext context{kProgramFolder, c.region, "Edit"};
    CheckList options;
    CheckList requests;
    LoadOptionList(options, c.range, c.hz, c.series, context);
    LoadSQList(requests, c.range, c.hz, c.series, context);
    Tick(options, c.options);
    Tick(requests, c.requests);
    OptionFlags flags = FlagsOf(unit);
    ReadFlagsFromLists(options, requests, c.series, c.range, FlagLayout::UnitRecord, flags);
    StoreFlags(unit, flags);

    engine::UnitRecord picked = unit;
    db::Connection connTemp;
    PriceMessages messages;
    ASSERT_TRUE(PriceUnitForRegion(picked, {"ST", c.range, c.hz, options, requests}, c.region, connTemp,
                                   kProgramFolder, messages));

    engine::UnitRecord imported = unit;
    imported.UnitMLP = "700";
    imported.OptMLP = "55";
    imported.SQMlp = "15";
    EXPECT_EQ(UpgradeUnitPrices(Product(), imported, c.region), std::vector<std::string>{});

    EXPECT_EQ(imported.UnitMLP, picked.UnitMLP);
    EXPECT_EQ(imported.OptMLP, picked.OptMLP);
    EXPECT_EQ(imported.SQMlp, picked.SQMlp);
    EXPECT_EQ(imported.OptMLP, PriceText(TableTotal(c.optionRows, c)));
    if (c.onRequest) {
        EXPECT_EQ(imported.UnitMLP, kPriceOnRequest);
        EXPECT_EQ(imported.SQMlp, kPriceOnRequest);
    } else {
        EXPECT_GT(rt::Val(imported.UnitMLP), 0.0);
        EXPECT_EQ(imported.SQMlp, PriceText(TableTotal(c.requestRows, c)));
    }
    EXPECT_EQ(imported.rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    RegionE, UpgradeRegionPrices,
    ::testing::Values(
        RegionCase{"QbraNothing", "QBRA", "CB", "08", "CC", 3, {}, {}, {}, {}},
        RegionCase{"QbraFilterPanMotorFinPowder",
                   "QBRA",
                   "CB",
                   "08",
                   "CC",
                   3,
                   {"Extended Drain Pan", "25mm Al Filter media with Rail", "IP54 50 Hz."},
                   {"Blue Fin", "Powder Coating for Casing"},
                   {{"optEU", "E"}, {"optEU", "F2"}, {"optEU", "B5"}},
                   {{"sqsEU", "3", "Blue"}, {"sqsEU", "Powder Coating for Casing"}}},
        RegionCase{"QbraNylonFilterFlangeHeaterMotor",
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
        RegionCase{"QbraFlangeWithoutNylonFilter",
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
        RegionCase{"QbraHeatingCoilExtendedPans",
                   "QBRA",
                   "CB",
                   "08",
                   "HC",
                   4,
                   {"Extended Drain Pan"},
                   {"Blue Fin", "Stainless Steel Drain Pan"},
                   {{"optEU", "E"}},
                   {{"sqsEU", "A", "Blue"}, {"sqsEU", "Extended Stainless Steel Drain Pan"}}},
        RegionCase{"QbraCopperFin",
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
        RegionCase{"QdruNothing", "QDRU", "CB", "12", "CC", 3, {}, {}, {}, {}},
        // A QDRU unit by the QDRU rules: its CE mark and its heater with terminal box too.
        RegionCase{"QdruHeatingCoilEveryItem",
                   "QDRU",
                   "CB",
                   "12",
                   "HC",
                   4,
                   {"Extended Drain Pan", "25mm Al Filter media with Rail", "IP54 50 Hz.", "CE MARK"},
                   {"Gold Fin", "Heater Element 220v/50 Hz with Terminal Box", "Powder Coating for Casing",
                    "Stainless Steel Drain Pan"},
                   {{"optEU", "E"}, {"optEU", "F2"}, {"optEU", "B5"}, {"optEU", "CE"}},
                   {{"sqsEU", "A", "Black"},
                    {"sqsEU", "Heater"},
                    {"sqsEU", "Powder Coating for Casing"},
                    {"sqsEU", "Extended Stainless Steel Drain Pan"}}},
        RegionCase{"QdruCeMarkBlueFin",
                   "QDRU",
                   "CB",
                   "14",
                   "CC",
                   3,
                   {"CE MARK"},
                   {"Blue Fin"},
                   {{"optEU", "CE"}},
                   {{"sqsEU", "3", "Blue"}}},
        // The sizes beyond those of QBRA have their model prices too.
        RegionCase{"QdruLargestSize",
                   "QDRU",
                   "CB",
                   "20",
                   "CC",
                   4,
                   {"Extended Drain Pan", "CE MARK"},
                   {"Blue Fin", "Stainless Steel Drain Pan"},
                   {{"optEU", "E"}, {"optEU", "CE"}},
                   {{"sqsEU", "4", "Blue"}, {"sqsEU", "Extended Stainless Steel Drain Pan"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Regions U and R price every series by its own items and its own rows of opt and sqs: a QDRU unit by the
// QDRU codes (its filter, motors and CE mark; its heaters with terminal box), a ZOLT unit by the ZOLT codes
// (the drain pans as a pair) and no special request, a KRVE unit's options by its range; the 127 V supply of
// QBRA by the enclosure its items name.
INSTANTIATE_TEST_SUITE_P(
    RegionsUR, UpgradeRegionPrices,
    ::testing::Values(
        RegionCase{"QdruEveryItemU",
                   "QDRU",
                   "CB",
                   "10",
                   "CC",
                   3,
                   {"Extended Drain Pan", "25mm Al Filter media with Rail", "IP54 50 Hz.", "CE MARK"},
                   {"Blue Fin", "Heater Element 220v/50 Hz with Terminal Box", "Powder Coating for Casing",
                    "Stainless Steel Drain Pan"},
                   {{"opt", "E"}, {"opt", "F2"}, {"opt", "B5"}, {"opt", "CE"}},
                   {{"sqs", "3", "Blue"},
                    {"sqs", "Heater"},
                    {"sqs", "Powder Coating for Casing"},
                    {"sqs", "Extended Stainless Steel Drain Pan"}},
                   false,
                   "U",
                   50},
        RegionCase{"QdruHeatingCoilLargestSizeR",
                   "QDRU",
                   "CB",
                   "20",
                   "HC",
                   4,
                   {"IP54 60 Hz.", "CE MARK"},
                   {"Gold Fin", "Heater Element 220v/60 Hz with Terminal Box", "Stainless Steel Drain Pan"},
                   {{"opt", "B6"}, {"opt", "CE"}},
                   {{"sqs", "A", "Black"}, {"sqs", "Heater"}, {"sqs", "Stainless Steel Drain Pan"}},
                   false,
                   "R",
                   60},
        RegionCase{"ZoltPairedDrainPansU",
                   "ZOLT",
                   "CB",
                   "16",
                   "CC",
                   4,
                   {"Double Insulation (12mm PE Foam)", "Extended Drain Pan", "Stainless Steel Drain Pan",
                    "IP54 50 Hz.", "Electric Heater"},
                   {"Inlet Duct Flange"},
                   {{"opt", "DI"}, {"opt", "ES"}, {"opt", "B5"}, {"opt", "EH"}},
                   {},
                   false,
                   "U",
                   50},
        RegionCase{"ZoltStainlessPanAloneR",
                   "ZOLT",
                   "CB",
                   "08",
                   "HC",
                   3,
                   {"Epoxy Paint (Casing)", "Blue Fin", "Copper Fin", "Copper Header",
                    "Stainless Steel Drain Pan", "8mm Nylon Filter media with rail", "IP54 60 Hz."},
                   {},
                   {{"opt", "EP"}, {"opt", "Bl"}, {"opt", "CH"}, {"opt", "XS"}, {"opt", "F1"}, {"opt", "B6"}},
                   {},
                   false,
                   "R",
                   60},
        RegionCase{"KrveHighWallU",
                   "KRVE",
                   "HW",
                   "08",
                   "CC",
                   2,
                   {"Carbon Filter", "3 Way Valve"},
                   {},
                   {{"opt", "CF"}, {"opt", "V3"}},
                   {},
                   false,
                   "U",
                   60},
        RegionCase{
            "QbraLowVoltageBesideEnclosuresU",
            "QBRA",
            "CE",
            "10",
            "CC",
            3,
            {"6mm Nylon Filter media with Rail", "IP54 60 Hz."},
            {"127v/1 Ph/60 Hz", "IP42 60 Hz", "Inlet Duct Flange", "Heater Element 127v/60 Hz"},
            {{"opt", "F1"}, {"opt", "B6"}},
            {{"sqs", "127v(IP42)"}, {"sqs", "IP42 60 Hz"}, {"sqs", "Inlet Duct Flange"}, {"sqs", "Heater"}},
            false,
            "U",
            60}),
    [](const auto& info) { return std::string(info.param.name); });

// An imported unit may carry flags that no list of region E offers (a 60 Hz heater, a 127 V supply): each is
// priced by the rule of its item all the same, from the region's own rows; the 127 V supply by the
// enclosure the unit's options and requests name, the region's standard IP23 without one.
struct FlaggedCase {
    const char* name;
    const char* series;
    std::vector<int> options;  // Opt flags set
    std::vector<int> requests; // sq flags set
    std::vector<TableRow> optionRows;
    std::vector<TableRow> requestRows;
};

void PrintTo(const FlaggedCase& c, std::ostream* os) {
    *os << c.name;
}

class UpgradeRegionEFlags : public ::testing::TestWithParam<FlaggedCase> {};

TEST_P(UpgradeRegionEFlags, PricesEachFlagByItsItemsRule) {
    const FlaggedCase& c = GetParam();
    engine::UnitRecord unit;
    unit.series = c.series;
    unit.range = "CB";
    unit.model = std::string(c.series) == "QDRU" ? "12" : "08";
    unit.Type = "Std";
    unit.ps = "220V/1P/50 Hz.";
    unit.CoilType = "CC";
    unit.rows = 3;
    for (int option : c.options)
        unit.Opt.at(static_cast<std::size_t>(option - 1)) = true;
    for (int request : c.requests)
        unit.sq.at(static_cast<std::size_t>(request - 1)) = true;
    EXPECT_TRUE(UpgradeUnitPrices(Product(), unit, "E").empty());

    const RegionCase table{c.name, c.series, "CB", unit.model.c_str(), "CC", 3, {}, {}, {}, {}};
    EXPECT_EQ(unit.OptMLP, PriceText(TableTotal(c.optionRows, table)));
    EXPECT_EQ(unit.SQMlp, PriceText(TableTotal(c.requestRows, table)));
}

INSTANTIATE_TEST_SUITE_P(
    Flags, UpgradeRegionEFlags,
    ::testing::Values(
        FlaggedCase{"QdruHeaterAt60Hz", "QDRU", {5}, {5}, {{"optEU", "CE"}}, {{"sqsEU", "Heater"}}},
        FlaggedCase{"QdruHeaterAt50HzAndIP54At60Hz",
                    "QDRU",
                    {4},
                    {4, 6},
                    {{"optEU", "B6"}},
                    {{"sqsEU", "Heater"}, {"sqsEU", "Powder Coating for Casing"}}},
        FlaggedCase{"Qbra127VoltStandard", "QBRA", {}, {10}, {}, {{"sqsEU", "127v(IP23)"}}},
        FlaggedCase{"Qbra127VoltStandardMotor", "QBRA", {6}, {10}, {}, {{"sqsEU", "127v(IP23)"}}},
        FlaggedCase{"Qbra127VoltIP54Motor", "QBRA", {8}, {10}, {{"optEU", "B6"}}, {{"sqsEU", "127v(IP54)"}}},
        FlaggedCase{"Qbra127VoltIP42Request",
                    "QBRA",
                    {},
                    {9, 10},
                    {},
                    {{"sqsEU", "IP42 60 Hz"}, {"sqsEU", "127v(IP42)"}}},
        FlaggedCase{"Qbra127VoltIP23Request",
                    "QBRA",
                    {},
                    {7, 10},
                    {},
                    {{"sqsEU", "IP23 60 Hz"}, {"sqsEU", "127v(IP23)"}}},
        FlaggedCase{
            "QbraHeatersAt60Hz",
            "QBRA",
            {},
            {12, 13, 14},
            {},
            {{"sqsEU", "Heater"}, {"sqsEU", "Heater"}, {"sqsEU", "Extra Terminal Box (for Heater)"}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::selection
