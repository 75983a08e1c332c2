// Every look-up that the program makes of the engineering, catalogue and valve data finds its row: one
// case per table, each walking the series, ranges, sizes, speeds, designs, coil rows and ESP grid points
// the program asks for.

#include "ProductRange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <set>

using namespace selvane;
using namespace selvane::datatest;

namespace {

using Key = std::vector<db::Value>;

// Keys compare as the program compares them: text without outer blanks and regardless of case.
std::string KeyText(const Key& key) {
    // Turns each part into trimmed lower-case text or a printed number, then closes it with a bar:
    // {"QBRA", "02", "High", 3} becomes "qbra|02|high|3|".
    std::string text;
    for (const db::Value& part : key) {
        std::string piece;
        if (part.IsText()) {
            piece = part.AsText();
            // For a piece made of blanks alone the search returns npos, and npos + 1 wraps to 0,
            // so the whole piece is erased. The erase on the next line then works on an empty
            // string, which is harmless.
            piece.erase(piece.find_last_not_of(' ') + 1);
            piece.erase(0, piece.find_first_not_of(' '));
            // The lambda takes unsigned char because std::tolower is undefined for negative
            // values, which a plain char can hold for bytes outside ASCII.
            std::transform(piece.begin(), piece.end(), piece.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        } else {
            char number[32];
            // Six significant digits give an integer and a floating-point value the same text: 75
            // and 75.0 both print as "75", and 351 / 10.0 prints as "35.1" whatever its last
            // binary digits are. Text is not converted, so the size "08" stays different from the
            // number 8.
            std::snprintf(number, sizeof number, "%.6g", part.AsDouble());
            piece = number;
        }
        // The closing bar keeps neighbouring parts apart; without it the parts "1", "23" and "12",
        // "3" would give the same key.
        text += piece + "|";
    }
    return text;
}

// The keys present in a table: the selected key columns of every row.
std::set<std::string> Present(const std::string& file, const std::string& keyColumns,
                              const std::string& table) {
    // A set makes each later look-up cheap, but it also folds duplicate rows into one, so the
    // walks prove presence and not uniqueness.
    std::set<std::string> keys;
    for (const Row& row : Query(file, "select " + keyColumns + " from " + table)) {
        keys.insert(KeyText(row));
    }
    return keys;
}

// One table to check. The parts of each wanted key must stand in the order of keyColumns, since
// the two sides are compared as joined text. The keys come from a function, so listing the walks
// runs no query; that work waits for the test body.
struct Walk {
    std::string file, table, keyColumns;
    std::function<std::vector<Key>()> wanted;
};

std::vector<Key> GeometryKeys() {
    std::vector<Key> keys;
    for (const auto& series : kCoilSeries) {
        for (const auto& size : SeriesSizes(series)) {
            keys.push_back({series, size});
        }
    }
    return keys;
}

// The ESP grid depends on series, size and speed, so it is asked for inside those loops. QBRA 02
// gives 3 speeds x 2 row counts x 2 types x 3 pressures = 36 keys.
std::vector<Key> FandataKeys() {
    std::vector<Key> keys;
    for (const auto& series : kCoilSeries) {
        for (const auto& size : SeriesSizes(series)) {
            for (const auto& speed : kFanSpeeds) {
                for (int rows : FanRows(series)) {
                    for (const auto& type : kUnitTypes) {
                        for (int esp : EspGrid(series, size, speed)) {
                            keys.push_back({series, size, speed, rows, type, esp});
                        }
                    }
                }
            }
        }
    }
    return keys;
}

// Serves tables with and without speed and type columns: an empty speed or type adds no part to
// the key. An empty list, in contrast, would yield no keys at all, because the loop over it never
// runs. For KData the 19 range and size pairs, 3 speeds and 2 types make 114 keys.
std::vector<Key> KrveKeys(const std::vector<std::string>& speeds, const std::vector<std::string>& types) {
    std::vector<Key> keys;
    for (const auto& range : kKrveRanges) {
        for (const auto& size : KrveSizes(range)) {
            for (const auto& speed : speeds) {
                for (const auto& type : types) {
                    Key key{range, size};
                    if (!speed.empty()) {
                        key.push_back(speed);
                    }
                    if (!type.empty()) {
                        key.push_back(type);
                    }
                    keys.push_back(key);
                }
            }
        }
    }
    return keys;
}

std::vector<Key> FactorKeys() {
    // The capacity and water-pressure-drop look-ups of the coil series; QBRA always asks for range CB.
    std::vector<Key> keys;
    for (const auto& series : kCoilSeries) {
        for (const auto& size : SeriesSizes(series)) {
            for (const auto& speed : kFanSpeeds) {
                keys.push_back({series, "CB", size, speed});
            }
        }
    }
    return keys;
}

// The catalogue rows for every entering water temperature 35.0 to 60.0 °F (tenths, the span of the input
// limits), step, air point and the High-speed air flow of the model that keys rows B and C.
std::vector<Key> TremKeys() {
    std::vector<Key> keys;
    for (const auto& range : kKrveRanges) {
        for (const auto& size : KrveSizes(range)) {
            // The air flow is read from KData itself, so the catalogue is checked against the flow
            // that the fan data really holds.
            const auto high =
                Query("FCU.dta", "select AFR from KData where Rang = ? and Size = ? and Speed = 'high'",
                      {range, size});
            // Each row found adds 251 temperatures x 5 steps x 3 air points = 3765 keys. Rows with
            // equal air flow repeat the same keys, which costs time but changes no result. A size
            // with no row found adds none here; the KData walk is the one that asks for its High
            // rows.
            for (const Row& afr : high) {
                // Counting in whole tenths reaches 60.0 exactly; adding 0.1 again and again would
                // gather rounding errors and could miss the last step.
                for (int tenth = 350; tenth <= 600; ++tenth) {
                    for (int delta : {8, 10, 12, 14, 16}) {
                        for (auto [dbt, wbt] : {std::pair{75, 63}, {80, 67}, {85, 71}}) {
                            // The wet bulb goes before the dry bulb, the reverse of the pair
                            // above, to match the column order WBT, DBT in the walk of TREM.
                            keys.push_back({KrveModel(range, size), tenth / 10.0, delta,
                                            KrveSeriesCode(range), wbt, dbt, afr[0]});
                        }
                    }
                }
            }
        }
    }
    return keys;
}

std::vector<Key> ModelKeys(const std::vector<int>& seconds) {
    // FM and CM share their model numbers, so the set reduces the 19 range and size pairs to 14
    // models.
    std::set<int> models;
    for (const auto& range : kKrveRanges) {
        for (const auto& size : KrveSizes(range)) {
            models.insert(KrveModel(range, size));
        }
    }
    std::vector<Key> keys;
    for (int model : models) {
        for (int second : seconds) {
            keys.push_back({model, second});
        }
    }
    return keys;
}

std::vector<Key> WetBulbKeys() {
    std::vector<Key> keys;
    // Whole tenths again, from 35.0 to 85.0 with both ends included: 501 keys.
    for (int tenth = 350; tenth <= 850; ++tenth) {
        keys.push_back({tenth / 10.0});
    }
    return keys;
}

// Rows by size (characters 6 and 7 of the model text), speed and ESP, the order of a catalogue page.
std::function<std::vector<Key>()> CatalogueRowKeys(const std::string& series, int secondEsp) {
    // The arguments are captured by value because the returned function runs long after this call
    // has ended.
    return [series, secondEsp] {
        std::vector<Key> keys;
        for (const auto& size : SeriesSizes(series)) {
            for (const char* speed : {"high", "mid", "low"}) {
                // The middle pressure is 25 only if the caller asks for 25 and the size is 10 or
                // more. With 25 asked for, size "08" still gets 30 while size "10" gets 25.
                const int second = secondEsp == 25 && std::stoi(size) >= 10 ? 25 : 30;
                for (int esp : {0, second, 60}) {
                    keys.push_back({size, speed, esp});
                }
            }
        }
        return keys;
    };
}

std::vector<Key> OptionWeightKeys() {
    std::vector<Key> keys;
    const std::string series = "QBRA";
    for (const auto& size : SeriesSizes(series)) {
        keys.push_back({size});
    }
    return keys;
}

std::vector<Walk> Walks() {
    // SQL substr counts from 1, so this takes characters 6 and 7. The result is text and keeps its
    // leading zero, as the size codes do.
    const std::string rowKey = "substr(Model, 6, 2), Speed, ESP";
    std::vector<Walk> walks = {
        {"FCU.dta", "fcustandard", "series, Size", GeometryKeys},
        {"FCU.dta", "fcudc", "series, Size", GeometryKeys},
        {"FCU.dta", "Fandata", "series, Size, Speed, Rows, UnitType, ESP", FandataKeys},
        {"FCU.dta", "KData", "Rang, Size, Speed, Type",
         [] {
             return KrveKeys({"High", "Medium", "Low"}, {"STANDARD", "DC"});
         }},
        {"FCU.dta", "KStandard", "rang, size", [] { return KrveKeys({""}, {""}); }},
        {"FCU.dta", "KDC", "rang, size", [] { return KrveKeys({""}, {""}); }},
        {"FCU.dta", "Factors", "Series, Range, Model, Speed", FactorKeys},
        {"FCU.dta", "OptionWeight", "Model", OptionWeightKeys},
        {"FCU.dat", "TREM", "MODEL, EWT, DELTA, SERIES, WBT, DBT, CFM", TremKeys},
        {"FCU.dat", "CFAC", "MODEL, SPEED",
         [] {
             return ModelKeys({1, 2, 3});
         }},
        {"FCU.dat", "CEF", "MODEL, COIL", [] { return ModelKeys({3}); }},
        {"FCU.dat", "enthalphy", "Wbtm", WetBulbKeys},
    };
    // The same five table names exist in both databases: the QBRA rows are checked in FCU.dat and
    // the ZOLT rows in FCU.dta. Only tbl4RDC asks for the 25 Pa point.
    for (const char* table : {"tbl3rstd", "tbl4rstd", "tblarstd", "tbl3rDC", "tbl4RDC"}) {
        const int second = std::string(table) == "tbl4RDC" ? 25 : 30;
        walks.push_back({"FCU.dat", table, rowKey, CatalogueRowKeys("QBRA", second)});
        walks.push_back({"FCU.dta", table, rowKey, CatalogueRowKeys("ZOLT", second)});
    }
    return walks;
}

class Completeness : public ::testing::TestWithParam<Walk> {};

TEST_P(Completeness, EveryLookupFindsItsRow) {
    const Walk& walk = GetParam();
    // The table is read once and the keys are compared in memory, which spares a query for each of
    // the many thousand TREM keys.
    const auto present = Present(walk.file, walk.keyColumns, walk.table);
    const auto wanted = walk.wanted();
    // Without this check a walk that yields no keys would pass without testing anything.
    ASSERT_FALSE(wanted.empty());
    std::vector<std::string> missing;
    for (const Key& key : wanted) {
        if (!present.count(KeyText(key))) {
            missing.push_back(KeyText(key));
        }
    }
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(missing.empty()) << walk.table << " lacks " << missing.size() << " rows, the first "
                                 << missing.front();
}

INSTANTIATE_TEST_SUITE_P(Tables, Completeness, ::testing::ValuesIn(Walks()),
                         [](const ::testing::TestParamInfo<Walk>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // file's dot is dropped: the first walk is named "0_fcustandard_dta".
                             // The index keeps names unique, and the ending tells apart the tables
                             // found in both files.
                             return std::to_string(info.index) + "_" + info.param.table +
                                    (info.param.file == "FCU.dat" ? "_dat" : "_dta");
                         });

// The conversions the program asks for: within each quantity, between every caption the windows offer
// and the engine's, the stored limits' and the unit systems' captions, in both directions.
TEST(Completeness, ConversionTableHasEveryPairInBothDirections) {
    // A list of n captions needs n x (n - 1) rows, so the four power captions need 12. L/s and
    // m³/h stand in both the air and the water list, and their two rows are simply checked twice.
    const std::vector<std::vector<std::string>> quantities = {
        {"cfm", "L/s", "m³/h"}, {"USgpm", "L/s", "m³/h", "L/h"}, {"Ft", "ft", "m"}, {"in.wg", "Pa"},
        {"°F", "°C"},           {"Btuh", "kW", "MBh", "TR"},     {"ft.wg", "kPa"},  {"mm", "inch"},
    };
    std::set<std::pair<std::string, std::string>> present;
    // From and To are SQL keywords and must be quoted to be read as column names. The captions are
    // compared exactly, not through KeyText, because "Ft" and "ft" are separate captions that need
    // rows between them.
    for (const Row& row : Query("FCU.dta", "select \"From\", \"To\" from tblConv")) {
        present.insert({row[0].AsText(), row[1].AsText()});
    }
    for (const auto& captions : quantities) {
        for (const auto& from : captions) {
            for (const auto& to : captions) {
                if (from != to) {
                    EXPECT_TRUE(present.count({from, to})) << from << " -> " << to;
                }
            }
        }
    }
}

TEST(Completeness, EnthalpyTableHasTheSixtySixRowsTheEngineLoads) {
    // The count is exact, so a surplus row fails as well as a missing one.
    EXPECT_EQ(Query("FCU.dta", "select WBT, ent from tblEnthalpy").size(), 66u);
}

} // namespace
