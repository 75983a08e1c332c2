// The frame of the performance data sheet as the printer pass draws it: header, title, summary row,
// YOffset, footer, pictures.
#include "PreviewStandIn.h"
#include "RecordingDevice.h"
#include "SheetProgramFolder.h"

#include "printing/content/Colors.h"
#include "printing/printclass/clsPrintPreview.h"
#include "printing/sheet/PrintPerformance.h"
#include "printing/sheet/SheetContext.h"

#include <QtTest>

#include <algorithm>

using namespace selvane;
using namespace selvane::testing;
using printing::clsPrintPreview;

namespace {

constexpr double kTolerance = 1e-3; // inches

// An absolute difference with the limit included, so it works for values around zero too, where a
// relative comparison would not.
bool Near(double a, double b, double tolerance = kTolerance) {
    return std::abs(a - b) <= tolerance;
}

// The sheet of `unit` printed once: preview, then Print; the recording holds the printer pass.
struct PrintedSheet {
    // The members below are ready before this body runs. The project file has to be written and
    // the print flags set before PrintPerformance(), which reads both; after it the recording is
    // complete and the tests only look things up.
    explicit PrintedSheet(const engine::UnitRecord& unit, bool mlp = false, bool inputData = false,
                          bool colour = true)
        : folder("frame") {
        folder.WriteProject(DemoProjectRecord());
        AppState& state = folder.State();
        // The state holds its flags as -1 for true and 0 for false. The value matters: for an
        // option stored as 1 the picture test expects the same result as for one that is not set.
        state.PrintMLP = mlp ? -1 : 0;
        state.PrintInputData = inputData ? -1 : 0;
        state.ColorPrinting = colour ? -1 : 0;
        printing::PrintPerformance(state, {state.ProjectName, unit}, {printer, preview});
    }
    const Recording& Recorded() const { return printer.Recorded(); }
    // The x at which a text centred in the column (left, width) starts, measured as the sheet measures it.
    double CentredX(const QString& text, int points, bool bold, double left, double width) {
        // Measures on a printer and preview of its own, so the recording of the sheet stays as it
        // was. Size and weight have to be set before the text is measured. A text 0.6 wide in a
        // column 1.0 wide from 4.85 starts at 4.85 + 0.4 / 2 = 5.05.
        ScriptedPreview quiet;
        RecordingPrinter measure;
        clsPrintPreview job(measure, quiet);
        job.FontSize(points);
        job.FontBold(bold);
        return left + (width - job.GetTextWidth(text.toStdString())) / 2.0;
    }

    // Members are built in this order and destroyed in reverse, so the guard for the preview pages
    // is there before anything prints and goes last.
    PreviewFolderGuard pages{"frame"};
    SheetProgramFolder folder;
    RecordingPrinter printer;
    ScriptedPreview preview{ScriptedPreview::Answer::Print};
};

// Gives the first picture whose upper left corner lies within 0.01 of the place on both axes. An
// empty result is a valid answer, which the tests use to show that a picture is absent.
std::optional<RecordedImage> ImageAt(const Recording& recording, double left, double top) {
    for (const RecordedImage& image : recording.images) {
        if (Near(image.rect.left(), left, 0.01) && Near(image.rect.top(), top, 0.01)) {
            return image;
        }
    }
    return std::nullopt;
}

} // namespace

// Most tests print a whole sheet through PrintedSheet and search its recording. Those that need
// another project file, or the sheet's context itself, set up the folder, printer and preview on
// their own. Each has its own objects, so the order of the tests does not matter.
class SheetFrameTest : public QObject {
    Q_OBJECT

private slots:
    void headerTitleAndFooterStandWhereTheSheetPutsThem() {
        PrintedSheet sheet(FrameUnit());
        const Recording& r = sheet.Recorded();
        // One showing and one document: the preview's answer leads to a single print, not to a
        // second round.
        QCOMPARE(sheet.printer.documentsEnded, 1);
        QCOMPARE(sheet.preview.showings.size(), std::size_t{1});

        const auto title = r.Text(QStringLiteral("PERFORMANCE DATA SHEET"));
        QVERIFY(title);
        QVERIFY(Near(title->x, 0.3) && Near(title->top, 0.86));
        QCOMPARE(title->pointSize, 13.0);
        QVERIFY(title->bold);
        QCOMPARE(title->color, QColor(0, 0, 255));

        // Captions blue, values black, at their columns; the project name as stored (30 characters).
        const auto caption = r.Text(QStringLiteral("Sold To"));
        QVERIFY(caption && Near(caption->x, 5.0) && Near(caption->top, 0.24));
        QCOMPARE(caption->color, QColor(0, 0, 255));
        // Stored values keep their fixed length, so the seven characters of "Tower A" are looked
        // up with 23 blanks behind them.
        const auto name = r.Text(QStringLiteral("Tower A").leftJustified(30));
        QVERIFY(name && Near(name->x, 3.0) && Near(name->top, 0.24));
        QCOMPARE(name->color, QColor(Qt::black));
        const auto contract = r.TextContaining(QStringLiteral("VX-2026-118"));
        QVERIFY(contract && Near(contract->x, 5.9) && Near(contract->top, 0.52));
        const auto revised = r.Text(QStringLiteral("Thursday, December 10, 2026"));
        QVERIFY(revised && Near(revised->x, 5.9) && Near(revised->top, 0.67));
        QCOMPARE(revised->pointSize, 6.0);

        // Footer: the printed date in blue at 0.3, "Page 1 of 1" at 7.1, both on y 11.0.
        const auto printed = r.TextContaining(QStringLiteral("Printed  : "));
        QVERIFY(printed && Near(printed->x, 0.3) && Near(printed->top, 11.0));
        QCOMPARE(printed->color, QColor(0, 0, 255));
        const auto page = r.Text(QStringLiteral("Page 1 of 1"));
        QVERIFY(page && Near(page->x, 7.1) && Near(page->top, 11.0));
        QVERIFY(r.Text(QStringLiteral("Version  :  3 : 0 : 0")));
        const auto note = r.TextContaining(QStringLiteral("Note : Following continuous improvement"));
        QVERIFY(note && Near(note->x, 1.8) && Near(note->top, 11.17));

        // The page frame in blue and the summary rules.
        const bool frame = std::any_of(r.rects.begin(), r.rects.end(), [](const RecordedRect& box) {
            return Near(box.rect.left(), 0.2) && Near(box.rect.top(), 0.15) && Near(box.rect.width(), 7.5) &&
                   Near(box.rect.height(), 10.8) && box.lineColor == QColor(0, 0, 255) &&
                   box.fill == Qt::NoBrush;
        });
        QVERIFY(frame);
        // The rules run from 0.2 to 7.7, the full width of the frame. Each height is checked
        // apart, so a failure names the rule that is not there.
        for (double y : {1.07, 1.23, 1.46}) {
            const bool rule = std::any_of(r.lines.begin(), r.lines.end(), [y](const RecordedLine& line) {
                return Near(line.line.y1(), y) && Near(line.line.x1(), 0.2) && Near(line.line.x2(), 7.7);
            });
            QVERIFY2(rule, qPrintable(QStringLiteral("rule at %1").arg(y)));
        }
    }

    // The speed is matched whatever its case. An empty or unknown one selects no figures at all
    // and does not fall back on High. The blank after "cfm" is part of the printed text.
    void offeredValuesFollowTheStoredSpeed_data() {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("airFlow");
        QTest::newRow("High") << "High"
                              << "812 cfm ";
        QTest::newRow("mid") << "mid"
                             << "656 cfm ";
        QTest::newRow("HIGH") << "HIGH"
                              << "812 cfm ";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("unknown") << "Boost"
                                 << "";
    }
    void offeredValuesFollowTheStoredSpeed() {
        QFETCH(QString, speed);
        QFETCH(QString, airFlow);
        engine::UnitRecord unit = FrameUnit();
        unit.Speed = speed.toStdString();
        PrintedSheet sheet(unit);
        const Recording& r = sheet.Recorded();
        // Tag, quantity and model designation are there whatever the speed.
        QVERIFY(r.Text(QStringLiteral("FCU-07").leftJustified(12)));
        QVERIFY(r.Text(QStringLiteral(" 2")));
        QVERIFY(r.Text(QStringLiteral("QBRA08CB3R").leftJustified(38)));
        // Searched with the blank before the unit, so that a number followed by its unit is found
        // and a bare "cfm" caption is not.
        const auto offered = r.TextContaining(QStringLiteral(" cfm"));
        if (airFlow.isEmpty()) {
            QVERIFY2(!offered, qPrintable(r.Joined()));
            QVERIFY(!r.TextContaining(QStringLiteral(" Btuh")));
            return;
        }
        QVERIFY(offered);
        QCOMPARE(offered->text, airFlow);
        QVERIFY(Near(offered->x, 3.95) && Near(offered->top, 1.28));
        QCOMPARE(offered->pointSize, 10.0);
        QVERIFY(offered->bold);
        // The duty has to come from the same speed as the air flow: 656 cfm goes with 18400 Btuh
        // and 812 cfm with 21850 Btuh.
        const QString total =
            speed == QLatin1String("mid") ? QStringLiteral("18400 Btuh") : QStringLiteral("21850 Btuh");
        const auto duty = r.Text(total);
        QVERIFY(duty);
        // Centred text starts further right the shorter it is, so the expected x is measured for
        // this text instead of being written down.
        QVERIFY(Near(duty->x, sheet.CentredX(total, 10, true, 4.85, 1.0)));
    }

    // The first row adds up to 1,350.50 from a unit price of 1200, so the other two price texts of
    // FrameUnit() come to 150.50. "SQ" is no number and is printed as it stands, with its blanks
    // and in a column of its own. The zeros in the last row are not read, as the test ends before
    // using them.
    void listPriceShowsOnlyWithPrintMlp_data() {
        QTest::addColumn<bool>("mlp");
        QTest::addColumn<QString>("unitMlp");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("width");
        QTest::newRow("sum of the three price texts") << true << "1200"
                                                      << "1,350.50" << 6.7 << 1.2;
        QTest::newRow("price on request, as stored") << true << "SQ"
                                                     << "SQ        " << 7.1 << 1.05;
        QTest::newRow("no MLP") << false << "1200"
                                << "" << 0.0 << 0.0;
    }
    void listPriceShowsOnlyWithPrintMlp() {
        QFETCH(bool, mlp);
        QFETCH(QString, unitMlp);
        QFETCH(QString, shown);
        QFETCH(double, left);
        QFETCH(double, width);
        engine::UnitRecord unit = FrameUnit();
        unit.UnitMLP = unitMlp.toStdString();
        PrintedSheet sheet(unit, mlp);
        const Recording& r = sheet.Recorded();
        // Compares presence with the flag, so one line covers both the caption that must show and
        // the one that must not.
        QCOMPARE(bool(r.Text(QStringLiteral("MLP [US$]"))), mlp);
        if (!mlp) {
            QVERIFY(!r.Text(QStringLiteral("1,350.50")));
            return;
        }
        // The caption stands on the captions' line, at 7.1, above the rule under them.
        const auto caption = r.Text(QStringLiteral("MLP [US$]"));
        QVERIFY(Near(caption->x, 7.1));
        // Compared with the top of another caption and not with a number, so the two stay on one
        // line even if the whole line moves.
        QVERIFY2(Near(caption->top, r.Text(QStringLiteral("Unit Tag"))->top),
                 qPrintable(QString::number(caption->top)));
        const auto price = r.Text(shown);
        QVERIFY2(price, qPrintable(r.Joined()));
        QVERIFY(Near(price->x, sheet.CentredX(shown, 10, true, left, width)));
    }

    // For this series the designation is set in 8 pt and centred in a column 3.0 wide from 1.23,
    // measured with the blanks that fill it up to 38 characters.
    void modelDesignationOfZoltIsSmallerAndWider() {
        engine::UnitRecord unit = FrameUnit();
        unit.series = "ZOLT";
        unit.noman = "ZOLT12CB4RAL";
        PrintedSheet sheet(unit);
        const QString model = QStringLiteral("ZOLT12CB4RAL").leftJustified(38);
        const auto printed = sheet.Recorded().Text(model);
        QVERIFY(printed);
        QCOMPARE(printed->pointSize, 8.0);
        QVERIFY(Near(printed->x, sheet.CentredX(model, 8, true, 1.23, 3.0)));
        // The values after it are back at 10 pt.
        QCOMPARE(sheet.Recorded().Text(QStringLiteral("812 cfm "))->pointSize, 10.0);
    }

    void picturesFollowSeriesDesignAndColour_data() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("opt5");
        QTest::addColumn<bool>("colour");
        QTest::addColumn<QSize>("logo");
        QTest::addColumn<bool>("headMark");
        QTest::addColumn<QSize>("footMark");
        QTest::addColumn<QRectF>("footBox");
        // Both boxes keep the proportions of their pictures: 144 x 128 pixels at a width of 0.805
        // gives a height of about 0.716, and 96 x 64 at a height of 0.4 gives a width of 0.6.
        // Their right edges come to 7.695 and 7.69, just short of the frame's 7.7.
        const QRectF large(6.89, 10.54, 0.805, 0.805 * 8.0 / 9.0);
        const QRectF small(7.09, 10.54, 0.4 * 1.5, 0.4); // ends inside the frame, as the large one
        QTest::newRow("QBRA Std, colour")
            << "QBRA"
            << "Std" << 0 << true << QSize(360, 120) << true << QSize(144, 128) << large;
        QTest::newRow("QBRA DC, black and white")
            << "QBRA"
            << "DC" << 0 << false << QSize(360, 130) << false << QSize(144, 128) << large;
        QTest::newRow("QDRU with CE mark")
            << "QDRU"
            << "Std" << -1 << true << QSize(360, 120) << false << QSize(144, 128) << large;
        // An option stored as 1 is expected to give the same foot mark as one stored as 0; of the
        // values tried here only -1 brings the large mark.
        QTest::newRow("QDRU flag stored as 1")
            << "QDRU"
            << "Std" << 1 << true << QSize(360, 120) << false << QSize(96, 64) << small;
        QTest::newRow("QDRU without")
            << "QDRU"
            << "Std" << 0 << true << QSize(360, 120) << false << QSize(96, 64) << small;
        // The empty QSize and QRectF say that no foot mark is expected.
        QTest::newRow("KRVE") << "KRVE"
                              << "Std" << 0 << true << QSize(360, 120) << false << QSize() << QRectF();
    }
    void picturesFollowSeriesDesignAndColour() {
        QFETCH(QString, series);
        QFETCH(QString, type);
        QFETCH(int, opt5);
        QFETCH(bool, colour);
        QFETCH(QSize, logo);
        QFETCH(bool, headMark);
        QFETCH(QSize, footMark);
        QFETCH(QRectF, footBox);
        engine::UnitRecord unit = FrameUnit();
        unit.series = series.toStdString();
        unit.Type = type.toStdString();
        unit.range = series == QLatin1String("KRVE") ? "HW" : "CB";
        // Goes through FromStored() with the raw number, because assigning a bool could not tell a
        // stored 1 from a stored -1.
        unit.Opt[4] = engine::IntegerFlag::FromStored(static_cast<std::int16_t>(opt5));
        PrintedSheet sheet(unit, false, false, colour);
        const Recording& r = sheet.Recorded();

        // The logo keeps its proportions in the 1.7 x 2.0 box.
        const auto drawnLogo = ImageAt(r, 0.28, 0.2);
        QVERIFY(drawnLogo);
        QCOMPARE(drawnLogo->pixels, logo);
        // The width sets the scale: a logo of 360 x 120 pixels becomes 1.7 x 0.567 and one of 360
        // x 130 becomes 1.7 x 0.614, both well below the height limit of 2.0.
        QVERIFY(Near(drawnLogo->rect.width(), 1.7, 0.002) &&
                Near(drawnLogo->rect.height(), 1.7 * logo.height() / logo.width(), 0.002));

        QCOMPARE(bool(ImageAt(r, 7.1, 0.2)), headMark);
        // For a row without a foot mark the box is empty and its left edge 0, so the search at (0,
        // 10.54) has to find nothing.
        const auto foot = ImageAt(r, footBox.left(), 10.54);
        QCOMPARE(bool(foot), footBox.isValid());
        if (foot) {
            QCOMPARE(foot->pixels, footMark);
            QVERIFY(Near(foot->rect.width(), footBox.width(), 0.002) &&
                    Near(foot->rect.height(), footBox.height(), 0.002));
        }
        // The frame's own pictures stand at the head and the foot; the unit's drawings lie between.
        const auto framePictures =
            std::count_if(r.images.begin(), r.images.end(), [](const RecordedImage& image) {
                return image.rect.top() < 1.0 || image.rect.top() > 10.5;
            });
        QCOMPARE(static_cast<std::size_t>(framePictures),
                 std::size_t{1} + (headMark ? 1 : 0) + (footBox.isValid() ? 1 : 0));
    }

    // "Selected" needs all three: the range CB, one of the filter options 2 or 4, and the filter
    // pressure counted in. When one of them is not met the note says "standard", and for the range
    // CC there is no note at all.
    void configurationNoteFollowsRangeFilterAndFilterPressure_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("filterOption");
        QTest::addColumn<bool>("filterPressure");
        QTest::addColumn<QString>("note");
        const QString selected = QStringLiteral(" [ Performance are based upon selected configuration ] ");
        const QString standard = QStringLiteral(" [ Performance are based upon standard configuration ] ");
        QTest::newRow("CB aluminium filter, pressure counted") << "CB" << 4 << true << selected;
        QTest::newRow("CB nylon filter, pressure counted") << "CB" << 2 << true << selected;
        QTest::newRow("CB filter, pressure not counted") << "CB" << 4 << false << standard;
        QTest::newRow("CB without filter option") << "CB" << 0 << true << standard;
        QTest::newRow("VE") << "VE" << 4 << true << standard;
        QTest::newRow("KRVE cassette") << "CC" << 0 << false << QString();
    }
    void configurationNoteFollowsRangeFilterAndFilterPressure() {
        QFETCH(QString, range);
        QFETCH(int, filterOption);
        QFETCH(bool, filterPressure);
        QFETCH(QString, note);
        engine::UnitRecord unit = FrameUnit();
        unit.range = range.toStdString();
        // The table counts options from 1 and uses 0 for none, so option 4 becomes Opt[3], and 0
        // must not reach the subtraction.
        if (filterOption > 0) {
            unit.Opt[static_cast<std::size_t>(filterOption - 1)] = true;
        }
        unit.FilterPressure = filterPressure;
        PrintedSheet sheet(unit);
        // Searched by the words common to both notes, so a wrong wording is found and then
        // reported by the comparison instead of looking like a note that was not printed.
        const auto printed = sheet.Recorded().TextContaining(QStringLiteral("Performance are based upon"));
        if (note.isEmpty()) {
            QVERIFY(!printed);
            return;
        }
        QVERIFY(printed);
        QCOMPARE(printed->text, note);
        // The note shares the footer line at 11.0 with the printed date at 0.3 and the page number
        // at 7.1.
        QVERIFY(Near(printed->x, 2.8) && Near(printed->top, 11.0));
        QCOMPARE(printed->pointSize, 8.0);
    }

    void headerValueNeverWrittenLeavesItsCaption() {
        // Set up by hand, because PrintedSheet writes the demo project unchanged and this test
        // needs another buyer in the file before printing.
        PreviewFolderGuard pages("frame_unwritten");
        SheetProgramFolder folder("frame_unwritten");
        engine::ProjectRecord project = DemoProjectRecord();
        // Built with a count, so the string really holds 25 null characters; a literal would end
        // at the first one and give an empty string.
        project.SoldTo = std::string(25, '\0'); // as a header never saved with a buyer reads
        folder.WriteProject(project);
        RecordingPrinter printer;
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        printing::PrintPerformance(folder.State(), {folder.State().ProjectName, FrameUnit()},
                                   {printer, preview});
        const Recording& r = printer.Recorded();
        QVERIFY(r.Text(QStringLiteral("Sold To")));
        // Searched by place and not by text, so anything printed beside the caption is noticed,
        // whatever characters it consists of.
        const bool valueAtSoldTo = std::any_of(r.texts.begin(), r.texts.end(), [](const RecordedText& text) {
            return Near(text.x, 5.9) && Near(text.top, 0.24);
        });
        QVERIFY(!valueAtSoldTo);
    }

    void missingProjectFileReadsEmptyAndIsNotCreated() {
        PreviewFolderGuard pages("frame_missing");
        // No project is written into this folder, so the sheet has to be printed without a .prj
        // file.
        SheetProgramFolder folder("frame_missing");
        RecordingPrinter printer;
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        printing::PrintPerformance(folder.State(), {folder.State().ProjectName, FrameUnit()},
                                   {printer, preview});
        // Checked after printing, since merely opening the file for reading must not leave an
        // empty one behind.
        QVERIFY(!std::filesystem::exists(folder.ProjectFile(".prj")));
        // A date never written is day 0.
        QVERIFY(printer.Recorded().Text(QStringLiteral("Saturday, December 30, 1899")));
    }

    void yOffsetIsZeroWithInputDataAndTheBlocksHeightWithout_data() {
        QTest::addColumn<bool>("inputData");
        QTest::addColumn<float>("offset");
        QTest::newRow("input data") << true << 0.0F;
        QTest::newRow("no input data") << false << 1.47F;
    }
    void yOffsetIsZeroWithInputDataAndTheBlocksHeightWithout() {
        QFETCH(bool, inputData);
        QFETCH(float, offset);
        SheetProgramFolder folder("frame_offset");
        AppState& state = folder.State();
        state.PrintInputData = inputData ? -1 : 0;
        RecordingPrinter printer;
        ScriptedPreview preview;
        clsPrintPreview job(printer, preview);
        // DrawSheetHead() is called directly here and not through PrintPerformance(), so the test
        // has to start the document itself before anything is drawn.
        job.pStartDoc();
        const engine::ProjectRecord project = DemoProjectRecord();
        const PrintSubject subject{state.ProjectName, FrameUnit()};
        printing::SheetContext sheet(job, state, subject, project);
        // A start value other than 0 shows that the head sets the offset and does not add to it;
        // otherwise the row with input data would end at 9 and not at 0.
        sheet.YOffset = 9.0F; // whatever the previous sheet left
        printing::DrawSheetHead(sheet);
        QCOMPARE(sheet.YOffset, offset);
        // RowY() takes a place on the full sheet and returns it moved up: 2.93 stays as it is with
        // input data and becomes 1.46 without.
        QCOMPARE(sheet.RowY(2.93), static_cast<float>(2.93 - offset));
    }

    // A positive move raises the offset and lifts the blocks, a negative one gives some of the
    // height back: 1.47 - 0.12 = 1.35. In the last row the expected value is added up in double
    // from the stored float and rounded once at the end, about 2.6857, so it goes through the same
    // rounding as the sheet.
    void blocksMoveUpInSinglePrecision_data() {
        QTest::addColumn<float>("start");
        QTest::addColumn<double>("move");
        QTest::addColumn<float>("result");
        QTest::newRow("no heating rows") << 0.0F << 1.2157 << 1.2157F;
        QTest::newRow("no input data, heating rows") << 1.47F << -0.12 << 1.35F;
        QTest::newRow("neither") << 1.47F << 1.2157
                                 << static_cast<float>(static_cast<double>(1.47F) + 1.2157);
    }
    void blocksMoveUpInSinglePrecision() {
        QFETCH(float, start);
        QFETCH(double, move);
        QFETCH(float, result);
        SheetProgramFolder folder("frame_move");
        RecordingPrinter printer;
        ScriptedPreview preview;
        clsPrintPreview job(printer, preview);
        // An empty project and subject are enough and no document is started, as MoveBlocksUp() is
        // checked here only for its effect on the offset.
        const engine::ProjectRecord project;
        const PrintSubject subject;
        printing::SheetContext sheet(job, folder.State(), subject, project);
        sheet.YOffset = start;
        sheet.MoveBlocksUp(move);
        QCOMPARE(sheet.YOffset, result);
    }
};

QTEST_MAIN(SheetFrameTest)
#include "SheetFrameTest.moc"
