// The performance data sheet and the controls price sheet written as PDF files by the program's printer,
// read back with pdftotext and pdfinfo.
#include "PreviewStandIn.h"
#include "SheetProgramFolder.h"
#include "tests/fixtures/CommandOutput.h"

#include "printing/controls/PrintControlsPriceSheet.h"
#include "printing/printer/Printer.h"
#include "printing/printer/PrintingSystem.h"
#include "printing/setup/PrintDispatch.h"
#include "printing/sheet/PrintPerformance.h"

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <map>
#include <set>
#include <utility>

using namespace selvane;
using namespace selvane::testing;

namespace {

// Prints sheets through the real printing code and reads the resulting PDF files back with command
// line tools for text, word positions, page size and pictures. The helpers turn the output of
// those tools into values that the tests compare. A test sets up a program folder of its own,
// chooses the printer's target, scripts the preview's answer and only then prints. Most jobs end
// in the Reports folder, which Pdfs lists; the job for an installed printer is caught by
// KeepingPrintingSystem instead.
QString Text(const std::filesystem::path& pdf) {
    // The final "-" sends the text to standard output, where CommandOutput can collect it; -layout
    // keeps words of one printed line together.
    return CommandOutput(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
}

// Without a "Pages:" line the capture is empty and toInt gives 0, so an unreadable file fails the
// comparison with the expected count.
int Pages(const std::filesystem::path& pdf) {
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(CommandOutput(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())}))
        .captured(1)
        .toInt();
}

// The pictures drawn on the pages of a PDF file: the page and the object that holds the picture.
struct ImageUse {
    int page = 0;
    // Uses with the same object number within a file share one stored picture.
    int object = 0;
};
std::vector<ImageUse> Images(const std::filesystem::path& pdf) {
    std::vector<ImageUse> images;
    const QStringList lines = CommandOutput(QStringLiteral("pdfimages"),
                                            {QStringLiteral("-list"), QString::fromStdString(pdf.string())})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // page num type width height color comp bpc enc interp object ID ...; two heading lines first.
    for (qsizetype line = 2; line < lines.size(); ++line) {
        const QStringList fields = lines[line].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Field 10 is the object number, so shorter lines are passed over. The type test leaves
        // out masks, which pdfimages lists as rows of their own. A row starting "2 5 image" with
        // 14 in field 10 becomes page 2, object 14.
        if (fields.size() > 10 && fields[2] == QStringLiteral("image")) {
            images.push_back({fields[0].toInt(), fields[10].toInt()});
        }
    }
    return images;
}

// A printing system without printers of its own that takes every job, keeping a copy of its document.
class KeepingPrintingSystem : public printing::PrintingSystem {
public:
    explicit KeepingPrintingSystem(std::filesystem::path copy) : copy_(std::move(copy)) {}
    bool Answers() const override { return true; }
    std::string NoAnswer() const override { return {}; }
    QStringList InstalledPrinters() const override { return {}; }
    QString DefaultPrinter() const override { return {}; }
    // Devices still come from the platform's printing system; only the handing over of the job is
    // replaced.
    std::optional<printing::PrinterDevice> MakeDevice(const QString& deviceName) const override {
        return printing::PlatformPrintingSystem().MakeDevice(deviceName);
    }
    // The copy is finished before the answer goes back, so the test can read it whatever becomes
    // of the job's own file. An earlier copy is overwritten, and a missing source file throws
    // instead of being reported as a refused job.
    printing::JobAnswer Submit(const QString&, const printing::PrinterJob& job) const override {
        std::filesystem::copy_file(job.pdf, copy_, std::filesystem::copy_options::overwrite_existing);
        return {.taken = true, .jobId = 1, .reason = {}};
    }

private:
    std::filesystem::path copy_;
};

// Lists every entry of the folder, whatever its extension, so a stray file also upsets the
// expected counts. A folder that does not exist sets the error code and gives an empty list.
std::vector<std::filesystem::path> Pdfs(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        files.push_back(it->path());
    }
    // Directory order is unspecified, and the tests pick files by index.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

// Qt Test runs each private slot as a test. The class has no data members, so no slot depends on
// what another left behind.
class PdfOutputTest : public QObject {
    Q_OBJECT

private slots:
    void sheetBecomesOnePdfPageWithTitleTagAndPageNumber() {
        PreviewFolderGuard pages("pdf_sheet");
        SheetProgramFolder folder("pdf_sheet");
        folder.WriteProject(DemoProjectRecord());
        printing::Printer printer;
        QVERIFY(printer.Select(printing::Printer::kPdfFile));
        // The scripted answer takes the place of a user pressing Print in the preview; with Close
        // no file is written.
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        printing::PrintPerformance(folder.State(), {folder.State().ProjectName, FrameUnit()},
                                   {printer, preview});

        const auto files = Pdfs(folder.ReportsFolder());
        QCOMPARE(files.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(files[0].filename().string()),
                 QStringLiteral("Tower A Performance Data Sheet FCU-07.pdf"));
        QCOMPARE(printer.LastPdf(), files[0]);
        QCOMPARE(Pages(files[0]), 1);
        const QString text = Text(files[0]);
        QVERIFY2(text.contains(QStringLiteral("PERFORMANCE DATA SHEET")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("FCU-07")));
        QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
        // No preview page files may remain after the job.
        QVERIFY(pages.PageFiles().empty());

        // The title's left edge: 0.3 in right of the printable area, whose left margin the page rect gives.
        const double margin = 72.0 * (8.2677 - printer.PrintableInches().width()) / 2.0;
        const QString boxes = CommandOutput(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QString::fromStdString(files[0].string()), QStringLiteral("-")});
        // Only the left edge is needed; the rest of the tag is skipped up to the word itself.
        const QRegularExpression word(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>PERFORMANCE</word>"));
        const QRegularExpressionMatch match = word.match(boxes);
        QVERIFY2(match.hasMatch(), qPrintable(boxes.left(2000)));
        // PDF positions are in points, 72 to the inch. With a printable width of 8.0 in, the
        // margin would be 72 * 0.2677 / 2 = 9.6 and the title would start at 9.6 + 21.6 = 31.2,
        // give or take half a point.
        QVERIFY2(std::abs(match.captured(1).toDouble() - (margin + 72.0 * 0.3)) < 0.5,
                 qPrintable(match.captured(0)));
    }

    // An installed printer that starts on Letter (a QPrinter on Letter writing PDF stands in for it, the job
    // it hands over kept as a file) prints the sheet on A4: the page is A4 and the footer's lines, down to
    // the note at 11.17 in, stand whole on it, inside the frame's sides.
    void printerOnLetterPrintsTheWholeSheet() {
        PreviewFolderGuard pages("pdf_letter");
        SheetProgramFolder folder("pdf_letter");
        folder.WriteProject(DemoProjectRecord());
        // Lies beside the Reports folder, not in it, because this job goes through Submit and not
        // to the PDF file target.
        const std::filesystem::path file = folder.Folder() / "letter.pdf";
        auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setPageSize(QPageSize(QPageSize::Letter));
        // Declared before the printer, so it is destroyed after it.
        const KeepingPrintingSystem system(file);
        printing::Printer printer(system);
        // Ownership of the device passes to the printer here; the local pointer is empty
        // afterwards.
        printer.UseInstalledDevice(std::move(device), QStringLiteral("Letter printer"));
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        printing::PrintPerformance(folder.State(), {folder.State().ProjectName, FrameUnit()},
                                   {printer, preview});

        const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
        const QRegularExpressionMatch page =
            size.match(CommandOutput(QStringLiteral("pdfinfo"), {QString::fromStdString(file.string())}));
        QVERIFY(page.hasMatch());
        const double pageWidth = page.captured(1).toDouble();
        const double pageHeight = page.captured(2).toDouble();
        // A4 is 595.28 x 841.89 points and Letter 612 x 792, so a page left on Letter misses both
        // limits by far more than the one point allowed.
        QVERIFY2(std::abs(pageHeight - 841.89) < 1.0 && std::abs(pageWidth - 595.28) < 1.0,
                 qPrintable(page.captured(0)));

        const QString boxes = CommandOutput(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QString::fromStdString(file.string()), QStringLiteral("-")});
        const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                                     "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        // The frame's sides in points of the page: the printable area's left margin, then 0.2 and 7.7 in.
        const double margin = (pageWidth - 72.0 * printer.PrintableInches().width()) / 2.0;
        // The loop below can only judge words that are in the file. This flag makes sure that the
        // note's word "notice" was among them, so a footer lost altogether fails too.
        bool noteEnds = false;
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const QRegularExpressionMatch w = it.next();
            // The captures are xMin, yMin, xMax, yMax and the word. The left edge may not lie
            // before margin + 14.4 points, nor the right edge beyond margin + 554.4, with half a
            // point of slack each; the bottom must lie on the page.
            QVERIFY2(w.captured(1).toDouble() >= margin + 72.0 * 0.2 - 0.5 &&
                         w.captured(3).toDouble() <= margin + 72.0 * 7.7 + 0.5 &&
                         w.captured(4).toDouble() <= pageHeight,
                     qPrintable(w.captured(0)));
            noteEnds = noteEnds || w.captured(5) == QLatin1String("notice");
        }
        QVERIFY2(noteEnds, qPrintable(boxes.right(2000)));
    }

    void aSecondSheetOfTheSameUnitGetsANameOfItsOwn() {
        PreviewFolderGuard pages("pdf_twice");
        SheetProgramFolder folder("pdf_twice");
        printing::Printer printer;
        printer.Select(printing::Printer::kPdfFile);
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        printing::PrintPerformance(folder.State(), {folder.State().ProjectName, FrameUnit()},
                                   {printer, preview});
        const auto first = Pdfs(folder.ReportsFolder());
        // Taken before the second print, so that the last comparison can tell whether the first
        // file was written over.
        const auto firstBytes = QFile(QString::fromStdString(first.at(0).string())).size();
        printing::PrintPerformance(folder.State(), {folder.State().ProjectName, FrameUnit()},
                                   {printer, preview});
        const auto files = Pdfs(folder.ReportsFolder());
        QCOMPARE(files.size(), std::size_t{2});
        // The first file comes second in the list: after the shared "FCU-07" a space sorts before
        // a full stop, so the name with "(2)" leads.
        QCOMPARE(QString::fromStdString(files[1].filename().string()),
                 QStringLiteral("Tower A Performance Data Sheet FCU-07.pdf"));
        QCOMPARE(QString::fromStdString(files[0].filename().string()),
                 QStringLiteral("Tower A Performance Data Sheet FCU-07 (2).pdf"));
        QCOMPARE(QFile(QString::fromStdString(files[1].string())).size(), firstBytes);
    }

    void closingThePreviewWritesNoPdf() {
        PreviewFolderGuard pages("pdf_close");
        SheetProgramFolder folder("pdf_close");
        printing::Printer printer;
        printer.Select(printing::Printer::kPdfFile);
        ScriptedPreview preview(ScriptedPreview::Answer::Close);
        printing::PrintPerformance(folder.State(), {folder.State().ProjectName, FrameUnit()},
                                   {printer, preview});
        // Holds whether the Reports folder is empty or was never created, since Pdfs gives an
        // empty list for both.
        QVERIFY(Pdfs(folder.ReportsFolder()).empty());
    }

    void wholeProjectIsOnePdfWithAPagePerStoredUnit() {
        PreviewFolderGuard pages("pdf_project");
        SheetProgramFolder folder("pdf_project");
        folder.WriteProject(DemoProjectRecord());
        std::vector<engine::UnitRecord> units;
        for (const char* tag : {"FCU-01", "", "FCU-02", "FCU-03"}) {
            engine::UnitRecord unit = FrameUnit();
            // Twelve NUL characters make a string of length 12, not an empty one, so a plain
            // empty() test would take this record for a tagged unit.
            unit.unitTag = *tag ? tag : std::string(12, '\0'); // an empty record between stored units
            units.push_back(unit);
        }
        // The units must be stored before the dispatch, because the job below is given an empty
        // unit and prints what the project holds.
        folder.WriteUnits(units);
        AppState& state = folder.State();
        state.PrintMode = "Project";
        printing::Printer printer;
        printer.Select(printing::Printer::kPdfFile);
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        const printing::DispatchOutcome outcome =
            printing::DispatchPrintJob(state, {state.ProjectName, {}}, {printer, preview}, false, true);
        QVERIFY(outcome.ran && !outcome.failed);
        QCOMPARE(outcome.message, std::string("Printing Completed"));
        const auto files = Pdfs(folder.ReportsFolder());
        QCOMPARE(files.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(files[0].filename().string()),
                 QStringLiteral("Tower A Performance Data Sheets.pdf"));
        // Four records were stored, but the blank one gets no page.
        QCOMPARE(Pages(files[0]), 3);
        const QString text = Text(files[0]);
        QVERIFY(text.indexOf(QStringLiteral("FCU-01")) < text.indexOf(QStringLiteral("FCU-02")));
        QVERIFY(text.indexOf(QStringLiteral("FCU-02")) < text.indexOf(QStringLiteral("FCU-03")));
        // Printed straight into the file: no preview page was drawn or shown.
        QVERIFY(preview.showings.empty());
        QVERIFY(pages.PageFiles().empty());
        // Every page draws the same pictures, and the file holds each of them once.
        const std::vector<ImageUse> images = Images(files[0]);
        std::set<int> objects;
        std::map<int, int> perPage;
        for (const ImageUse& image : images) {
            objects.insert(image.object);
            ++perPage[image.page];
        }
        // Without this, a file with no pictures at all would leave nothing to compare.
        QVERIFY(!objects.empty());
        QCOMPARE(perPage.size(), std::size_t{3});
        for (const auto& [page, count] : perPage) {
            // With two pictures shared by three pages there are 2 objects and 2 uses on each page.
            // Were they stored anew for every page, there would be 6 objects against 2 uses, and
            // the comparison would fail.
            QCOMPARE(count, static_cast<int>(objects.size()));
        }
        // Set this variable to a file path to keep the PDF for viewing. The path must not exist
        // yet, as copy_file throws on an existing target when no options are given.
        if (qEnvironmentVariableIsSet("SELVANE_KEEP_PDF")) {
            std::filesystem::copy_file(files[0], qgetenv("SELVANE_KEEP_PDF").toStdString());
        }
        // The dispatch clears the mode when it is done, so the next job has to set it again.
        QVERIFY(state.PrintMode.empty());
    }

    void unwritableReportsFolderStopsTheJobAndSaysSo() {
        PreviewFolderGuard pages("pdf_unwritable");
        SheetProgramFolder folder("pdf_unwritable");
        // A file where the Reports folder should be: nothing can be written there.
        QFile blocker(QString::fromStdString(folder.ReportsFolder().string()));
        // Opening for writing creates the file, which then occupies the folder's name.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        folder.State().PrintMode = "Performance";
        printing::Printer printer;
        printer.Select(printing::Printer::kPdfFile);
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        const printing::DispatchOutcome outcome = printing::DispatchPrintJob(
            folder.State(), {folder.State().ProjectName, FrameUnit()}, {printer, preview}, false, true);
        // A failed job still counts as run: the outcome reports the two separately, and the
        // message has to name the folder.
        QVERIFY(outcome.ran && outcome.failed);
        QVERIFY2(QString::fromStdString(outcome.message).contains(QStringLiteral("Reports")),
                 outcome.message.c_str());
        QVERIFY(pages.PageFiles().empty());
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here after it for the program to link.
QTEST_MAIN(PdfOutputTest)
#include "PdfOutputTest.moc"
