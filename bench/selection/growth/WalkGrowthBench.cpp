// The automated selection's walk as the sheet grows: walks of 100, 500 and 2,000 rows, each row searched,
// its first candidate picked, rated, priced and stored, and the row marked "Saved".

#include "bench/support/Memory.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/workbook/WorkbookCopy.h"
#include "selection/automated/SheetWalk.h"
#include "tests/selection/automated/AutomatedTestBed.h"

#include <QTableWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

void WalkPickingEveryRow(benchmark::State& state) {
    // Taken before the test bed and sheet exist, so the memory reported at the end counts them
    // too.
    const double before = bench::ResidentMB();
    const int rows = static_cast<int>(state.range(0));
    AutomatedTestBed bed;
    std::vector<std::vector<std::pair<std::uint32_t, workbook::Value>>> cells;
    for (int unit = 1; unit <= rows; ++unit) {
        cells.push_back(ImperialRow(("W-" + std::to_string(unit)).c_str()));
    }
    const auto input = bed.WriteSheet(InputWorkbook(cells));
    const std::unique_ptr<frmFCUSelect> window = bed.Open(AutomatedTestBed::kProject, kMultiUnitWindow);
    auto* walk = new SheetWalk(bed.state, bed.messages, *window);
    auto* grid = window->findChild<QTableWidget*>(QStringLiteral("fgModel"));
    // Started before the timed loop, since the first pick needs the first row's candidates already
    // in the grid.
    walk->Start(std::make_shared<workbook::WorkbookCopy>(input));
    for (auto _ : state) {
        for (int row = 0; row < rows; ++row) {
            // Grid row 2 holds the first candidate. No events are processed between picks, so each
            // pick relies on the one before having already listed the next row's candidates.
            grid->setCurrentCell(2, 1);
            emit grid->cellDoubleClicked(2, 1);
        }
    }
    // Read back from the units file after the timing, so a walk whose picks stored nothing shows
    // up in the results.
    state.counters["stored"] =
        static_cast<double>(engine::UnitsFile(bed.Project(AutomatedTestBed::kProject)).RecordCount());
    bench::ReportMemory(state, before);
}
// One iteration, because a round uses up the sheet: with 100 rows it makes 100 picks, and a second
// round would have no rows left to walk.
BENCHMARK(WalkPickingEveryRow)->Arg(100)->Arg(500)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
