// The price summary and the chooser's list of a 500-unit project (aims: under 0.5 s and 0.2 s).

#include "engine/records/ProjectFiles.h"
#include "engine/records/RecordCodec.h"
#include "engine/records/UnitRecord.h"
#include "reports/PriceSummary.h"
#include "reports/ReportUnitChooser.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using selvane::engine::UnitRecord;

constexpr int kUnits = 500;
// Names the .fcu file written below and is what both benchmarks ask for, so the two must stay the
// same.
constexpr char kProject[] = "Bench";

// A program folder with the company logo and a project of 500 selected units, removed at the end.
struct ProgramFolder {
    fs::path path;
    ~ProgramFolder() { fs::remove_all(path); }
};

// Built on the first call and kept for both benchmarks; the static's destructor deletes it when
// the program ends. Callers fetch it before their timed loops, so the building is not measured.
fs::path BenchFolder() {
    static const ProgramFolder folder{[] {
        const fs::path made =
            fs::temp_directory_path() / ("selvane_bench_reports_" + std::to_string(::getpid()));
        // The process id can recur, so a folder left under the same name is cleared first.
        fs::remove_all(made);
        fs::create_directories(made / "projects");
        fs::copy_file(SELVANE_SOURCE_DIR "/data/Pictures/RuviDIR.uro", made / "RuviDIR.uro");
        std::ofstream out(made / "projects" / (std::string(kProject) + ".fcu"), std::ios::binary);
        for (int n = 1; n <= kUnits; ++n) {
            UnitRecord unit;
            unit.unitTag = "FCU-" + std::to_string(n);
            unit.series = "QBRA";
            unit.range = "CB";
            // Type follows n by twos and CoilType by threes, so six units cover each pairing: 1 is
            // Std with CC, 2 DC with CC, 3 Std with HC, 6 DC with HC.
            unit.Type = n % 2 ? "Std" : "DC";
            unit.CoilType = n % 3 ? "CC" : "HC";
            unit.model = "06";
            unit.Speed = "High";
            unit.AFR = 600 + n;
            unit.CoolHigh.AFR = 620 + n;
            unit.esp = 0.5;
            unit.noman = "QBRACB06S3CC";
            unit.UnitMLP = "1200";
            unit.OptMLP = "150.5";
            unit.SQMlp = "SQ";
            unit.qty = 2;
            unit.unit.AFR = "cfm";
            unit.unit.esp = "in.wg";
            unit.Selected = true;
            out << selvane::engine::EncodeRecord(unit);
        }
        // The stream closes as the lambda returns, so all records are on disk before a benchmark
        // reads them.
        return made;
    }()};
    return folder.path;
}

void PriceSummaryOf500Units(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    for (auto _ : state) {
        const fs::path written = selvane::reports::PriceForm(folder, kProject).file;
        state.PauseTiming();
        // Removed with the clock stopped, so each round starts without the last round's summary
        // and the deletion costs nothing in the result.
        fs::remove(written);
        state.ResumeTiming();
    }
}
BENCHMARK(PriceSummaryOf500Units)->Unit(benchmark::kMillisecond);

void ChooserListOf500Units(benchmark::State& state) {
    // The chooser's list is given the projects subfolder, whereas PriceForm above takes the
    // program folder itself.
    const selvane::engine::ProjectFiles project(BenchFolder() / "projects", kProject);
    for (auto _ : state) {
        benchmark::DoNotOptimize(selvane::reports::LoadChooserLines(project));
    }
}
BENCHMARK(ChooserListOf500Units)->Unit(benchmark::kMillisecond);

} // namespace
