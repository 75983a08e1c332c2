// The moist-air states of the recorded grid (tests/fixtures/RecordedMoistAir.csv) come out as recorded:
// the same error codes, every wet bulb within 0.001 °F and the other properties within 0.01 %.

#include "tests/engine/fixtures/RecordedAirCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace selvane::engine {
namespace {

using namespace fixtures;

const std::filesystem::path kFixtures = std::filesystem::path(SELVANE_SOURCE_DIR) / "tests" / "fixtures";
constexpr double kWetBulbToleranceF = 0.001;
constexpr double kRelativeTolerance = 1e-4;
constexpr double kAbsoluteFloor = 1e-9;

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
        for (const std::string& column : AirCaseNumberColumns())
            EXPECT_PRED2(WithinTolerance, Number(row, column), Number(now, column)) << name << ": " << column;
    }
}

} // namespace
} // namespace selvane::engine
