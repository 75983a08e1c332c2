// Consolidation and order form of a 500-unit project per series: 500 lines, 25 order sheets and the label
// sheet, written to a file.

#include "engine/records/ProjectFileAccess.h"
#include "reports/ConsolidateUnits.h"
#include "reports/OrderForm.h"
#include "tests/fixtures/BuiltProgramFiles.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace selvane;

constexpr int kUnits = 500;

// Builds a fresh program folder holding one project, and leaves its removal to the caller. The
// series is part of the name, which keeps the folders of the three benchmarks apart within one
// process.
fs::path MakeProgramFolder(const std::string& series) {
    const fs::path folder = fs::temp_directory_path() / ("selvane_orderform_bench_" + series + "_" +
                                                         std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "projects");
    selvane::testing::CopyBuiltProgramFiles(folder, {"FCU.dat", "FCU.dta", "lq.jpg", "hand.jpg"});

    const engine::ProjectFiles project(folder / "projects", "Bench");
    engine::ProjectRecord header;
    header.Name = "Bench";
    header.ContractNo = "B-500";
    engine::WriteProjectRecord(project, header, engine::ProjectPresence::New);
    for (int k = 1; k <= kUnits; ++k) {
        engine::UnitRecord unit;
        unit.unitTag = "U" + std::to_string(k);
        unit.series = series;
        unit.Selected = true;
        unit.qty = 1;
        // KRVE units get a model and range of their own; the other two series share 10 and CB.
        unit.model = series == "KRVE" ? "24" : "10";
        unit.range = series == "KRVE" ? "CC" : "CB";
        unit.Type = "Std";
        unit.CoilType = k % 3 == 0 ? "HC" : "CC";
        unit.rows = 3;
        unit.Hand = k % 2 == 0 ? "Left" : "Right";
        unit.UnitMLP = "1200";
        unit.OptMLP = "150.5";
        unit.SQMlp = "40";
        unit.ps = "220V/1P/50 Hz.";
        unit.Speed = "High";
        unit.noman = series + "-" + std::to_string(100000 + k); // every unit a line of its own
        // Each unit has one option and one special request, chosen by remainders: unit 20 sets
        // Opt[4] and sq[2]. The pairing repeats after 72 units. The divisors keep the indexes
        // within 0 to 7 and 0 to 17.
        unit.Opt[static_cast<std::size_t>(k % 8)] = true;
        unit.sq[static_cast<std::size_t>(k % 18)] = true;
        // Unit k goes to record k, so the record numbers run from 1 to 500 without a gap.
        engine::WriteRecord(engine::UnitsFile(project), static_cast<std::size_t>(k), unit);
    }
    return folder;
}

// The series text decides which units are stored and orderSeries which form is written, so each
// registration below must pass a matching pair.
void OrderFormOf500Units(benchmark::State& state, const std::string& series, reports::OrderSeries orderSeries) {
    const fs::path folder = MakeProgramFolder(series);
    bool warned = false;
    for (auto _ : state) {
        // Opened anew in each round, so the time includes opening the database as well as
        // consolidating and writing the form. It goes out of scope with the round, before the
        // folder is removed.
        db::Connection productDb;
        productDb.Open(folder / "FCU.dat");
        reports::ConsolidateUnits(productDb, folder / "projects", "Bench");
        auto result = reports::WriteProjectOrderForm(folder, "Bench", "U", orderSeries, 0.85F, warned);
        benchmark::DoNotOptimize(result.file);
        state.PauseTiming();
        // The form is deleted off the clock, so no round finds the file of the one before.
        fs::remove(result.file);
        state.ResumeTiming();
    }
    fs::remove_all(folder);
}

BENCHMARK_CAPTURE(OrderFormOf500Units, QBRA, std::string("QBRA"), reports::OrderSeries::QBRA)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OrderFormOf500Units, QDRU, std::string("QDRU"), reports::OrderSeries::QDRU)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OrderFormOf500Units, KRVE, std::string("KRVE"), reports::OrderSeries::KRVE)
    ->Unit(benchmark::kMillisecond);

} // namespace
