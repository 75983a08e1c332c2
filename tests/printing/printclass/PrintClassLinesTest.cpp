// Lines, boxes, pictures and colours of the print class, recorded on the printer at 1200 dpi.
#include "PreviewStandIn.h"
#include "RecordingDevice.h"

#include "printing/printclass/clsPrintPreview.h"

#include <QtTest>

using selvane::printing::clsPrintPreview;
using namespace selvane::testing;

class PrintClassLinesTest : public QObject {
    Q_OBJECT

private:
    // A print object with an open document on the recording printer.
    struct PrinterDocument {
        RecordingPrinter printer;
        ScriptedPreview preview;
        clsPrintPreview job{printer, preview};
        PrinterDocument() {
            job.SendToPrinter(true);
            job.pStartDoc();
        }
    };

private slots:
    void lineWithDefaultsRunsFromCurrentXToThePageEdgeBetweenItsGaps() {
        PrinterDocument doc;
        doc.job.CurrentX(1.5F);
        doc.job.CurrentY(2.0F);
        doc.job.pLine();
        const auto& lines = doc.printer.Recorded().lines;
        QCOMPARE(lines.size(), std::size_t{1});
        QCOMPARE_LE(std::abs(lines[0].line.y1() - 2.03), 1e-3);
        QCOMPARE_LE(std::abs(lines[0].line.x1() - 1.5), 1e-3);
        QCOMPARE_LE(std::abs(lines[0].line.x2() - 7.99), 1e-3);
        QCOMPARE_LE(std::abs(doc.job.CurrentY() - 2.06F), 1e-4F);
        QCOMPARE(doc.job.CurrentX(), 1.5F);
    }
};

QTEST_MAIN(PrintClassLinesTest)
#include "PrintClassLinesTest.moc"
