#pragma once
// Memory figures a benchmark reports beside its times, in MB: the process's resident size now and its
// peak so far (the peak of a run of one benchmark alone is that benchmark's; run with --benchmark_filter).

#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace selvane::bench {

inline double ResidentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

inline double PeakMB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// Counts the process's peak resident size again from its present size (Linux), so that what follows is told
// from what came before it (the writing of a benchmark's input file).
inline void RestartPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident size since RestartPeak.
inline double PeakSinceRestartMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024; // in kB
        }
    }
    return 0;
}

// Reports the peak and the growth of the resident size since `residentBefore`.
inline void ReportMemory(benchmark::State& state, double residentBefore) {
    state.counters["peakMB"] = PeakMB();
    state.counters["grownMB"] = ResidentMB() - residentBefore;
}

} // namespace selvane::bench
