#pragma once
// The tables a coil calculation reads, loaded from a small engineering database (the schema of FCU.dta with
// fan data and Factors rows of a QBRA size "08" unit), a sea-level enthalpy table and a representative coil.
//
// Fan data: air flow falls linearly with the ESP (High 400 cfm at 0 Pa with a 3-row coil, mid 340, Low 280;
// 1 cfm less per Pa, 10 cfm less per extra row, the DC motor 20 cfm more), so the quadratic through the
// grid points reproduces the line exactly and an expected air flow can be worked out by hand.
// Factors: 1 everywhere for QBRA and QDRU size "08" (the coil's own numbers), distinctive values for
// QBRA size "10".

#include "engine/coil/CoilEntry.h"
#include "engine/data/EngineeringDatabase.h"
#include "engine/fan/FanTables.h"
#include "tests/engine/coil/CoilInputs.h"
#include "tests/engine/fixtures/EngineeringDbFixture.h"
#include "tests/engine/fixtures/EnthalpyTableFixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace selvane::engine::fixtures {

// Fan air flow of the fixture at an ESP (Pa).
inline double FixtureFanAirFlow(const std::string& speed, int rows, bool standardMotor, double espPa) {
    const double base = speed == "High" ? 400 : speed == "Low" ? 280 : 340;
    return base + (standardMotor ? 0 : 20) - 10 * (rows - 3) - espPa;
}

class RecordingNotifier : public Notifier {
public:
    void Inform(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

class CoilDatabase : public EngineeringDbFixture {
protected:
    void SetUp() override {
        EngineeringDbFixture::SetUp();
        Run(FixtureRows());
        ReloadTables();
    }

    // Loads the fan and Factors tables again after a test changed the database.
    void ReloadTables() {
        db::Connection connection = OpenEngineeringDatabase(ProgramFolder());
        fans_ = LoadFanTables(connection);
        factors_ = LoadFactorsTable(connection);
    }

    CoilEnvironment Environment() { return {enthalpy_, fans_, factors_, notifier_}; }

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

    EnthalpyTable enthalpy_ = SeaLevelEnthalpyTable();
    FanTables fans_;
    FactorsTable factors_;
    RecordingNotifier notifier_;

private:
    static std::string FixtureRows() {
        std::ostringstream sql;
        for (const char* speed : {"High", "mid", "Low"}) {
            for (int rows : {3, 4, 5}) {
                for (bool standard : {true, false}) {
                    for (int esp : {0, 30, 60}) {
                        sql << "INSERT INTO Fandata VALUES ('QBRA', '08', '" << speed << "', " << rows
                            << ", '" << (standard ? "STANDARD" : "DC") << "', " << esp << ", "
                            << FixtureFanAirFlow(speed, rows, standard, esp) << ", 0.05, '1200');\n";
                    }
                }
            }
            for (const char* series : {"QBRA", "QDRU"}) {
                sql << "INSERT INTO Factors VALUES ('" << series << "', 'CB', '08', '" << speed
                    << "', 1, 1, 1, 1, 1, 1, 1, 1, 1);\n";
            }
            sql << "INSERT INTO Factors VALUES ('QBRA', 'CB', '10', '" << speed
                << "', 0.9, 0.8, 0.7, 0.6, 1.5, 1.4, 1.3, 1.2, 1.1);\n";
        }
        return sql.str();
    }
};

} // namespace selvane::engine::fixtures
