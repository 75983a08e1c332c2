// One chilled-water and one hot-water coil calculation of a representative unit
// (tests/engine/coil/CoilInputs.h) at 400 cfm, rated as the candidate search and the unit rating rate it (fan
// look-ups at the ESP with a nylon filter, Factors look-ups), on tables held in memory as the callers load
// them.

#include "engine/coil/CoilEntry.h"
#include "tests/engine/coil/CoilInputs.h"
#include "tests/engine/fixtures/EnthalpyTableFixture.h"

#include <benchmark/benchmark.h>

using namespace selvane::engine;

namespace {

class SilentNotifier : public Notifier {
public:
    void Inform(std::string_view) override {}
};

// Fan data of the unit: 400 cfm at 0 Pa, 1 cfm less per Pa, at the QBRA grid points.
FanTables UnitFans() {
    std::vector<FandataRow> rows;
    for (const char* speed : {"High", "mid", "Low"}) {
        for (std::int64_t coilRows : {1, 3, 4}) {
            for (double esp : {0.0, 30.0, 60.0})
                rows.push_back({"QBRA", "08", speed, coilRows, "STANDARD", esp, 400 - esp, 0.05, 1200});
        }
    }
    return FanTables(std::move(rows), {});
}

FactorsTable UnitFactors() {
    std::vector<FactorsRow> rows;
    for (const char* speed : {"High", "mid", "Low"})
        rows.push_back({"QBRA", "CB", "08", speed, 0.97, 0.96, 0.95, 0.94, 1.05, 1.04, 1.03, 1.02, 1.01});
    return FactorsTable(std::move(rows));
}

struct Unit {
    EnthalpyTable enthalpy = fixtures::SeaLevelEnthalpyTable();
    FanTables fans = UnitFans();
    FactorsTable factors = UnitFactors();
    SilentNotifier notifier;
    CoilEnvironment Environment() { return {enthalpy, fans, factors, notifier}; }
};

// The yardstick coil with the unit's fan at 30 Pa and a nylon filter.
CoilInput CoolingInput() {
    CoilInput in = fixtures::YardstickInput();
    in.ESP = 30;
    in.FilterMedia = "Nylon";
    in.AccountFilter = true;
    return in;
}

void BM_CalcCoolingCoil(benchmark::State& state) {
    Unit unit;
    const CoilEnvironment environment = unit.Environment();
    const CoilInput input = CoolingInput();
    for (auto _ : state) {
        CoilInput in = input;
        CoilResult out;
        out.AirFlow = 400;
        bool ok = true;
        CalcCoolingCoil(environment, in, out, ok);
        if (!ok)
            state.SkipWithError("cooling calculation failed");
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_CalcCoolingCoil)->Unit(benchmark::kMicrosecond);

void BM_CalcHeatingCoil(benchmark::State& state) {
    Unit unit;
    const CoilEnvironment environment = unit.Environment();
    CoilInput input = fixtures::OneRowHeatingInput();
    input.ESP = 30;
    input.FilterMedia = "Nylon";
    input.AccountFilter = true;
    for (auto _ : state) {
        CoilInput in = input;
        CoilResult out;
        bool ok = true;
        CalcHeatingCoil(environment, in, out, ok);
        if (!ok)
            state.SkipWithError("heating calculation failed");
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_CalcHeatingCoil)->Unit(benchmark::kMicrosecond);

} // namespace
