// The fan look-up as a coil calculation makes it, over fan tables of a realistic size.

#include "engine/fan/FanData.h"

#include <benchmark/benchmark.h>

using namespace selvane::engine;

namespace {

class Silent : public Notifier {
public:
    void Inform(std::string_view) override {}
};

// QBRA sizes 02 to 14 and QDRU sizes 08 to 20 at three speeds, four row counts, two motor types and
// their ESP grid points: about 2500 rows.
FanTables BenchTables() {
    std::vector<FandataRow> rows;
    const auto add = [&rows](const char* series, std::initializer_list<const char*> sizes,
                             std::initializer_list<double> grid) {
        for (const char* size : sizes) {
            for (const char* speed : {"High", "mid", "Low"}) {
                for (int coilRows : {3, 4, 5, 6}) {
                    for (const char* type : {"STANDARD", "DC"}) {
                        for (double esp : grid) {
                            rows.push_back({series, size, speed, coilRows, type, esp, 800 - esp, 0.1, 900});
                        }
                    }
                }
            }
        }
    };
    add("QBRA", {"02", "03", "04", "05", "06", "07", "08", "10", "12", "14"}, {0, 30, 60});
    add("QDRU", {"08", "10", "12", "14", "16", "18", "20"}, {20, 40, 60, 80, 100, 120, 140, 160, 180, 200});
    return FanTables(std::move(rows), {});
}

void BM_GetFanData(benchmark::State& state) {
    const FanTables tables = BenchTables();
    Silent silent;
    for (auto _ : state) {
        std::string speed = "Medium";
        benchmark::DoNotOptimize(GetFanData(tables, "QDRU", "16", 4, speed, true, 75.0, "CB", silent));
    }
}
BENCHMARK(BM_GetFanData);

} // namespace
