// The whole KRVE catalogue of the demo data: the 8 pages of the four ranges in both designs, each rated
// from the catalogue tables, written on its template and saved, as Generate makes them.

#include "catalogue/ConditionNumbers.h"
#include "catalogue/KrvePage.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

namespace selvane::catalogue {
namespace {

namespace fs = std::filesystem;

class SilentNotifier : public engine::Notifier {
public:
    void Inform(std::string_view) override {}
};

void BM_KrveCatalogue(benchmark::State& state) {
    const fs::path reports = fs::temp_directory_path() / ("selvane_krve_bench_" + std::to_string(::getpid()));
    fs::create_directories(reports);
    CatalogueData data = selection::LoadRatingData(SELVANE_PROGRAM_DIR);
    SilentNotifier notifier;
    for (auto _ : state) {
        for (const char* range : {"CC", "HW", "FM", "CM"}) {
            for (const char* type : {"Standard", "District Cooling"}) {
                CatalogueConditions conditions;
                conditions.series = "KRVE";
                conditions.range = range;
                conditions.type = type;
                const auto numbers = std::get<ConditionNumbers>(ReadConditionNumbers(conditions));
                const PageOutcome page =
                    GenerateCatalogueKRVE(conditions, numbers, data, SELVANE_PROGRAM_DIR, notifier);
                benchmark::DoNotOptimize(SaveCataloguePage(*page.workbook, reports, page.title));
            }
        }
    }
    fs::remove_all(reports);
}
BENCHMARK(BM_KrveCatalogue)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace selvane::catalogue
