// A project of 100 units of every series printed to one PDF file in the print mode "Project", with the
// drawings, the water content and the dimension block of each unit.

#include "bench/support/WidgetBenchmarks.h"
#include "engine/records/ProjectFileAccess.h"
#include "printing/printclass/PreviewHost.h"
#include "printing/printclass/RunPrintJob.h"
#include "printing/printer/Printer.h"
#include "printing/setup/PrintDispatch.h"
#include "session/AppState.h"
#include "tests/fixtures/BuiltProgramFiles.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace selvane;
using namespace selvane::printing;

namespace {

constexpr int kProjectUnits = 100;

// The preview of the print mode "Project": every sheet goes to the printer the moment it is shown.
class PrintAtOnce : public PreviewHost {
public:
    bool ShowPreview(const fs::path& pageFolder, int, int, QWidget*) override {
        DeletePreviewPages(pageFolder);
        return true;
    }
};

// A program folder of its own (a unique temporary folder, so that runs side by side do not meet) on the
// demo databases and drawings, with a projects folder; TEMP points into it.
fs::path BenchProgramFolder() {
    // Taken once: TEMP points into the folder of the run before.
    static const fs::path temporary = fs::temp_directory_path();
    std::string name = (temporary / "selvane_project_pdf_bench.XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("no temporary folder for the benchmark");
    }
    const fs::path folder = name;
    fs::create_directories(folder / "projects");
    fs::create_directories(folder / "temp");
    selvane::testing::CopyBuiltProgramFiles(folder, {"FCU.dat", "FCU.dta", "Valve.mdb", "Drawings"});
    setenv("TEMP", (folder / "temp").c_str(), 1);
    return folder;
}

engine::UnitRecord Unit(const char* series, const char* range, const std::string& model, int index) {
    engine::UnitRecord unit;
    unit.unitTag = "FCU-" + std::to_string(index + 1);
    unit.series = series;
    unit.range = range;
    unit.model = model;
    unit.Units = index % 2 == 0 ? "Imperial" : "International";
    unit.Type = index % 3 == 0 ? "DC" : "Std";
    unit.CoilType = index % 4 == 0 ? "HC" : "CC";
    unit.rows = static_cast<std::int16_t>(index % 5 == 0 ? 4 : 3);
    unit.Speed = "High";
    unit.qty = 1;
    unit.Opt[3] = index % 7 == 0;
    return unit;
}

// 100 units over the three series with a dimension block, their ranges, sizes and both unit systems.
std::vector<engine::UnitRecord> ProjectUnits() {
    struct Kind {
        const char* series;
        const char* range;
        std::vector<std::string> sizes;
    };
    const std::vector<Kind> kinds = {
        {"QBRA", "CB", {"02", "03", "04", "05", "06", "07", "08", "10", "12", "14"}},
        {"QBRA", "CE", {"02", "04", "06", "08", "12"}},
        {"QBRA", "VC", {"03", "05", "07", "10"}},
        {"QBRA", "VE", {"04", "08"}},
        {"QDRU", "CB", {"08", "10", "12", "14", "16", "18", "20"}},
        {"KRVE", "CC", {"09", "12", "18", "24", "30"}},
        {"KRVE", "HW", {"03", "04", "06", "08"}},
        {"KRVE", "FM", {"12", "18", "24", "30", "36"}},
    };
    std::vector<engine::UnitRecord> units;
    for (int i = 0; static_cast<int>(units.size()) < kProjectUnits; ++i) {
        const Kind& kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
        const std::string& size = kind.sizes[static_cast<std::size_t>(i / kinds.size()) % kind.sizes.size()];
        units.push_back(Unit(kind.series, kind.range, size, i));
    }
    return units;
}

// The print mode "Project" to the PDF file, as the printer set-up dialog starts it.
void BM_ProjectToOnePdf(benchmark::State& benchState) {
    setenv("SELVANE_NO_OPEN", "1", 1);
    AppState state;
    state.ProgramFolder = BenchProgramFolder();
    state.ProjectName = "Bench";
    std::string unitFile;
    for (const engine::UnitRecord& unit : ProjectUnits()) {
        unitFile += engine::EncodeRecord(unit);
    }
    engine::ReplaceFileContents(engine::ProjectFiles(engine::ProjectsFolder(state.ProgramFolder), state.ProjectName)
                                    .UnitsPath(),
                                unitFile);
    Printer printer;
    printer.Select(Printer::kPdfFile);
    PrintAtOnce preview;
    for (auto _ : benchState) {
        state.PrintMode = "Project";
        if (DispatchPrintJob(state, {state.ProjectName, {}}, {printer, preview}, false, true).failed) {
            benchState.SkipWithError("the project was not printed");
            break;
        }
    }
    benchState.counters["sheets"] = kProjectUnits;
    std::error_code error;
    benchState.counters["pdfMB"] =
        static_cast<double>(fs::file_size(printer.LastPdf(), error)) / (1024.0 * 1024.0);
    fs::remove_all(state.ProgramFolder);
}
BENCHMARK(BM_ProjectToOnePdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    return selvane::bench::RunWidgetBenchmarks(argc, argv);
}
