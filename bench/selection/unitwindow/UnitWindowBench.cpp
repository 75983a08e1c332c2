// The explorer's click on "Units Selection" until the single-unit window shows "Unit Details", and Add New,
// on a demo project (offscreen).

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

struct Explorer {
    Explorer() {
        bed.WriteProject("Tower", QbraImperialVc());
        bed.state.ProjectName = "Tower";
        InstallUnitWindowHooks(bed.state, bed.messages);
        area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.show();
    }
    frmFCUSelect* Window() const { return qobject_cast<frmFCUSelect*>(area->subWindowList().front()->widget()); }

    UnitWindowTestBed bed;
    QMainWindow main;
    QMdiArea* area;
};

void ExplorerClickToUnitDetails(benchmark::State& state) {
    Explorer explorer;
    for (auto _ : state) {
        explorer.bed.state.Windows.ShowUnitWindow(explorer.main, false);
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
        window->Cancel();
        state.ResumeTiming();
    }
}
BENCHMARK(AddNew)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
