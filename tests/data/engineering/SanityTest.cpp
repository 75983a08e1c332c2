// Engineering plausibility of the shipped data: fan curves, coil geometry, conversions, enthalpy,
// catalogue capacities and valves behave as the real equipment and units do.

#include "ProductRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace selvane;
using namespace selvane::datatest;

namespace {

// A value of the fan data at one grid point: "airflow" (cfm) or "kW".
double Fan(const char* column, const std::string& series, const std::string& size, const std::string& speed,
           int rows, const std::string& type, int esp) {
    const auto found = Query("FCU.dta",
                             std::string("select ") + column +
                                 " from Fandata where series = ? and Size = ? and Speed = ? and Rows = ? "
                                 "and UnitType = ? and ESP = ?",
                             {series, size, speed, rows, type, esp});
    return found.empty() ? 0.0 : found[0][0].AsDouble();
}

double AirFlow(const std::string& series, const std::string& size, const std::string& speed, int rows,
               const std::string& type, int esp) {
    return Fan("airflow", series, size, speed, rows, type, esp);
}

// Air flow falls as the ESP rises and as the speed drops, at every grid point the look-up reads; fan
// power stays positive and the QBRA speed text starts with a number.
TEST(FanData, AirFlowFallsWithEspAndWithSpeed) {
    for (const auto& series : kCoilSeries) {
        for (const auto& size : SeriesSizes(series)) {
            for (int rows : FanRows(series)) {
                for (const auto& type : kUnitTypes) {
                    for (const auto& speed : kFanSpeeds) {
                        double previous = 1e9;
                        for (int esp : EspGrid(series, size, speed)) {
                            const double flow = AirFlow(series, size, speed, rows, type, esp);
                            EXPECT_LT(flow, previous) << series << size << speed << rows << type << esp;
                            EXPECT_GT(flow, 0.0) << series << size << speed << rows << type << esp;
                            previous = flow;
                        }
                    }
                    // At each pressure, more air and more power at the higher speed.
                    for (const char* column : {"airflow", "kW"}) {
                        for (int esp : EspGrid(series, size, "High")) {
                            const double high = Fan(column, series, size, "High", rows, type, esp);
                            const double mid = Fan(column, series, size, "mid", rows, type, esp);
                            EXPECT_GT(high, mid) << column << series << size << rows << type << esp;
                            EXPECT_GT(mid, Fan(column, series, size, "Low", rows, type, esp))
                                << column << series << size << rows << type << esp;
                        }
                    }
                }
            }
        }
    }
    for (const Row& row : Query("FCU.dta", "select kW, rpm, series from Fandata")) {
        EXPECT_GT(row[0].AsDouble(), 0.0);
        if (row[2].AsText() == "QBRA") {
            EXPECT_GT(row[1].AsDouble(), 300.0) << row[1].AsText();
        }
    }
}

// About 100 cfm per step of the size code at High speed at the lowest grid point, 3 rows.
TEST(FanData, AirFlowStepsAboutAHundredCfmPerSize) {
    for (const auto& series : kCoilSeries) {
        for (const auto& size : SeriesSizes(series)) {
            const int esp = EspGrid(series, size, "High").front();
            const double flow = AirFlow(series, size, "High", 3, "STANDARD", esp);
            EXPECT_NEAR(flow, 100.0 * std::stoi(size), 12.0 * std::stoi(size)) << series << size;
        }
    }
}

TEST(FanData, KrveSpeedsAreOrderedAndTheHighAirFlowKeysTheCatalogueForBothMotors) {
    for (const auto& range : kKrveRanges) {
        for (const auto& size : KrveSizes(range)) {
            std::map<std::string, double> flow;
            for (const Row& row :
                 Query("FCU.dta", "select Speed, Type, AFR, W from KData where Rang = ? and Size = ?",
                       {range, size})) {
                flow[row[0].AsText() + row[1].AsText()] = row[2].AsDouble();
                EXPECT_GT(row[3].AsDouble(), 0.0);
            }
            EXPECT_GT(flow["HighSTANDARD"], flow["MediumSTANDARD"]) << range << size;
            EXPECT_GT(flow["MediumSTANDARD"], flow["LowSTANDARD"]) << range << size;
            EXPECT_EQ(flow["HighSTANDARD"], flow["HighDC"]) << range << size;
            EXPECT_GE(flow["HighSTANDARD"], 300.0) << range << size; // the catalogue's CFM >= 300 row
        }
    }
}

// Real fan coil coils: 3/8 in tubes on a 1 in pitch (the finned height counts the tubes of the face),
// circuits making an even number of passes (headers on one side), face velocity 250 to 500 fpm at High
// speed. The program fixes the circuits of the coils of the units with a heating coil; the finned heights
// give the 3-row coil even passes with them, but no face also gives them to the standard QDRU's 4-row coil
// (its pass "B") or to the ducted one-row hot-water coil from size 12 on: those coils have circuits of
// unequal passes, whose mean is then at least 4 (4-row) or 2 (hot water).
TEST(CoilGeometry, CircuitsGiveEvenPassesAndFaceVelocityIsReal) {
    for (const char* table : {"fcustandard", "fcudc"}) {
        for (const Row& row : Query("FCU.dta", std::string("select * from ") + table)) {
            const std::string series = row[0].AsText(), size = row[3].AsText();
            const double height = row[1].AsDouble(), length = row[2].AsDouble();
            for (auto [rows, position] : {std::pair{3, 6}, {4, 7}, {1, 8}}) {
                const double passes = rows * height / row[position].AsDouble();
                const bool fixedUnequal =
                    (rows == 4 && series == "QDRU" && std::string(table) == "fcustandard") ||
                    (rows == 1 && series != "QBRA" && std::stoi(size) >= 12);
                if (fixedUnequal)
                    EXPECT_GE(passes, rows == 4 ? 4.0 : 2.0) << table << series << size << " rows " << rows;
                else
                    EXPECT_EQ(std::fmod(passes, 2.0), 0.0) << table << series << size << " rows " << rows;
            }
            const int esp = EspGrid(series, size, "High").front();
            const double velocity =
                AirFlow(series, size, "High", 3, "STANDARD", esp) / (height * length / 144.0);
            EXPECT_GE(velocity, 250.0) << table << series << size;
            EXPECT_LE(velocity, 500.0) << table << series << size;
        }
    }
    for (const char* table : {"KStandard", "KDC"}) {
        for (const Row& row : Query("FCU.dta", std::string("select * from ") + table)) {
            const double passes = row[5].AsDouble() * row[2].AsDouble() / row[4].AsDouble();
            EXPECT_EQ(std::fmod(passes, 2.0), 0.0) << table << row[0].AsText() << row[1].AsText();
        }
    }
}

// Capacity and water-pressure-drop factors trim the coil model to the catalogue: near 1, never 0.
TEST(Factors, StayNearOne) {
    for (const Row& row : Query("FCU.dta", "select * from Factors")) {
        for (int position = 4; position <= 12; ++position) {
            EXPECT_GT(row[position].AsDouble(), 0.6)
                << row[0].AsText() << row[2].AsText() << " pos " << position;
            EXPECT_LT(row[position].AsDouble(), 1.5)
                << row[0].AsText() << row[2].AsText() << " pos " << position;
        }
    }
}

struct ExactConversion {
    const char* from;
    const char* to;
    double multiplier;
};

class Conversion : public ::testing::TestWithParam<ExactConversion> {};

TEST_P(Conversion, HasTheExactFactor) {
    const auto rows = Query("FCU.dta", "select multiplier from tblConv where \"From\" = ? and \"To\" = ?",
                            {GetParam().from, GetParam().to});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NEAR(rows[0][0].AsDouble(), GetParam().multiplier, GetParam().multiplier * 1e-7);
}

INSTANTIATE_TEST_SUITE_P(
    Factors, Conversion,
    ::testing::Values(ExactConversion{"cfm", "L/s", 0.4719474}, ExactConversion{"in.wg", "Pa", 249.0889},
                      ExactConversion{"USgpm", "L/s", 0.0630902}, ExactConversion{"ft.wg", "kPa", 2.98898},
                      ExactConversion{"Btuh", "kW", 0.00029307107}, ExactConversion{"TR", "Btuh", 12000.0},
                      ExactConversion{"m", "ft", 3.2808399}, ExactConversion{"Ft", "ft", 1.0},
                      ExactConversion{"inch", "mm", 25.4}, ExactConversion{"L/s", "m³/h", 3.6}),
    [](const ::testing::TestParamInfo<ExactConversion>& info) { return "Row" + std::to_string(info.index); });

TEST(Conversions, AreEachOthersInverses) {
    std::map<std::pair<std::string, std::string>, double> table;
    for (const Row& row : Query("FCU.dta", "select \"From\", \"To\", multiplier from tblConv")) {
        table[{row[0].AsText(), row[1].AsText()}] = row[2].AsDouble();
    }
    for (const auto& [pair, multiplier] : table) {
        const auto reverse = table.find({pair.second, pair.first});
        ASSERT_NE(reverse, table.end()) << pair.first << " -> " << pair.second;
        EXPECT_NEAR(multiplier * reverse->second, 1.0, 1e-9) << pair.first << " <-> " << pair.second;
    }
}

// Enthalpy of saturated air rises with the wet bulb, row after row, and matches the psychrometric chart.
TEST(Enthalpy, RisesWithWetBulbAndMatchesTheChart) {
    for (const auto& [file, statement] : {std::pair{"FCU.dta", "select WBT, ent from tblEnthalpy"},
                                          {"FCU.dat", "select Wbtm, Enth from enthalphy"}}) {
        double wetBulb = -1e9, enthalpy = -1e9;
        for (const Row& row : Query(file, statement)) {
            EXPECT_GT(row[0].AsDouble(), wetBulb) << file;
            EXPECT_GT(row[1].AsDouble(), enthalpy) << file << " at " << row[0].AsDouble();
            wetBulb = row[0].AsDouble();
            enthalpy = row[1].AsDouble();
        }
        // ASHRAE chart: saturated air at 67 °F holds 31.6 Btu/lb, at 50 °F 20.3 Btu/lb.
        EXPECT_NEAR(Query(file, std::string(statement) + " where abs(" +
                                    (file == std::string("FCU.dta") ? "WBT" : "Wbtm") + " - 67) < 0.01")[0][1]
                        .AsDouble(),
                    31.6, 0.1);
        EXPECT_NEAR(Query(file, std::string(statement) + " where abs(" +
                                    (file == std::string("FCU.dta") ? "WBT" : "Wbtm") + " - 50) < 0.01")[0][1]
                        .AsDouble(),
                    20.3, 0.1);
    }
}

// KRVE catalogue: the 400 cfm class at 80/67 °F, 45 °F water and 10 °F rise gives 10 to 14 MBh; total
// capacity rises with the entering wet bulb and falls as the water gets warmer; sensible never exceeds it.
TEST(KrveCatalogue, CapacitiesBehaveLikeACoil) {
    const auto yardstick =
        Query("FCU.dat", "select tc from TREM where MODEL = 24 and EWT = 45.0 and DELTA = 10 and WBT = 67");
    ASSERT_EQ(yardstick.size(), 1u);
    EXPECT_GE(yardstick[0][0].AsDouble(), 10000.0);
    EXPECT_LE(yardstick[0][0].AsDouble(), 14000.0);
    for (const Row& row : Query("FCU.dat", "select tc, sc from TREM")) {
        EXPECT_GE(row[0].AsDouble(), row[1].AsDouble());
        EXPECT_GT(row[1].AsDouble(), 0.0);
    }
    for (int model = 14; model <= 27; ++model) {
        const auto byWetBulb =
            Query("FCU.dat", "select tc from TREM where MODEL = ? and EWT = 45.0 and DELTA = 10 order by WBT",
                  {model});
        ASSERT_EQ(byWetBulb.size(), 3u);
        EXPECT_LT(byWetBulb[0][0].AsDouble(), byWetBulb[1][0].AsDouble()) << model;
        EXPECT_LT(byWetBulb[1][0].AsDouble(), byWetBulb[2][0].AsDouble()) << model;
    }
    // Warmer water never gives more capacity: along each model, step and air point, in rising EWT.
    const auto byWater =
        Query("FCU.dat", "select MODEL, DELTA, WBT, EWT, tc from TREM order by MODEL, DELTA, WBT, EWT");
    for (std::size_t i = 1; i < byWater.size(); ++i) {
        const Row &before = byWater[i - 1], &row = byWater[i];
        if (row[0] == before[0] && row[1] == before[1] && row[2] == before[2]) {
            EXPECT_LE(row[4].AsDouble(), before[4].AsDouble())
                << "model " << row[0].AsInt() << " EWT " << row[3].AsDouble() << " step "
                << row[1].AsDouble();
        }
    }
    // Speed factors: 1 at High (code 3), less at Medium and Low.
    for (const Row& row : Query("FCU.dat", "select SPEED, tH, SH, MODEL from CFAC")) {
        if (row[0].AsInt() == 3) {
            EXPECT_EQ(row[1].AsDouble(), 1.0);
        } else {
            EXPECT_LT(row[1].AsDouble(), 1.0) << row[3].AsInt();
            EXPECT_GT(row[1].AsDouble(), 0.5) << row[3].AsInt();
        }
    }
}

// Catalogue rows carry their size at characters 6 and 7 of the model text, the size's coil and a fan air
// flow that falls with the ESP.
TEST(CatalogueRows, ModelTextAndAirFlowFitTheUnit) {
    for (const char* file : {"FCU.dat", "FCU.dta"}) {
        for (const char* table : {"tbl3rstd", "tbl4rstd", "tblarstd", "tbl3rDC", "tbl4RDC"}) {
            double previous = 1e9;
            for (const Row& row : Query(file, std::string("select * from ") + table + " order by ID")) {
                ASSERT_EQ(row.size(), 23u);
                EXPECT_EQ(row[1].AsText().substr(5, 2), row[5].AsText()) << file << table;
                EXPECT_LT(row[15].AsDouble(), row[14].AsDouble())
                    << "heating air wet bulb below its dry bulb";
                if (row[3].AsDouble() > 0) {
                    EXPECT_LT(row[12].AsDouble(), previous) << file << table << row[0].AsInt();
                }
                previous = row[12].AsDouble();
            }
        }
    }
}

TEST(Valves, CoverTheFanCoilRangeWithSizesPartsAndPrices) {
    const auto rows = Query("Valve.mdb", "select * from valve order by kv");
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.front()[0].AsDouble(), 0.3);
    EXPECT_GE(rows.back()[0].AsDouble(), 10.0);
    double size = 0;
    for (const Row& row : rows) {
        EXPECT_GE(row[1].AsDouble(), size); // bigger Kv, same or bigger body
        size = row[1].AsDouble();
        EXPECT_LE(row[2].AsText().size(), 10u); // part numbers fit the valve file's 10 characters
        EXPECT_LE(row[3].AsText().size(), 10u);
        EXPECT_LE(row[4].AsText().size(), 15u); // actuators its 15
        EXPECT_LE(row[5].AsText().size(), 15u);
        EXPECT_GT(row[6].AsDouble(), 0.0);
        for (int position = 8; position <= 11; ++position) {
            EXPECT_GT(row[position].AsDouble(), 0.0);
        }
        EXPECT_GT(row[9].AsDouble(), row[8].AsDouble()); // a three-way valve costs more than a two-way one
    }
}

} // namespace
