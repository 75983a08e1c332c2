#include "platform/db/Database.h"
#include "selection/options/FlagTable.h"
#include "selection/options/OptionLists.h"
#include "selection/pricing/KrveOptionPrices.h"
#include "selection/pricing/ListPrices.h"
#include "selection/pricing/OptionPrices.h"
#include "selection/rating/CoilPasses.h"
#include "selection/rating/KrveCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace selvane::selection;
namespace db = selvane::db;

namespace {

const std::filesystem::path kProgramFolder = SELVANE_PROGRAM_DIR;

// A model row of the demo price table, as the unit that it prices.
struct ModelRow {
    PricedUnit unit;
    std::string type;
    int hz;
};

std::vector<ModelRow> ModelRows(const char* table) {
    db::Connection connection;
    db::OpenConnection(connection, kProgramFolder / "FCU.dat");
    db::Recordset rows;
    db::OpenRecordset(rows, connection, std::string("Select * From ") + table);
    std::vector<ModelRow> models;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const std::string rowKey = rows.Field("row").AsText();
        const bool heating = rowKey == "A" || rowKey == "B";
        const int coilRows = rowKey == "B" || rowKey == "4" ? 4 : 3;
        for (int position = 0; position < rows.FieldCount(); ++position) {
            const std::string size = rows.FieldName(position);
            if (size.size() != 2 || !std::isdigit(static_cast<unsigned char>(size[0])) ||
                rows.Field(position).IsNull()) {
                continue;
            }
            const PricedUnit unit{rows.Field("series").AsText(),
                                  size,
                                  heating ? "HC" : "CC",
                                  rows.Field("range").AsText(),
                                  coilRows,
                                  false,
                                  false};
            models.push_back({unit, rows.Field("type").AsText(), static_cast<int>(rows.Field("Hz").AsInt())});
        }
    }
    return models;
}

CheckList AllTicked(CheckList list) {
    for (std::size_t i = 0; i < list.Count(); ++i) {
        list.SetChecked(i, true);
    }
    return list;
}

// Every model of the demo prices of regions U and R, with every option and special request its lists
// offer ticked, finds all its prices.
TEST(DemoDataPricing, EveryOfferedItemOfEveryModelHasItsPrice) {
    const std::vector<ModelRow> models = ModelRows("Models");
    ASSERT_FALSE(models.empty());
    for (const ModelRow& model : models) {
        const OptionListContext context{kProgramFolder, "U", ""};
        CheckList options;
        CheckList sqs;
        LoadOptionList(options, model.unit.range, model.hz, model.unit.series, context);
        LoadSQList(sqs, model.unit.range, model.hz, model.unit.series, context);
        const CheckList ticked = AllTicked(options);
        const CheckList tickedSqs = AllTicked(sqs);
        bool warned = false;
        PriceMessages messages(&warned);
        db::Connection connTemp;
        const ListPrices prices =
            ComputeListPricesUR(model.unit, {model.type, model.unit.range, model.hz, ticked, tickedSqs},
                                connTemp, kProgramFolder, messages);
        EXPECT_FALSE(warned) << model.unit.series << " " << model.type << " " << model.unit.range << " "
                             << model.unit.coilType << model.unit.rows << " " << model.hz << " Hz size "
                             << model.unit.model;
        EXPECT_NE(prices.unitMLP, "0");
    }
}

// Every model of the demo prices of region E, with every option and special request its region E lists
// offer ticked, finds all its prices, in the multi-unit window that prices them all: no missing price is
// collected, and every option that the region's table prices (every KRVE option, by its range) has a price
// of its own. ("Copper Fin" stays
// unticked: it prices the unit "SQ" and ends the walk before the items above it.)
TEST(DemoDataPricing, RegionEPricesEveryOfferedItemOfEveryModel) {
    const std::vector<ModelRow> models = ModelRows("ModelsEU");
    ASSERT_FALSE(models.empty());
    db::Connection connection;
    db::OpenConnection(connection, kProgramFolder / "FCU.dat");
    std::size_t optionsPriced = 0;
    for (const ModelRow& model : models) {
        // ModelsEU rows carry, in the size columns their series lacks, the prices of the series that owns
        // the size; only the series' own sizes are units.
        const std::vector<std::string> sizes = model.unit.series == "KRVE"
                                                   ? KrveRangeSizes(model.unit.range)
                                                   : CoilSeriesSizes(model.unit.series);
        if (std::find(sizes.begin(), sizes.end(), model.unit.model) == sizes.end())
            continue;
        const std::string what = model.unit.series + " " + model.type + " " + model.unit.range + " " +
                                 model.unit.coilType + std::to_string(model.unit.rows) + " " +
                                 std::to_string(model.hz) + " Hz size " + model.unit.model;
        const OptionListContext context{kProgramFolder, "E", ""};
        CheckList options;
        CheckList sqs;
        LoadOptionList(options, model.unit.range, model.hz, model.unit.series, context);
        LoadSQList(sqs, model.unit.range, model.hz, model.unit.series, context);
        const CheckList ticked = AllTicked(options);
        CheckList tickedSqs = AllTicked(sqs);
        for (std::size_t i = 0; i < tickedSqs.Count(); ++i) {
            if (tickedSqs.Text(i) == "Copper Fin")
                tickedSqs.SetChecked(i, false);
        }
        PriceMessages messages; // the multi-unit window's
        const ListPrices prices =
            ComputeListPricesEU(model.unit, {model.type, model.unit.range, model.hz, ticked, tickedSqs},
                                kProgramFolder, messages);
        EXPECT_TRUE(messages.Notices().empty()) << what;
        EXPECT_NE(prices.unitMLP, "0") << what;

        db::Recordset rows;
        db::OpenRecordset(rows, connection, "Select * From optEU where series = ?",
                          {db::Value(model.unit.series)});
        const bool krve = model.unit.series == "KRVE";
        for (std::size_t i = 0; i < options.Count(); ++i) {
            if (!krve && !OptionRuleOf(OptionBook::RegionE, model.unit.series, ticked, i).code)
                continue; // the region's table has no price for this item
            CheckList one = options;
            one.SetChecked(i, true);
            std::string enclosure = "IP23";
            const float price =
                krve ? PriceKrveOptions(connection, "optEU", model.unit, one, nullptr)
                     : PriceOptions(rows, one, model.unit, OptionBook::RegionE, enclosure, nullptr);
            EXPECT_GT(price, 0.0F) << what << ": " << options.Text(i);
            ++optionsPriced;
        }
    }
    EXPECT_GT(optionsPriced, models.size());
}

// Every item the demo lists offer is an item of the flag table.
TEST(DemoDataPricing, EveryListedItemHasAFlag) {
    db::Connection connection;
    db::OpenConnection(connection, kProgramFolder / "FCU.dat");
    for (const char* table : {"tbloption", "tblSQ"}) {
        db::Recordset rows;
        db::OpenRecordset(rows, connection, std::string("Select * From ") + table);
        const FlagKind kind = std::string(table) == "tbloption" ? FlagKind::Option : FlagKind::SpecialRequest;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const std::string series = rows.Field("Series").AsText();
            const std::string text = rows.Field("Option").AsText();
            std::set<std::string> texts;
            for (const FlagRow& row : FlagRows(SeriesFromCode(series), rows.Field("Range").AsText(),
                                               FlagLayout::DefaultsRecord, kind)) {
                texts.insert(std::string(row.text));
            }
            EXPECT_TRUE(texts.contains(text)) << table << " " << series << ": " << text;
        }
    }
}

} // namespace
