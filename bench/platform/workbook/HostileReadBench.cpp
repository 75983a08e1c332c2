// Reading each workbook made to exhaust the readers, to its result or its refusal, with the memory it takes.
// Aim: each under a second and under 200 MB.

#include "bench/support/Memory.h"
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookReader.h"
#include "tests/platform/workbook/hostile/HostileWorkbooks.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace selvane::workbook;

void ReadHostileWorkbook(benchmark::State& state, const std::string& name) {
    const fs::path folder =
        fs::temp_directory_path() / ("selvane_bench_hostile_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / testing::HostileFileName(name);
    testing::WriteHostileWorkbook(name, file);
    state.counters["fileMB"] = static_cast<double>(fs::file_size(file)) / (1 << 20);
    selvane::bench::RestartPeak();
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(ReadWorkbook(file));
        } catch (const WorkbookError&) {
            // refused with its message
        }
    }
    state.counters["peakMB"] = selvane::bench::PeakSinceRestartMB();
    fs::remove_all(folder);
}

const bool kHostileWorkbooks = [] {
    for (const std::string& name : testing::HostileWorkbookNames()) {
        benchmark::RegisterBenchmark(("ReadHostileWorkbook/" + name).c_str(), ReadHostileWorkbook, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    return true;
}();

} // namespace
