// The whole performance data sheet of one rated unit of each series, drawn for the preview with its page
// file: frame, blocks and their database look-ups. Aim: under 50 ms per sheet.
#include "bench/support/WidgetBenchmarks.h"
#include "engine/records/ProjectRecord.h"
#include "printing/printclass/PreviewHost.h"
#include "printing/printclass/RunPrintJob.h"
#include "printing/printer/Printer.h"
#include "printing/sheet/PrintPerformance.h"
#include "printing/sheet/SheetContext.h"
#include "session/AppState.h"
#include "session/PrintSubject.h"
#include "tests/printing/fixtures/DemoSheetUnits.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace selvane;

// The preview closed at once: the page file was written; closing deletes it.
class ClosingPreview : public printing::PreviewHost {
public:
    bool ShowPreview(const std::filesystem::path& pageFolder, int, int, QWidget*) override {
        printing::DeletePreviewPages(pageFolder);
        return false;
    }
};

void BM_SheetForPreview(benchmark::State& state, const char* unitName) {
    const auto& units = printing::fixtures::DemoSheetUnits();
    const auto found =
        std::find_if(units.begin(), units.end(), [&](const auto& u) { return u.name == unitName; });
    AppState app;
    app.ProgramFolder = SELVANE_PROGRAM_DIR;
    app.ProjectName = "Bench";
    app.RegionCode = "U";
    app.PrintInputData = -1;
    const PrintSubject subject{app.ProjectName, found->unit};
    const engine::ProjectRecord project;
    ClosingPreview preview;
    const printing::PrintDevices devices{printing::ProgramPrinter(), preview};
    const printing::DocumentName name{"Bench", "Performance Data Sheet", subject.unit.unitTag, "/tmp"};
    for (auto _ : state) {
        printing::RunPrintJob(devices, name, [&](printing::clsPrintPreview& PrintJob) {
            printing::SheetContext sheet(PrintJob, app, subject, project);
            printing::DrawPerformanceSheet(sheet);
        });
    }
}
BENCHMARK_CAPTURE(BM_SheetForPreview, QbraCooling, "QbraCbImperial")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SheetForPreview, QdruHeatingCoil, "QdruHeatingCoilDistrictCooling")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SheetForPreview, KrveCassette, "KrveCassette")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return selvane::bench::RunWidgetBenchmarks(argc, argv, true);
}
