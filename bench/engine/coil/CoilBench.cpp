// One chilled-water and one hot-water coil calculation of a representative unit: a 3-row, 12 FPI QBRA coil
// with a 2 ft² face at 400 cfm, rated as the candidate search and the unit rating rate it (fan look-ups at
// the ESP with a nylon filter, Factors look-ups), on tables held in memory as the callers load them.

#include "engine/coil/CoilEntry.h"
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

CoilInput CoolingInput() {
    CoilInput in;
    in.Series = "QBRA";
    in.Range = "CB";
    in.Size = "08";
    in.Speed = "High";
    in.ESP = 30;
    in.EDB = 80;
    in.EWB = 67;
    in.EWT = 45;
    in.LWT = 55;
    in.WaterRise = 10;
    in.MaxWPD = 60;
    in.FinHeight = 12;
    in.FinLength = 24;
    in.Rows = 3;
    in.FPI = 12;
    in.Circuits = 6;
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
    CoilInput input = CoolingInput();
    input.EDB = 70;
    input.EWB = 58;
    input.EWT = 180;
    input.LWT = 160;
    input.WaterRise = 0;
    input.Rows = 1;
    input.FPI = 11;
    input.Circuits = 1;
    input.AirFlow = 400;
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
