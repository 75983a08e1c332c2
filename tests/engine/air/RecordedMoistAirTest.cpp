// The moist-air states of the recorded grid (tests/fixtures/RecordedMoistAir.csv) come out as recorded:
// the same error codes, every wet bulb within 0.001 °F and the other properties within 0.01 %; the humidity
// and dew point of a state from its relative humidity follow the wet bulb found, and are held to what a wet
// bulb 0.001 °F away gives them (up to 3 grains per °F of wet bulb at 9000 ft; the dew-point curves, far
// outside their range, up to 20 °F per °F): at 1 % relative humidity 0.01 % of the humidity is less.

#include "tests/engine/fixtures/RecordedAirCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace selvane::engine {
namespace {

using namespace fixtures;

const std::filesystem::path kFixtures = std::filesystem::path(SELVANE_SOURCE_DIR) / "tests" / "fixtures";
constexpr double kWetBulbToleranceF = 0.001;
constexpr double kRelativeTolerance = 1e-4;
constexpr double kAbsoluteFloor = 1e-9;
const std::map<std::string, double> kWetBulbFollowers = {{"RhGrains", 0.005}, {"RhDewPoint", 0.02}};

bool WetBulbWithinTolerance(double recorded, double now) {
    return std::fabs(now - recorded) <= kWetBulbToleranceF;
}
bool WithinTolerance(double recorded, double now) {
    return std::fabs(now - recorded) <=
           kRelativeTolerance * std::max(std::fabs(recorded), std::fabs(now)) + kAbsoluteFloor;
}

TEST(RecordedMoistAir, EveryRecordedStateComesOutAsRecorded) {
    const EnthalpyTable enthalpy = ReadRecordedEnthalpyTable(kFixtures / "RecordedEnthalpyTable.csv");
    const RecordedTable table = ReadRecordedTable(kFixtures / "RecordedMoistAir.csv");
    ASSERT_GT(table.rows.size(), 1000u);
    for (const RecordedRow& row : table.rows) {
        const RecordedRow now = RunAirCase(enthalpy, row);
        const std::string name = "DB " + Cell(row, "DB") + ", RH " + Cell(row, "RH") + ", grains " +
                                 Cell(row, "Grains") + ", altitude " + Cell(row, "Altitude");
        for (const std::string& column : AirCaseTextColumns())
            EXPECT_EQ(Cell(now, column), Cell(row, column)) << name << ": " << column;
        for (const std::string& column : AirCaseWetBulbColumns())
            EXPECT_PRED2(WetBulbWithinTolerance, Number(row, column), Number(now, column))
                << name << ": " << column;
        for (const std::string& column : AirCaseNumberColumns()) {
            const double recorded = Number(row, column);
            const double value = Number(now, column);
            const auto follower = kWetBulbFollowers.find(column);
            if (follower != kWetBulbFollowers.end() && std::fabs(value - recorded) <= follower->second)
                continue;
            EXPECT_PRED2(WithinTolerance, recorded, value) << name << ": " << column;
        }
    }
}

} // namespace
} // namespace selvane::engine
