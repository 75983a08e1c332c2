// Select on a large project: 2,000 units of flows 0.05 to 1 L/s at 10 to 40 kPa read from the unit file,
// a valve picked for each from the demo valve database (well under 1 s), then summarised and priced.

#include "accessories/controls/ValveSelection.h"
#include "accessories/controls/ValveSummary.h"
#include "engine/records/RecordFile.h"
#include "tests/fixtures/BuiltProgramFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

using namespace selvane;

namespace {

// Builds a temporary program folder holding the valve database and one project of 2,000 units, and
// deletes it with the object. The process id in its name keeps two runs at the same time apart.
class BenchProject {
public:
    BenchProject()
        : folder_(std::filesystem::temp_directory_path() /
                  ("selvane_controls_bench_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "projects");
        selvane::testing::CopyBuiltProgramFiles(folder_, {"Valve.mdb"});
        // The fixed seed repeats the same flows and pressure drops from run to run, so timings can
        // be compared.
        std::mt19937 random(2000);
        std::uniform_real_distribution<double> flow(0.05, 1.0);
        std::uniform_real_distribution<double> pressureDrop(10.0, 40.0);
        const char* speeds[] = {"High", "Medium", "Low"};
        std::string bytes;
        for (int number = 1; number <= 2000; ++number) {
            engine::UnitRecord unit;
            unit.unitTag = "FCU-" + std::to_string(number);
            unit.series = "QBRA";
            // Unit 1 gets Medium, unit 2 Low, unit 3 High, and so on in turn.
            unit.Speed = speeds[number % 3];
            unit.unit.wfr = "L/s";
            unit.unit.wpd = "kPa";
            // Quantities go round from 1 to 7: unit 6 gets 7 and unit 7 gets 1 again.
            unit.qty = static_cast<std::int16_t>(1 + number % 7);
            // The three speeds each draw their own values, so whichever one Speed names has a flow
            // and a pressure drop.
            for (engine::SpeedPerformance* cooling : {&unit.CoolHigh, &unit.CoolMedium, &unit.CoolLow}) {
                cooling->wfr = flow(random);
                cooling->wpd = pressureDrop(random);
            }
            bytes += engine::EncodeRecord(unit);
        }
        engine::ReplaceFileContents(Project().UnitsPath(), bytes);
    }
    ~BenchProject() { std::filesystem::remove_all(folder_); }

    engine::ProjectFiles Project() const { return engine::ProjectFiles(folder_ / "projects", "Bench"); }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

void SelectTwoThousandUnits(benchmark::State& state) {
    // Made before the loop, so writing the project is not timed.
    const BenchProject project;
    for (auto _ : state) {
        accessories::ValveSelection selection =
            accessories::SelectProjectValves(project.Project(), project.Folder(), {"2 - Way", "On-Off"});
        // Summary and total are inside the loop and count in the time.
        std::vector<accessories::PartLine> lines = accessories::SummarizeValves(selection.rows, "On-Off");
        benchmark::DoNotOptimize(accessories::ValveSelectionTotal(lines));
    }
}
BENCHMARK(SelectTwoThousandUnits)->Unit(benchmark::kMillisecond);

} // namespace
