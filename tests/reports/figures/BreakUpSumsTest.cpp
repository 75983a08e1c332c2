// Projects of units picked over every range the lists of a series offer, in regions U and E (and R for QDRU)
// and at each frequency the region's lists offer, each unit with a set of the items its lists offer (as many
// as go together without a conflict), beside units of older projects imported with their flags, written by
// installations of regions U, E and G that share the projects folder: the price break-up shows each unit's
// model list price, its option cells add up to the option price the unit was stored with and its
// special-request cells to the special-request price, and the line's totals are those sums, whichever
// region's tables priced the units; the order form shows each line's options break-up and special-request
// row as the form written where the units were priced does. Where the prices of the product database changed
// since the pick, so that no region's tables give a unit's stored prices, its items are shown at the
// installation's own prices.

#include "platform/runtime/NumberText.h"
#include "reports/ConsolidateUnits.h"
#include "reports/OrderForm.h"
#include "reports/breakup/PriceBreakUp.h"
#include "selection/options/OptionConflicts.h"
#include "selection/rating/CoilPasses.h"
#include "selection/rating/KrveCatalogue.h"
#include "tests/reports/figures/DemoReportFolder.h"
#include "tests/reports/package/PackageParts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

namespace selvane::reports {
namespace {

using selvane::testing::PackageCell;
using selvane::testing::PackageSheet;
using selvane::testing::PackageWorkbook;
using selvane::testing::ReadPackage;
using testing::kProject;

// The cells of a break-up line: its option and special-request cells and the formulas that total them.
struct LineColumns {
    std::vector<const char*> options;
    std::vector<const char*> requests;
    const char* optionTotal;
    const char* requestTotal; // nullptr: the layout has no special requests
    const char* total;
};

const LineColumns kQbraColumns{
    {"E", "F", "G", "H", "I"}, {"K", "L", "M", "N", "O", "P", "Q", "R", "S", "T"}, "J", "U", "V"};
const LineColumns kQdruColumns{{"E", "F", "G", "H"}, {"J", "K", "L", "M", "N", "O"}, "I", "P", "Q"};
const LineColumns kKrveColumns{{"E", "F", "G"}, {}, "H", nullptr, "I"};

// The Opt and sq numbers of a unit of an older project, which may hold items that no list of today offers
// together.
struct Flags {
    std::vector<int> options;
    std::vector<int> requests;
};

// The units of a project, picked (and imported) in `region`, whose unit windows priced them.
struct SeriesCase {
    const char* name;
    const char* series;
    const char* region;
    std::vector<int> frequencies;
    const LineColumns* columns;
    std::vector<Flags> imported = {}; // units imported into the region's project, priced by the import
};

// The project of `units` written into its reports by an installation of region `installation`.
struct ExportCase {
    SeriesCase units;
    const char* installation;
};

void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.units.name << " written in region " << c.installation;
}

using BreakUpProcedure = BreakUpReport (*)(const BreakUpProject&);

// The break-up an installation writes for the series: region E those of its own tables, every other region
// those of regions U and R.
BreakUpProcedure BreakUpOf(const std::string& series, const std::string& installation) {
    const bool regionE = installation == "E";
    if (series == "QBRA")
        return regionE ? PriceBreakUpEU : PriceBreakUpME;
    if (series == "QDRU")
        return regionE ? PriceBreakUpQDRUEU : PriceBreakUpQDRUME;
    return regionE ? PriceBreakUpKRVEEU : PriceBreakUpKRVEME;
}

// The ticked items of one unit: options and special requests by their texts.
struct ItemSet {
    std::vector<std::string> options;
    std::vector<std::string> requests;

    auto operator<=>(const ItemSet&) const = default;
};

double Stored(const std::string& price) {
    return rt::Val(price);
}

// The sum of the numbers in `columns` of `row`; every other cell holds "-" or nothing.
double SumOfCells(const PackageSheet& sheet, const std::vector<const char*>& columns,
                  const std::string& row) {
    double sum = 0;
    for (const char* column : columns) {
        const PackageCell& cell = sheet.Cell(column + row);
        if (cell.hasValue && cell.type == 'n') {
            sum += cell.number;
        } else {
            EXPECT_TRUE(!cell.hasValue || cell.text == "-") << column << row << " holds " << cell.text;
        }
    }
    return sum;
}

// "   E [65]+B5 [130]+F2 [57]+CE MARK [51]": the sum of the prices in brackets ("Std" counts nothing).
double OptionsBrokenUp(const std::string& text) {
    double sum = 0;
    std::istringstream entries(text.size() > 3 ? text.substr(3) : "");
    for (std::string entry; std::getline(entries, entry, '+');) {
        const std::size_t open = entry.find(" [");
        EXPECT_NE(open, std::string::npos) << entry;
        if (open == std::string::npos)
            continue;
        const std::string price = entry.substr(open + 2, entry.size() - open - 3);
        if (price != "Std")
            sum += rt::Val(price);
    }
    return sum;
}

// Every line of the order form `written` shows the same options break-up and the same special-request row as
// the form `priced`, line by line.
void ExpectSameLineItems(const PackageWorkbook& written, const PackageWorkbook& priced,
                         const std::string& series) {
    // The special-request row of a line, 24 rows below it: its prices from column B on, and its total.
    const char* lastRequestColumn = series == "QBRA" ? "V" : "L";
    int lines = 0;
    for (const PackageSheet& sheet : written.sheets) {
        if (!sheet.name.starts_with(series) || sheet.name.size() == series.size() ||
            !std::isdigit(static_cast<unsigned char>(sheet.name[series.size()])))
            continue;
        const PackageSheet& expected = priced.Sheet(sheet.name);
        for (std::uint32_t row = 6; row <= 25; ++row) {
            if (!sheet.Cell("A" + std::to_string(row)).hasValue)
                continue;
            ++lines;
            const std::string line = std::to_string(row);
            SCOPED_TRACE(sheet.name + " row " + line + ": " + expected.Cell("T" + line).text);
            EXPECT_EQ(sheet.Cell("N" + line).number, expected.Cell("N" + line).number) << "option only";
            EXPECT_EQ(sheet.Cell("T" + line).text, expected.Cell("T" + line).text) << "options break-up";
            const std::string requests = std::to_string(row + 24);
            for (char column = 'B'; column <= *lastRequestColumn; ++column) {
                const std::string address = column + requests;
                EXPECT_EQ(sheet.Cell(address).number, expected.Cell(address).number) << address;
                EXPECT_EQ(sheet.Cell(address).text, expected.Cell(address).text) << address;
            }
        }
    }
    EXPECT_GT(lines, 0);
}

// The project of the case's units in a program folder of the test's own.
class GeneratedProject : public testing::DemoReportFolder, public ::testing::WithParamInterface<ExportCase> {
protected:
    const SeriesCase& Units() const { return GetParam().units; }

    // Picks the units over the offered ranges, frequencies and item sets, imports the case's older units,
    // stores them all in the project and names the series in its defaults; returns them in stored order.
    std::vector<engine::UnitRecord> StoreUnits() const {
        const SeriesCase& c = Units();
        // Cooling coils of 3 and 4 rows and a coil with a heating row, which prices its fin coating by "A".
        const std::pair<const char*, int> coils[] = {{"CC", 3}, {"CC", 4}, {"HC", 3}};
        const std::size_t coilCount = std::string(c.series) == "KRVE" ? 1 : std::size(coils);
        std::vector<engine::UnitRecord> units;
        for (const int hz : c.frequencies) {
            const std::vector<std::string> ranges = OfferedRanges(hz);
            EXPECT_FALSE(ranges.empty()) << hz;
            for (const std::string& range : ranges) {
                const std::vector<std::string> sizes = Sizes(range);
                const std::vector<ItemSet> sets = ItemSets(range, hz);
                for (std::size_t k = 0; k < sets.size(); ++k) {
                    const auto& [coilType, rows] = coils[k % coilCount];
                    engine::UnitRecord unit =
                        PickedUnit("B" + std::to_string(units.size() + 1), c.series, sizes[k % sizes.size()],
                                   coilType, rows, sets[k].options, sets[k].requests, c.region, range, hz);
                    engine::AppendUnitRecord(Project(), unit);
                    units.push_back(unit);
                }
            }
        }
        for (const Flags& flags : c.imported) {
            engine::UnitRecord unit = ImportedUnit("I" + std::to_string(units.size() + 1), c.series, "10",
                                                   "CC", 3, flags.options, flags.requests, c.region);
            engine::AppendUnitRecord(Project(), unit);
            units.push_back(unit);
        }
        WriteDefaults(c.series);
        return units;
    }

private:
    // The ranges the series' option lists of the region offer at `hz`.
    std::vector<std::string> OfferedRanges(int hz) const {
        db::Connection product;
        product.Open(Folder() / "FCU.dat");
        db::Recordset rows;
        rows.Open(product, "select distinct Range from tbloption where region = ? and hz = ? and Series = ?",
                  {Units().region, hz, Units().series});
        std::vector<std::string> ranges;
        for (; !rows.IsEOF(); rows.MoveNext())
            ranges.push_back(rows.Field(0).AsText());
        return ranges;
    }

    // One set of items for each offered item: the items from it on, round the end of the lists, each ticked
    // when the unit window lets it go with those ticked before it. The copper fin, priced on request, is
    // left out: a line priced on request has no sum to hold.
    std::vector<ItemSet> ItemSets(const std::string& range, int hz) const {
        const SeriesCase& c = Units();
        const selection::OptionListContext context{Folder(), c.region, "Edit"};
        selection::CheckList options;
        selection::CheckList requests;
        selection::LoadOptionList(options, range, hz, c.series, context);
        selection::LoadSQList(requests, range, hz, c.series, context);
        struct Item {
            selection::CheckList* list;
            std::size_t index;
        };
        std::vector<Item> items;
        for (std::size_t i = 0; i < options.Count(); ++i)
            items.push_back({&options, i});
        for (std::size_t i = 0; i < requests.Count(); ++i) {
            if (requests.Text(i) != "Copper Fin")
                items.push_back({&requests, i});
        }
        const bool hasRules = std::string(c.series) != "KRVE";
        std::set<ItemSet> sets;
        std::set<std::string> ticked;
        for (std::size_t first = 0; first < items.size(); ++first) {
            for (const Item& item : items)
                item.list->SetChecked(item.index, false);
            for (std::size_t k = 0; k < items.size(); ++k) {
                const Item& item = items[(first + k) % items.size()];
                item.list->SetChecked(item.index, true);
                selection::OptionFlags flags;
                selection::ReadFlagsFromLists(options, requests, c.series, range,
                                              selection::FlagLayout::UnitRecord, flags);
                if (hasRules &&
                    !selection::CheckOptionConflicts(flags, c.series, selection::ConflictVariant::UnitWindow)
                         .passed)
                    item.list->SetChecked(item.index, false);
            }
            ItemSet set;
            for (const Item& item : items) {
                if (item.list->IsChecked(item.index)) {
                    (item.list == &options ? set.options : set.requests)
                        .push_back(item.list->Text(item.index));
                    ticked.insert(item.list->Text(item.index));
                }
            }
            sets.insert(set);
        }
        for (const Item& item : items)
            EXPECT_TRUE(ticked.contains(item.list->Text(item.index))) << item.list->Text(item.index);
        return {sets.begin(), sets.end()};
    }

    std::vector<std::string> Sizes(const std::string& range) const {
        const std::string series = Units().series;
        return series == "KRVE" ? selection::KrveRangeSizes(range) : selection::CoilSeriesSizes(series);
    }
};

using BreakUpSums = GeneratedProject;

TEST_P(BreakUpSums, EveryLineAddsUpToItsUnitsStoredPrices) {
    const std::vector<engine::UnitRecord> units = StoreUnits();
    bool warned = true; // the missing-price message is not under test
    const BreakUpProject project{Folder(), Project(), kProject, &warned};
    BreakUpReport report = BreakUpOf(Units().series, GetParam().installation)(project);
    const PackageSheet sheet = ReadPackage(SaveBreakUp(report, project)).sheets.at(0);

    const LineColumns& columns = *Units().columns;
    for (std::size_t n = 0; n < units.size(); ++n) {
        const engine::UnitRecord& unit = units[n];
        const std::string row = std::to_string(6 + n);
        SCOPED_TRACE(unit.unitTag + " " + unit.range + " " + unit.noman + " on row " + row);
        ASSERT_EQ(sheet.Cell("A" + row).text, unit.unitTag + std::string(12 - unit.unitTag.size(), ' '));
        const double model = Stored(unit.UnitMLP);
        const double options = SumOfCells(sheet, columns.options, row);
        const double requests = SumOfCells(sheet, columns.requests, row);
        EXPECT_GT(model, 0.0);
        EXPECT_DOUBLE_EQ(sheet.Cell("D" + row).number, model);
        EXPECT_FLOAT_EQ(static_cast<float>(options), static_cast<float>(Stored(unit.OptMLP))) << "options";
        EXPECT_FLOAT_EQ(static_cast<float>(requests), static_cast<float>(Stored(unit.SQMlp)))
            << "special requests";
        EXPECT_FLOAT_EQ(static_cast<float>(sheet.Cell(columns.optionTotal + row).number),
                        static_cast<float>(options));
        if (columns.requestTotal != nullptr) {
            EXPECT_FLOAT_EQ(static_cast<float>(sheet.Cell(columns.requestTotal + row).number),
                            static_cast<float>(requests));
        }
        EXPECT_FLOAT_EQ(static_cast<float>(sheet.Cell(columns.total + row).number),
                        static_cast<float>(model + options + requests));
    }
}

// Two filters, a motor option beside the standard enclosure or beside the other frequency's, two fin
// coatings, two motor enclosures, two heaters: each priced by the import, each shown.
const std::vector<Flags> kQbraImported = {{{2, 3}, {}},     {{3, 4}, {}},       {{5, 7}, {}},
                                          {{6, 7, 8}, {}},  {{}, {1, 2}},       {{}, {6, 8}},
                                          {{}, {7, 9, 10}}, {{}, {11, 12, 14}}, {{1}, {10, 11, 13, 16}}};
const std::vector<Flags> kQdruImported = {{{3, 4}, {}}, {{}, {4, 5}}, {{1, 2}, {1, 2, 7}}};

const std::vector<SeriesCase> kSeriesCases = {{"QbraU", "QBRA", "U", {50, 60}, &kQbraColumns, kQbraImported},
                                              {"QbraE", "QBRA", "E", {50}, &kQbraColumns, kQbraImported},
                                              {"QdruU", "QDRU", "U", {50, 60}, &kQdruColumns, kQdruImported},
                                              {"QdruR", "QDRU", "R", {50, 60}, &kQdruColumns, kQdruImported},
                                              {"QdruE", "QDRU", "E", {50}, &kQdruColumns, kQdruImported},
                                              {"KrveU", "KRVE", "U", {50, 60}, &kKrveColumns},
                                              {"KrveE", "KRVE", "E", {50, 60}, &kKrveColumns}};

// Each project written by an installation of region U, of region E (tables of its own) and of region G
// (which prices no items). With `orderForms`, the series whose order form breaks its units' prices up,
// written in another region than the one that priced them.
std::vector<ExportCase> ExportCases(bool orderForms) {
    std::vector<ExportCase> cases;
    for (const SeriesCase& units : kSeriesCases) {
        if (orderForms && std::string(units.series) == "KRVE")
            continue;
        for (const char* installation : {"U", "E", "G"}) {
            if (!orderForms || std::string(installation) != units.region)
                cases.push_back({units, installation});
        }
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<ExportCase>& info) {
    return std::string(info.param.units.name) + "_In" + info.param.installation;
}

INSTANTIATE_TEST_SUITE_P(SeriesAndRegions, BreakUpSums, ::testing::ValuesIn(ExportCases(false)), CaseName);

using OrderFormItems = GeneratedProject;

// Every line of the order form written by the installation shows the same options break-up and the same
// special-request row as the form written where its units were priced: each item at the price that region's
// tables gave it.
TEST_P(OrderFormItems, ShowTheItemsAsTheRegionThatPricedThem) {
    const std::string series = Units().series;
    StoreUnits();
    db::Connection product;
    product.Open(Folder() / "FCU.dat");
    ConsolidateUnits(product, Folder() / "projects", kProject);
    bool warned = true; // the missing-price message is not under test
    const auto orderForm = [&](const char* region) {
        const std::filesystem::path file =
            WriteProjectOrderForm(Folder(), kProject, region, *OrderSeriesOf(series), 0.85F, warned).file;
        PackageWorkbook book = ReadPackage(file);
        std::filesystem::remove(file);
        return book;
    };
    ExpectSameLineItems(orderForm(GetParam().installation), orderForm(Units().region), series);
}

INSTANTIATE_TEST_SUITE_P(SeriesAndRegions, OrderFormItems, ::testing::ValuesIn(ExportCases(true)), CaseName);

// Two QBRA units picked in region U, written in region E after the price of the filter of size 12 in region
// U's table was raised: the unit with that filter is shown at region E's prices, its stored option price no
// table gives any more; the unit beside it, whose stored price region U's table still gives, at region U's.
using ChangedPrices = testing::DemoReportFolder;
TEST_F(ChangedPrices, LeaveTheInstallationsTablesToAUnitNoTablesReproduce) {
    const engine::UnitRecord kept =
        PickedUnit("KEPT", "QBRA", "10", "CC", 3, {"Extended Drain Pan"}, {}, "U");
    const engine::UnitRecord changed =
        PickedUnit("CHANGED", "QBRA", "12", "CC", 3, {"25mm Al Filter media with Rail"}, {}, "U");
    engine::AppendUnitRecord(Project(), kept);
    engine::AppendUnitRecord(Project(), changed);
    WriteDefaults("QBRA");
    const auto price = [&](const char* table, const char* code, const std::string& size) {
        return TablePrice("select \"" + size + "\" from " + table + " where series = 'QBRA' and Opt = ?",
                          {code})
            .value();
    };
    ASSERT_FLOAT_EQ(static_cast<float>(Stored(kept.OptMLP)), price("opt", "E", "10"));
    ASSERT_NE(price("opt", "E", "10"), price("optEU", "E", "10"));
    db::Connection product;
    product.Open(Folder() / "FCU.dat");
    product.Execute("update opt set \"12\" = \"12\" + 10 where series = 'QBRA' and Opt = 'F2'");
    ASSERT_NE(static_cast<float>(Stored(changed.OptMLP)), price("opt", "F2", "12"));
    ASSERT_NE(static_cast<float>(Stored(changed.OptMLP)), price("optEU", "F2", "12"));

    bool warned = true; // the missing-price message is not under test
    const BreakUpProject project{Folder(), Project(), kProject, &warned};
    BreakUpReport report = PriceBreakUpEU(project);
    const PackageSheet breakUp = ReadPackage(SaveBreakUp(report, project)).sheets.at(0);
    EXPECT_FLOAT_EQ(static_cast<float>(SumOfCells(breakUp, kQbraColumns.options, "6")),
                    price("opt", "E", "10"));
    EXPECT_FLOAT_EQ(static_cast<float>(SumOfCells(breakUp, kQbraColumns.options, "7")),
                    price("optEU", "F2", "12"));

    ConsolidateUnits(product, Folder() / "projects", kProject);
    const PackageSheet order =
        ReadPackage(WriteProjectOrderForm(Folder(), kProject, "E", OrderSeries::QBRA, 0.85F, warned).file)
            .Sheet("QBRA2");
    std::map<std::string, double> brokenUp; // by size
    for (const char* row : {"6", "7"})
        brokenUp[order.Cell(std::string("C") + row).text] =
            OptionsBrokenUp(order.Cell(std::string("T") + row).text);
    EXPECT_FLOAT_EQ(static_cast<float>(brokenUp["10"]), price("opt", "E", "10"));
    EXPECT_FLOAT_EQ(static_cast<float>(brokenUp["12"]), price("optEU", "F2", "12"));
}

// A QBRA CE unit of size 02 with a blue fin, the IP23 50 Hz enclosure and the 127 V supply: the tables of
// regions U and R price its special requests 15 + 36 + 82 (the 127 V supply at the row of their standard
// enclosure, IP20), region E's 14 + 33 + 86 (at the IP23 row), the same total. Picked in one region and
// written in the other, the break-up and the order form show the prices of the region that picked it, whose
// model price is the one the unit was stored with.
class EqualTotalsUnit : public testing::DemoReportFolder,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(EqualTotalsUnit, ShowsTheItemsOfTheRegionThatPickedIt) {
    const std::string picked = GetParam();
    const std::string written = picked == "E" ? "U" : "E";
    const std::vector<int> requests = {1, 6, 10};
    const engine::UnitRecord unit = ImportedUnit("T1", "QBRA", "02", "CC", 3, {}, requests, picked, "CE");
    const engine::UnitRecord other = ImportedUnit("T2", "QBRA", "02", "CC", 3, {}, requests, written, "CE");
    ASSERT_EQ(unit.SQMlp, other.SQMlp) << "the tables of both regions give the unit's totals";
    ASSERT_EQ(unit.OptMLP, other.OptMLP);
    ASSERT_NE(unit.UnitMLP, other.UnitMLP);
    engine::AppendUnitRecord(Project(), unit);
    WriteDefaults("QBRA");

    const std::string table = picked == "E" ? "sqsEU" : "sqs";
    const auto price = [&](const std::string& row) {
        return TablePrice("select \"02\" from " + table + " where series = 'QBRA' and " + row, {}).value();
    };
    const float blue = price("SQ = '3' and Rem = 'Blue'");
    const float enclosure = price("SQ = 'IP23 50 Hz'");
    const float lowVoltage = price(picked == "E" ? "SQ = '127v(IP23)'" : "SQ = '127v(IP20)'");

    bool warned = true; // the missing-price message is not under test
    const BreakUpProject project{Folder(), Project(), kProject, &warned};
    BreakUpReport report = BreakUpOf("QBRA", written)(project);
    const PackageSheet breakUp = ReadPackage(SaveBreakUp(report, project)).sheets.at(0);
    EXPECT_FLOAT_EQ(static_cast<float>(breakUp.Cell("K6").number), blue);
    EXPECT_FLOAT_EQ(static_cast<float>(breakUp.Cell("N6").number), enclosure);
    EXPECT_FLOAT_EQ(static_cast<float>(breakUp.Cell("O6").number), lowVoltage);

    db::Connection product;
    product.Open(Folder() / "FCU.dat");
    ConsolidateUnits(product, Folder() / "projects", kProject);
    const PackageSheet order =
        ReadPackage(WriteProjectOrderForm(Folder(), kProject, written, OrderSeries::QBRA, 0.85F, warned).file)
            .Sheet("QBRA2");
    EXPECT_FLOAT_EQ(static_cast<float>(order.Cell("C30").number), blue);
    EXPECT_FLOAT_EQ(static_cast<float>(order.Cell("I30").number), enclosure);
    EXPECT_FLOAT_EQ(static_cast<float>(order.Cell("K30").number), lowVoltage);
}

INSTANTIATE_TEST_SUITE_P(PickingRegions, EqualTotalsUnit, ::testing::Values("U", "E"));

// The option and special-request cells of break-up row `row`, each as written: a number, a text or nothing.
std::vector<std::string> ItemCells(const PackageSheet& sheet, const LineColumns& columns,
                                   const std::string& row) {
    std::vector<std::string> cells;
    for (const auto* list : {&columns.options, &columns.requests}) {
        for (const char* column : *list) {
            const PackageCell& cell = sheet.Cell(column + row);
            cells.push_back(!cell.hasValue ? "" : cell.type == 'n' ? rt::CStr(cell.number) : cell.text);
        }
    }
    return cells;
}

// QBRA CE units of every third size with the 127 V supply, alone or with one or two further special requests
// (the two books price the 127 V supply at the rows of their own standard enclosures, a difference that
// other requests can make up), each imported with its flags in region U and in region E, whose model prices
// differ. Written by an installation of either region, each unit's break-up line and order line show the
// item prices of the region that picked it, as an installation of that region shows them, also where the
// other region's tables give the unit's totals with other item prices.
using EqualTotals = testing::DemoReportFolder;
TEST_F(EqualTotals, ReportsShowTheItemsOfTheRegionThatPickedEachUnit) {
    const std::vector<int> others = {1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16};
    std::vector<std::vector<int>> requestSets = {{10}};
    for (std::size_t a = 0; a < others.size(); ++a) {
        requestSets.push_back({10, others[a]});
        for (std::size_t b = a + 1; b < others.size(); ++b)
            requestSets.push_back({10, others[a], others[b]});
    }
    const std::vector<std::string> sizes = selection::CoilSeriesSizes("QBRA");
    const auto unitsPickedIn = [&](const std::string& region) {
        std::vector<engine::UnitRecord> units;
        for (std::size_t size = 0; size < sizes.size(); size += 3) {
            for (const std::vector<int>& requests : requestSets) {
                units.push_back(ImportedUnit("P" + std::to_string(units.size() + 1), "QBRA", sizes[size],
                                             "CC", 3, {}, requests, region, "CE"));
            }
        }
        return units;
    };
    const std::map<std::string, std::vector<engine::UnitRecord>> picked = {{"U", unitsPickedIn("U")},
                                                                           {"E", unitsPickedIn("E")}};
    bool warned = true; // the missing-price message is not under test
    const BreakUpProject project{Folder(), Project(), kProject, &warned};
    const auto breakUp = [&](const std::string& installation) {
        BreakUpReport report = BreakUpOf("QBRA", installation)(project);
        const std::filesystem::path file = SaveBreakUp(report, project);
        PackageSheet sheet = ReadPackage(file).sheets.at(0);
        std::filesystem::remove(file);
        return sheet;
    };
    const auto orderForm = [&](const std::string& installation) {
        const std::filesystem::path file =
            WriteProjectOrderForm(Folder(), kProject, installation, OrderSeries::QBRA, 0.85F, warned).file;
        PackageWorkbook book = ReadPackage(file);
        std::filesystem::remove(file);
        return book;
    };

    std::map<std::string, PackageSheet> pickedBreakUps; // written where the units were picked
    for (const auto& [region, units] : picked) {
        std::filesystem::remove(Project().UnitsPath());
        for (const engine::UnitRecord& unit : units)
            engine::AppendUnitRecord(Project(), unit);
        WriteDefaults("QBRA");
        const std::string otherRegion = region == "E" ? "U" : "E";
        SCOPED_TRACE("picked in region " + region + ", written in region " + otherRegion);
        const PackageSheet expected = breakUp(region);
        const PackageSheet written = breakUp(otherRegion);
        for (std::size_t n = 0; n < units.size(); ++n) {
            const std::string row = std::to_string(6 + n);
            SCOPED_TRACE(units[n].unitTag + " " + units[n].noman + " on row " + row);
            EXPECT_EQ(ItemCells(written, kQbraColumns, row), ItemCells(expected, kQbraColumns, row));
        }
        db::Connection product;
        product.Open(Folder() / "FCU.dat");
        ConsolidateUnits(product, Folder() / "projects", kProject);
        ExpectSameLineItems(orderForm(otherRegion), orderForm(region), "QBRA");
        pickedBreakUps.emplace(region, expected);
    }

    // The regions' books give some of these units the same totals with other item prices.
    bool sameTotalsOtherItems = false;
    for (std::size_t n = 0; n < picked.at("U").size(); ++n) {
        const engine::UnitRecord& inU = picked.at("U")[n];
        const engine::UnitRecord& inE = picked.at("E")[n];
        EXPECT_NE(inU.UnitMLP, inE.UnitMLP) << inU.noman;
        const std::string row = std::to_string(6 + n);
        sameTotalsOtherItems =
            sameTotalsOtherItems || (inU.OptMLP == inE.OptMLP && inU.SQMlp == inE.SQMlp &&
                                     ItemCells(pickedBreakUps.at("U"), kQbraColumns, row) !=
                                         ItemCells(pickedBreakUps.at("E"), kQbraColumns, row));
    }
    EXPECT_TRUE(sameTotalsOtherItems);
}

// A KRVE unit with the two-way valve, picked in one region and written in the other after the valve's row was
// taken out of the writing region's option table: the order line names the valve in its remarks, as the
// table that priced it holds the row.
struct KrveRemarksCase {
    const char* picked;
    const char* written;
    const char* writtenTable; // the option table of the writing region
};

void PrintTo(const KrveRemarksCase& c, std::ostream* os) {
    *os << "picked in " << c.picked << ", written in " << c.written;
}

class KrveRemarks : public testing::DemoReportFolder,
                    public ::testing::WithParamInterface<KrveRemarksCase> {};

TEST_P(KrveRemarks, NameTheOptionsOfTheTableThatPricedTheLine) {
    const KrveRemarksCase& c = GetParam();
    const std::string size = selection::KrveRangeSizes("CC").at(0);
    const engine::UnitRecord unit =
        PickedUnit("K1", "KRVE", size, "CC", 3, {"2 Way Valve"}, {}, c.picked, "CC");
    ASSERT_GT(Stored(unit.OptMLP), 0.0);
    engine::AppendUnitRecord(Project(), unit);
    WriteDefaults("KRVE");
    db::Connection product;
    product.Open(Folder() / "FCU.dat");
    product.Execute(std::string("delete from ") + c.writtenTable + " where series = 'KRVE' and Opt = 'V2'");
    ConsolidateUnits(product, Folder() / "projects", kProject);

    bool warned = true; // the missing-price message is not under test
    const PackageSheet order =
        ReadPackage(
            WriteProjectOrderForm(Folder(), kProject, c.written, OrderSeries::KRVE, 0.85F, warned).file)
            .Sheet("KRVE2");
    EXPECT_EQ(order.Cell("G6").text, "V2");
    EXPECT_EQ(order.Cell("P6").text, "   V2");
}

INSTANTIATE_TEST_SUITE_P(Regions, KrveRemarks,
                         ::testing::Values(KrveRemarksCase{"U", "E", "optEU"},
                                           KrveRemarksCase{"E", "U", "opt"}),
                         [](const auto& info) { return std::string("PickedIn") + info.param.picked; });

} // namespace
} // namespace selvane::reports
