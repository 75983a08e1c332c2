// The whole QDRU and ZOLT catalogue: Standard 3 and 4 rows with and without change-over coil, District
// Cooling 3 and 4 rows, and rows A (and B for QDRU), rated over the demo databases and saved as workbooks;
// and the coil calculations of the ten cooling blocks with their heating alone.

#include "catalogue/ConditionNumbers.h"
#include "catalogue/QdruZoltPages.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace selvane::catalogue {
namespace {

// Takes the messages of page and block generation and drops them, so that showing them is not part
// of the time.
class Quiet : public engine::Notifier {
public:
    void Inform(std::string_view) override {}
};

// Conditions shared by both benchmarks: filter, pressures and hot leaving water are the same for
// both series, and the fields not set here keep their defaults.
CatalogueConditions Page(const char* series, const char* type, const char* rows, bool changeOver) {
    CatalogueConditions c;
    c.series = series;
    c.type = type;
    c.rows = rows;
    c.changeOver = changeOver;
    c.filter = "27mm Rail";
    c.esp = {"20", "50", "100"};
    c.hotLeavingWater = "40";
    return c;
}

// Each series gives 2 row counts times 3 pages, plus one for rows A, which makes 7. Two series
// make 14, and the QDRU page for rows B brings the list to 15.
std::vector<CatalogueConditions> WholeCatalogue() {
    std::vector<CatalogueConditions> pages;
    for (const char* series : {"QDRU", "ZOLT"}) {
        for (const char* rows : {"3", "4"}) {
            pages.push_back(Page(series, "Standard", rows, false));
            pages.push_back(Page(series, "Standard", rows, true));
            pages.push_back(Page(series, "District Cooling", rows, false));
        }
        pages.push_back(Page(series, "Standard", "A", false));
    }
    pages.push_back(Page("QDRU", "Standard", "B", false));
    return pages;
}

void BM_WholeQdruZoltCatalogue(benchmark::State& state) {
    CatalogueData data = selection::LoadRatingData(SELVANE_PROGRAM_DIR);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "selvane_bench_qdru_zolt";
    const std::vector<CatalogueConditions> pages = WholeCatalogue();
    Quiet quiet;
    for (auto _ : state) {
        // Clears the last pass's workbooks, so each pass saves the same set afresh; this is timed
        // too.
        std::filesystem::remove_all(folder);
        for (const CatalogueConditions& conditions : pages) {
            const auto numbers = std::get<ConditionNumbers>(ReadConditionNumbers(conditions));
            // Each series has its own generator; whatever is not QDRU goes to the ZOLT one, so a
            // third series in the list would need a branch here.
            PageOutcome page =
                conditions.series == "QDRU"
                    ? GenerateCatalogueQDRU(conditions, numbers, data, SELVANE_PROGRAM_DIR, quiet)
                    : GenerateCatalogueZOLT(conditions, numbers, data, SELVANE_PROGRAM_DIR, quiet);
            SaveCataloguePage(*page.workbook, folder, page.title);
        }
    }
    std::filesystem::remove_all(folder);
    state.counters["pages"] = static_cast<double>(pages.size());
}
BENCHMARK(BM_WholeQdruZoltCatalogue)->Unit(benchmark::kMillisecond);

// The ten cooling blocks, the QDRU heating blocks after theirs, written into a sheet of their own.
void BM_QdruZoltBlocks(benchmark::State& state) {
    CatalogueData data = selection::LoadRatingData(SELVANE_PROGRAM_DIR);
    Quiet quiet;
    // The same three pressures that Page gives as texts, here as the numbers the pass takes.
    const EspValues esp{20, 50, 100};
    for (auto _ : state) {
        for (const char* series : {"QDRU", "ZOLT"}) {
            for (const char* type : {"Standard", "District Cooling"}) {
                // Tries 2 series, 2 types and 4 row codes, 16 combinations; those for which
                // CoolingBlockFor has no block are skipped.
                for (const char* rows : {"3", "4", "A", "B"}) {
                    const auto block = CoolingBlockFor(series, type, rows);
                    if (!block)
                        continue;
                    // The std::string makes this compare the text; two plain char pointers would
                    // compare addresses. Standard blocks are thus run with change-over, District
                    // Cooling ones without.
                    const CatalogueConditions c = Page(series, type, rows, type == std::string("Standard"));
                    const auto n = std::get<ConditionNumbers>(ReadConditionNumbers(c));
                    // A new workbook for each block, so no block writes over cells left by
                    // another.
                    workbook::Workbook book;
                    const PassContext pass{c, n, data, esp, quiet, book.AddSheet("Page")};
                    const PageCodes codes{"G2", "A5"};
                    WriteCoolingRows(pass, *block, codes);
                    // The heating block is optional twice over: ZOLT never has one, and for QDRU
                    // the look-up may find none for the type, rows and change-over.
                    if (const auto heating = std::string(series) == "QDRU"
                                                 ? QdruHeatingBlockFor(type, rows, c.changeOver)
                                                 : std::nullopt)
                        WriteHeatingRows(pass, *heating, codes);
                }
            }
        }
    }
}
BENCHMARK(BM_QdruZoltBlocks)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace selvane::catalogue
