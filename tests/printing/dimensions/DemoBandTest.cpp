// The band over the demo databases: for one unit of each series, in both unit systems, the numbers the
// block prints are the demo rows' (read here with plain SQLite), and every drawing the sheet can choose is
// a picture of the shipped Drawings folder.

#include "printing/dimensions/DimensionBlock.h"
#include "printing/dimensions/DimensionalDrawings.h"
#include "printing/dimensions/DrawingFile.h"
#include "printing/dimensions/DrawingKey.h"
#include "printing/dimensions/WaterContent.h"
#include "tests/printing/dimensions/BandFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <regex>

using namespace selvane::printing;
using selvane::engine::UnitRecord;
using selvane::printing::testing::Unit;

namespace {

// The folder comes from a macro set at build time. The tests read its databases in place and do
// not work on a copy, so they must not write to them.
const std::filesystem::path kProgramFolder = SELVANE_PROGRAM_DIR;
constexpr double kMmPerInch = 25.4;

// The named columns of the first row of a statement on a demo database.
std::map<std::string, double> DemoRow(const char* file, const std::string& statement) {
    // A failed open, a faulty statement and a statement without rows all end in an empty map. The
    // caller notices when a column it names is missing: ExpectNumbers reports it and at() throws.
    sqlite3* db = nullptr;
    std::map<std::string, double> row;
    // Opening read-only keeps the shipped database unchanged and does not create a file when the
    // name is wrong.
    if (sqlite3_open_v2((kProgramFolder / file).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, statement.c_str(), -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(query); ++i) {
                // SQLite converts each value to a double here: NULL becomes 0 and text without a
                // leading number becomes 0 too. A key being present therefore does not prove that
                // its column holds a number.
                row[sqlite3_column_name(query, i)] = sqlite3_column_double(query, i);
            }
        }
        // Finalizing comes before closing, because a connection with an open statement refuses to
        // close. A null statement is accepted, and a handle has to be closed even when opening it
        // failed.
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return row;
}

// The numbers of a printed text, in order (".49" included; the 1 of the label "D1" is no number).
std::vector<double> Numbers(const std::optional<std::string>& text) {
    std::vector<double> numbers;
    const std::string value = text.value_or("");
    // The character before a number is matched too, so that digits after a letter are passed over:
    // "D1 12.5" gives 12.5 alone. The decimal form stands first, otherwise 12.5 would be taken as
    // 12. A minus sign is treated as a separator and is lost.
    static const std::regex number(R"((?:^|[^A-Za-z0-9.])(\d*\.\d+|\d+))");
    for (auto it = std::sregex_iterator(value.begin(), value.end(), number); it != std::sregex_iterator();
         ++it) {
        // Group 1 is the number without the character that precedes it.
        numbers.push_back(std::stod((*it)[1].str()));
    }
    return numbers;
}

// The printed numbers against the row's values scaled into the printed unit, within the printing's
// rounding.
void ExpectNumbers(const std::optional<std::string>& text, const std::map<std::string, double>& row,
                   const std::vector<std::string>& columns, double scale, double tolerance) {
    const std::vector<double> printed = Numbers(text);
    // Equal counts make the index below valid for both lists. The assertion leaves this helper but
    // not the calling test, so the remaining comparisons of the test still run.
    ASSERT_EQ(printed.size(), columns.size()) << text.value_or("(none)");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        ASSERT_TRUE(row.contains(columns[i])) << columns[i];
        // The text can be dereferenced at this point: the loop runs only when there are columns,
        // and then the equal count means that numbers were found in it.
        EXPECT_NEAR(printed[i], row.at(columns[i]) * scale, tolerance) << columns[i] << " in " << *text;
    }
}

// How the printed numbers of a millimetre table relate to its values: as stored, or in inches within the
// rounding to two decimals.
struct MetricPrint {
    double scale;
    double tolerance;
};
MetricPrint MetricPrintOf(const UnitRecord& unit) {
    // Millimetres must match exactly. Inches may differ by 0.005, half of the second decimal, and
    // 1e-9 more for floating-point error: 17 mm is 0.6693 in, printed as 0.67, and differs by
    // 0.0007.
    return unit.Units == "International" ? MetricPrint{1.0, 0.0}
                                         : MetricPrint{1.0 / kMmPerInch, 0.005 + 1e-9};
}

class DemoBandTest : public ::testing::Test {
protected:
    // A unit without a block yields an empty one, so its absent texts then fail in ExpectNumbers
    // as "(none)".
    DimensionBlock Block(const UnitRecord& unit) {
        return UnitDimensionBlock(productDb_, kProgramFolder, unit, DrawingKey(unit))
            .value_or(DimensionBlock{});
    }
    // Each test has its own fixture object and therefore opens its own connection.
    void SetUp() override { productDb_.Open(kProgramFolder / "FCU.dat"); }
    selvane::db::Connection productDb_;
};

TEST_F(DemoBandTest, QbraUnitMatchesItsRow) {
    const auto row = DemoRow("FCU.dat", "SELECT * FROM DimensionQBRA WHERE Range = 'CB' AND Size = '05' AND "
                                        "Option = 'E'");
    const auto weights = DemoRow("FCU.dta", "SELECT * FROM OptionWeight WHERE Model = '05'");
    UnitRecord unit = Unit("QBRA", "CB", "05");
    unit.Opt[0] = true; // extended drain pan
    unit.Opt[3] = true; // aluminium media: 17 mm wider, heavier
    for (const char* units : {"International", "Imperial"}) {
        unit.Units = units;
        const auto [scale, tolerance] = MetricPrintOf(unit);
        const DimensionBlock block = Block(unit);
        // The 17 mm go into a copy, since they apply to the unit's width alone. The lettered, pack
        // and outlet sizes are compared with the row as stored.
        auto widened = row;
        widened["Width"] += 17;
        ExpectNumbers(block.unitDimensions, widened, {"Length", "Width", "Height"}, scale, tolerance);
        ExpectNumbers(block.letteredDimensions, row, {"A", "B", "C"}, scale, tolerance);
        ExpectNumbers(block.packDimensions, row, {"PackLength", "PackWidth", "PackHeight"}, scale, tolerance);
        ExpectNumbers(block.outletConnection, row, {"OutletA", "OutletB"}, scale, tolerance);
        // Single-precision sums.
        EXPECT_NEAR(block.weights.PackWeight.value_or(0), row.at("3RGross") + weights.at("AluminiumWeight"),
                    1e-5);
        // Weights are not converted: the same sum of row weight and aluminium weight is expected
        // in both unit systems. A missing weight counts as 0 and fails.
        EXPECT_NEAR(block.weights.UnitWeight.value_or(0), row.at("3RNet") + weights.at("AluminiumWeight"),
                    1e-5);
    }
}

TEST_F(DemoBandTest, QdruUnitMatchesItsRow) {
    const auto row = DemoRow("FCU.dat", "SELECT * FROM DimensionQDRU WHERE type = 'ST' AND Size = '12' AND "
                                        "Option = 'S'");
    UnitRecord unit = Unit("QDRU", "CB", "12");
    unit.CoilType = "HC";
    for (const char* units : {"International", "Imperial"}) {
        unit.Units = units;
        const bool mm = unit.Units == "International";
        // This table is in inches, so the scaling is the reverse of the millimetre tables. A
        // stored 10.25 is 260.35 mm and may be printed as 260, within the 0.5 allowed for whole
        // millimetres; inches must match exactly.
        const double scale = mm ? kMmPerInch : 1.0;
        const double tolerance = mm ? 0.5 : 0.0;
        const DimensionBlock block = Block(unit);
        ExpectNumbers(block.unitDimensions, row, {"Length", "Width", "Height"}, scale, tolerance);
        ExpectNumbers(block.letteredDimensions, row, {"DimA", "DimB", "DimC"}, scale, tolerance);
        ExpectNumbers(block.packDimensions, row, {"PackLength", "PackWidth", "PackHeight"}, scale, tolerance);
        ASSERT_TRUE(block.letterRow.has_value());
        // The letter D1 contains a digit, so this comparison relies on Numbers passing over it;
        // otherwise the count would be one too high.
        ExpectNumbers(block.letterRow->letters, row, {"D1", "E", "F", "G", "H", "I", "J", "K", "L"}, scale,
                      tolerance);
        EXPECT_EQ(block.weights,
                  (BandWeights{static_cast<float>(row.at("ARGross")), static_cast<float>(row.at("ARNet"))}));
    }
    // The heating row on the 4-row coil weighs as the B columns say.
    unit.rows = 4;
    // The unit is still Imperial from the last pass of the loop; the row count is the one thing
    // changed, so the move from the AR to the BR columns is due to it.
    EXPECT_EQ(Block(unit).weights,
              (BandWeights{static_cast<float>(row.at("BRGross")), static_cast<float>(row.at("BRNet"))}));
}

TEST_F(DemoBandTest, KrveUnitMatchesItsRow) {
    const auto row = DemoRow("FCU.dat", "SELECT * FROM DimensionKRVE WHERE range = 'CC' AND Size = '18'");
    UnitRecord unit = Unit("KRVE", "CC", "18");
    for (const char* units : {"International", "Imperial"}) {
        unit.Units = units;
        const auto [scale, tolerance] = MetricPrintOf(unit);
        const DimensionBlock block = Block(unit);
        ExpectNumbers(block.unitDimensions, row, {"Length", "Width", "Height"}, scale, tolerance);
        ExpectNumbers(block.letteredDimensions, row, {"A", "B", "C"}, scale, tolerance);
        // This table names its pack columns L, W and H, unlike the other two series.
        ExpectNumbers(block.packDimensions, row, {"L", "W", "H"}, scale, tolerance);
        EXPECT_EQ(block.weights, (BandWeights{static_cast<float>(row.at("Gross Weight")),
                                              static_cast<float>(row.at("Net Weight"))}));
    }
}

TEST_F(DemoBandTest, WaterContentMatchesTheRows) {
    const auto cooling =
        DemoRow("FCU.dat", "SELECT volume FROM WaterVolume WHERE series = 'QBRA' AND Size = '05' "
                           "AND Rows = '3'");
    const auto combined =
        DemoRow("FCU.dat", "SELECT volume FROM WaterVolume WHERE series = 'QBRA' AND Size = '05' "
                           "AND Rows = 'X'");
    UnitRecord unit = Unit("QBRA", "CB", "05");
    unit.CoilType = "HC";
    const std::vector<double> printed = Numbers(WaterContentText(productDb_, unit));
    // A heating unit prints two volumes, first cooling and then heating.
    ASSERT_EQ(printed.size(), 2U);
    EXPECT_DOUBLE_EQ(printed[0], cooling.at("volume"));
    // The X row holds both coils together, so the heating share is a difference: 1.65 combined and
    // 1.20 cooling would print 0.45. The tolerance covers rounding to two decimals.
    EXPECT_NEAR(printed[1], combined.at("volume") - cooling.at("volume"), 0.005);
}

// Every unit of the three series gets a drawing, and every picture chosen is shipped.
TEST_F(DemoBandTest, EveryChosenPictureIsShipped) {
    std::vector<UnitRecord> units;
    for (const char* units_ : {"International", "Imperial"}) {
        for (const char* range : {"CB", "CE", "VE", "VC"}) {
            // Three bits run through all eight combinations of the switches: flags 5 sets sq[4]
            // and Opt[3] and leaves sq[13] off.
            for (int flags = 0; flags < 8; ++flags) {
                for (const char* coil : {"CC", "HC"}) {
                    UnitRecord unit = Unit("QBRA", range, "05", units_);
                    unit.sq[4] = (flags & 1) != 0;
                    unit.sq[13] = (flags & 2) != 0;
                    unit.Opt[3] = (flags & 4) != 0;
                    unit.CoilType = coil;
                    units.push_back(unit);
                }
            }
        }
        // The bits work the same way here: key 6 is a CC coil with type DC and sq[3] set.
        for (int key = 0; key < 8; ++key) {
            UnitRecord unit = Unit("QDRU", "CB", "12", units_);
            unit.CoilType = (key & 1) != 0 ? "HC" : "CC";
            unit.Type = (key & 2) != 0 ? "DC" : "Std";
            unit.sq[3] = (key & 4) != 0;
            units.push_back(unit);
        }
        for (const char* range : {"CC", "HW", "FM", "CM"}) {
            units.push_back(Unit("KRVE", range, "18", units_));
        }
    }
    for (const UnitRecord& unit : units) {
        // These are the four layout offsets: none, 1.2157, 1.47 - 0.12 and 1.47 + 1.2157. With 152
        // units this makes 608 choices.
        for (const float yOffset : {0.0F, 1.2157F, 1.35F, 2.6857F}) {
            const DimensionalDrawings drawings = ChooseDrawings(productDb_, unit, yOffset);
            const std::string what =
                unit.series + " " + unit.range + " " + unit.Units + " " + DrawingKey(unit);
            ASSERT_TRUE(drawings.drawing.has_value()) << what;
            // The main drawing is required above, while a coil picture is optional; when there is
            // one, its file has to exist as well.
            for (const auto& picture : {drawings.drawing, drawings.coilPicture}) {
                if (picture) {
                    EXPECT_TRUE(FindDrawingFile(kProgramFolder, picture->file).has_value()) << picture->file;
                }
            }
        }
    }
}

} // namespace
