// The report protocol and the documents of the print class: passes, page files, page numbers, clean-up,
// failures, and the printer settings every print object makes.
#include "PrinterDocument.h"

#include "printing/preview/PreviewWindowHost.h"
#include "printing/printclass/PrintFailure.h"
#include "printing/printclass/RunPrintJob.h"

#include <QFile>
#include <QLabel>
#include <QtTest>

using namespace selvane;
using namespace selvane::testing;
using printing::clsPrintPreview;

namespace {

// A report of one long text of numbered words wrapped into a narrow column with page breaks on; each
// paragraph of `words` words, and the page being drawn after each.
void NumberedLines(clsPrintPreview& job, int paragraphs, std::vector<int>* pagesSeen = nullptr) {
    // Word numbers run on from paragraph to paragraph, so 25 paragraphs end with word 24 * 12 + 12
    // = 300, which the page count test looks for.
    constexpr int words = 12;
    for (int p = 0; p < paragraphs; ++p) {
        std::string text;
        for (int w = 1; w <= words; ++w) {
            // The space after each number keeps a search exact: "Word30 " does not match inside
            // "Word300 ".
            text += "Word" + std::to_string(p * words + w) + " ";
        }
        job.pMultiline(text, 0.5F, 1.5F);
        // The page is read after the paragraph is drawn, so each entry is the page the paragraph
        // ended on, and the last entry is the page count.
        if (pagesSeen != nullptr) {
            pagesSeen->push_back(job.GetPage());
        }
    }
}

// The second part, "Test Report", is the name a failure message gives the document.
printing::DocumentName Name() {
    return {"Tower A", "Test Report", "", "/nonexistent"};
}

} // namespace

// Qt Test runs each private slot as a test of its own; one ending in _data feeds rows to the slot
// of the same name, so the two must be renamed together.
class PrintProtocolTest : public QObject {
    Q_OBJECT

private slots:
    void closingThePreviewEndsAfterOnePassPrintingDrawsASecond_data() {
        QTest::addColumn<bool>("print");
        QTest::addColumn<int>("passes");
        QTest::newRow("Close") << false << 1;
        QTest::newRow("Print") << true << 2;
    }
    void closingThePreviewEndsAfterOnePassPrintingDrawsASecond() {
        QFETCH(bool, print);
        QFETCH(int, passes);
        PreviewFolderGuard pages("protocol_passes");
        RecordingPrinter printer;
        ScriptedPreview preview(print ? ScriptedPreview::Answer::Print : ScriptedPreview::Answer::Close);
        int drawn = 0;
        // One entry for each pass, telling whether that pass drew for the printer.
        std::vector<bool> targets;
        printing::RunPrintJob({printer, preview}, Name(), [&](clsPrintPreview& job) {
            ++drawn;
            targets.push_back(job.SendToPrinter());
            job.pPrint("Hello", 1.0F);
        });
        QCOMPARE(drawn, passes);
        QCOMPARE(targets.front(), false); // the preview comes first
        QCOMPARE(preview.showings.size(), std::size_t{1});
        // The preview pass begins no document, so the printer sees one pass fewer than the report
        // draws: 0 for Close, 1 for Print.
        QCOMPARE(printer.documentsBegun, passes - 1);
        QCOMPARE(printer.documentsEnded, passes - 1);
        QCOMPARE(printer.Recorded().texts.size(), std::size_t(passes - 1));
        QVERIFY(pages.PageFiles().empty());
        // Expected in the Close row too, where no document was begun: creating the print object is
        // enough to set orientation and copies.
        QCOMPARE(printer.orientation, 1);
        QCOMPARE(printer.copies, 1);
    }

    void aReportWithoutPageBreaksMakesOnePageFile() {
        PreviewFolderGuard pages("protocol_one");
        RecordingPrinter printer;
        ScriptedPreview preview;
        printing::RunPrintJob({printer, preview}, Name(),
                              [](clsPrintPreview& job) { job.pPrint("Only page"); });
        // The last page is an index from zero, so a single page gives 0.
        QCOMPARE(preview.showings.at(0).lastPage, 0);
        QCOMPARE(preview.showings.at(0).pageFiles, std::vector<std::string>{"PPview0.bmp"});
        QCOMPARE(preview.showings.at(0).folder, pages.Folder());
    }

    void wrappedTextMakesPageFilesZeroToNAndCountsPagesFromOne() {
        PreviewFolderGuard pages("protocol_pages");
        RecordingPrinter printer;
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        std::vector<int> previewPages;
        std::vector<int> printerPages;
        bool first = true;
        printing::RunPrintJob({printer, preview}, Name(), [&](clsPrintPreview& job) {
            // The report function runs once for each target, so the first run fills the preview's
            // list and the second the printer's; one shared list would mix them.
            NumberedLines(job, 25, first ? &previewPages : &printerPages);
            first = false;
        });
        const auto& showing = preview.showings.at(0);
        // GetPage counts from one and the page files from zero: a report ending on page 3 has last
        // = 2 and the files PPview0.bmp to PPview2.bmp.
        const int last = previewPages.back() - 1;
        // Without a second page the checks below would pass without any page break having been
        // made.
        QVERIFY(last >= 1);
        QCOMPARE(showing.lastPage, last);
        QCOMPARE(showing.pageFiles.size(), std::size_t(last + 1));
        // Together with the size check above, finding each name proves that there are no other
        // files; their order does not matter.
        for (int page = 0; page <= last; ++page) {
            QVERIFY(std::find(showing.pageFiles.begin(), showing.pageFiles.end(),
                              "PPview" + std::to_string(page) + ".bmp") != showing.pageFiles.end());
        }
        // Both targets break at the same lines.
        QCOMPARE(printerPages, previewPages);
        QCOMPARE(printer.Recorded().TextContaining(QStringLiteral("Word300 "))->page, last + 1);
    }

    void closingThePreviewWindowDeletesEveryPageFile() {
        PreviewFolderGuard pages("protocol_window");
        // This file is there before the job starts, so the empty folder at the end shows that more
        // than the job's own list of pages is cleared.
        QFile stray(QString::fromStdString((pages.Folder() / "PPview9.bmp").string()));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.close();
        RecordingPrinter printer;
        std::string printMode;
        printing::PreviewWindowHost preview(printMode);
        QStringList labels;
        // The text is only collected here and checked after the job, because a failing QVERIFY
        // inside the lambda would leave the lambda and not the test.
        PreviewHook hook(PreviewHook::Press::Close, [&](QWidget* window) {
            labels << window->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        });
        printing::RunPrintJob({printer, preview}, Name(),
                              [](clsPrintPreview& job) { NumberedLines(job, 25); });
        QCOMPARE(hook.Presses(), 1);
        QVERIFY(labels.at(0).startsWith(QStringLiteral("1\n-- of --\n")));
        QVERIFY(pages.PageFiles().empty());
        QCOMPARE(printer.documentsBegun, 0);
    }

    void projectModePrintsEverySheetWithoutTheEngineer() {
        PreviewFolderGuard pages("protocol_project");
        RecordingPrinter printer;
        std::string printMode = "Project";
        printing::PreviewWindowHost preview(printMode);
        // No PreviewHook is set, so nothing here would press a button in a preview window; each
        // run has to go on to the printer by itself.
        for (int sheet = 0; sheet < 3; ++sheet) {
            printing::RunPrintJob({printer, preview}, Name(),
                                  [](clsPrintPreview& job) { job.pPrint("Sheet"); });
        }
        QCOMPARE(printer.documentsEnded, 3);
        QVERIFY(pages.PageFiles().empty());
    }

    void aPrinterThatCannotStartStopsTheJobAndLeavesNoPages() {
        PreviewFolderGuard pages("protocol_fail_printer");
        RecordingPrinter printer;
        printer.failNextDocument = true;
        // The answer must be Print: after Close the printer would not be asked to begin a
        // document, and nothing would fail.
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        QVERIFY_THROWS_EXCEPTION(
            printing::PrintFailure,
            printing::RunPrintJob({printer, preview}, Name(), [](clsPrintPreview& job) { job.pPrint("x"); }));
        QVERIFY(pages.PageFiles().empty());
        QCOMPARE(printer.documentsEnded, 0);
    }

    void aFailureWhileDrawingStopsTheJobNamesItAndDeletesThePages() {
        PreviewFolderGuard pages("protocol_fail_draw");
        RecordingPrinter printer;
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        // Caught by hand because the message is checked as well; QFAIL is reached only when
        // RunPrintJob returns normally.
        try {
            printing::RunPrintJob({printer, preview}, Name(), [](clsPrintPreview& job) {
                NumberedLines(job, 25); // some pages are written
                throw std::runtime_error("The table DimensionQBRA is missing.");
            });
            QFAIL("no failure");
        } catch (const printing::PrintFailure& failure) {
            QCOMPARE(
                QString::fromUtf8(failure.what()),
                QStringLiteral("The Test Report could not be printed: The table DimensionQBRA is missing."));
        }
        QVERIFY(pages.PageFiles().empty());
        // The failure comes during the preview pass, before there is anything to show, so the
        // scripted answer is not asked for.
        QVERIFY(preview.showings.empty());
    }

    void aFailureOnThePrinterPassDropsTheDocument() {
        PreviewFolderGuard pages("protocol_fail_second");
        RecordingPrinter printer;
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        QVERIFY_THROWS_EXCEPTION(printing::PrintFailure,
                                 printing::RunPrintJob({printer, preview}, Name(), [](clsPrintPreview& job) {
                                     // True only on the second pass, so the preview completes and
                                     // the failure meets a document already begun, which must be
                                     // abandoned and not ended.
                                     if (job.SendToPrinter()) {
                                         throw std::runtime_error("out of paper");
                                     }
                                 }));
        QCOMPARE(printer.documentsAbandoned, 1);
        QCOMPARE(printer.documentsEnded, 0);
    }

    void settingsOfThePrintObject() {
        RecordingPrinter printer;
        ScriptedPreview preview;
        clsPrintPreview job(printer, preview);
        QCOMPARE(printer.copies, 1);
        QCOMPARE(printer.orientation, 1);
        QVERIFY(job.SendToPrinter());
        QCOMPARE(printer.colorMode, 0); // stored, not sent: the target is not the printer yet
        QCOMPARE(int(job.ColorMode()), 2);
        job.Orientation(2);
        printer.SetOrientation(1); // changed elsewhere
        // The print object answers with the value it was given, not with what the printer holds
        // now.
        QCOMPARE(job.Orientation(), 2);
        job.SendToPrinter(false);
        job.ColorMode(1);
        QCOMPARE(printer.colorMode, 0);
        QCOMPARE(int(job.ColorMode()), 1);
        job.SendToPrinter(true);
        // The mode is set again after the switch: this shows that a setter reaches the printer
        // while it is the target, not that switching sends what was stored.
        job.ColorMode(1);
        QCOMPARE(printer.colorMode, 1);
    }

    void pageEndComesEarlierByTheRoomAskedFor() {
        PrinterDocument doc;
        // Measured before the font size changes; moving this below FontSize(10) would give the
        // line height of the other font and shift the limit.
        const float line = doc.job.GetTextHeight("TextString");
        doc.job.FontSize(10);
        const float footer = 2.0F * doc.job.GetTextHeight("TextString");
        // The last position still on the page: one line in the starting font and two footer lines
        // at size 10 are kept free below it.
        const float limit = doc.job.GetPaperHeight() - line - footer;
        // From 0.3 above the limit, asking for no room stays on the page, while asking for 0.5
        // passes the limit by 0.2 and ends it.
        doc.job.CurrentY(limit - 0.3F);
        QVERIFY(!doc.job.pEndOfPage(0));
        QVERIFY(doc.job.pEndOfPage(0.5F));
        doc.job.CurrentY(limit + 0.001F);
        QVERIFY(doc.job.pEndOfPage(0));
    }
};

// The test class is declared in this source file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(PrintProtocolTest)
#include "PrintProtocolTest.moc"
