// The single-unit window on demo projects (offscreen): the explorer's click on "Units Selection" until it
// shows "Unit Details", Add New, Execute until the grid is filled per series, the pick of a candidate, and
// Update and the unit list at 500 stored units.

#include "bench/support/WidgetBenchmarks.h"
#include "engine/records/ProjectFileAccess.h"
#include "selection/unitwindow/UnitWindowHooks.h"
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

namespace {

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

// Drives the unit window through its steps on demo projects and times them one by one. Explorer
// reaches the window through the installed hooks and an MDI area, while Adding opens it directly
// and leaves it just after AddNew. From there the order matters: Execute fills the grid, a row is
// made current, Pick takes it, and Update stores the unit. Steps that only prepare the next
// measurement run with the clock paused or before the loop.
struct Explorer {
    Explorer() {
        bed.WriteProject("Tower", QbraImperialVc());
        bed.state.ProjectName = "Tower";
        // The hooks go in after the project is written and named, and before a benchmark calls
        // ShowUnitWindow.
        InstallUnitWindowHooks(bed.state, bed.messages);
        // The main window owns the area as its child, so the raw pointer is never deleted here.
        area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.show();
    }
    // Call it only after ShowUnitWindow: front() needs at least one sub-window. The cast gives
    // null when the first sub-window holds another kind of widget.
    frmFCUSelect* Window() const {
        return qobject_cast<frmFCUSelect*>(area->subWindowList().front()->widget());
    }

    // Declared first and so destroyed last: the main window and its children go while the state
    // and messages given to the hooks still exist.
    UnitWindowTestBed bed;
    QMainWindow main;
    QMdiArea* area;
};

void ExplorerClickToUnitDetails(benchmark::State& state) {
    Explorer explorer;
    for (auto _ : state) {
        explorer.bed.state.Windows.ShowUnitWindow(explorer.main, false);
        // Handles the events still queued, so that layout and painting they cause count in the
        // time.
        QApplication::processEvents();
        benchmark::DoNotOptimize(explorer.Window());
    }
}
BENCHMARK(ExplorerClickToUnitDetails)->Unit(benchmark::kMillisecond);

void AddNew(benchmark::State& state) {
    Explorer explorer;
    explorer.bed.state.Windows.ShowUnitWindow(explorer.main, false);
    frmFCUSelect* window = explorer.Window();
    for (auto _ : state) {
        window->AddNew();
        QApplication::processEvents();
        state.PauseTiming();
        // Takes the new unit back outside the clock, so that each AddNew starts from a cancelled
        // window.
        window->Cancel();
        state.ResumeTiming();
    }
}
BENCHMARK(AddNew)->Unit(benchmark::kMillisecond);

// 0 gives QBRA, 1 QDRU and any other number KRVE, whose range is then set for 2 only. The
// tolerances of 50 are those of the model search benchmark.
engine::DefaultsRecord SeriesDefaults(int series) {
    engine::DefaultsRecord d = series == 0   ? QbraImperialVc()
                               : series == 1 ? QdruImperial()
                                             : KrveInternationalCc();
    d.range = series == 2 ? "CC" : "CB";
    d.tol1 = 50;
    d.tol2 = 50;
    return d;
}

struct Adding {
    explicit Adding(int series) {
        bed.WriteProject("Tower", SeriesDefaults(series));
        window = bed.Open("Tower");
        window->AddNew();
    }
    // Must stay above the window, which is then destroyed before the bed it was opened from.
    UnitWindowTestBed bed;
    std::unique_ptr<frmFCUSelect> window;
};

void Execute(benchmark::State& state) {
    Adding adding(static_cast<int>(state.range(0)));
    adding.window->Execute(); // the rating data are loaded once, by the first search
    for (auto _ : state) {
        adding.window->Execute();
    }
}
// Runs the benchmark for 0, 1 and 2, which Adding hands to SeriesDefaults as the series.
BENCHMARK(Execute)->DenseRange(0, 2)->ArgName("QbraQdruKrve")->Unit(benchmark::kMillisecond);

void Pick(benchmark::State& state) {
    Adding adding(0);
    auto* grid = adding.window->findChild<QTableWidget*>("fgModel");
    for (auto _ : state) {
        state.PauseTiming();
        adding.window->Execute();
        // Rows count from 0, so this is the third candidate. It is chosen after Execute, which
        // fills the grid anew.
        grid->setCurrentCell(2, 1);
        // Assigned, not appended, so that replies left from one iteration do not pile up for the
        // next.
        adding.bed.messages.answers = {true};
        state.ResumeTiming();
        adding.window->Pick();
    }
}
BENCHMARK(Pick)->Unit(benchmark::kMillisecond);

// 500 units in the project; each iteration stores one more and lists them.
void UpdateAndListAt500Units(benchmark::State& state) {
    Adding adding(0);
    engine::UnitRecord stored;
    stored.series = "QBRA";
    for (int i = 0; i < 500; ++i) {
        stored.unitTag = "U" + std::to_string(i);
        // Written straight to the project, not through the window, with the tags U0 to U499.
        engine::AppendUnitRecord(adding.bed.Project("Tower"), stored);
    }
    auto* tabs = adding.window->findChild<QTabWidget*>("sstFCU");
    auto* tag = adding.window->findChild<QLineEdit*>("txtUnitTag");
    auto* grid = adding.window->findChild<QTableWidget*>("fgModel");
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        adding.window->AddNew();
        adding.window->Execute();
        grid->setCurrentCell(2, 1);
        adding.bed.messages.answers = {true};
        adding.window->Pick();
        // NEW-0, NEW-1 and so on differ from each other and from the stored U tags, so each Update
        // brings a tag of its own.
        tag->setText(QString("NEW-%1").arg(next++));
        tabs->setCurrentIndex(1);
        state.ResumeTiming();
        adding.window->Update();
        // Inside the clock, so that the work set off by going back to the first tab is timed
        // together with Update.
        tabs->setCurrentIndex(0);
    }
}
// The count is fixed because each iteration adds a unit: the project grows from 500 to 520, where
// a count chosen by the library would let it grow further.
BENCHMARK(UpdateAndListAt500Units)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    return selvane::bench::RunWidgetBenchmarks(argc, argv);
}
