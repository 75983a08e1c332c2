// Projects of units picked over every range the lists of a series offer, in regions U and E (and R for QDRU)
// and at each frequency the region's lists offer, each unit with a set of the items its lists offer (as many
// as go together without a conflict), beside units of older projects imported with their flags: the price
// break-up of the region and series shows each unit's model list price, its option cells add up to the
// option price the unit was stored with and its special-request cells to the special-request price, and the
// line's totals are those sums.

#include "platform/runtime/NumberText.h"
#include "reports/breakup/PriceBreakUp.h"
#include "selection/options/OptionConflicts.h"
#include "selection/rating/CoilPasses.h"
#include "selection/rating/KrveCatalogue.h"
#include "tests/reports/figures/DemoReportFolder.h"
#include "tests/reports/package/PackageParts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace selvane::reports {
namespace {

using selvane::testing::PackageCell;
using selvane::testing::PackageSheet;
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

struct SeriesCase {
    const char* name;
    const char* series;
    const char* region;
    std::vector<int> frequencies;
    BreakUpReport (*breakUp)(const BreakUpProject&);
    const LineColumns* columns;
    std::vector<Flags> imported = {}; // units imported into the region's project, priced by the import
};

void PrintTo(const SeriesCase& c, std::ostream* os) {
    *os << c.name;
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

class BreakUpSums : public testing::DemoReportFolder, public ::testing::WithParamInterface<SeriesCase> {
protected:
    // The ranges the series' option lists of the region offer at `hz`.
    std::vector<std::string> OfferedRanges(int hz) const {
        db::Connection product;
        product.Open(Folder() / "FCU.dat");
        db::Recordset rows;
        rows.Open(product, "select distinct Range from tbloption where region = ? and hz = ? and Series = ?",
                  {GetParam().region, hz, GetParam().series});
        std::vector<std::string> ranges;
        for (; !rows.IsEOF(); rows.MoveNext())
            ranges.push_back(rows.Field(0).AsText());
        return ranges;
    }

    // One set of items for each offered item: the items from it on, round the end of the lists, each ticked
    // when the unit window lets it go with those ticked before it. The copper fin, priced on request, is
    // left out: a line priced on request has no sum to hold.
    std::vector<ItemSet> ItemSets(const std::string& range, int hz) const {
        const SeriesCase& c = GetParam();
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
        const std::string series = GetParam().series;
        return series == "KRVE" ? selection::KrveRangeSizes(range) : selection::CoilSeriesSizes(series);
    }
};

TEST_P(BreakUpSums, EveryLineAddsUpToItsUnitsStoredPrices) {
    const SeriesCase& c = GetParam();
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
        engine::UnitRecord unit = ImportedUnit("I" + std::to_string(units.size() + 1), c.series, "10", "CC",
                                               3, flags.options, flags.requests, c.region);
        engine::AppendUnitRecord(Project(), unit);
        units.push_back(unit);
    }
    WriteDefaults(c.series);
    bool warned = true; // the missing-price message is not under test
    const BreakUpProject project{Folder(), Project(), kProject, &warned};
    BreakUpReport report = c.breakUp(project);
    const PackageSheet sheet = ReadPackage(SaveBreakUp(report, project)).sheets.at(0);

    const LineColumns& columns = *c.columns;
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

INSTANTIATE_TEST_SUITE_P(
    SeriesAndRegions, BreakUpSums,
    ::testing::Values(
        SeriesCase{"QbraU", "QBRA", "U", {50, 60}, PriceBreakUpME, &kQbraColumns, kQbraImported},
        SeriesCase{"QbraE", "QBRA", "E", {50}, PriceBreakUpEU, &kQbraColumns, kQbraImported},
        SeriesCase{"QdruU", "QDRU", "U", {50, 60}, PriceBreakUpQDRUME, &kQdruColumns, kQdruImported},
        SeriesCase{"QdruR", "QDRU", "R", {50, 60}, PriceBreakUpQDRUME, &kQdruColumns, kQdruImported},
        SeriesCase{"QdruE", "QDRU", "E", {50}, PriceBreakUpQDRUEU, &kQdruColumns, kQdruImported},
        SeriesCase{"KrveU", "KRVE", "U", {50, 60}, PriceBreakUpKRVEME, &kKrveColumns},
        SeriesCase{"KrveE", "KRVE", "E", {50, 60}, PriceBreakUpKRVEEU, &kKrveColumns}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::reports
