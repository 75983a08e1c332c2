// One preview pass of a full page: 300 texts, the frame's rules and boxes, the page image written as its
// page file and deleted again, as the preview window does when it closes.

#include "bench/support/WidgetBenchmarks.h"
#include "printing/printclass/PreviewHost.h"
#include "printing/printclass/PrinterTarget.h"
#include "printing/printclass/RunPrintJob.h"
#include "printing/printclass/clsPrintPreview.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace selvane::printing;

namespace {

// A printer that is only asked for its page: the pass never reaches it.
class PageOnlyPrinter : public PrinterTarget {
public:
    QSizeF PrintableInches() const override { return {7.99, 11.41}; }
    void NameDocument(const DocumentName&) override {}
    void BeginBatch(const DocumentName&) override {}
    void EndBatch() override {}
    void AbandonBatch() override {}
    QPainter& BeginDocument() override { std::abort(); }
    void NewPage() override {}
    void EndDocument() override {}
    void AbandonDocument() override {}
    int PageNumber() const override { return 1; }
    void SetOrientation(int) override {}
    void SetCopies(int) override {}
    int Copies() const override { return 1; }
    void SetColorMode(int) override {}
};

class ClosePreview : public PreviewHost {
public:
    bool ShowPreview(const fs::path& pageFolder, int, int, QWidget*) override {
        DeletePreviewPages(pageFolder);
        return false;
    }
};

void DrawPage(clsPrintPreview& PrintJob) {
    PrintJob.ForeColor(16711680);
    PrintJob.pBox(0.2F, 0.15F, 7.5F, 10.8F);
    for (int row = 0; row < 60; ++row) {
        const float y = 0.3F + 0.17F * static_cast<float>(row);
        PrintJob.CurrentY(y);
        PrintJob.FontSize(row % 3 == 0 ? 8 : 7);
        PrintJob.FontBold(row % 5 == 0);
        for (int column = 0; column < 5; ++column) {
            PrintJob.pPrint("Value " + std::to_string(row * 5 + column),
                            0.3F + 1.5F * static_cast<float>(column), column < 4);
        }
        if (row % 6 == 0) {
            PrintJob.pLine(0.2F, 7.7F, 2);
        }
    }
}

void BM_PreviewPassOfAFullPage(benchmark::State& state) {
    PageOnlyPrinter printer;
    ClosePreview preview;
    for (auto _ : state) {
        RunPrintJob({printer, preview}, {"Bench", "Preview Pass", "", {}}, DrawPage);
    }
}
BENCHMARK(BM_PreviewPassOfAFullPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return selvane::bench::RunWidgetBenchmarks(argc, argv, true);
}
