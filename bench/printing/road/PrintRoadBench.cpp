// The engineer's whole road of a print through the real windows, offscreen: "Printer Setup" opened as the
// unit and project windows open it (the program's printer, the preview window), then "Preview".
//  - One data sheet: from the dialog's opening until the preview window shows the sheet. Aim: under 0.3 s.
//  - A project of 14 sheets to the PDF file: from the dialog's opening until "Printing Completed" shows,
//    the file written. Aim: under 2 s.
// The time taken is the time until the engineer sees the window or the message; closing them is not timed.
// The program's printer is made first, as the program makes it when it starts, and its start-up questions
// to the printing system are answered before the clock runs: in the program they are asked while the
// splash window shows, seconds before the engineer first prints.
//
// Run on the slow printing system of SlowPrintingSystem.cpp, the benchmark also counts the questions to the
// printing system that the engineer waited for (asked on the main thread), per road.

#include "bench/support/WidgetBenchmarks.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/RecordFile.h"
#include "platform/runtime/Dates.h"
#include "printing/printer/Printer.h"
#include "printing/setup/frmPrinterSetUp.h"
#include "session/AppState.h"
#include "session/PrintSubject.h"
#include "tests/fixtures/BuiltProgramFiles.h"
#include "tests/printing/fixtures/DemoSheetUnits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace selvane;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kProjectSheets = 14;

// The questions to the printing system asked on the main thread so far, when the benchmark runs on the slow
// printing system; -1 otherwise.
int QuestionsWaitedFor() {
    using Count = int (*)();
    const auto count =
        reinterpret_cast<Count>(dlsym(RTLD_DEFAULT, "selvane_printer_questions_on_main_thread"));
    return count != nullptr ? count() : -1;
}

// Reports the questions waited for per road, when they are counted.
void ReportQuestions(benchmark::State& benchState, int before) {
    if (before >= 0) {
        benchState.counters["questionsWaitedFor"] =
            benchmark::Counter(QuestionsWaitedFor() - before, benchmark::Counter::kAvgIterations);
    }
}

// A program folder of the run's own on the built program's databases, pictures and drawings (linked),
// with the project "Road" of `units` units, the demo sheets' units one after another.
class RoadFolder {
public:
    explicit RoadFolder(int units) {
        std::string name = (fs::temp_directory_path() / "selvane_print_road_XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("no folder for the benchmark");
        }
        folder_ = name;
        fs::create_directories(folder_ / "projects");
        selvane::testing::CopyBuiltProgramFiles(folder_, {"RuviDIR.uro", "VexaBnW.bmp", "euro.jpg", "eu1.bmp",
                                                          "eu.bmp", "CE.JPG", "FCU.dat", "FCU.dta",
                                                          "Valve.mdb", "Drawings"});
        state.ProgramFolder = folder_;
        state.ProjectName = "Road";
        state.RegionCode = "U";
        const engine::ProjectFiles project(engine::ProjectsFolder(folder_), state.ProjectName);
        engine::ProjectRecord header;
        header.Name = state.ProjectName;
        header.Location = "Dubai";
        header.RevisionDate = rt::DateSerial(2026, 12, 10);
        engine::WriteProjectRecord(project, header, engine::ProjectPresence::New);
        const auto& demo = printing::fixtures::DemoSheetUnits();
        std::string bytes;
        for (int i = 0; i < units; ++i) {
            engine::UnitRecord unit = demo[static_cast<std::size_t>(i) % demo.size()].unit;
            unit.unitTag = "FCU-" + std::to_string(i + 1);
            bytes += engine::EncodeRecord(unit);
        }
        engine::ReplaceFileContents(project.UnitsPath(), bytes);
        subject = {state.ProjectName, demo.front().unit};
    }
    ~RoadFolder() {
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    RoadFolder(const RoadFolder&) = delete;
    RoadFolder& operator=(const RoadFolder&) = delete;

    const fs::path& Folder() const { return folder_; }
    AppState state;
    PrintSubject subject; // the unit a unit window shows, on the project

private:
    fs::path folder_;
};

// Answers the windows of the road as the engineer does, the moment each shows: "Printer Setup" gets the
// printer (the PDF file for a project) and "Preview"; the preview window and the closing message are
// noted and closed.
class Engineer : public QObject {
public:
    explicit Engineer(bool toPdfFile) : toPdfFile_(toPdfFile) { qApp->installEventFilter(this); }
    ~Engineer() override { qApp->removeEventFilter(this); }

    Clock::time_point seen{}; // when the preview window or the closing message showed
    bool previewSeen = false;
    QString message; // the closing message

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || window == nullptr || !window->isWindow()) {
            return false;
        }
        if (window->objectName() == QLatin1String("frmPrinterSetUp")) {
            if (toPdfFile_) {
                auto* printers = window->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
                printers->setCurrentIndex(printers->findText(QStringLiteral("PDF file")));
            }
            Press(window, "cmdPrint");
        } else if (window->objectName() == QLatin1String("frmPrintPreview")) {
            seen = Clock::now();
            previewSeen = true;
            Press(window, "cmdClose");
        } else if (auto* box = qobject_cast<QMessageBox*>(window)) {
            seen = Clock::now();
            message = box->text();
            QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void Press(QWidget* window, const char* button) {
        QMetaObject::invokeMethod(window->findChild<QAbstractButton*>(QLatin1String(button)), "click",
                                  Qt::QueuedConnection);
    }
    bool toPdfFile_;
};

// One road: Printer Setup in the print mode `mode` on a project of `units` units (to the PDF file when
// `toPdfFile`), "Preview", timed until the engineer sees its end: the preview window, or the message
// `closingMessage` when one is given.
struct Road {
    int units;
    const char* mode;
    bool toPdfFile;
    const char* closingMessage;
};

void BM_Road(benchmark::State& benchState, Road road) {
    printing::ProgramPrinter().AwaitPrintingSystem();
    RoadFolder folder(road.units);
    QWidget caller;
    const int questions = QuestionsWaitedFor();
    for (auto _ : benchState) {
        Engineer engineer(road.toPdfFile);
        folder.state.PrintMode = road.mode;
        const Clock::time_point start = Clock::now();
        printing::ShowPrinterSetUp(folder.state, folder.subject, &caller);
        const bool ended = road.closingMessage != nullptr
                               ? engineer.message == QLatin1String(road.closingMessage)
                               : engineer.previewSeen && engineer.message.isEmpty();
        if (!ended) {
            benchState.SkipWithError("the road did not end as the engineer expects");
            break;
        }
        benchState.SetIterationTime(std::chrono::duration<double>(engineer.seen - start).count());
    }
    benchState.counters["sheets"] = road.units;
    ReportQuestions(benchState, questions);
}
// Printer Setup > Preview on the sheet of one unit, until the preview window shows it.
BENCHMARK_CAPTURE(BM_Road, PreviewOfOneSheet, Road{1, "Performance", false, nullptr})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
// Printer Setup (PDF file) > Preview in the print mode "Project" on 14 units, until "Printing Completed".
BENCHMARK_CAPTURE(BM_Road, ProjectToThePdfFile, Road{kProjectSheets, "Project", true, "Printing Completed"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return selvane::bench::RunWidgetBenchmarks(argc, argv, true);
}
