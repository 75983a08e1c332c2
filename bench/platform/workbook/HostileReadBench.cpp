// Reading each workbook made to exhaust the readers, to its result or its refusal, with the memory it takes.
// Aim: each under a second and under 200 MB.

#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookReader.h"
#include "tests/platform/workbook/hostile/HostileWorkbooks.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace selvane::workbook;

// The process's peak resident size is counted again from its present size (Linux), so that what the reads
// take is told from what writing the file took.
void RestartPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident size since RestartPeak, in MB.
double PeakSinceRestartMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024; // in kB
        }
    }
    return 0;
}

void ReadHostileWorkbook(benchmark::State& state, const std::string& name) {
    const fs::path folder =
        fs::temp_directory_path() / ("selvane_bench_hostile_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / testing::HostileFileName(name);
    testing::WriteHostileWorkbook(name, file);
    state.counters["fileMB"] = static_cast<double>(fs::file_size(file)) / (1 << 20);
    RestartPeak();
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(ReadWorkbook(file));
        } catch (const WorkbookError&) {
            // refused with its message
        }
    }
    state.counters["peakMB"] = PeakSinceRestartMB();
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
