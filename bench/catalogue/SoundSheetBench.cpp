// The sound sheets of the demo data (QBRA over the 90 catalogue rows of 3Rstd.csv, QDRU over its 63 lines),
// each looked up, written and saved as the window makes it; every line reads its sound rows from SQLite.

#include "catalogue/SoundSheet.h"
#include "platform/workbook/Reports.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

namespace selvane::catalogue {
namespace {

namespace fs = std::filesystem;

// A program folder of the demo data whose Reports folder the benchmarks fill, removed at the end.
struct BenchFolder {
    fs::path path = fs::temp_directory_path() / ("selvane_catalogue_bench_" + std::to_string(::getpid()));
    BenchFolder() {
        fs::create_directories(path);
        for (const char* file : {"FCU.dat", "FCU.dta", "3Rstd.csv", "sound.xlsx", "soundPres.xlsx", "soundQDRU.xlsx",
                                 "soundPresQDRU.xlsx", "kcw.xlsx"})
            fs::copy_file(fs::path(SELVANE_PROGRAM_DIR) / file, path / file, fs::copy_options::overwrite_existing);
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const fs::path& Folder() {
    static const BenchFolder folder;
    return folder.path;
}

void BM_SoundSheet(benchmark::State& state) {
    const int series = static_cast<int>(state.range(0));
    const int type = static_cast<int>(state.range(1));
    SoundSheetDatabases databases = OpenSoundSheetDatabases(Folder());
    SoundSheetData data{databases.conversion, databases.product, Folder()};
    const SoundSheetRequest request{series, series == kSoundSeriesQBRA ? "QBRA" : "QDRU", type, {"0", "20", "45"}, "Pa"};
    for (auto _ : state) {
        const SoundSheetResult result = MakeSoundSheet(request, data);
        benchmark::DoNotOptimize(workbook::SaveReport(*result.sheet, Folder(), "Sound Sheet", request.seriesText));
    }
}
BENCHMARK(BM_SoundSheet)
    ->Args({kSoundSeriesQBRA, kSoundPower})
    ->Args({kSoundSeriesQBRA, kSoundPressure})
    ->Args({kSoundSeriesQDRU, kSoundPower})
    ->Args({kSoundSeriesQDRU, kSoundPressure})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace selvane::catalogue
