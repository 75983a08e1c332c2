// The automated selection on the demo databases (offscreen): the check of a 500-row input sheet with the
// reading of the engineer's file and the writing of the marked copy, the same for each workbook made to
// exhaust the reader (aim: under a second and 200 MB each, read, checked and written or refused), and the
// walk from ">" or a pick to the next row's candidates with 500 units stored in the project.

#include "bench/support/Memory.h"
#include "bench/support/WidgetBenchmarks.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/workbook/WorkbookCopy.h"
#include "selection/automated/SheetWalk.h"
#include "selection/automated/frmProgress.h"
#include "tests/platform/workbook/hostile/HostileWorkbooks.h"
#include "tests/selection/automated/AutomatedTestBed.h"

#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

workbook::Workbook Rows(int count) {
    std::vector<std::vector<std::pair<std::uint32_t, workbook::Value>>> rows;
    for (int unit = 1; unit <= count; ++unit) {
        rows.push_back(ImperialRow(("W-" + std::to_string(unit)).c_str()));
    }
    return InputWorkbook(rows);
}

void CheckOf500Rows(benchmark::State& state) {
    AutomatedTestBed bed;
    bed.WriteSheet(Rows(500));
    frmProgress window(bed.state, bed.messages);
    for (auto _ : state) {
        benchmark::DoNotOptimize(window.ValidateInputSheet());
    }
}
BENCHMARK(CheckOf500Rows)->Unit(benchmark::kMillisecond);

void CheckOfHostileSheet(benchmark::State& state, const std::string& name) {
    AutomatedTestBed bed;
    bed.state.InputSheetPath = (bed.Program() / workbook::testing::HostileFileName(name)).string();
    workbook::testing::WriteHostileWorkbook(name, bed.state.InputSheetPath);
    frmProgress window(bed.state, bed.messages);
    bench::RestartPeak();
    for (auto _ : state) {
        benchmark::DoNotOptimize(window.ValidateInputSheet());
    }
    state.counters["peakMB"] = bench::PeakSinceRestartMB();
}

const bool kHostileSheets = [] {
    for (const std::string& name : workbook::testing::HostileWorkbookNames()) {
        benchmark::RegisterBenchmark(("CheckOfHostileSheet/" + name).c_str(), CheckOfHostileSheet, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    return true;
}();

// A walk over a long sheet in a project that holds 500 units.
struct WalkAt500Units {
    WalkAt500Units() {
        engine::UnitRecord stored;
        stored.series = "QBRA";
        for (int i = 0; i < 500; ++i) {
            stored.unitTag = "U" + std::to_string(i);
            engine::AppendUnitRecord(bed.Project(AutomatedTestBed::kProject), stored);
        }
        const auto input = bed.WriteSheet(Rows(2000));
        window = bed.Open(AutomatedTestBed::kProject, kMultiUnitWindow);
        walk = new SheetWalk(bed.state, bed.messages, *window);
        walk->Start(std::make_shared<workbook::WorkbookCopy>(input));
        grid = window->findChild<QTableWidget*>(QStringLiteral("fgModel"));
    }
    AutomatedTestBed bed;
    std::unique_ptr<frmFCUSelect> window;
    SheetWalk* walk;
    QTableWidget* grid;
};

void NextRowToCandidates(benchmark::State& state) {
    WalkAt500Units walking;
    auto* next = walking.window->findChild<QToolButton*>(QStringLiteral("Command3"));
    for (auto _ : state) {
        next->click();
        benchmark::DoNotOptimize(walking.grid->rowCount());
    }
}
BENCHMARK(NextRowToCandidates)->Unit(benchmark::kMillisecond)->Iterations(100);

// The pick rates, prices and stores the unit (one record appended to 500), marks the row and lists the
// next row's candidates.
void PickToNextCandidates(benchmark::State& state) {
    WalkAt500Units walking;
    for (auto _ : state) {
        const int row = walking.grid->currentRow() >= 2 ? walking.grid->currentRow() : 2;
        walking.grid->setCurrentCell(row, 1);
        emit walking.grid->cellDoubleClicked(row, 1);
        benchmark::DoNotOptimize(walking.grid->rowCount());
    }
}
BENCHMARK(PickToNextCandidates)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace

int main(int argc, char** argv) {
    return selvane::bench::RunWidgetBenchmarks(argc, argv);
}
