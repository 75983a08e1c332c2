#pragma once
// Small product and engineering databases for the rating tests and benchmarks: the schema files of
// data/FCU.dat and data/FCU.dta run into fresh files in a temporary program folder, with hand-made rows whose
// effect can be worked out by hand:
// - conversion factors between the Imperial and International captions;
// - the sea-level enthalpy table of the engine tests;
// - QBRA size 08 and QDRU size 10 coil geometry, fan data linear in the ESP (so the quadratic through
//   the grid reproduces it), catalogue factors of 1; KRVE range CC size 12 geometry and KData;
// - fan motor, sound pressure and KRVE catalogue rows (TREM, CFAC, CEF, enthalphy).
// Written with plain SQLite, so the database layer plays no part in building it.

#include "tests/engine/fixtures/EnthalpyTableFixture.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace selvane::selection::fixtures {

// Exact factors of the fixture's conversion table.
inline constexpr double kCfmToLps = 0.4719474;
inline constexpr double kLpsToCfm = 2.1188800;
inline constexpr double kBtuhToKw = 0.00029307107;
inline constexpr double kKwToBtuh = 3412.142;
inline constexpr double kUsgpmToLps = 0.0630902;
inline constexpr double kLpsToUsgpm = 15.850323;
inline constexpr double kFtwgToKpa = 2.98907;
inline constexpr double kKpaToFtwg = 0.3345526;
inline constexpr double kMToFt = 3.28084;
inline constexpr double kInwgToPa = 249.0889;

// Fixture fan data: air flow (cfm) of a series' fan at a speed ("High", "mid", "Low"), rows and motor, at an
// ESP in Pa. One cfm less per Pa; the DC motor 20 cfm more; each row more 10 cfm less.
inline double FixtureAirFlow(const std::string& series, const std::string& speed, int rows,
                             bool standardMotor, double espPa) {
    const bool ducted = series == "QDRU";
    const double base = speed == "High"  ? (ducted ? 700 : 400)
                        : speed == "Low" ? (ducted ? 500 : 280)
                                         : (ducted ? 600 : 340);
    return base + (standardMotor ? 0 : 20) - 10 * (rows - 3) - espPa;
}

// Fixture fan power (kW): 0.10 / 0.08 / 0.06 at High / mid / Low plus 0.001 kW per Pa; DC motor 0.01 less.
inline double FixtureFanKw(const std::string& speed, bool standardMotor, double espPa) {
    const double base = speed == "High" ? 0.10 : speed == "Low" ? 0.06 : 0.08;
    return base - (standardMotor ? 0 : 0.01) + 0.001 * espPa;
}

// KRVE fan data of range CC size 12 (cfm, W): High 450, Medium 380, Low 300; DC motor 10 cfm more.
inline double FixtureKrveAirFlow(const std::string& speed, bool standardMotor) {
    const double base = speed == "High" ? 450 : speed == "Low" ? 300 : 380;
    return base + (standardMotor ? 0 : 10);
}

inline std::string SchemaSql(const std::string& database) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SELVANE_SOURCE_DIR "/data/" + database)) {
        const std::string file = entry.path().filename().string();
        if (file.size() > 11 && file.substr(3, 8) == "_schema_" && entry.path().extension() == ".sql")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::string sql;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        sql += text.str() + "\n";
    }
    return sql;
}

inline std::string EngineeringRows() {
    std::ostringstream sql;
    sql.precision(17);
    const char* conversions[][3] = {
        {"cfm", "L/s", "0.4719474"},   {"L/s", "cfm", "2.11888"},     {"Btuh", "kW", "0.00029307107"},
        {"kW", "Btuh", "3412.142"},    {"°F", "°C", "0.5555556"},     {"°C", "°F", "1.8"},
        {"USgpm", "L/s", "0.0630902"}, {"L/s", "USgpm", "15.850323"}, {"ft.wg", "kPa", "2.98907"},
        {"kPa", "ft.wg", "0.3345526"}, {"m", "Ft", "3.28084"},        {"in.wg", "Pa", "249.0889"},
    };
    for (const auto& row : conversions)
        sql << "INSERT INTO tblConv VALUES ('" << row[0] << "','" << row[1] << "'," << row[2] << ");\n";
    const engine::EnthalpyTable table = engine::fixtures::SeaLevelEnthalpyTable();
    for (int i = 0; i < engine::EnthalpyTable::kRows; ++i)
        sql << "INSERT INTO tblEnthalpy VALUES (" << table.wetBulbF[i] << "," << table.enthalpyBtuPerLb[i]
            << ");\n";

    // Coil geometry: series, fin height, fin length, size, face area, FPI, circuits 3-row, 4-row, 1-row.
    sql << "INSERT INTO fcustandard VALUES ('QBRA',8,24,'08',1.33,12,4,5,1);\n"
           "INSERT INTO fcudc VALUES ('QBRA',8,24,'08',1.33,12,4,5,1);\n"
           "INSERT INTO fcustandard VALUES ('QDRU',10,36,'10',2.5,12,5,6,2);\n"
           "INSERT INTO fcudc VALUES ('QDRU',10,36,'10',2.5,12,5,6,2);\n"
           "INSERT INTO KStandard VALUES ('CC','12',8,30,4,3);\n"
           "INSERT INTO KDC VALUES ('CC','12',8,30,4,3);\n";
    for (const char* speed : {"High", "mid", "Low"}) {
        for (const bool standard : {true, false}) {
            const char* type = standard ? "STANDARD" : "DC";
            for (int rows = 3; rows <= 5; ++rows) {
                for (const double esp : {0.0, 30.0, 60.0})
                    sql << "INSERT INTO Fandata VALUES ('QBRA','08','" << speed << "'," << rows << ",'"
                        << type << "'," << esp << "," << FixtureAirFlow("QBRA", speed, rows, standard, esp)
                        << "," << FixtureFanKw(speed, standard, esp) << ",'1200 rpm');\n";
                for (const double esp : {20.0, 40.0, 60.0, 80.0, 100.0, 120.0})
                    sql << "INSERT INTO Fandata VALUES ('QDRU','10','" << speed << "'," << rows << ",'"
                        << type << "'," << esp << "," << FixtureAirFlow("QDRU", speed, rows, standard, esp)
                        << "," << FixtureFanKw(speed, standard, esp) << ",'');\n";
            }
            sql << "INSERT INTO Factors VALUES ('QBRA','CB','08','" << speed << "',1,1,1,1,1,1,1,1,1);\n"
                << "INSERT INTO Factors VALUES ('QDRU','CB','10','" << speed << "',1,1,1,1,1,1,1,1,1);\n";
        }
    }
    for (const char* speed : {"High", "Medium", "Low"}) {
        for (const bool standard : {true, false})
            sql << "INSERT INTO KData VALUES ('CC','12','" << speed << "','" << (standard ? "STANDARD" : "DC")
                << "'," << FixtureKrveAirFlow(speed, standard) << ",40);\n";
    }
    return sql.str();
}

inline std::string ProductRows() {
    std::ostringstream sql;
    sql << "INSERT INTO FanMotorQBRA VALUES ('08',2,1);\n"
           "INSERT INTO FanMotorQDRU VALUES ('10',2,2);\n"
           "INSERT INTO FanMotorKRVE VALUES ('12',1,1);\n";
    // Sound: a level per band that rises by 1 dB per band, by 6 dB per 30 Pa (QBRA) or 50 Pa (QDRU)
    // and falls by 4 dB per speed step; the overall level is 40 + the same offsets.
    const char* speeds[] = {"High", "Medium", "Low"};
    for (int s = 0; s < 3; ++s) {
        const auto levels = [&](double base) {
            std::ostringstream row;
            for (int band = 0; band < 7; ++band)
                row << "," << base + band - 4 * s;
            row << "," << 40 + base - 4 * s;
            return row.str();
        };
        for (int step = 0; step < 3; ++step) {
            sql << "INSERT INTO SOUNDPresQBRA VALUES (" << 30 * step << ",8,'" << speeds[s] << "'"
                << levels(30 + 6 * step) << ");\n";
            sql << "INSERT INTO SOUNDPresQDRU VALUES (" << 50 * step << ",10,'" << speeds[s] << "',99"
                << levels(35 + 6 * step) << ");\n";
        }
        sql << "INSERT INTO SOUNDPresKRVE VALUES ('CC',12,'" << speeds[s] << "'" << levels(25) << ");\n";
        sql << "INSERT INTO SOUNDPresKRVE VALUES ('HW',12,'" << speeds[s] << "'" << levels(20) << ");\n";
    }
    // KRVE catalogue of model 24 (range CC, size 12), series code 6.
    sql << "INSERT INTO TREM VALUES (24,45.0,10,6,67,80,450,12000,9000);\n"
           "INSERT INTO TREM VALUES (24,44.6,8,6,67,80,450,11000,8500);\n"
           "INSERT INTO TREM VALUES (24,44.6,8,6,63,75,450,9800,8000);\n"
           "INSERT INTO TREM VALUES (24,42.0,8,6,67,80,450,13000,9500);\n"
           "INSERT INTO CFAC VALUES (24,3,1.0,1.0);\n"
           "INSERT INTO CFAC VALUES (24,2,0.9,0.88);\n"
           "INSERT INTO CFAC VALUES (24,1,0.8,0.76);\n"
           "INSERT INTO CEF VALUES (24,3,2.0);\n";
    // Enthalpy rising 1 Btu/lb per °F of wet bulb: Enth = Wbtm - 35, wet bulbs 50.0 to 70.0 °F.
    for (int tenth = 500; tenth <= 700; ++tenth)
        sql << "INSERT INTO enthalphy VALUES (" << tenth / 10.0 << "," << (tenth - 350) / 10.0 << ");\n";
    return sql.str();
}

// Runs SQL text, in one transaction, on a database file; the error text, empty on success.
inline std::string RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string message;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        message = "cannot open " + file.string();
    } else {
        char* error = nullptr;
        if (sqlite3_exec(db, ("BEGIN;\n" + sql + "\nCOMMIT;").c_str(), nullptr, nullptr, &error) != SQLITE_OK)
            message = error != nullptr ? error : "error";
        sqlite3_free(error);
    }
    sqlite3_close(db);
    return message;
}

// Writes the fixture's FCU.dta and FCU.dat into `folder`; the error text, empty on success.
inline std::string WriteRatingFixture(const std::filesystem::path& folder) {
    std::string error = RunSql(folder / "FCU.dta", SchemaSql("FCU.dta") + EngineeringRows());
    if (error.empty())
        error = RunSql(folder / "FCU.dat", SchemaSql("FCU.dat") + ProductRows());
    return error;
}

} // namespace selvane::selection::fixtures
