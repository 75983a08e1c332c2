// Units picked and priced as the single-unit window stores them, over the sizes and ranges of the demo data,
// written into the reports of their series and read back from the files: every line shows the prices its
// unit was stored with, its totals are the sums of its cells, and each item's price is that of the region's
// own table. The QBRA inlet duct flange is priced by the pick's rule (a fixed price without the nylon
// filter in regions U and R), the KRVE options of region E from optEU; and the schedule gives a KRVE unit
// the weight its performance data sheet prints.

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

#include <functional>
#include <map>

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

// The price break-up of the region, read back: its first sheet.
PackageSheet BreakUpSheet(const BreakUpProject& project, BreakUpReport (*procedure)(const BreakUpProject&)) {
    BreakUpReport report = procedure(project);
    return ReadPackage(SaveBreakUp(report, project)).sheets.at(0);
}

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

class FlangeLines : public testing::DemoReportFolder, public ::testing::WithParamInterface<FlangeCase> {};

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
    WriteDefaults("QBRA");
    {
        db::Connection product;
        product.Open(Folder() / "FCU.dat");
        ConsolidateUnits(product, Folder() / "projects", kProject);
    }
    bool warned = true; // the missing-price message is not under test
    const PackageWorkbook order = ReadPackage(
        WriteProjectOrderForm(Folder(), kProject, c.region, OrderSeries::QBRA, 0.85F, warned).file);
    const BreakUpProject project{Folder(), Project(), kProject, &warned};
    const PackageSheet breakUp = BreakUpSheet(project, regionE ? PriceBreakUpEU : PriceBreakUpME);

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

class KrveLines : public testing::DemoReportFolder, public ::testing::WithParamInterface<KrveCase> {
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
    WriteDefaults("KRVE");
    {
        db::Connection product;
        product.Open(Folder() / "FCU.dat");
        ConsolidateUnits(product, Folder() / "projects", kProject);
    }
    bool warned = true;
    const PackageWorkbook order = ReadPackage(
        WriteProjectOrderForm(Folder(), kProject, c.region, OrderSeries::KRVE, 0.85F, warned).file);
    const PackageSheet summary = ReadPackage(PriceForm(Folder(), kProject).file).Sheet("Summary");
    const PackageSheet breakUp = BreakUpSheet({Folder(), Project(), kProject, &warned}, c.breakUp);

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
