// Units picked and priced as the single-unit window stores them, over the sizes and ranges of the demo data,
// written into the reports of their series and read back from the files: every line shows the prices its
// unit was stored with, its totals are the sums of its cells, and each item's price is that of the region's
// own table. The QBRA inlet duct flange is priced by the pick's rule (a fixed price without the nylon
// filter in regions U and R), the KRVE options of region E from optEU, the QDRU items of both regions by the
// QDRU rules (the CE mark and the heaters with terminal box too) on the QDRU break-up, the QBRA 127 V supply
// at the row of the enclosure the region priced it by; and the schedule gives a KRVE unit the weight its
// performance data sheet prints.

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "printing/dimensions/DimensionBlock.h"
#include "reports/ConsolidateUnits.h"
#include "reports/OrderForm.h"
#include "reports/PriceSummary.h"
#include "reports/breakup/PriceBreakUp.h"
#include "reports/schedule/ScheduleExport.h"
#include "reports/schedule/ScheduleSheet.h"
#include "selection/pricing/PriceText.h"
#include "selection/pricing/SpecialRequestPrices.h"
#include "selection/rating/CoilPasses.h"
#include "selection/rating/KrveCatalogue.h"
#include "tests/reports/figures/DemoReportFolder.h"
#include "tests/reports/package/PackageParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

namespace selvane::reports {
namespace {

using selvane::testing::PackageCell;
using selvane::testing::PackageSheet;
using selvane::testing::PackageWorkbook;
using selvane::testing::ReadPackage;
using testing::kProject;

// A stored price text as a number, as the sheets read it.
double Stored(const std::string& price) {
    return rt::Val(price);
}

double StoredTotal(const engine::UnitRecord& unit) {
    return Stored(unit.UnitMLP) + Stored(unit.OptMLP) + Stored(unit.SQMlp);
}

// A line of an order form: its sheet and its row on the sheet.
struct OrderLine {
    const PackageSheet* sheet = nullptr;
    std::uint32_t row = 0;

    double Number(const char* column, std::uint32_t rowOffset = 0) const {
        return sheet->Cell(column + std::to_string(row + rowOffset)).number;
    }
    std::string Text(const char* column) const { return sheet->Cell(column + std::to_string(row)).text; }
};

// The one line of the order sheets of `series` that `matches`.
OrderLine FindOrderLine(const PackageWorkbook& book, const std::string& series,
                        const std::function<bool(const OrderLine&)>& matches) {
    OrderLine found;
    int count = 0;
    for (const PackageSheet& sheet : book.sheets) {
        if (!sheet.name.starts_with(series))
            continue;
        for (std::uint32_t row = 6; row <= 25; ++row) {
            const OrderLine line{&sheet, row};
            if (line.sheet->Cell("A" + std::to_string(row)).hasValue && matches(line)) {
                found = line;
                ++count;
            }
        }
    }
    EXPECT_EQ(count, 1);
    return found;
}

// The demo folder whose project's stored units are written into its reports and read back.
class ProjectReports : public testing::DemoReportFolder {
protected:
    // The project's defaults name `series`; its order work table is filled and the order form of `region`
    // written.
    PackageWorkbook OrderForm(const std::string& series, const std::string& region) {
        WriteDefaults(series);
        db::Connection product;
        product.Open(Folder() / "FCU.dat");
        ConsolidateUnits(product, Folder() / "projects", kProject);
        return ReadPackage(
            WriteProjectOrderForm(Folder(), kProject, region, *OrderSeriesOf(series), 0.85F, warned_).file);
    }

    // The price break-up written by `procedure`: its first sheet.
    PackageSheet BreakUp(BreakUpReport (*procedure)(const BreakUpProject&)) {
        const BreakUpProject project{Folder(), Project(), kProject, &warned_};
        BreakUpReport report = procedure(project);
        return ReadPackage(SaveBreakUp(report, project)).sheets.at(0);
    }

private:
    bool warned_ = true; // the missing-price message is not under test
};

// --- The QBRA inlet duct flange ---------------------------------------------------------------------------

struct FlangeCase {
    const char* name;
    const char* region;
    const char* filter; // the filter option ticked beside the flange
    bool fixedPrice;    // priced at the pick's fixed price rather than from the table's row
};

void PrintTo(const FlangeCase& c, std::ostream* os) {
    *os << c.name;
}

class FlangeLines : public ProjectReports, public ::testing::WithParamInterface<FlangeCase> {};

TEST_P(FlangeLines, ShowTheFlangeAsItsUnitWasPriced) {
    const FlangeCase& c = GetParam();
    const bool regionE = std::string(c.region) == "E";
    std::vector<engine::UnitRecord> units;
    for (const std::string& size : selection::CoilSeriesSizes("QBRA")) {
        engine::UnitRecord unit = PickedUnit("F" + size, "QBRA", size, "CC", 3, {c.filter},
                                             {"Inlet Duct Flange", "Powder Coating for Casing"}, c.region);
        engine::AppendUnitRecord(Project(), unit);
        units.push_back(unit);
    }
    const PackageWorkbook order = OrderForm("QBRA", c.region);
    const PackageSheet breakUp = BreakUp(regionE ? PriceBreakUpEU : PriceBreakUpME);

    for (std::size_t n = 0; n < units.size(); ++n) {
        const engine::UnitRecord& unit = units[n];
        SCOPED_TRACE(unit.noman);
        const float flange =
            c.fixedPrice ? selection::kInletDuctFlangePrice
                         : TablePrice("select \"" + unit.model + "\" from " + (regionE ? "sqsEU" : "sqs") +
                                          " where series = 'QBRA' and SQ = 'Inlet Duct Flange'",
                                      {})
                               .value();
        const float powder = TablePrice("select \"" + unit.model + "\" from " + (regionE ? "sqsEU" : "sqs") +
                                            " where series = 'QBRA' and SQ = 'Powder Coating for Casing'",
                                        {})
                                 .value();
        EXPECT_FLOAT_EQ(static_cast<float>(Stored(unit.SQMlp)), flange + powder) << "the pick";

        const OrderLine line =
            FindOrderLine(order, "QBRA", [&](const OrderLine& l) { return l.Text("C") == unit.model; });
        ASSERT_NE(line.sheet, nullptr);
        EXPECT_DOUBLE_EQ(line.Number("O"), Stored(unit.SQMlp));
        EXPECT_FLOAT_EQ(static_cast<float>(line.Number("G", 24)), flange) << "the flange's price";
        EXPECT_FLOAT_EQ(static_cast<float>(line.Number("V", 24)), static_cast<float>(Stored(unit.SQMlp)))
            << "the line's special requests";

        const std::string row = std::to_string(6 + n);
        EXPECT_FLOAT_EQ(static_cast<float>(breakUp.Cell("M" + row).number), flange);
        EXPECT_FLOAT_EQ(static_cast<float>(breakUp.Cell("U" + row).number),
                        static_cast<float>(Stored(unit.SQMlp)));
        EXPECT_FLOAT_EQ(static_cast<float>(breakUp.Cell("V" + row).number),
                        static_cast<float>(StoredTotal(unit)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    RegionsAndFilters, FlangeLines,
    ::testing::Values(FlangeCase{"RegionUAluminiumFilter", "U", "25mm Al Filter media with Rail", true},
                      FlangeCase{"RegionUNylonFilter", "U", "6mm Nylon Filter media with Rail", false},
                      FlangeCase{"RegionEAluminiumFilter", "E", "25mm Al Filter media with Rail", false},
                      FlangeCase{"RegionENylonFilter", "E", "6mm Nylon Filter media with Rail", false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- KRVE options -----------------------------------------------------------------------------------------

struct KrveCase {
    const char* region;
    const char* optionTable;
    BreakUpReport (*breakUp)(const BreakUpProject&);
};

void PrintTo(const KrveCase& c, std::ostream* os) {
    *os << c.region;
}

// The option sets of a range's list: none, each valve, and on the high wall the carbon filter with a valve.
std::vector<std::vector<std::string>> KrveOptionSets(const std::string& range) {
    std::vector<std::vector<std::string>> sets{{}, {"2 Way Valve"}, {"3 Way Valve"}};
    if (range == "HW")
        sets.push_back({"Carbon Filter", "3 Way Valve"});
    return sets;
}

std::string KrveCode(const std::string& item) {
    return item == "Carbon Filter" ? "CF" : item == "2 Way Valve" ? "V2" : "V3";
}

class KrveLines : public ProjectReports, public ::testing::WithParamInterface<KrveCase> {
protected:
    float OptionPrice(const engine::UnitRecord& unit, const std::string& code) const {
        return TablePrice("select \"" + unit.model + "\" from " + GetParam().optionTable +
                              " where series = 'KRVE' and range = ? and Opt = ?",
                          {unit.range, code})
            .value();
    }
};

TEST_P(KrveLines, CarryTheOptionsTheirUnitWasPricedWith) {
    const KrveCase& c = GetParam();
    struct Picked {
        engine::UnitRecord unit;
        std::vector<std::string> options;
    };
    std::vector<Picked> picked;
    for (const char* range : {"CC", "HW", "FM", "CM"}) {
        for (const std::string& size : selection::KrveRangeSizes(range)) {
            for (const std::vector<std::string>& options : KrveOptionSets(range)) {
                const std::string tag = "K" + std::to_string(picked.size() + 1);
                engine::UnitRecord unit =
                    PickedUnit(tag, "KRVE", size, "CC", 3, options, {}, c.region, range);
                engine::AppendUnitRecord(Project(), unit);
                picked.push_back({unit, options});
            }
        }
    }
    const PackageWorkbook order = OrderForm("KRVE", c.region);
    const PackageSheet summary = ReadPackage(PriceForm(Folder(), kProject).file).Sheet("Summary");
    const PackageSheet breakUp = BreakUp(c.breakUp);

    int priced = 0;
    for (std::size_t n = 0; n < picked.size(); ++n) {
        const engine::UnitRecord& unit = picked[n].unit;
        SCOPED_TRACE(unit.noman);
        float options = 0;
        std::map<std::string, float> byCode;
        for (const std::string& item : picked[n].options) {
            byCode[KrveCode(item)] = OptionPrice(unit, KrveCode(item));
            options += byCode[KrveCode(item)];
            ++priced;
        }
        EXPECT_EQ(unit.OptMLP, selection::PriceText(options)) << "the pick";

        const std::string valve = byCode.contains("V2") ? "V2" : byCode.contains("V3") ? "V3" : "";
        const std::string carbonFilter = byCode.contains("CF") ? "CF" : "";
        const OrderLine line = FindOrderLine(order, "KRVE", [&](const OrderLine& l) {
            return l.Text("C") == unit.range && l.Text("D") == unit.model && l.Text("G") == valve &&
                   l.Text("H") == carbonFilter;
        });
        ASSERT_NE(line.sheet, nullptr);
        EXPECT_DOUBLE_EQ(line.Number("J"), Stored(unit.UnitMLP));
        EXPECT_DOUBLE_EQ(line.Number("K"), Stored(unit.OptMLP));
        EXPECT_DOUBLE_EQ(line.Number("L"), StoredTotal(unit));

        const std::string summaryRow = std::to_string(kFirstUnitRow + n);
        EXPECT_DOUBLE_EQ(summary.Cell("J" + summaryRow).number, Stored(unit.OptMLP));
        EXPECT_DOUBLE_EQ(summary.Cell("L" + summaryRow).number, StoredTotal(unit));

        const std::string row = std::to_string(6 + n);
        const std::pair<const char*, const char*> columns[] = {{"E", "V2"}, {"F", "V3"}, {"G", "CF"}};
        for (const auto& [column, code] : columns) {
            const PackageCell& cell = breakUp.Cell(column + row);
            if (byCode.contains(code)) {
                EXPECT_FLOAT_EQ(static_cast<float>(cell.number), byCode[code]) << column;
            } else {
                EXPECT_EQ(cell.text, "-") << column;
            }
        }
        EXPECT_FLOAT_EQ(static_cast<float>(breakUp.Cell("H" + row).number),
                        static_cast<float>(Stored(unit.OptMLP)));
        EXPECT_FLOAT_EQ(static_cast<float>(breakUp.Cell("I" + row).number),
                        static_cast<float>(StoredTotal(unit)));
    }
    EXPECT_GT(priced, static_cast<int>(picked.size()) / 2);
}

INSTANTIATE_TEST_SUITE_P(Regions, KrveLines,
                         ::testing::Values(KrveCase{"E", "optEU", PriceBreakUpKRVEEU},
                                           KrveCase{"U", "opt", PriceBreakUpKRVEME}),
                         [](const auto& info) { return std::string(info.param.region); });

// The two regions price the same KRVE option otherwise, so the table a report reads shows in its figures.
using KrveTables = testing::DemoReportFolder;
TEST_F(KrveTables, PriceTheSameOptionsOtherwise) {
    for (const char* range : {"CC", "HW", "FM", "CM"}) {
        const std::string size = selection::KrveRangeSizes(range).front();
        EXPECT_NE(
            TablePrice("select \"" + size + "\" from opt where series = 'KRVE' and range = ? and Opt = 'V2'",
                       {range}),
            TablePrice("select \"" + size +
                           "\" from optEU where series = 'KRVE' and range = ? and Opt = 'V2'",
                       {range}))
            << range;
    }
}

// --- QDRU items -------------------------------------------------------------------------------------------

// An item of a QDRU unit and the row of the region's table that prices it: an option code, a special request
// by its SQ text, or a fin coating ("Rem") of the coil's rows key.
struct QdruItem {
    enum Kind { Option, Request, FinCoating };
    Kind kind;
    const char* text; // the list item
    const char* row;
};

// One set of items over every QDRU size: picked from the region's lists, or (flags of items no list of the
// region offers) imported into the region's project and priced by its import.
struct QdruItems {
    const char* name;
    std::vector<QdruItem> items;
    const char* coilType = "CC";
    int rows = 3;
    std::vector<int> importedOptions = {};  // Opt flags of an imported unit; empty: picked
    std::vector<int> importedRequests = {}; // sq flags of an imported unit
};

struct QdruCase {
    const char* region;
    QdruItems set;
};

void PrintTo(const QdruCase& c, std::ostream* os) {
    *os << c.region << c.set.name;
}

class QdruLines : public ProjectReports, public ::testing::WithParamInterface<QdruCase> {
protected:
    bool RegionE() const { return std::string(GetParam().region) == "E"; }

    float ItemPrice(const QdruItem& item, const engine::UnitRecord& unit) const {
        const std::string size = "select \"" + unit.model + "\" from ";
        const std::string options = RegionE() ? "optEU" : "opt";
        const std::string requests = RegionE() ? "sqsEU" : "sqs";
        const std::string rowsKey = unit.CoilType == "HC" ? "A" : std::to_string(unit.rows);
        switch (item.kind) {
        case QdruItem::Option:
            return TablePrice(size + options + " where series = 'QDRU' and Opt = ?", {item.row}).value();
        case QdruItem::Request:
            return TablePrice(size + requests + " where series = 'QDRU' and SQ = ?", {item.row}).value();
        case QdruItem::FinCoating:
            return TablePrice(size + requests + " where series = 'QDRU' and SQ = ? and Rem = ?",
                              {rowsKey, item.row})
                .value();
        }
        return 0.0F;
    }

    // The unit of size `size` with the set's items: picked, or imported and priced anew.
    engine::UnitRecord Unit(const std::string& tag, const std::string& size) const {
        const QdruItems& set = GetParam().set;
        if (!set.importedOptions.empty() || !set.importedRequests.empty()) {
            return ImportedUnit(tag, "QDRU", size, set.coilType, set.rows, set.importedOptions,
                                set.importedRequests, GetParam().region);
        }
        std::vector<std::string> options;
        std::vector<std::string> requests;
        for (const QdruItem& item : set.items)
            (item.kind == QdruItem::Option ? options : requests).push_back(item.text);
        return PickedUnit(tag, "QDRU", size, set.coilType, set.rows, options, requests, GetParam().region);
    }
};

// Every QDRU size with the set's items, stored as the region priced it, on the order form, the price summary
// and the region's QDRU break-up: each line shows the prices its unit was stored with, each item the price
// of the region's own row, and the lines' totals are the sums of their cells.
TEST_P(QdruLines, CarryTheItemsTheirUnitWasPricedWith) {
    const QdruCase& c = GetParam();
    std::vector<engine::UnitRecord> units;
    for (const std::string& size : selection::CoilSeriesSizes("QDRU")) {
        engine::UnitRecord unit = Unit("Q" + size, size);
        engine::AppendUnitRecord(Project(), unit);
        units.push_back(unit);
    }
    const PackageWorkbook order = OrderForm("QDRU", c.region);
    const PackageSheet summary = ReadPackage(PriceForm(Folder(), kProject).file).Sheet("Summary");
    const PackageSheet breakUp = BreakUp(RegionE() ? PriceBreakUpQDRUEU : PriceBreakUpQDRUME);

    // The break-up's column of each item: options E to H, requests J to M.
    const std::map<std::string, std::string> columns = {{"E", "E"},
                                                        {"F2", "F"},
                                                        {"B5", "G"},
                                                        {"B6", "G"},
                                                        {"CE", "H"},
                                                        {"Blue", "J"},
                                                        {"Black", "J"},
                                                        {"Heater", "K"},
                                                        {"Powder Coating for Casing", "L"},
                                                        {"Stainless Steel Drain Pan", "M"},
                                                        {"Extended Stainless Steel Drain Pan", "M"}};
    for (std::size_t n = 0; n < units.size(); ++n) {
        const engine::UnitRecord& unit = units[n];
        SCOPED_TRACE(unit.noman);
        float options = 0.0F;
        float requests = 0.0F;
        std::map<std::string, float> byColumn;
        for (const QdruItem& item : c.set.items) {
            const float price = ItemPrice(item, unit);
            (item.kind == QdruItem::Option ? options : requests) += price;
            byColumn[columns.at(item.row)] = price;
        }
        EXPECT_GT(Stored(unit.UnitMLP), 0.0);
        EXPECT_EQ(unit.OptMLP, selection::PriceText(options)) << "the stored options";
        EXPECT_EQ(unit.SQMlp, selection::PriceText(requests)) << "the stored special requests";

        const OrderLine line =
            FindOrderLine(order, "QDRU", [&](const OrderLine& l) { return l.Text("C") == unit.model; });
        ASSERT_NE(line.sheet, nullptr);
        EXPECT_DOUBLE_EQ(line.Number("M"), Stored(unit.UnitMLP));
        EXPECT_DOUBLE_EQ(line.Number("N"), Stored(unit.OptMLP));
        EXPECT_DOUBLE_EQ(line.Number("O"), Stored(unit.SQMlp));
        EXPECT_DOUBLE_EQ(line.Number("P"), StoredTotal(unit));
        // "   E [65]+B5 [130]+F2 [57]+CE MARK [51]": the priced entries add up to the stored options.
        float broken = 0.0F;
        std::istringstream entries(line.Text("T").substr(3));
        for (std::string entry; std::getline(entries, entry, '+');) {
            const std::string price = entry.substr(entry.find(" [") + 2, entry.size() - entry.find(" [") - 3);
            if (price != "Std")
                broken += static_cast<float>(rt::Val(price));
        }
        EXPECT_FLOAT_EQ(broken, options) << line.Text("T");
        // The special-request row: each request at its row's price, the line's total the stored one.
        for (const auto& [column, priceColumn] : std::vector<std::pair<std::string, const char*>>{
                 {"J", "C"}, {"K", "E"}, {"L", "G"}, {"M", "I"}}) {
            const float expected = byColumn.contains(column) ? byColumn.at(column) : 0.0F;
            EXPECT_FLOAT_EQ(static_cast<float>(line.Number(priceColumn, 24)), expected) << priceColumn;
        }
        EXPECT_FLOAT_EQ(static_cast<float>(line.Number("L", 24)), static_cast<float>(Stored(unit.SQMlp)));

        const std::string summaryRow = std::to_string(kFirstUnitRow + n);
        EXPECT_DOUBLE_EQ(summary.Cell("J" + summaryRow).number, Stored(unit.OptMLP));
        EXPECT_DOUBLE_EQ(summary.Cell("L" + summaryRow).number, StoredTotal(unit));

        const std::string row = std::to_string(6 + n);
        EXPECT_DOUBLE_EQ(breakUp.Cell("D" + row).number, Stored(unit.UnitMLP));
        for (const char* column : {"E", "F", "G", "H", "J", "K", "L", "M"}) {
            const PackageCell& cell = breakUp.Cell(column + row);
            if (byColumn.contains(column)) {
                EXPECT_FLOAT_EQ(static_cast<float>(cell.number), byColumn.at(column)) << column;
            } else {
                EXPECT_TRUE(cell.text == "-" || !cell.hasValue) << column << " " << cell.text;
            }
        }
        EXPECT_FLOAT_EQ(static_cast<float>(breakUp.Cell("I" + row).number),
                        static_cast<float>(Stored(unit.OptMLP)));
        EXPECT_FLOAT_EQ(static_cast<float>(breakUp.Cell("P" + row).number),
                        static_cast<float>(Stored(unit.SQMlp)));
        EXPECT_FLOAT_EQ(static_cast<float>(breakUp.Cell("Q" + row).number),
                        static_cast<float>(StoredTotal(unit)));
    }
}

const QdruItems kQdruItemSets[] = {
    {"Nothing", {}},
    {"CeMarkAndHeater",
     {{QdruItem::Option, "CE MARK", "CE"},
      {QdruItem::Request, "Heater Element 220v/50 Hz with Terminal Box", "Heater"}}},
    {"EveryItemHeatingCoil",
     {{QdruItem::Option, "Extended Drain Pan", "E"},
      {QdruItem::Option, "25mm Al Filter media with Rail", "F2"},
      {QdruItem::Option, "IP54 50 Hz.", "B5"},
      {QdruItem::Option, "CE MARK", "CE"},
      {QdruItem::FinCoating, "Gold Fin", "Black"},
      {QdruItem::Request, "Heater Element 220v/50 Hz with Terminal Box", "Heater"},
      {QdruItem::Request, "Powder Coating for Casing", "Powder Coating for Casing"},
      {QdruItem::Request, "Stainless Steel Drain Pan", "Extended Stainless Steel Drain Pan"}},
     "HC",
     4},
    {"FilterBlueFinPowderPan",
     {{QdruItem::Option, "25mm Al Filter media with Rail", "F2"},
      {QdruItem::FinCoating, "Blue Fin", "Blue"},
      {QdruItem::Request, "Powder Coating for Casing", "Powder Coating for Casing"},
      {QdruItem::Request, "Stainless Steel Drain Pan", "Stainless Steel Drain Pan"}},
     "CC",
     4},
};

// An imported unit with the 60 Hz motor and heater, which no list of region E offers, priced by its import
// (in region U as well, whose 60 Hz lists offer them).
const QdruItems kQdruImported{"Imported60HzMotorAndHeater",
                              {{QdruItem::Option, "IP54 60 Hz.", "B6"},
                               {QdruItem::Option, "CE MARK", "CE"},
                               {QdruItem::Request, "Heater Element 220v/60 Hz with Terminal Box", "Heater"},
                               {QdruItem::FinCoating, "Gold Fin", "Black"}},
                              "CC",
                              3,
                              {4, 5},
                              {2, 5}};

std::vector<QdruCase> QdruCases() {
    std::vector<QdruCase> cases;
    for (const char* region : {"E", "U"}) {
        for (const QdruItems& set : kQdruItemSets)
            cases.push_back({region, set});
    }
    cases.push_back({"E", kQdruImported});
    cases.push_back({"U", kQdruImported});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(RegionsAndItems, QdruLines, ::testing::ValuesIn(QdruCases()), [](const auto& info) {
    return std::string(info.param.region) + info.param.set.name;
});

// --- The QBRA 127 V supply -------------------------------------------------------------------------------

// Imported QBRA units with the 127 V supply (sq10) beside the enclosure flags of each kind: the order form
// and the break-up show the row the region's import priced it from, and their lines total what was stored.
struct LowVoltageCase {
    const char* name;
    std::vector<int> options;
    std::vector<int> requests;
    const char* regionU; // the enclosure of the 127 V row in region U
    const char* regionE; // in region E
};

class LowVoltageLines : public ProjectReports, public ::testing::WithParamInterface<const char*> {};

TEST_P(LowVoltageLines, ShowTheRowTheirUnitWasPricedBy) {
    const std::string region = GetParam();
    const bool regionE = region == "E";
    const LowVoltageCase cases[] = {
        {"Alone", {}, {10}, "IP20", "IP23"},        {"StandardMotor", {6}, {10}, "IP20", "IP23"},
        {"IP54Motor", {8}, {10}, "IP54", "IP54"},   {"IP23Motor", {}, {7, 10}, "IP23", "IP23"},
        {"IP42Motor", {}, {9, 10}, "IP42", "IP42"},
    };
    const std::vector<std::string> sizes = selection::CoilSeriesSizes("QBRA");
    std::vector<engine::UnitRecord> units;
    for (const LowVoltageCase& c : cases) {
        const std::string size = sizes.at(units.size());
        engine::UnitRecord unit =
            ImportedUnit(std::string("V") + c.name, "QBRA", size, "CC", 3, c.options, c.requests, region);
        engine::AppendUnitRecord(Project(), unit);
        units.push_back(unit);
    }
    const PackageWorkbook order = OrderForm("QBRA", region);
    const PackageSheet breakUp = BreakUp(regionE ? PriceBreakUpEU : PriceBreakUpME);

    const std::string requests = regionE ? "sqsEU" : "sqs";
    for (std::size_t n = 0; n < units.size(); ++n) {
        const engine::UnitRecord& unit = units[n];
        const LowVoltageCase& c = cases[n];
        SCOPED_TRACE(c.name);
        const auto price = [&](const std::string& row) {
            return TablePrice("select \"" + unit.model + "\" from " + requests +
                                  " where series = 'QBRA' and SQ = ?",
                              {row})
                .value();
        };
        const float lowVoltage = price("127v(" + std::string(regionE ? c.regionE : c.regionU) + ")");
        float enclosure = 0.0F;
        if (std::find(c.requests.begin(), c.requests.end(), 7) != c.requests.end())
            enclosure = price("IP23 60 Hz");
        if (std::find(c.requests.begin(), c.requests.end(), 9) != c.requests.end())
            enclosure = price("IP42 60 Hz");
        EXPECT_EQ(unit.SQMlp, selection::PriceText(lowVoltage + enclosure)) << "the import";

        const OrderLine line =
            FindOrderLine(order, "QBRA", [&](const OrderLine& l) { return l.Text("C") == unit.model; });
        ASSERT_NE(line.sheet, nullptr);
        EXPECT_FLOAT_EQ(static_cast<float>(line.Number("K", 24)), lowVoltage) << "the 127 V supply";
        EXPECT_DOUBLE_EQ(line.Number("O"), Stored(unit.SQMlp));
        EXPECT_FLOAT_EQ(static_cast<float>(line.Number("V", 24)), static_cast<float>(Stored(unit.SQMlp)));

        const std::string row = std::to_string(6 + n);
        EXPECT_FLOAT_EQ(static_cast<float>(breakUp.Cell("O" + row).number), lowVoltage);
        EXPECT_FLOAT_EQ(static_cast<float>(breakUp.Cell("U" + row).number),
                        static_cast<float>(Stored(unit.SQMlp)));
        EXPECT_FLOAT_EQ(static_cast<float>(breakUp.Cell("V" + row).number),
                        static_cast<float>(StoredTotal(unit)));
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, LowVoltageLines, ::testing::Values("E", "U"),
                         [](const auto& info) { return std::string(info.param); });

// --- KRVE weights in the schedule -------------------------------------------------------------------------

using KrveSchedule = testing::DemoReportFolder;
TEST_F(KrveSchedule, GivesEachUnitTheWeightItsDataSheetPrints) {
    std::vector<engine::UnitRecord> units;
    for (const char* range : {"CC", "HW", "FM", "CM"}) {
        for (const std::string& size : selection::KrveRangeSizes(range)) {
            engine::UnitRecord unit =
                PickedUnit("W" + std::to_string(units.size() + 1), "KRVE", size, "CC", 3, {}, {}, "U", range);
            engine::AppendUnitRecord(Project(), unit);
            units.push_back(unit);
        }
    }
    WriteDefaults("KRVE");
    ScheduleChoice choice;
    choice.specified[0] = true;
    choice.proposed[15] = true;
    const PackageSheet schedule =
        ReadPackage(ExportScheduleSheet(Folder(), kProject, choice).file).Sheet("Schedule");

    db::Connection product;
    product.Open(Folder() / "FCU.dat");
    for (std::size_t n = 0; n < units.size(); ++n) {
        const engine::UnitRecord& unit = units[n];
        SCOPED_TRACE(unit.range + " " + unit.model);
        const auto block = printing::UnitDimensionBlock(product, Folder(), unit, "");
        ASSERT_TRUE(block && block->weights.UnitWeight);
        const float table =
            TablePrice("select \"Net Weight\" from DimensionKRVE where range = ? and Size = ?",
                       {unit.range, unit.model})
                .value();
        EXPECT_FLOAT_EQ(*block->weights.UnitWeight, table) << "the data sheet's weight";
        const PackageCell& weight = schedule.Cell("F" + std::to_string(kFirstScheduleRow + n));
        ASSERT_TRUE(weight.hasValue) << "tag, quantity, ESP, model, speed, weight";
        EXPECT_FLOAT_EQ(static_cast<float>(weight.number), table);
    }
}

} // namespace
} // namespace selvane::reports
