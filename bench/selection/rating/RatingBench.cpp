// One full three-speed rating of a picked unit per series, database look-ups included (coil geometry,
// fan motor, sound pressure and the KRVE catalogue rows are read from SQLite on every rating; the
// engineering tables are loaded once, as the unit window loads them). The ratings run inside commands, as
// the program rates: all of them in one (a search or a page rates many units in one command), or each in
// its own (a pick), which adds the command's one look at each database file.

#include "platform/db/Database.h"
#include "selection/rating/CatalogueRating.h"
#include "selection/rating/FanCoilRating.h"
#include "tests/selection/rating/RatingFixtureData.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace selvane::selection {
namespace {

class SilentNotifier : public engine::Notifier {
public:
    void Inform(std::string_view) override {}
};

// A temporary folder removed when the benchmark program ends.
struct TemporaryFolder {
    std::filesystem::path path;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// The fixture databases in a temporary program folder, built once for the whole benchmark run. The folder
// is made first, so it outlives the data read from it.
RatingData& BenchData() {
    static const TemporaryFolder bench{std::filesystem::temp_directory_path() /
                                       ("selvane_rating_bench_" + std::to_string(::getpid()))};
    static RatingData data = [] {
        const std::filesystem::path& folder = bench.path;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string error = fixtures::WriteRatingFixture(folder);
        if (!error.empty())
            throw std::runtime_error(error);
        return LoadRatingData(folder);
    }();
    return data;
}

engine::UnitRecord ImperialUnit(const char* series, const char* model, const char* range) {
    engine::UnitRecord unit;
    unit.series = series;
    unit.model = model;
    unit.range = range;
    unit.Type = "Std";
    unit.CoilType = "CC";
    unit.rows = 3;
    unit.Speed = "Medium";
    unit.unit = {"Ft", "cfm", "°F", "Btuh", "USgpm", "ft.wg", "Pa"};
    unit.esp = 25;
    unit.AFR = 380;
    unit.CW.totcapopt = "LWT";
    unit.HW.totcapopt = "LWT";
    return unit;
}

enum class Commands { OneForAll, OnePerRating };

// Runs `rate` for every iteration of the benchmark inside the commands asked for.
template <typename Rate> void RateInCommands(benchmark::State& state, Commands commands, Rate rate) {
    std::optional<db::CommandScope> forAll;
    if (commands == Commands::OneForAll)
        forAll.emplace();
    for (auto _ : state) {
        std::optional<db::CommandScope> perRating;
        if (commands == Commands::OnePerRating)
            perRating.emplace();
        rate();
    }
}

RatingConditions Conditions() {
    RatingConditions c;
    c.cooling = {80, 67, 45, 55, 0, 60};
    c.heating = {70, 60, 180, 160, 0, 60};
    return c;
}

void BM_RateFanCoilWithHeatingCoil(benchmark::State& state, Commands commands) {
    RatingData& data = BenchData();
    SilentNotifier notifier;
    engine::UnitRecord unit = ImperialUnit("QBRA ", "08", "CB");
    unit.CoilType = "HC";
    unit.rows = 4;
    const RatingConditions conditions = Conditions();
    RateInCommands(state, commands, [&] {
        engine::UnitRecord rated = unit;
        const RatingReport report =
            RateFanCoil(data, notifier, rated, conditions, FanCoilWindowOptions::SingleUnitWindow());
        if (!report.IsRated())
            state.SkipWithError(report.failures.front().message.c_str());
        benchmark::DoNotOptimize(rated);
    });
}
BENCHMARK_CAPTURE(BM_RateFanCoilWithHeatingCoil, OneCommand, Commands::OneForAll)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RateFanCoilWithHeatingCoil, CommandEach, Commands::OnePerRating)
    ->Unit(benchmark::kMicrosecond);

void BM_RateDuctedFanCoil(benchmark::State& state, Commands commands) {
    RatingData& data = BenchData();
    SilentNotifier notifier;
    const engine::UnitRecord unit = ImperialUnit("QDRU ", "10", "CB");
    const RatingConditions conditions = Conditions();
    RateInCommands(state, commands, [&] {
        engine::UnitRecord rated = unit;
        const RatingReport report = RateDuctedFanCoil(data, notifier, rated, conditions);
        if (!report.IsRated())
            state.SkipWithError(report.failures.front().message.c_str());
        benchmark::DoNotOptimize(rated);
    });
}
BENCHMARK_CAPTURE(BM_RateDuctedFanCoil, OneCommand, Commands::OneForAll)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RateDuctedFanCoil, CommandEach, Commands::OnePerRating)->Unit(benchmark::kMicrosecond);

void BM_RateFromCatalogue(benchmark::State& state, Commands commands) {
    RatingData& data = BenchData();
    SilentNotifier notifier;
    engine::UnitRecord unit = ImperialUnit("KRVE ", "12", "CC");
    unit.esp = 0;
    const RatingConditions conditions = Conditions();
    RateInCommands(state, commands, [&] {
        engine::UnitRecord rated = unit;
        const RatingReport report = RateFromCatalogue(data, notifier, rated, conditions,
                                                      KrveCatalogueOptions::RatingSingleUnitWindow());
        if (!report.IsRated())
            state.SkipWithError(report.failures.front().message.c_str());
        benchmark::DoNotOptimize(rated);
    });
}
BENCHMARK_CAPTURE(BM_RateFromCatalogue, OneCommand, Commands::OneForAll)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RateFromCatalogue, CommandEach, Commands::OnePerRating)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace selvane::selection
