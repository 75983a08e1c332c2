// New prices of imported units on the demo product database, held against the rows read directly.

#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"
#include "selection/pricing/PriceText.h"
#include "selection/upgrade/UpgradeUnitPrices.h"

#include <gtest/gtest.h>

namespace selvane::selection {
namespace {

class UpgradePrices : public ::testing::Test {
protected:
    static db::Connection& Product() {
        static db::Connection connection = [] {
            db::Connection opened;
            db::OpenConnection(opened, SELVANE_PROGRAM_DIR "/FCU.dat");
            return opened;
        }();
        return connection;
    }

    // The price of size 08 in the first row of `statement`, read directly.
    static float Price(const std::string& statement, const std::vector<db::Value>& params,
                       const char* column = "08") {
        db::Recordset rows;
        rows.Open(Product(), statement, params);
        EXPECT_FALSE(rows.IsEOF()) << statement;
        return rows.IsEOF() ? 0.0F : static_cast<float>(rows.Field(column).AsDouble());
    }
    static float Option(const char* code) {
        return Price("select * from opt where series = 'QBRA' and Opt = ?", {code});
    }
    static float Request(const char* text) {
        return Price("select * from sqs where series = 'QBRA' and SQ = ?", {text});
    }

    // A Standard QBRA unit of range CE, size 08, 3 rows, cooling only, 50 Hz, with its imported prices.
    static engine::UnitRecord Unit(const std::vector<int>& options = {},
                                   const std::vector<int>& requests = {}) {
        engine::UnitRecord unit;
        unit.series = "QBRA";
        unit.range = "CE";
        unit.Type = "Std";
        unit.ps = "220V/1P/50 Hz.";
        unit.CoilType = "CC";
        unit.rows = 3;
        unit.model = "08";
        unit.UnitMLP = "700";
        unit.OptMLP = "55";
        unit.SQMlp = "15";
        for (int option : options)
            unit.Opt[static_cast<std::size_t>(option - 1)] = true;
        for (int request : requests)
            unit.sq[static_cast<std::size_t>(request - 1)] = true;
        return unit;
    }
};

TEST_F(UpgradePrices, ModelRowOfTheUnitsSeriesTypeRangeRowsAndFrequency) {
    engine::UnitRecord unit = Unit();
    EXPECT_TRUE(UpgradeUnitPrices(Product(), unit, "U").empty());
    EXPECT_EQ(unit.UnitMLP, PriceText(Price("select * from Models where series = 'QBRA' and type = 'ST' and "
                                            "range = 'CE' and row = '3' and Hz = 50",
                                            {})));
    EXPECT_EQ(unit.OptMLP, "0");
    EXPECT_EQ(unit.SQMlp, "0");

    // A QDRU unit takes the QDRU row, which the demo data lists after a QBRA row of the same keys.
    engine::UnitRecord ducted = Unit();
    ducted.series = "QDRU";
    ducted.range = "CB";
    UpgradeUnitPrices(Product(), ducted, "U");
    const float qdru =
        Price("select * from Models where series = 'QDRU' and type = 'ST' and range = 'CB' and "
              "row = '3' and Hz = 50",
              {});
    const float qbra =
        Price("select * from Models where series = 'QBRA' and type = 'ST' and range = 'CB' and "
              "row = '3' and Hz = 50",
              {});
    ASSERT_NE(qdru, qbra);
    EXPECT_EQ(ducted.UnitMLP, PriceText(qdru));

    // With a heating coil the row "A", at 60 Hz here; the rows stay as imported.
    engine::UnitRecord heating = Unit();
    heating.CoilType = "HC";
    heating.ps = "220V/1P/60 Hz.";
    UpgradeUnitPrices(Product(), heating, "R");
    EXPECT_EQ(heating.UnitMLP,
              PriceText(Price("select * from Models where series = 'QBRA' and type = 'ST' and "
                              "range = 'CE' and row = 'A' and Hz = 60",
                              {})));
    EXPECT_EQ(heating.rows, 3);

    // A QDRU coil of 4 rows with its heating row is the "B" unit, and stays one of 4 rows.
    engine::UnitRecord ductedHeating = ducted;
    ductedHeating.CoilType = "HC";
    ductedHeating.rows = 4;
    UpgradeUnitPrices(Product(), ductedHeating, "U");
    EXPECT_EQ(ductedHeating.UnitMLP,
              PriceText(Price("select * from Models where series = 'QDRU' and type = 'ST' and "
                              "range = 'CB' and row = 'B' and Hz = 50",
                              {})));
    EXPECT_EQ(ductedHeating.rows, 4);
}

struct ExtrasCase {
    const char* name;
    std::vector<int> options;
    std::vector<int> requests;
    std::vector<const char*> optionCodes;
    std::vector<const char*> requestRows;
};

void PrintTo(const ExtrasCase& c, std::ostream* os) {
    *os << c.name;
}

class UpgradeExtras : public UpgradePrices, public ::testing::WithParamInterface<ExtrasCase> {};

TEST_P(UpgradeExtras, TotalsOfTheRowsLookedUp) {
    const ExtrasCase& c = GetParam();
    engine::UnitRecord unit = Unit(c.options, c.requests);
    EXPECT_TRUE(UpgradeUnitPrices(Product(), unit, "U").empty());
    float options = 0;
    for (const char* code : c.optionCodes)
        options += Option(code);
    float requests = 0;
    for (const char* row : c.requestRows)
        requests += Request(row);
    EXPECT_EQ(unit.OptMLP, PriceText(options));
    EXPECT_EQ(unit.SQMlp, PriceText(requests));
}

INSTANTIATE_TEST_SUITE_P(
    RegionU, UpgradeExtras,
    ::testing::Values(
        ExtrasCase{"BothFilters", {2, 4}, {}, {"F1", "F2"}, {}},
        ExtrasCase{
            "EveryPricedOption", {1, 2, 3, 4, 5, 6, 7, 8}, {}, {"E", "F1", "G2", "F2", "B5", "B6"}, {}},
        ExtrasCase{"ThreeHeaters", {}, {11, 12, 13}, {}, {"Heater", "Heater", "Heater"}},
        ExtrasCase{"LowVoltageOfTheIp54Option", {8}, {10}, {"B6"}, {"127v(IP54)"}},
        ExtrasCase{"LowVoltageAfterIp42", {8}, {9, 10}, {"B6"}, {"IP42 60 Hz", "127v(IP42)"}},
        ExtrasCase{"LowVoltageAfterIp23", {6}, {7, 10}, {}, {"IP23 60 Hz", "127v(IP23)"}},
        ExtrasCase{"LowVoltageAlone", {}, {10}, {}, {"127v(IP20)"}},
        ExtrasCase{"PlenumAndFlangeWithNylonFilter",
                   {2},
                   {4, 5},
                   {"F1"},
                   {"6mm PE Return Plenum Insulation", "Inlet Duct Flange"}},
        ExtrasCase{"DrainPanExtendedWithOpt1", {1}, {16}, {"E"}, {"Extended Stainless Steel Drain Pan"}},
        ExtrasCase{"DrainPanPlain",
                   {},
                   {6, 8, 14, 15, 16},
                   {},
                   {"IP23 50 Hz", "IP42 50 Hz", "Extra Terminal Box (for Heater)",
                    "Powder Coating for Casing", "Stainless Steel Drain Pan"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the nylon filter the flange has the fixed price the unit windows give it, not its row's.
TEST_F(UpgradePrices, FlangeWithoutNylonFilterAtTheWindowsPrice) {
    engine::UnitRecord unit = Unit({4}, {4, 5});
    EXPECT_TRUE(UpgradeUnitPrices(Product(), unit, "U").empty());
    ASSERT_NE(Request("Inlet Duct Flange"), 86.0F);
    EXPECT_EQ(unit.SQMlp, PriceText(Request("6mm PE Return Plenum Insulation") + 86.0F));
}

TEST_F(UpgradePrices, FinCoatingRowsOfTheCoilRows) {
    engine::UnitRecord unit = Unit({}, {1, 2});
    unit.CoilType = "HC";
    EXPECT_TRUE(UpgradeUnitPrices(Product(), unit, "U").empty());
    const float blue = Price("select * from sqs where series = 'QBRA' and SQ = 'A' and Rem = 'Blue'", {});
    const float black = Price("select * from sqs where series = 'QBRA' and SQ = 'A' and Rem = 'Blk'", {});
    EXPECT_EQ(unit.SQMlp, PriceText(blue + black));
}

// A Copper Fin prices the unit on request: model and requests "SQ", the options priced, the rows kept.
TEST_F(UpgradePrices, CopperFinEndsWithSQ) {
    engine::UnitRecord unit = Unit({2}, {3, 4});
    unit.CoilType = "HC";
    unit.rows = 4;
    UpgradeUnitPrices(Product(), unit, "U");
    EXPECT_EQ(unit.UnitMLP, "SQ");
    EXPECT_EQ(unit.SQMlp, "SQ");
    EXPECT_EQ(unit.OptMLP, PriceText(Option("F1")));
    EXPECT_EQ(unit.rows, 4);
}

// What has no price counts 0 and is named.
TEST_F(UpgradePrices, MissingPricesAreZeroAndNamed) {
    engine::UnitRecord noModelRow = Unit({2});
    noModelRow.rows = 5;
    EXPECT_EQ(UpgradeUnitPrices(Product(), noModelRow, "U"), std::vector<std::string>{"the model"});
    EXPECT_EQ(noModelRow.UnitMLP, "0");
    EXPECT_EQ(noModelRow.OptMLP, PriceText(Option("F1")));

    engine::UnitRecord largeSize = Unit({2}, {11});
    largeSize.model = "16";
    EXPECT_EQ(UpgradeUnitPrices(Product(), largeSize, "U"),
              (std::vector<std::string>{"the model", "option F1", "special request \"Heater\""}));
    EXPECT_EQ(largeSize.UnitMLP, "0");
    EXPECT_EQ(largeSize.OptMLP, "0");
    EXPECT_EQ(largeSize.SQMlp, "0");

    // Region E names them alike: the size has no price in the plenum's row of sqsEU.
    engine::UnitRecord europe = Unit({2}, {4});
    europe.model = "16";
    EXPECT_EQ(UpgradeUnitPrices(Product(), europe, "E"),
              (std::vector<std::string>{"the model", "option F1",
                                        "special request \"6mm PE Return Plenum Insulation\""}));
    EXPECT_EQ(europe.OptMLP, "0");
    EXPECT_EQ(europe.SQMlp, "0");
}

// Region E: the model from ModelsEU, the options and requests from optEU and sqsEU (the region's own
// pricing is held against the unit windows' in UpgradeRegionETest). G, S and an empty region: the model
// from Models, options and requests as imported. A unit with a heating coil keeps its rows in every region.
TEST_F(UpgradePrices, ByRegion) {
    engine::UnitRecord europe = Unit({2}, {11});
    EXPECT_TRUE(UpgradeUnitPrices(Product(), europe, "E").empty());
    EXPECT_EQ(europe.UnitMLP,
              PriceText(Price("select * from ModelsEU where series = 'QBRA' and type = 'ST' and "
                              "range = 'CE' and row = '3' and Hz = 50",
                              {})));
    EXPECT_EQ(europe.OptMLP,
              PriceText(Price("select * from optEU where series = 'QBRA' and Opt = 'F1'", {})));
    EXPECT_EQ(europe.SQMlp,
              PriceText(Price("select * from sqsEU where series = 'QBRA' and SQ = 'Heater'", {})));

    for (const char* region : {"G", "S", ""}) {
        engine::UnitRecord unit = Unit({2}, {11});
        unit.CoilType = "HC";
        unit.rows = 4;
        EXPECT_TRUE(UpgradeUnitPrices(Product(), unit, region).empty());
        EXPECT_EQ(unit.UnitMLP,
                  PriceText(Price("select * from Models where series = 'QBRA' and type = 'ST' and "
                                  "range = 'CE' and row = 'A' and Hz = 50",
                                  {})))
            << region;
        EXPECT_EQ(unit.OptMLP, "55") << region;
        EXPECT_EQ(unit.SQMlp, "15") << region;
        EXPECT_EQ(unit.rows, 4) << region;
    }
}

} // namespace
} // namespace selvane::selection
