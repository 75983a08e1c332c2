// The whole QBRA catalogue: every range with Standard 3 and 4 rows with and without change-over coil, rows A,
// and District Cooling 3 and 4 rows (28 pages), rated over the demo databases and saved as workbooks.

#include "catalogue/ConditionNumbers.h"
#include "catalogue/QbraPage.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace selvane::catalogue {
namespace {

// Drops the messages of the page generators, so that showing them adds nothing to the time.
class Quiet : public engine::Notifier {
public:
    void Inform(std::string_view) override {}
};

// Lists the conditions of each page. A range gives 2 row counts times 3 pages, plus one for rows
// A, which makes 7; four ranges make the 28.
std::vector<CatalogueConditions> WholeCatalogue() {
    std::vector<CatalogueConditions> pages;
    for (const char* range : {"CB", "CE", "VC", "VE"}) {
        const auto page = [&](const char* type, const char* rows, bool changeOver) {
            CatalogueConditions c;
            c.range = range;
            c.type = type;
            c.rows = rows;
            c.changeOver = changeOver;
            // Set on each page, also on those without change-over.
            c.hotLeavingWater = "40";
            pages.push_back(c);
        };
        for (const char* rows : {"3", "4"}) {
            page("Standard", rows, false);
            page("Standard", rows, true);
            page("District Cooling", rows, false);
        }
        page("Standard", "A", false);
    }
    return pages;
}

void BM_WholeQbraCatalogue(benchmark::State& state) {
    // Loaded once ahead of the loop, so the time covers rating, writing and saving but not the
    // loading.
    CatalogueData data = selection::LoadRatingData(SELVANE_PROGRAM_DIR);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "selvane_bench_catalogue";
    const std::vector<CatalogueConditions> pages = WholeCatalogue();
    Quiet quiet;
    for (auto _ : state) {
        // Each pass starts without the workbooks of the one before; the removal counts in the
        // time.
        std::filesystem::remove_all(folder);
        for (const CatalogueConditions& conditions : pages) {
            // std::get throws if the conditions could not be read as numbers, which ends the
            // benchmark instead of timing a wrong page.
            const auto numbers = std::get<ConditionNumbers>(ReadConditionNumbers(conditions));
            PageOutcome page = GenerateCatalogueQBRA(conditions, numbers, data, SELVANE_PROGRAM_DIR, quiet);
            SaveCataloguePage(*page.workbook, folder, page.title);
        }
    }
    std::filesystem::remove_all(folder);
    state.counters["pages"] = static_cast<double>(pages.size());
}
BENCHMARK(BM_WholeQbraCatalogue)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace selvane::catalogue
