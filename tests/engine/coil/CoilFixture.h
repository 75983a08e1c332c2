#pragma once
// A small engineering database for the coil tests: the schema of FCU.dta with fan data and Factors rows of
// a QBRA size "08" unit, plus a sea-level enthalpy table and a representative coil input.
//
// Fan data: air flow falls linearly with the ESP (High 400 cfm at 0 Pa, mid 340, Low 280; 1 cfm less
// per Pa; the DC motor 20 cfm more), so the quadratic through the grid points reproduces the line exactly
// and an expected air flow can be worked out by hand. Factors: 1 everywhere for size "08" (the coil's
// own numbers), distinctive values for size "10".

#include "engine/coil/CoilEntry.h"
#include "engine/data/EngineeringDatabase.h"
#include "tests/engine/fixtures/EnthalpyTableFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace selvane::engine::fixtures {

// Fan air flow of the fixture at an ESP (Pa).
inline double FixtureFanAirFlow(const std::string& speed, bool standardMotor, double espPa) {
    const double base = speed == "High" ? 400 : speed == "Low" ? 280 : 340;
    return base + (standardMotor ? 0 : 20) - espPa;
}

class RecordingFanMessages : public FanMessages {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class CoilDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "selvane_coil_" + std::string(test->test_suite_name()) + "_" + test->name();
        for (char& c : name) {
            if (c == '/')
                c = '_';
        }
        folder_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Run("BEGIN;\n" +
            ReadFile(std::filesystem::path(SELVANE_SOURCE_DIR) / "data/FCU.dta/010_schema_engineering.sql") +
            FixtureRows() + "COMMIT;\n");
        connection_ = OpenEngineeringDatabase(folder_);
    }
    void TearDown() override {
        connection_.Close();
        std::filesystem::remove_all(folder_);
    }

    // Runs SQL on the fixture file with plain SQLite, outside the layer the code under test uses.
    void Run(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder_ / "FCU.dta").c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    CoilEnvironment Environment() { return {table_, connection_, messages_}; }

    // A 3-row QBRA coil, 12 FPI, 8 in by 24 in face, 4 circuits; 80/67 °F entering air at sea level,
    // 45 °F entering water with a 10 °F rise. The unit's air flow goes into CoilResult::AirFlow.
    static CoilInput YardstickInput() {
        CoilInput in;
        in.Series = "QBRA";
        in.Range = "CB";
        in.Size = "08";
        in.Speed = "High";
        in.ESP = 0;
        in.EDB = 80;
        in.EWB = 67;
        in.EWT = 45;
        in.LWT = 55;
        in.WaterRise = 10;
        in.MaxWPD = 60;
        in.FinHeight = 8;
        in.FinLength = 24;
        in.Rows = 3;
        in.FPI = 12;
        in.Circuits = 4;
        return in;
    }

    struct Rated {
        CoilInput in;
        CoilResult out;
        bool ok = true;
    };
    Rated Cool(CoilInput in, double unitAirFlow) {
        Rated rated{std::move(in), {}, true};
        rated.out.AirFlow = unitAirFlow;
        CalcCoolingCoil(Environment(), rated.in, rated.out, rated.ok);
        return rated;
    }
    Rated Heat(CoilInput in) {
        Rated rated{std::move(in), {}, true};
        CalcHeatingCoil(Environment(), rated.in, rated.out, rated.ok);
        return rated;
    }

    std::filesystem::path folder_;
    EnthalpyTable table_ = SeaLevelEnthalpyTable();
    db::Connection connection_;
    RecordingFanMessages messages_;

private:
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static std::string FixtureRows() {
        std::ostringstream sql;
        for (const char* speed : {"High", "mid", "Low"}) {
            for (int rows : {3, 4}) {
                for (bool standard : {true, false}) {
                    for (int esp : {0, 30, 60}) {
                        sql << "INSERT INTO Fandata VALUES ('QBRA', '08', '" << speed << "', " << rows << ", '"
                            << (standard ? "STANDARD" : "DC") << "', " << esp << ", "
                            << FixtureFanAirFlow(speed, standard, esp) << ", 0.05, '1200');\n";
                    }
                }
            }
            sql << "INSERT INTO Factors VALUES ('QBRA', 'CB', '08', '" << speed
                << "', 1, 1, 1, 1, 1, 1, 1, 1, 1);\n";
            sql << "INSERT INTO Factors VALUES ('QBRA', 'CB', '10', '" << speed
                << "', 0.9, 0.8, 0.7, 0.6, 1.5, 1.4, 1.3, 1.2, 1.1);\n";
        }
        return sql.str();
    }
};

} // namespace selvane::engine::fixtures
