// The explorer as the project grows: the click on "Units Selection" that lists the selected units of a
// project of 100, 1,000, 5,000 and 20,000 units under it (the unit window itself is not opened), and of
// projects where units share their tags in pairs.

#include "bench/support/Memory.h"
#include "bench/support/PairedTags.h"
#include "bench/support/WidgetBenchmarks.h"
#include "engine/records/ProjectFileAccess.h"
#include "project/explorer/frmMenu.h"
#include "project/frmMain.h"
#include "session/AppState.h"
#include "tests/fixtures/BuiltProgramFiles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace selvane;

// The second argument is the share of the units whose tags come in pairs.
void ExplorerUnitsSelection(benchmark::State& state) {
    const double before = bench::ResidentMB();
    QTemporaryDir folder;
    AppState app;
    app.ProgramFolder = std::filesystem::path(folder.path().toStdString()) / "program";
    app.SettingsFile = std::filesystem::path(folder.path().toStdString()) / "Settings.bin";
    app.RegionCode = "U";
    std::filesystem::create_directories(app.ProgramFolder / "projects");
    selvane::testing::CopyBuiltProgramFiles(app.ProgramFolder, {"FCU.dat", "FCU.dta"});
    const engine::ProjectFiles files(engine::ProjectsFolder(app.ProgramFolder), "Tower");
    engine::ProjectRecord header;
    header.Name = "Tower";
    engine::WriteProjectRecord(files, header, engine::ProjectPresence::New);
    std::string bytes;
    for (int i = 0; i < state.range(0); ++i) {
        engine::UnitRecord unit;
        unit.unitTag = bench::PairedTag(i, static_cast<int>(state.range(1)));
        unit.series = "QBRA";
        unit.qty = static_cast<std::int16_t>(i % 1000); // the units of a pair differ
        unit.Selected = true;
        bytes += engine::EncodeRecord(unit);
    }
    engine::ReplaceFileContents(files.UnitsPath(), bytes);
    app.Windows.ShowUnitWindow = [](QWidget&, bool) {};
    auto* main = new project::frmMain(app);
    main->show();
    QTreeWidget* tree = main->Explorer().tvExplorer();
    QTreeWidgetItem* units = tree->topLevelItem(0)->child(0)->child(1);
    bench::RestartPeak(); // listPeakMB: the peak resident size from the first listing on
    // Clicked once before the rounds: the first click also makes the project current.
    emit tree->itemClicked(units, 0);
    QApplication::processEvents();
    for (auto _ : state) {
        emit tree->itemClicked(units, 0);
        QApplication::processEvents();
    }
    state.counters["nodes"] = units->childCount();
    bench::ReportMemory(state, before);
    state.counters["listPeakMB"] = bench::PeakSinceRestartMB();
    delete main;
}
BENCHMARK(ExplorerUnitsSelection)
    ->ArgNames({"units", "pairedPercent"})
    ->ArgsProduct({{100, 1000, 5000, 20000}, {0}})
    ->ArgsProduct({{5000, 20000}, {10, 100}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return selvane::bench::RunWidgetBenchmarks(argc, argv);
}
