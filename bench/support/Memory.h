#pragma once
// Memory figures a benchmark reports beside its times, in MB: the process's resident size now and its
// peak so far (the peak of a run of one benchmark alone is that benchmark's; run with --benchmark_filter).

#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <fstream>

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

// Reports the peak and the growth of the resident size since `residentBefore`.
inline void ReportMemory(benchmark::State& state, double residentBefore) {
    state.counters["peakMB"] = PeakMB();
    state.counters["grownMB"] = ResidentMB() - residentBefore;
}

} // namespace selvane::bench
