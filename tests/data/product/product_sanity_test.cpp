// Plausibility of the product data: prices rise with size, sound rises with size, speed and ESP and stays
// in the audible band of fan coil units, weights and lengths grow with size, and the option lists hold
// exactly the item texts the unit windows match, in the order the pricing walks rely on.
#include "ProductDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace selvane::testdata {
namespace {

// Size columns (two-digit names) of a table with their positions, in ascending size order.
std::vector<std::pair<int, std::size_t>> SizeColumns(const ProductDb& db, const std::string& table) {
    // A two-character name counts as a size when its first character is a digit, so "05" at
    // position 6 is kept as the pair (5, 6), while "Hz" is skipped. The position is kept because
    // the callers read row cells by index, not by column name.
    std::vector<std::pair<int, std::size_t>> sizes;
    const auto columns = db.Columns(table);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].size() == 2 && std::isdigit(static_cast<unsigned char>(columns[i][0])))
            sizes.emplace_back(std::stoi(columns[i]), i);
    // Pairs compare by their first member, so this orders by size whatever the column order of the
    // table, and each position moves along with its size.
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// The parameter is a table name. It is put straight into the SQL text, since a table name cannot
// be bound as a statement parameter.
class PriceLadder : public testing::TestWithParam<std::string> {};

// Each row is one ladder: its cells in the size columns, from the smallest size up. The column
// positions come from the table's column list and are applied to a SELECT * row, so both must have
// the same column order.
TEST_P(PriceLadder, PricesRiseWithSize) {
    const ProductDb db;
    const std::string table = GetParam();
    // This is a prefix test, true for "Models" and "ModelsEU" alike. It selects the strict
    // comparison and the higher price limits below.
    const bool models = table.rfind("Models", 0) == 0;
    const auto sizes = SizeColumns(db, table);
    int row_number = 0;
    // Ordering by rowid keeps the row number in a failure message pointing at the same row from
    // run to run.
    for (const Row& row : db.Rows("SELECT * FROM " + table + " ORDER BY rowid")) {
        ++row_number;
        std::vector<double> prices;
        // A null cell means no price for that size and is left out, so the next price is compared
        // with the last one present. With 300, null, 350 the check is 350 against 300.
        for (const auto& [size, column] : sizes)
            if (row[column])
                prices.push_back(Number(row[column]));
        // This has to stop the test rather than just record a failure, because front() and back()
        // below need a price to be there.
        ASSERT_GE(prices.size(), 4u) << table << " row " << row_number;
        // Model prices must rise at each step. Option and request prices may stay level between
        // neighbouring sizes, so 10, 10, 12 passes for "opt" but would fail for "Models".
        for (std::size_t i = 1; i < prices.size(); ++i) {
            if (models)
                EXPECT_GT(prices[i], prices[i - 1]) << table << " row " << row_number;
            else
                EXPECT_GE(prices[i], prices[i - 1]) << table << " row " << row_number;
        }
        // Since level steps are allowed for options, a completely flat ladder such as 10, 10, 10
        // gets past the loop above and is caught here.
        EXPECT_GT(prices.back(), prices.front()) << table << " row " << row_number;
        // Checking the two ends is enough: once the steps are known not to fall, all prices
        // between lie within the same limits.
        EXPECT_GT(prices.front(), models ? 200.0 : 5.0) << table << " row " << row_number;
        EXPECT_LT(prices.back(), models ? 5000.0 : 1000.0) << table << " row " << row_number;
    }
    // An empty table would run none of the checks above and pass without this one.
    EXPECT_GT(row_number, 0);
}

INSTANTIATE_TEST_SUITE_P(ProductPrices, PriceLadder,
                         testing::Values("Models", "ModelsEU", "opt", "optEU", "sqs", "sqsEU"));

struct SoundTable {
    std::string name;
    std::string key; // "esp" or "RANGE": the column that groups rows besides size and speed
    // True applies the 25 to 60 limits to every level of the table; false leaves the limits out,
    // while the rising order is still checked.
    bool pressure;
};

// GoogleTest finds this operator through the namespace of SoundTable and prints the table name for
// the parameter instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const SoundTable& table) {
    return out << table.name;
}

class SoundLevels : public testing::TestWithParam<SoundTable> {};

// Levels: every column from position 3 on, the overall level last.
TEST_P(SoundLevels, RiseWithSpeedSizeAndEspWithinTheBand) {
    // The rows are first sorted into three maps and compared afterwards. Ordered maps make
    // neighbours in an iteration neighbours in speed, size or ESP, so the SELECT needs no ORDER
    // BY. A second row with the same key, size and speed would replace the first.
    const ProductDb db;
    const SoundTable& table = GetParam();
    const std::map<std::string, int> speed_rank{{"Low", 0}, {"Medium", 1}, {"High", 2}};
    // (key, size) -> levels by speed rank; (key, speed) -> overall by size; (size, speed) -> overall by key
    std::map<std::pair<std::string, int>, std::map<int, std::vector<double>>> by_speed;
    std::map<std::pair<std::string, std::string>, std::map<int, double>> by_size;
    std::map<std::pair<int, std::string>, std::map<double, double>> by_esp;
    const auto rows = db.Rows("SELECT * FROM " + table.name);
    // With no rows the maps stay empty and the loops over them would check nothing.
    ASSERT_FALSE(rows.empty());
    for (const Row& row : rows) {
        std::vector<double> levels;
        // Positions 0, 1 and 2 hold the grouping key, the size and the speed.
        for (std::size_t i = 3; i < row.size(); ++i)
            levels.push_back(Number(row[i]));
        ASSERT_EQ(levels.size(), row.size() - 3);
        if (table.pressure)
            for (double level : levels) {
                EXPECT_GE(level, 25.0) << table.name;
                EXPECT_LE(level, 60.0) << table.name;
            }
        const int size = static_cast<int>(Number(row[1]));
        // The lookup with at() throws for a speed text other than the three above, so a
        // differently spelt speed fails the test instead of being filed under a wrong rank.
        by_speed[{*row[0], size}][speed_rank.at(*row[2])] = levels;
        by_size[{*row[0], *row[2]}][size] = levels.back();
        // The first column is converted to a number only where it holds an ESP. For "RANGE" tables
        // it is a range code such as "CC", by_esp stays empty and the last loop has nothing to do.
        if (table.key == "esp")
            by_esp[{size, *row[2]}][Number(row[0])] = levels.back();
    }
    for (const auto& [key, speeds] : by_speed) {
        // All three speeds must be there before at(0), at(1) and at(2) are used below.
        ASSERT_EQ(speeds.size(), 3u) << table.name << " " << key.first << " size " << key.second;
        // Each band is compared with the same band of the next speed, not just the overall level.
        // The rows come from one table and so have equally many levels.
        for (std::size_t band = 0; band < speeds.at(0).size(); ++band) {
            EXPECT_LT(speeds.at(0)[band], speeds.at(1)[band]) << table.name << " size " << key.second;
            EXPECT_LT(speeds.at(1)[band], speeds.at(2)[band]) << table.name << " size " << key.second;
        }
    }
    // Starting at the second entry is valid because a group comes into being with its first level
    // and is never empty.
    for (const auto& [key, sizes] : by_size)
        for (auto it = std::next(sizes.begin()); it != sizes.end(); ++it)
            EXPECT_GT(it->second, std::prev(it)->second)
                << table.name << " " << key.first << " size " << it->first;
    // The ESP is a number in this map's key, so 30 comes before 100; as text, "100" would sort
    // first and the order would be wrong.
    for (const auto& [key, esps] : by_esp)
        for (auto it = std::next(esps.begin()); it != esps.end(); ++it)
            EXPECT_GT(it->second, std::prev(it)->second) << table.name << " size " << key.first;
}

// The last argument names each test after its table, so the names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ProductSound, SoundLevels,
    testing::Values(SoundTable{"SOUNDPresQBRA", "esp", true}, SoundTable{"SOUNDPres", "esp", true},
                    SoundTable{"SOUNDPresQDRU", "esp", true}, SoundTable{"SOUNDPresZOLT", "esp", true},
                    SoundTable{"SOUNDPresKRVE", "RANGE", true}, SoundTable{"SounddataQBRA", "esp", false},
                    SoundTable{"SounddataQDRU", "esp", false}),
    [](const testing::TestParamInfo<SoundTable>& info) { return info.param.name; });

// Sound power of a row lies above the sound pressure of the same size, speed and ESP.
TEST(SoundLevels, PowerLiesAbovePressure) {
    const ProductDb db;
    for (const std::string series : {"QBRA", "QDRU"}) {
        // The inner join drops rows without a partner in the other table, so the test compares
        // just the matching ones. Position 0 is the pressure and position 1 the power.
        const auto rows = db.Rows("SELECT p.dBA, w.dBA FROM SOUNDPres" + series + " p JOIN Sounddata" +
                                  series + " w ON p.esp = w.esp AND p.size = w.size AND p.Speed = w.Speed");
        ASSERT_FALSE(rows.empty()) << series;
        for (const Row& row : rows)
            EXPECT_GT(Number(row[1]), Number(row[0])) << series;
    }
}

// Weights and lengths grow with size; heavier coils weigh more; packs weigh more than units.
TEST(Dimensions, WeightsAndLengthsAreConsistent) {
    const ProductDb db;
    struct Case {
        std::string sql;
        // This is printed in failure messages. The group that decides which rows are compared is
        // the first column of the result.
        std::string group; // rows of one group are in ascending size
    };
    // All three statements return the same eight columns: group, length, then net and gross weight
    // in pairs at positions 2, 4 and 6. KRVE has a single pair, repeated to fill the layout, so
    // its comparison of net4 with net3 holds by itself.
    const std::vector<Case> cases{
        {"SELECT Range || Option, Length, \"3RNet\", \"3RGross\", \"4RNet\", \"4RGross\", xrnet, xrgross "
         "FROM DimensionQBRA ORDER BY Range, Option, Size",
         "QBRA"},
        {"SELECT type || Option, Length, \"3RNet\", \"3RGross\", \"4RNet\", \"4RGross\", \"ARNet\", "
         "\"ARGross\" "
         "FROM DimensionQDRU ORDER BY type, Option, Size",
         "QDRU"},
        {"SELECT range, Length, \"Net Weight\", \"Gross Weight\", \"Net Weight\", \"Gross Weight\", "
         "\"Net Weight\", \"Gross Weight\" FROM DimensionKRVE ORDER BY range, Size",
         "KRVE"},
    };
    for (const auto& c : cases) {
        std::string group;
        double length = 0, net = 0;
        for (const Row& row : db.Rows(c.sql)) {
            const double l = Number(row[1]), net3 = Number(row[2]), net4 = Number(row[4]);
            EXPECT_GE(net4, net3) << c.group << " " << *row[0];
            // Here i is the position of a net weight and i + 1 that of its gross weight.
            for (int i : {2, 4, 6})
                EXPECT_GT(Number(row[i + 1]), Number(row[i])) << c.group << " gross over net " << *row[0];
            // The first row of a group has no predecessor and just sets the values to compare
            // with. Without this test the smallest size of one group would be measured against the
            // largest of the group before. Length may stay level, the net weight may not.
            if (group == *row[0]) {
                EXPECT_GE(l, length) << c.group << " " << group;
                EXPECT_GT(net3, net) << c.group << " " << group;
            }
            group = *row[0];
            length = l;
            net = net3;
        }
    }
}

TEST(Controls, FifteenLinesOrMoreWithFallingBandPrices) {
    const ProductDb db;
    const auto rows = db.Rows("SELECT model, \"Desc\", u1, u100, u500, u1000 FROM controls ORDER BY rowid");
    ASSERT_GE(rows.size(), 15u); // the price sheet pairs up to 15 saved lines with table rows
    for (const Row& row : rows) {
        // Both texts must be present, as the messages below dereference the model.
        ASSERT_TRUE(row[0] && row[1]);
        // Each quantity band may cost at most as much as the one before, so 12, 11, 11, 10 passes.
        // As the last price must be above zero, the earlier ones are too.
        EXPECT_GE(Number(row[2]), Number(row[3])) << *row[0];
        EXPECT_GE(Number(row[3]), Number(row[4])) << *row[0];
        EXPECT_GE(Number(row[4]), Number(row[5])) << *row[0];
        EXPECT_GT(Number(row[5]), 0.0) << *row[0];
    }
}

// The item texts the unit windows match to flags, per series and list.
const std::set<std::string>& Vocabulary(const std::string& table, const std::string& series) {
    // The key is the table name followed by the series, as in "tblSQ" + "KRVE". Texts must match
    // to the character: the enclosure items end in a full stop in the tbloption lists and have
    // none in the tblSQ lists. An empty set means that any item in that list is an error.
    static const std::map<std::string, std::set<std::string>> words{
        {"tbloptionQBRA",
         {"Extended Drain Pan", "6mm Nylon Filter media with Rail", "27mm Filter Rail",
          "25mm Al Filter media with Rail", "IP20 50 Hz.", "IP23 50 Hz.", "IP20 60 Hz.", "IP54 50 Hz.",
          "IP54 60 Hz."}},
        {"tblSQQBRA",
         {"Blue Fin", "Gold Fin", "Copper Fin", "6mm PE Return Plenum Insulation", "Inlet Duct Flange",
          "IP23 50 Hz", "IP23 60 Hz", "IP42 50 Hz", "IP42 60 Hz", "127v/1 Ph/60 Hz",
          "Heater Element 220v/50 Hz", "Heater Element 220v/60 Hz", "Heater Element 127v/60 Hz",
          "Extra Terminal Box (for Heater)", "Powder Coating for Casing", "Stainless Steel Drain Pan",
          "Extended Stainless Steel Drain Pan"}},
        {"tbloptionQDRU",
         {"Extended Drain Pan", "25mm Al Filter media with Rail", "IP54 50 Hz.", "IP54 60 Hz.", "CE MARK"}},
        {"tblSQQDRU",
         {"Blue Fin", "Gold Fin", "Copper Fin", "Heater Element 220v/50 Hz with Terminal Box",
          "Heater Element 220v/60 Hz with Terminal Box", "Powder Coating for Casing",
          "Stainless Steel Drain Pan"}},
        {"tbloptionZOLT",
         {"Double Insulation (12mm PE Foam)", "Epoxy Paint (Casing)", "Blue Fin", "Heresite Fin",
          "Copper Fin", "Copper Header", "Extended Drain Pan", "Stainless Steel Drain Pan",
          "25mm Rail Only (For 8mm Nylon Filter)", "8mm Nylon Filter media with rail",
          "23mm Al Filter media with Rail", "IP54 50 Hz.", "IP54 60 Hz.", "Electric Heater"}},
        {"tblSQZOLT", {"Inlet Duct Flange"}},
        {"tbloptionKRVE", {"Carbon Filter", "2 Way Valve", "3 Way Valve"}},
        {"tblSQKRVE", {}},
    };
    // An unknown combination throws here. The returned reference stays valid because the map is
    // static and built once.
    return words.at(table + series);
}

// Returns one list in the order of sno, so an index in the result is the item's place in the list.
// A null text becomes an empty string, which no vocabulary contains, so it is reported rather than
// dropped.
std::vector<std::string> Items(const ProductDb& db, const std::string& table, const std::string& region,
                               int hz, const std::string& series, const std::string& range) {
    std::vector<std::string> items;
    for (const Row& row :
         db.Rows("SELECT Option FROM " + table +
                     " WHERE region = ? AND hz = ? AND Series = ? AND Range = ? ORDER BY sno",
                 {region, std::to_string(hz), series, range}))
        items.push_back(row[0].value_or(""));
    return items;
}

// Gives the place counted from 0, or -1 when the text is absent. The callers use -1 in their
// comparisons.
std::ptrdiff_t IndexOf(const std::vector<std::string>& items, const std::string& text) {
    const auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : it - items.begin();
}

TEST(OptionLists, ItemTextsAndOrderMatchWhatTheWindowsRelyOn) {
    const ProductDb db;
    for (const std::string table : {"tbloption", "tblSQ"})
        for (const auto& region : Regions())
            for (const auto& series : AllSeries())
                for (int hz : FrequenciesOf(series, region))
                    for (const auto& range : RangesOf(series)) {
                        const std::string list =
                            table + " " + region + " " + std::to_string(hz) + " " + series + " " + range;
                        const auto items = Items(db, table, region, hz, series, range);
                        // A set keeps one copy of each text, so a smaller set shows that an item
                        // stands in the list twice.
                        EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size())
                            << list;
                        for (const auto& item : items)
                            EXPECT_TRUE(Vocabulary(table, series).count(item)) << list << ": " << item;
                        // The checks below concern places in the tbloption lists; the order in
                        // tblSQ has its own test.
                        if (table != "tbloption")
                            continue;
                        if (series == "QDRU") { // the fourth item is ticked in Add mode by its place
                            // This must stop the test, since items[3] would otherwise read past
                            // the end of a short list.
                            ASSERT_GE(items.size(), 4u) << list;
                            EXPECT_EQ(items[3], "CE MARK") << list;
                        }
                        if (series == "ZOLT") {
                            // The stainless steel pan has to follow the extended pan directly. If
                            // both are absent, -1 is compared with 0 and the check fails.
                            EXPECT_EQ(IndexOf(items, "Stainless Steel Drain Pan"),
                                      IndexOf(items, "Extended Drain Pan") + 1)
                                << list;
                        }
                        if (series == "QBRA" && hz == 50) {
                            EXPECT_NE(IndexOf(items, region == "E" ? "IP23 50 Hz." : "IP20 50 Hz."), -1)
                                << list;
                        }
                    }
}

// Walked from the last item to the first, the 60 Hz enclosure requests name the price row of the 127 V
// request only when they stand after it.
TEST(OptionLists, The127VoltRequestStandsBeforeTheEnclosureRequests) {
    const ProductDb db;
    for (const std::string region : {"U", "R"})
        for (const auto& range : RangesOf("QBRA")) {
            const auto items = Items(db, "tblSQ", region, 60, "QBRA", range);
            const auto low_voltage = IndexOf(items, "127v/1 Ph/60 Hz");
            // Without this, a missing 127 V request would give -1 and any enclosure place would
            // count as later. A missing enclosure request also gives -1 and fails the comparisons
            // below.
            ASSERT_NE(low_voltage, -1) << region << " " << range;
            EXPECT_GT(IndexOf(items, "IP23 60 Hz"), low_voltage) << region << " " << range;
            EXPECT_GT(IndexOf(items, "IP42 60 Hz"), low_voltage) << region << " " << range;
        }
}

} // namespace
} // namespace selvane::testdata
