// Every coil calculation of the recorded table (tests/fixtures/RecordedCoilResults.csv) gives the results
// recorded for it: the same error code and written-back texts, and every number within 0.01 %. The rows
// hold their own inputs, fan and Factors, so the table does not follow the demo data.

#include "tests/engine/fixtures/RecordedCoilCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace selvane::engine {
namespace {

using namespace fixtures;

const std::filesystem::path kFixtures = std::filesystem::path(SELVANE_SOURCE_DIR) / "tests" / "fixtures";
constexpr double kRelativeTolerance = 1e-4;
constexpr double kAbsoluteFloor = 1e-9; // values recorded as 0 are held to this

bool WithinTolerance(double recorded, double now) {
    return std::fabs(now - recorded) <=
           kRelativeTolerance * std::max(std::fabs(recorded), std::fabs(now)) + kAbsoluteFloor;
}

TEST(RecordedCoilResults, EveryRecordedCalculationGivesItsRecordedResults) {
    const EnthalpyTable enthalpy = ReadRecordedEnthalpyTable(kFixtures / "RecordedEnthalpyTable.csv");
    const RecordedTable table = ReadRecordedTable(kFixtures / "RecordedCoilResults.csv");
    ASSERT_GT(table.rows.size(), 500u);
    for (const RecordedRow& row : table.rows) {
        const RecordedRow now = RunCoilCase(enthalpy, row);
        const std::string name = "case " + Cell(row, "Case") + " (" + Cell(row, "Kind") + " " +
                                 Cell(row, "Series") + " " + Cell(row, "Size") + ")";
        for (const std::string& column : CoilCaseTextColumns())
            EXPECT_EQ(Cell(now, column), Cell(row, column)) << name << ": " << column;
        for (const std::string& column : CoilCaseNumberColumns())
            EXPECT_PRED2(WithinTolerance, Number(row, column), Number(now, column)) << name << ": " << column;
    }
}

} // namespace
} // namespace selvane::engine
