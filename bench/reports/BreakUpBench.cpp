// Price break-ups of a 500-unit project in each layout over the demo database and templates of the program
// folder: the template opened, every line priced and written, the borders drawn, the formulas computed.

#include "engine/records/ProjectFileAccess.h"
#include "reports/breakup/PriceBreakUp.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

namespace {

using namespace selvane;

constexpr int kUnits = 500;

// A project of 500 units of one series, each with a few options and special requests, in a folder of its own.
class Project {
public:
    Project(const std::string& series, const std::string& range, const std::string& size)
        : folder_(std::filesystem::temp_directory_path() /
                  ("selvane_breakup_bench_" + series + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const engine::ProjectFiles files(folder_, "Bench");
        for (int i = 1; i <= kUnits; ++i) {
            engine::UnitRecord unit;
            unit.unitTag = "FCU-" + std::to_string(i);
            unit.series = series;
            unit.range = range;
            unit.model = size;
            unit.rows = 3;
            unit.qty = 1;
            unit.UnitMLP = "1200";
            unit.noman = series + "-" + range + size;
            unit.Selected = true;
            unit.Opt[0] = true;
            unit.Opt[1] = true;
            unit.sq[0] = true;
            unit.sq[5] = true;
            engine::AppendUnitRecord(files, unit);
        }
    }
    ~Project() { std::filesystem::remove_all(folder_); }

    reports::BreakUpProject Request() const {
        return {SELVANE_PROGRAM_DIR, engine::ProjectFiles(folder_, "Bench"), "Bench", nullptr};
    }

private:
    std::filesystem::path folder_;
};

using Procedure = reports::BreakUpReport (*)(const reports::BreakUpProject&);

void BM_PriceBreakUp(benchmark::State& state, Procedure procedure, const char* series, const char* range,
                     const char* size) {
    const Project project(series, range, size);
    const reports::BreakUpProject request = project.Request();
    for (auto _ : state) {
        benchmark::DoNotOptimize(procedure(request));
    }
}

BENCHMARK_CAPTURE(BM_PriceBreakUp, Qbra500Units, reports::PriceBreakUpME, "QBRA", "CB", "05")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PriceBreakUp, RegionE500Units, reports::PriceBreakUpEU, "QBRA", "CB", "05")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PriceBreakUp, Qdru500Units, reports::PriceBreakUpQDRUME, "QDRU", "CB", "12")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PriceBreakUp, Krve500Units, reports::PriceBreakUpKRVEME, "KRVE", "CC", "12")
    ->Unit(benchmark::kMillisecond);

} // namespace
