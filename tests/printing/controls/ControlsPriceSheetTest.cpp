// The controls price sheet drawn from a project's controls file: lines, totals, pages, header, logo.
#include "PreviewStandIn.h"
#include "RecordingDevice.h"
#include "SheetProgramFolder.h"

#include "printing/controls/PrintControlsPriceSheet.h"
#include "printing/printclass/PrintFailure.h"
#include "printing/printclass/clsPrintPreview.h"

#include <QtTest>

using namespace selvane;
using namespace selvane::testing;
using engine::ControlsRecord;

namespace {

bool Near(double a, double b, double tolerance = 1e-3) {
    return std::abs(a - b) <= tolerance;
}

ControlsRecord Line(const std::string& partNo, const std::string& description, const std::string& kind,
                    int qty, float price) {
    // The cast is needed because the record is filled by braces, which refuse a narrowing from int
    // to 16 bits. Quantities given by a test must therefore stay within 32767.
    return {partNo, description, kind, static_cast<std::int16_t>(qty), price};
}

// A "Valve" or "Spare" line as the controls window writes it: its description is 40 zero bytes.
ControlsRecord Part(const std::string& partNo, const std::string& kind, int qty, float price) {
    // The count-and-character constructor keeps all 40 zero bytes in the string. Built from a
    // literal, the description would end at its first zero byte and come out empty, which is not
    // what the window stores.
    return Line(partNo, std::string(40, '\0'), kind, qty, price);
}

struct PrintedControls {
    // Printing happens inside the constructor, so a test can read the recording as soon as the
    // object exists. A failure thrown by the print call leaves the constructor, and no object
    // remains to inspect; a test that expects a failure has to make the steps itself.
    explicit PrintedControls(const std::optional<std::vector<ControlsRecord>>& lines, bool colour = true)
        : folder("controls") {
        folder.WriteProject(DemoProjectRecord());
        // No value and an empty list are different cases: without a value no controls file is
        // written, while an empty vector still writes a file that has no lines.
        if (lines) {
            folder.WriteControls(*lines);
        }
        folder.State().ColorPrinting = colour ? -1 : 0;
        printing::PrintControlsPriceSheet(folder.State(), folder.State().ProjectName, {printer, preview});
    }
    const Recording& Recorded() const { return printer.Recorded(); }
    // The x at which a text ending at `right` starts in the sheet's 8 pt font.
    double RightAligned(const QString& text, double right, bool bold = false) {
        // The text is measured on a printer and preview of its own, so that measuring adds nothing
        // to the recording under test. Bold changes the width, so the caller has to pass the
        // weight the sheet prints with. A text 0.4 wide that ends at 7.0 starts at 6.6.
        RecordingPrinter measure;
        ScriptedPreview quiet;
        printing::clsPrintPreview job(measure, quiet);
        job.FontSize(8);
        job.FontBold(bold);
        return right - job.GetTextWidth(text.toStdString());
    }

    // Members are built in this order before the constructor body prints, and destroyed in
    // reverse. The page guard therefore exists before the first page can be written and goes last,
    // after the folder, printer and preview.
    PreviewFolderGuard pages{"controls"};
    SheetProgramFolder folder;
    RecordingPrinter printer;
    ScriptedPreview preview{ScriptedPreview::Answer::Print};
};

} // namespace

class ControlsPriceSheetTest : public QObject {
    Q_OBJECT

private slots:
    void withoutAControlsFileTheSheetTotalsNothingAndCreatesNoFile() {
        PrintedControls sheet(std::nullopt);
        const Recording& r = sheet.Recorded();
        for (const char* text : {"CONTROLS PRICE SHEET", "Part No.", "Description", " Quantity", "Unit Price",
                                 "Total Price", "Grand Total  [US$]  : ", "0.00", "Page 1 of 1"}) {
            // A missing text ends the test here and is named in the message. The later lookups of
            // the title and of 0.00 are dereferenced without a check of their own and rely on this
            // loop having found them.
            QVERIFY2(r.Text(QLatin1String(text)), text);
        }
        QVERIFY(!std::filesystem::exists(sheet.folder.ProjectFile(".ctl")));
        const auto title = r.Text(QStringLiteral("CONTROLS PRICE SHEET"));
        QVERIFY(Near(title->x, 0.3) && Near(title->top, 0.86) && title->pointSize == 13.0 && title->bold);
        QCOMPARE(title->color, QColor(0, 0, 255));
        // The amount is measured in bold because the grand total is printed bold; the regular
        // width would give another start for the same right edge at 7.0.
        QVERIFY(
            Near(r.Text(QStringLiteral("0.00"))->x, sheet.RightAligned(QStringLiteral("0.00"), 7.0, true)));
    }

    void aLinePrintsItsQuantityPriceAndTotal() {
        // 3 x 1250.5 = 3751.50, and 1250.5 is exact in a float, so the expected texts involve no
        // rounding.
        PrintedControls sheet(std::vector{Part("SPR-KIT", "Spare", 3, 1250.5F)});
        const Recording& r = sheet.Recorded();
        const auto quantity = r.Text(QStringLiteral("3"));
        QVERIFY(quantity && Near(quantity->x, 4.6));
        const auto price = r.Text(QStringLiteral("1,250.50"));
        QVERIFY(price && Near(price->x, sheet.RightAligned(QStringLiteral("1,250.50"), 6.1)));
        // With a single line the grand total equals the line's total, so the same text must appear
        // twice. The checks below depend on the recorded order: index 0 is the line, index 1 the
        // grand total.
        const auto totals = r.TextsEqual(QStringLiteral("3,751.50"));
        QCOMPARE(totals.size(), std::size_t{2}); // the line and the grand total
        QVERIFY(Near(totals[0].x, sheet.RightAligned(QStringLiteral("3,751.50"), 7.0)));
        QVERIFY(!totals[0].bold && totals[1].bold);
        QVERIFY(Near(totals[0].top, quantity->top));
        // Both amounts end at 7.0, but the bold one starts at a different x, which is why each is
        // measured in its own weight.
        QVERIFY(Near(totals[1].x, sheet.RightAligned(QStringLiteral("3,751.50"), 7.0, true)));
    }

    // Valve and spare lines print their own part numbers; thermostat lines print the designation,
    // description and price that the controls window shows them with (its fixed line, priced from the
    // controls table by quantity), whatever the file holds for them.
    void everyLinePrintsThePartAndDescriptionTheWindowShows() {
        // The TH-100 record holds 42.00 and its own description, both different from what is
        // expected on paper, so a sheet that copied the file would be caught. The two records of
        // quantity 0 show that neither a spare nor a thermostat line is printed without a
        // quantity.
        PrintedControls sheet(std::vector{
            Part("VLV-20-2W", "Valve", 4, 85.25F), Part("ACT-24V", "Valve", 4, 61.0F),
            Part("SPR-KIT", "Spare", 0, 9.5F), Line("TH-100", "Digital room thermostat", "Therm", 2, 42.0F),
            Line("TH-200", "Thermostat with timer", "Therm", 0, 55.0F)});
        const Recording& r = sheet.Recorded();
        const auto valve = r.Text(QStringLiteral("VLV-20-2W"));
        QVERIFY(valve && Near(valve->x, 0.5));
        QVERIFY(r.Text(QStringLiteral("ACT-24V")));
        const auto thermostat = r.Text(QStringLiteral("TH-CL100"));
        const auto description = r.Text(QStringLiteral("Classical Model"));
        QVERIFY(thermostat && description && Near(description->x, 2.0) &&
                Near(description->top, thermostat->top));
        QVERIFY(!r.Text(QStringLiteral("TH-100")) && !r.Text(QStringLiteral("Digital room thermostat")));
        QVERIFY(!r.Text(QStringLiteral("42.00")) && r.Text(QStringLiteral("38.00")));
        // Lines of quantity 0 are left out; no description is printed for the valve lines.
        QVERIFY(!r.Text(QStringLiteral("SPR-KIT")) && !r.Text(QStringLiteral("TH-MF200")));
        // The search goes by position and not by text, because the stored description consists of
        // zero bytes and has no readable wording to look for. Any text at x 2.0 on the valve's row
        // counts.
        const bool valveDescription = std::any_of(r.texts.begin(), r.texts.end(), [&](const RecordedText& t) {
            return Near(t.top, valve->top) && Near(t.x, 2.0);
        });
        QVERIFY(!valveDescription);
        // 4 x 85.25 + 4 x 61 + 2 x 38
        QVERIFY(r.Text(QStringLiteral("341.00")) && r.Text(QStringLiteral("244.00")) &&
                r.Text(QStringLiteral("76.00")));
        // 341 + 244 + 76 = 661. No single line comes to that amount, so it may appear once only,
        // as the grand total.
        QCOMPARE(r.TextsEqual(QStringLiteral("661.00")).size(), std::size_t{1});
    }

    // The summary's actuator line prints its part number and quantity; its actuators are priced with the
    // valves, so it shows no price and adds nothing to the grand total.
    void theActuatorLinePrintsItsQuantityWithoutAPrice() {
        PrintedControls sheet(std::vector{Part("V2D15K400", "Valve", 5, 73.0F),
                                          Part("AT230-OF-100N", "Actua", 5, 0.0F),
                                          Part("AM24-010V-100N", "Actua", 0, 0.0F)});
        const Recording& r = sheet.Recorded();
        const auto actuator = r.Text(QStringLiteral("AT230-OF-100N"));
        QVERIFY(actuator && Near(actuator->x, 0.5));
        // The valve and the actuator have the same quantity, so the text is found twice; the
        // second one is checked to stand on the actuator's row.
        const auto quantities = r.TextsEqual(QStringLiteral("5"));
        QCOMPARE(quantities.size(), std::size_t{2});
        QVERIFY(Near(quantities[1].top, actuator->top) && Near(quantities[1].x, 4.6));
        // The quantity starts at 4.6, so the limit of 4.7 leaves it out and takes in the price and
        // total columns to its right. Texts of blanks alone do not count as a price.
        const bool priced = std::any_of(r.texts.begin(), r.texts.end(), [&](const RecordedText& t) {
            return Near(t.top, actuator->top) && t.x > 4.7 && !t.text.trimmed().isEmpty();
        });
        QVERIFY2(!priced, qPrintable(r.Joined()));
        // A price of zero must leave its columns empty and not be printed as an amount.
        QVERIFY(!r.Text(QStringLiteral("0.00")));
        QCOMPARE(r.TextsEqual(QStringLiteral("365.00")).size(), std::size_t{2}); // the valves and the total
        QVERIFY(!r.Text(QStringLiteral("AM24-010V-100N")));
    }

    void fortyLinesGoOnOnAPageOfTheirOwnUnderTheSameHeadings() {
        std::vector<ControlsRecord> lines;
        double sum = 0.0;
        // Prices run from 10.25 to 20.00 in quarters, which a float holds exactly, so the sum has
        // no rounding error. It comes to 8200 + 0.25 x 22140 = 13735.
        for (int i = 1; i <= 40; ++i) {
            const float price = 10.0F + 0.25F * static_cast<float>(i);
            lines.push_back(Part("PART-" + std::to_string(i), "Spare", i, price));
            sum += i * static_cast<double>(price);
        }
        PrintedControls sheet(lines);
        const Recording& r = sheet.Recorded();
        // The headings are drawn once on each page, so two of them mean two pages.
        QCOMPARE(r.TextsEqual(QStringLiteral("Part No.")).size(), std::size_t{2});
        const auto first = r.Text(QStringLiteral("Page 1 of 2"));
        const auto second = r.Text(QStringLiteral("Page 2 of 2"));
        QVERIFY(first && second);
        QCOMPARE(first->page, 1);
        QCOMPARE(second->page, 2);
        for (int i = 1; i <= 40; ++i) {
            QVERIFY2(r.Text(QString::fromStdString("PART-" + std::to_string(i))),
                     qPrintable(QString::number(i)));
        }
        // No line runs into the foot of the frame; the grand total is the sum of the printed totals.
        for (const RecordedText& text : r.texts) {
            // A text may start above 10.85 or from 10.99 downwards; the strip between has to stay
            // empty on both pages.
            QVERIFY(text.top < 10.85 || text.top >= 10.99);
        }
        const auto grand = r.TextsEqual(QStringLiteral("Grand Total  [US$]  : "));
        QCOMPARE(grand.size(), std::size_t{1});
        QCOMPARE(grand[0].page, 2);
        // The English locale groups thousands and uses a decimal point, giving 13,735.00 whatever
        // the locale of the machine that runs the test.
        const QString expected = QLocale(QLocale::English).toString(sum, 'f', 2);
        QVERIFY2(r.Text(expected), qPrintable(expected));
    }

    void headerShowsTheProjectAndTheRevisionDate() {
        PrintedControls sheet(std::vector<ControlsRecord>{});
        const Recording& r = sheet.Recorded();
        const auto caption = r.Text(QStringLiteral("Date"));
        QVERIFY(caption && Near(caption->x, 5.15) && Near(caption->top, 0.67));
        // The expected date is fixed, so a sheet that printed the day of the run would fail here.
        const auto date = r.Text(QStringLiteral("Thursday, December 10, 2026"));
        QVERIFY(date && Near(date->x, 6.1) && Near(date->top, 0.67) && date->pointSize == 7.0);
        // The name is looked up padded with blanks to 30 characters: the 7 of Tower A and 23
        // blanks.
        const auto name = r.Text(QStringLiteral("Tower A").leftJustified(30));
        QVERIFY(name && Near(name->x, 3.1));
        QVERIFY(r.Text(QStringLiteral("Vexa Contract No. :")));
    }

    // A project deleted while its controls window stayed open (its controls file may be left): no sheet,
    // no file and no page, and the failure says that the project is gone.
    void aDeletedProjectPrintsNothing() {
        // PrintedControls cannot serve here: it writes the project record and lets the failure
        // escape. This folder gets a controls file but no project record, which is the state the
        // test needs.
        PreviewFolderGuard pages("controls_gone");
        SheetProgramFolder folder("controls_gone");
        folder.WriteControls({Part("SPR-KIT", "Spare", 3, 1250.5F)});
        RecordingPrinter printer;
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        // It stays empty when nothing is thrown, so a print that wrongly succeeds fails the
        // comparison below. An exception that is not a PrintFailure is not caught here.
        QString failure;
        try {
            printing::PrintControlsPriceSheet(folder.State(), folder.State().ProjectName, {printer, preview});
        } catch (const printing::PrintFailure& error) {
            failure = QString::fromUtf8(error.what());
        }
        QCOMPARE(failure,
                 QStringLiteral("The project Tower A no longer exists; the controls price sheet was not "
                                "printed."));
        QCOMPARE(printer.documentsEnded, 0);
        QVERIFY(preview.showings.empty());
        QVERIFY(pages.PageFiles().empty());
        QVERIFY(!std::filesystem::exists(folder.ReportsFolder()));
    }

    void blackAndWhiteTakesTheOtherLogo_data() {
        QTest::addColumn<bool>("colour");
        QTest::addColumn<QSize>("logo");
        // The two logos are told apart by their pixel height alone, 120 against 130.
        QTest::newRow("colour") << true << QSize(360, 120);
        QTest::newRow("black and white") << false << QSize(360, 130);
    }
    void blackAndWhiteTakesTheOtherLogo() {
        QFETCH(bool, colour);
        QFETCH(QSize, logo);
        PrintedControls sheet(std::vector<ControlsRecord>{}, colour);
        // The count comes first because the next lines read element 0, and it also shows that the
        // second logo is not drawn as well.
        QCOMPARE(sheet.Recorded().images.size(), std::size_t{1});
        QCOMPARE(sheet.Recorded().images[0].pixels, logo);
        QVERIFY(Near(sheet.Recorded().images[0].rect.left(), 0.28));
    }
};

// This supplies main() for the test class. Since the class carries Q_OBJECT inside a source file,
// its generated moc code has to be included after it, as the next line does.
QTEST_MAIN(ControlsPriceSheetTest)
#include "ControlsPriceSheetTest.moc"
