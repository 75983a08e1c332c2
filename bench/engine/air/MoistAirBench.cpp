// Moist-air states as the coil calculations and the input panels ask for them.

#include "engine/air/MoistAirState.h"
#include "tests/engine/fixtures/EnthalpyTableFixture.h"
#include "tests/engine/fixtures/WetBulbStates.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace selvane::engine;

namespace {

// Built once before the benchmarks run and only read by them, so making the table is in none of
// the timings.
const EnthalpyTable kTable = fixtures::SeaLevelEnthalpyTable();

// Wet bulb from dry bulb and relative humidity over the 1000 states of WetBulbStates.h; the counter is the
// number of saturation-pressure evaluations the search makes per state, the measure that holds on any
// machine.
void BM_WetBulbFromRH(benchmark::State& state) {
    const auto& states = fixtures::WetBulbStates();
    std::int64_t evaluations = 0;
    for (auto _ : state) {
        // Set back on each pass, so the counter after the loop holds one pass's evaluations and
        // not the sum of all passes.
        evaluations = 0;
        for (const fixtures::DryBulbAndRh& s : states) {
            WetBulbSearch search = SearchWetBulbFromRH(s.dryBulbF, s.rhPct, s.altitudeFt);
            evaluations += search.satPressureEvaluations;
            benchmark::DoNotOptimize(search.wetBulbF);
        }
    }
    // Counts states rather than passes, so the reported items per second are states per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(states.size()));
    state.counters["sat_pressure_evals_per_state"] =
        static_cast<double>(evaluations) / static_cast<double>(states.size());
    // The rate multiplies the states by the passes and divides by the time; kInvert turns that
    // into time per state, in seconds. A pass of 1 ms over 1000 states gives 1e-6.
    state.counters["ns_per_state"] =
        benchmark::Counter(static_cast<double>(states.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WetBulbFromRH)->Unit(benchmark::kMicrosecond);

// The three PsychroState benchmarks share the first value, 80, and each gives just one of the next
// three, leaving the others 0, so their times compare the three ways in.
void BM_PsychroStateFromWetBulb(benchmark::State& state) {
    const double altitude = static_cast<double>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PsychroState(kTable, 80.0, 67.0, 0, 0, altitude));
    }
}
// Each Arg is a run of its own, read back through state.range(0) as the altitude.
BENCHMARK(BM_PsychroStateFromWetBulb)->Arg(0)->Arg(3000);

void BM_PsychroStateFromRH(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PsychroState(kTable, 80.0, 0, 50.0, 0, 0));
    }
}
BENCHMARK(BM_PsychroStateFromRH);

void BM_PsychroStateFromHumidity(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PsychroState(kTable, 80.0, 0, 0, 76.0, 0));
    }
}
BENCHMARK(BM_PsychroStateFromHumidity);

// Timed at the same two altitudes as BM_PsychroStateFromWetBulb, 0 and 3000.
void BM_EnthalpyAtAltitude(benchmark::State& state) {
    const double altitude = static_cast<double>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(EnthalpyAtAltitude(kTable, 57.3, altitude));
    }
}
BENCHMARK(BM_EnthalpyAtAltitude)->Arg(0)->Arg(3000);

void BM_WetBulbFromEnthalpy(benchmark::State& state) {
    const double altitude = static_cast<double>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(WetBulbFromEnthalpy(kTable, 24.5, altitude));
    }
}
// Adds a run at 500, between the two altitudes used above.
BENCHMARK(BM_WetBulbFromEnthalpy)->Arg(0)->Arg(500)->Arg(3000);

} // namespace
