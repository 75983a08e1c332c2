// The containerisation window's work on a large project: 2,000 units of random kinds and quantities
// 1 to 40 read from the unit file, counted, given their pack sizes from the demo product database and
// estimated (well under 1 s), and the estimate alone (under 10 ms).

#include "accessories/container/ContainerCount.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectFiles.h"
#include "engine/records/RecordFile.h"
#include "tests/fixtures/BuiltProgramFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

using namespace selvane;

namespace {

constexpr char kProject[] = "Bench";

// A program folder with the demo product database and a project of 2,000 units.
class BenchProject {
public:
    BenchProject()
        : folder_(std::filesystem::temp_directory_path() /
                  ("selvane_container_bench_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "projects");
        selvane::testing::CopyBuiltProgramFiles(folder_, {"FCU.dat"});
        std::mt19937 random(2000);
        const char* ranges[] = {"CB", "CE", "VE", "VC"};
        const char* sizes[] = {"02", "03", "04", "05", "06", "07", "08", "10", "12", "14"};
        std::string bytes;
        for (int number = 1; number <= 2000; ++number) {
            engine::UnitRecord unit;
            unit.unitTag = "FCU-" + std::to_string(number);
            unit.series = "QBRA";
            unit.range = ranges[std::uniform_int_distribution<int>(0, 3)(random)];
            unit.model = sizes[std::uniform_int_distribution<int>(0, 9)(random)];
            unit.qty = static_cast<std::int16_t>(std::uniform_int_distribution<int>(1, 40)(random));
            unit.Opt[0] = std::uniform_int_distribution<int>(0, 2)(random) == 0;
            unit.sq[13] = std::uniform_int_distribution<int>(0, 2)(random) == 0;
            bytes += engine::EncodeRecord(unit);
        }
        const engine::ProjectFiles files(engine::ProjectsFolder(folder_), kProject);
        engine::ReplaceFileContents(files.UnitsPath(), bytes);
    }
    ~BenchProject() { std::filesystem::remove_all(folder_); }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

void BM_CountProjectContainers(benchmark::State& state) {
    const BenchProject project;
    for (auto _ : state) {
        benchmark::DoNotOptimize(accessories::CountProjectContainers(project.Folder(), kProject));
    }
}
BENCHMARK(BM_CountProjectContainers)->Unit(benchmark::kMillisecond);

void BM_EstimateContainers(benchmark::State& state) {
    const BenchProject project;
    const accessories::ContainerCount count = accessories::CountProjectContainers(project.Folder(), kProject);
    for (auto _ : state) {
        benchmark::DoNotOptimize(accessories::EstimateContainers(count.rows));
    }
}
BENCHMARK(BM_EstimateContainers)->Unit(benchmark::kMicrosecond);

} // namespace
