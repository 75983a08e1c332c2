// Moist-air states as the coil calculations and the input panels ask for them.

#include "engine/air/MoistAirState.h"
#include "tests/engine/fixtures/EnthalpyTableFixture.h"

#include <benchmark/benchmark.h>

using namespace selvane::engine;

namespace {

const EnthalpyTable kTable = fixtures::SeaLevelEnthalpyTable();

void BM_PsychroStateFromWetBulb(benchmark::State& state) {
    const double altitude = static_cast<double>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PsychroState(kTable, 80.0, 67.0, 0, 0, altitude));
    }
}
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
BENCHMARK(BM_WetBulbFromEnthalpy)->Arg(0)->Arg(500)->Arg(3000);

} // namespace
