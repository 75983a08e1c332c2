// The unit store and the unit list as the project grows: storing one unit ("Add", "Edit" as the unit window
// stores it, compared with the unit as its edit began), deleting one, and listing them all in the single-unit
// window, at 100, 1,000 and 5,000 stored units (the list at 20,000 too, and on files where units share their
// tags in pairs); and the project's lock that a store or a deletion takes.

#include "bench/support/Memory.h"
#include "bench/support/PairedTags.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectLock.h"
#include "selection/store/StoredForm.h"
#include "selection/store/UnitStore.h"
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

namespace {

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

constexpr double kToday = 46000;

engine::UnitRecord StoredUnit(int index, int pairedPercent = 0) {
    engine::UnitRecord unit;
    unit.unitTag = bench::PairedTag(index, pairedPercent);
    unit.Loc = "Level " + std::to_string(index % 40);
    unit.series = "QBRA";
    unit.range = "VC";
    unit.model = "QBRA-VC-06";
    unit.Units = "Imperial";
    unit.Type = "Std";
    unit.CoilType = "CC";
    unit.Speed = "High";
    unit.CoolHigh.AFR = 400 + index % 300;
    unit.qty = 1;
    unit.UnitMLP = "1234.50";
    unit.Selected = index % 5 != 0;
    return unit;
}

// A project of `units` stored units in a temporary program folder of its own.
struct GrownProject {
    explicit GrownProject(int units, int pairedPercent = 0) {
        bed.WriteProject("Tower", QbraImperialVc());
        engine::ProjectRecord header = engine::ReadProjectRecord(Project()).record;
        header.RevisionDate = kToday;
        engine::WriteProjectRecord(Project(), header);
        std::string bytes;
        for (int i = 0; i < units; ++i) {
            bytes += engine::EncodeRecord(StoredUnit(i, pairedPercent));
        }
        engine::ReplaceFileContents(Project().UnitsPath(), bytes);
    }
    engine::ProjectFiles Project() const { return bed.Project("Tower"); }

    UnitWindowTestBed bed;
};

void StoreAdd(benchmark::State& state) {
    const double before = bench::ResidentMB();
    GrownProject grown(static_cast<int>(state.range(0)));
    const auto length = std::filesystem::file_size(grown.Project().UnitsPath());
    int next = 1000000;
    for (auto _ : state) {
        StoreUnit(grown.Project(), StoredUnit(next++), "Add", kToday);
        state.PauseTiming();
        std::filesystem::resize_file(grown.Project().UnitsPath(), length);
        state.ResumeTiming();
    }
    bench::ReportMemory(state, before);
}
BENCHMARK(StoreAdd)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Stores an edited unit as the unit window stores it: compared first with the stored form the edit began
// from, which is then the form just stored.
void StoreEdit(benchmark::State& state) {
    const double before = bench::ResidentMB();
    const int units = static_cast<int>(state.range(0));
    GrownProject grown(units);
    engine::UnitRecord edited = StoredUnit(units / 2);
    std::optional<engine::RecordBytes> beganFrom = StoredForm(edited);
    for (auto _ : state) {
        edited.qty = static_cast<std::int16_t>(edited.qty % 9 + 1);
        if (StoreUnit(grown.Project(), edited, "Edit", kToday, beganFrom).outcome != StoreOutcome::Stored) {
            state.SkipWithError("the edited unit was not stored");
            break;
        }
        beganFrom = StoredForm(edited);
    }
    bench::ReportMemory(state, before);
}
BENCHMARK(StoreEdit)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Deletes a unit from the middle; the unit is stored again at the end, untimed.
void Delete(benchmark::State& state) {
    const double before = bench::ResidentMB();
    const int units = static_cast<int>(state.range(0));
    GrownProject grown(units);
    int index = 0;
    for (auto _ : state) {
        const engine::UnitRecord gone = StoredUnit(index++ % units);
        UnitDeletion shownNext = DeleteUnit(grown.Project(), gone);
        benchmark::DoNotOptimize(shownNext);
        state.PauseTiming();
        engine::AppendUnitRecord(grown.Project(), gone);
        state.ResumeTiming();
    }
    bench::ReportMemory(state, before);
}
BENCHMARK(Delete)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The project's lock that every store and deletion takes and gives up, alone: what it adds to each.
void LockTakenAndGiven(benchmark::State& state) {
    const GrownProject grown(1);
    for (auto _ : state) {
        const engine::ProjectLock lock(grown.Project());
        benchmark::DoNotOptimize(&lock);
    }
}
BENCHMARK(LockTakenAndGiven)->Unit(benchmark::kMicrosecond);

// The unit list fgSelect filled and its columns fitted, from the click on its tab; the second argument is the
// share of the units whose tags come in pairs.
void UnitList(benchmark::State& state) {
    const double before = bench::ResidentMB();
    GrownProject grown(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    grown.bed.state.ProjectName = "Tower";
    const std::unique_ptr<frmFCUSelect> window = grown.bed.Open("Tower");
    auto* tabs = window->findChild<QTabWidget*>("sstFCU");
    constexpr int kUnitListTab = 0;
    constexpr int kUnitDetailsTab = 1;
    // Listed once before the rounds: the first listing makes the rows that every later one fills again, so
    // that the rounds time alike however many there are.
    tabs->setCurrentIndex(kUnitDetailsTab);
    QApplication::processEvents();
    bench::RestartPeak(); // listPeakMB: the peak resident size from the first listing on
    tabs->setCurrentIndex(kUnitListTab);
    QApplication::processEvents();
    for (auto _ : state) {
        // Leaving the unit's details for the list is what rebuilds the list.
        state.PauseTiming();
        tabs->setCurrentIndex(kUnitDetailsTab);
        QApplication::processEvents();
        state.ResumeTiming();
        tabs->setCurrentIndex(kUnitListTab);
        QApplication::processEvents();
    }
    bench::ReportMemory(state, before);
    state.counters["listPeakMB"] = bench::PeakSinceRestartMB();
}
BENCHMARK(UnitList)
    ->ArgNames({"units", "pairedPercent"})
    ->ArgsProduct({{100, 1000, 5000, 20000}, {0}})
    ->ArgsProduct({{5000, 20000}, {10, 100}})
    ->Unit(benchmark::kMillisecond);

} // namespace
