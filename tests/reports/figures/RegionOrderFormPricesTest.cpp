// The prices an order form shows beside its stored list prices, over the demo data of every size of the
// QBRA and QDRU series: each priced entry of a line's options break-up and each price of its
// special-request row is the price of the installation's region, optEU and sqsEU in region E and opt and
// sqs elsewhere, read here straight from the table.

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "reports/ConsolidateUnits.h"
#include "reports/OrderForm.h"
#include "tests/reports/figures/DemoReportFolder.h"
#include "tests/reports/package/PackageParts.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace selvane::reports {
namespace {

using selvane::testing::PackageSheet;
using selvane::testing::ReadPackage;
using testing::kProject;

// The flags of a line and the price rows its special-request cells read (by price column).
struct FlagSet {
    std::vector<int> options;
    std::vector<int> requests;
    std::map<std::string, std::string> requestRows; // price column -> SQ of the row ("" for the fin coating)
};

// The 127 V supply is shown at the row its unit was priced by: the region's standard enclosure (IP20, in
// region E IP23) unless a 60 Hz enclosure request or the IP54 60 Hz motor names another, the request first.
std::vector<FlagSet> FlagSets(const std::string& series, const std::string& region) {
    const std::string standard = region == "E" ? "127v(IP23)" : "127v(IP20)";
    const std::vector<FlagSet> qbra = {
        {{1, 7, 2},
         {1, 4, 5, 6, 10, 11, 14, 15, 16},
         {{"C", ""},
          {"E", "6mm PE Return Plenum Insulation"},
          {"G", "Inlet Duct Flange"},
          {"I", "IP23 50 Hz"},
          {"K", standard},
          {"M", "Heater"},
          {"O", "Extra Terminal Box (for Heater)"},
          {"Q", "Powder Coating for Casing"},
          {"S", "Extended Stainless Steel Drain Pan"}}},
        {{8, 3},
         {2, 9, 10, 16},
         {{"C", ""}, {"I", "IP42 60 Hz"}, {"K", "127v(IP42)"}, {"S", "Stainless Steel Drain Pan"}}},
        {{4}, {}, {}},
    };
    const std::vector<FlagSet> qdru = {
        {{1, 2, 3, 5},
         {1, 4, 6, 7},
         {{"C", ""},
          {"E", "Heater"},
          {"G", "Powder Coating for Casing"},
          {"I", "Extended Stainless Steel Drain Pan"}}},
        {{4}, {2, 5, 7}, {{"C", ""}, {"E", "Heater"}, {"I", "Stainless Steel Drain Pan"}}},
        {{}, {}, {}},
    };
    return series == "QBRA" ? qbra : qdru;
}

struct RegionCase {
    const char* region;
    const char* series;
    const char* optionTable;
    const char* requestTable;
};

void PrintTo(const RegionCase& c, std::ostream* os) {
    *os << c.region << " " << c.series;
}

class RegionOrderFormPrices : public testing::DemoReportFolder,
                              public ::testing::WithParamInterface<RegionCase> {
protected:
    // The price of a row of the region's table for the size; 0 where the table has none, as the form counts
    // it.
    float RegionPrice(const char* table, const std::string& key, const std::string& value,
                      const std::string& size, const std::string& remark = "") const {
        const std::string series = GetParam().series;
        std::string statement =
            "select \"" + size + "\" from " + table + " where series = ? and " + key + " = ?";
        std::vector<db::Value> params{series, value};
        if (!remark.empty()) {
            statement += " and Rem = ?";
            params.emplace_back(remark);
        }
        return TablePrice(statement, params).value_or(0.0F);
    }
};

TEST_P(RegionOrderFormPrices, AreTheRegionsOwn) {
    const RegionCase& c = GetParam();
    const std::string series = c.series;
    const std::vector<FlagSet> flagSets = FlagSets(series, c.region);
    db::Connection product;
    product.Open(Folder() / "FCU.dat");
    db::Recordset sizes;
    sizes.Open(product, series == "QBRA"
                            ? "select distinct Size from DimensionQBRA where Range = 'CB' order by Size"
                            : "select distinct Size from DimensionQDRU order by Size");
    std::vector<engine::UnitRecord> units;
    for (; !sizes.IsEOF(); sizes.MoveNext()) {
        for (const FlagSet& flags : flagSets) {
            const int k = static_cast<int>(units.size()) + 1;
            engine::UnitRecord unit;
            unit.unitTag = "U" + std::to_string(k);
            unit.series = series;
            unit.model = sizes.Field(0).AsText();
            unit.range = "CB";
            unit.Type = "Std";
            unit.CoilType = k % 2 == 0 ? "HC" : "CC";
            unit.rows = static_cast<std::int16_t>(k % 4 < 2 ? 3 : 4);
            unit.Hand = "Left";
            unit.ps = "220V/1P/50 Hz.";
            unit.UnitMLP = "1000";
            unit.OptMLP = "0";
            unit.SQMlp = "0";
            unit.qty = 1;
            unit.Selected = true;
            std::ostringstream noman;
            noman << series << "-" << (k < 10 ? "00" : k < 100 ? "0" : "") << k;
            unit.noman = noman.str();
            for (int option : flags.options)
                unit.Opt[static_cast<std::size_t>(option - 1)] = true;
            for (int request : flags.requests)
                unit.sq[static_cast<std::size_t>(request - 1)] = true;
            engine::AppendUnitRecord(Project(), unit);
            units.push_back(unit);
        }
    }
    ASSERT_GT(units.size(), 20U) << "the lines fill more than one sheet";
    ConsolidateUnits(product, Folder() / "projects", kProject);
    bool warned = true; // the missing-price message is not under test
    const auto book = ReadPackage(
        WriteProjectOrderForm(Folder(), kProject, c.region, *OrderSeriesOf(series), 0.85F, warned).file);

    int priced = 0;
    for (std::size_t n = 1; n <= units.size(); ++n) {
        const engine::UnitRecord& unit = units[n - 1];
        const FlagSet& flags = flagSets[(n - 1) % flagSets.size()];
        const PackageSheet& sheet = book.Sheet(series + std::to_string(2 + (n - 1) / 20));
        const std::string row = std::to_string(6 + (n - 1) % 20);
        const std::string requestRow = std::to_string(30 + (n - 1) % 20);
        SCOPED_TRACE(unit.noman + " on " + sheet.name + " row " + row);
        ASSERT_EQ(sheet.Cell("A" + row).number, static_cast<double>(n));

        // "   E [65]+B5 [130]+F2 [57]+CE MARK [51]": every price in brackets is the region's.
        std::string breakUp = sheet.Cell("T" + row).text.substr(3);
        std::istringstream entries(breakUp);
        for (std::string entry; std::getline(entries, entry, '+');) {
            const std::size_t open = entry.find(" [");
            ASSERT_NE(open, std::string::npos) << entry;
            const std::string label = entry.substr(0, open);
            const std::string price = entry.substr(open + 2, entry.size() - open - 3);
            if (price == "Std")
                continue;
            const std::string code = label == "CE MARK" ? "CE" : label;
            EXPECT_EQ(price, rt::CStr(RegionPrice(c.optionTable, "Opt", code, unit.model))) << label;
            ++priced;
        }

        // The special-request row's prices.
        const std::string finRows = unit.CoilType == "HC" ? "A" : std::to_string(unit.rows);
        for (const auto& [column, priceRow] : flags.requestRows) {
            const float expected = priceRow.empty() ? RegionPrice(c.requestTable, "SQ", finRows, unit.model,
                                                                  unit.sq[0]         ? "Blue"
                                                                  : series == "QBRA" ? "Blk"
                                                                                     : "Black")
                                                    : RegionPrice(c.requestTable, "SQ", priceRow, unit.model);
            EXPECT_FLOAT_EQ(static_cast<float>(sheet.Cell(column + requestRow).number), expected)
                << column << " " << priceRow;
            ++priced;
        }
    }
    EXPECT_GT(priced, static_cast<int>(units.size()));
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionOrderFormPrices,
                         ::testing::Values(RegionCase{"E", "QBRA", "optEU", "sqsEU"},
                                           RegionCase{"E", "QDRU", "optEU", "sqsEU"},
                                           RegionCase{"U", "QBRA", "opt", "sqs"},
                                           RegionCase{"U", "QDRU", "opt", "sqs"}),
                         [](const auto& info) { return std::string(info.param.region) + info.param.series; });

// The region's tables differ from the others, so the table a form reads shows in its figures.
using RegionTables = testing::DemoReportFolder;
TEST_F(RegionTables, PriceTheSameItemsOtherwise) {
    for (const char* series : {"QBRA", "QDRU"}) {
        EXPECT_NE(TablePrice("select \"10\" from opt where series = ? and Opt = 'E'", {series}),
                  TablePrice("select \"10\" from optEU where series = ? and Opt = 'E'", {series}));
        EXPECT_NE(TablePrice("select \"10\" from sqs where series = ? and SQ = 'Powder Coating for Casing'",
                             {series}),
                  TablePrice("select \"10\" from sqsEU where series = ? and SQ = 'Powder Coating for Casing'",
                             {series}));
    }
}

} // namespace
} // namespace selvane::reports
