// The bottom band of the performance data sheet drawn through the print class and recorded at 1200 dpi:
// the drawings, the water content row, the dimension block and the weights at their places, the same
// calls in both passes of a job, and no weight for a unit of a project run that has no dimension row.
#include "PreviewStandIn.h"
#include "RecordingDevice.h"
#include "SheetProgramFolder.h"

#include "printing/content/Colors.h"
#include "printing/dimensions/DimensionBlock.h"
#include "printing/dimensions/DimensionalDrawings.h"
#include "printing/dimensions/WaterContent.h"
#include "printing/printclass/clsPrintPreview.h"
#include "printing/sheet/PrintPerformance.h"
#include "printing/sheet/SheetBlocks.h"
#include "printing/sheet/SheetContext.h"
#include "session/AppState.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QtTest>

#include <filesystem>
#include <string_view>

using namespace selvane;
using namespace selvane::printing;
using namespace selvane::testing;
namespace fs = std::filesystem;

namespace {

constexpr double kPlace = 0.01; // inches

engine::UnitRecord DemoUnit(const char* series, const char* range, const char* model, const char* units,
                            const char* coilType, int rows) {
    engine::UnitRecord unit;
    unit.unitTag = std::string(series) + "-" + model;
    unit.series = series;
    unit.range = range;
    unit.model = model;
    unit.Units = units;
    unit.Type = "Std";
    unit.CoilType = coilType;
    unit.rows = static_cast<std::int16_t>(rows);
    unit.Speed = "High";
    return unit;
}

// A band drawn on the recording printer for a unit of the demo data, in a program folder of its own.
struct BandRun {
    explicit BandRun(const engine::UnitRecord& unit) : program("band") {
        state.ProgramFolder = program.Folder();
        subject.unit = unit;
    }
    // The block the band shows, as the dimension block works it out.
    DimensionBlock Block(std::string_view drawingKey = "") {
        fcu.Open(program.Folder() / "FCU.dat");
        return UnitDimensionBlock(fcu, program.Folder(), subject.unit, drawingKey).value_or(DimensionBlock{});
    }
    const Recording& Recorded() const { return printer.Recorded(); }

    SheetProgramFolder program;
    AppState state;
    PrintSubject subject;
    RecordingPrinter printer;
    ScriptedPreview preview;
    clsPrintPreview job{printer, preview};
    db::Connection fcu;
};

// One drawing pass of the band on the printer, as the sheet makes it: a fresh sheet context at the layout
// state's offset, the print position where the sound and electrical blocks leave it.
void DrawBandPass(clsPrintPreview& job, const AppState& state, const PrintSubject& subject, float yOffset) {
    job.SendToPrinter(true);
    job.pStartDoc();
    const engine::ProjectRecord project;
    SheetContext sheet(job, state, subject, project);
    sheet.YOffset = yOffset;
    job.FontSize(7);
    job.CurrentY(7.9F);
    PrintDimensionalDataBlock(sheet);
    PrintWaterContentBlock(sheet);
    job.pEndDoc(1, nullptr);
}

// The text of a document drawn at (x, top), or nothing.
std::optional<RecordedText> TextAt(const Recording& recording, const QString& text, double x, double top,
                                   int document = 1) {
    for (const RecordedText& recorded : recording.texts) {
        if (recorded.document == document && recorded.text == text && std::abs(recorded.x - x) < kPlace &&
            std::abs(recorded.top - top) < kPlace) {
            return recorded;
        }
    }
    return std::nullopt;
}

std::vector<RecordedText> TextsOfDocument(const Recording& recording, int document) {
    std::vector<RecordedText> texts;
    for (const RecordedText& recorded : recording.texts) {
        if (recorded.document == document) {
            texts.push_back(recorded);
        }
    }
    return texts;
}

const QColor kBlueColor(0, 0, 255);
const QColor kBlackColor(0, 0, 0);

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

class SheetBandTest : public QObject {
    Q_OBJECT

private slots:
    void qbraBandStandsAtItsPlaces() {
        engine::UnitRecord unit = DemoUnit("QBRA", "CB", "05", "Imperial", "CC", 3);
        unit.Opt[3] = true; // aluminium filter media: wider, heavier
        BandRun run(unit);
        DrawBandPass(run.job, run.state, run.subject, 0.0F);
        const Recording& r = run.Recorded();
        const DimensionBlock block = run.Block();
        const std::string water = WaterContentText(run.fcu, unit);
        QVERIFY(block.unitDimensions && block.outletConnection && block.packDimensions && !water.empty());

        const auto heading = r.Text("Dimensional Data");
        QVERIFY(heading && heading->bold && heading->pointSize == 9 && std::abs(heading->x - 0.31) < kPlace);

        // Drawing, label and coil picture of a CB unit on the full sheet.
        QCOMPARE(r.images.size(), std::size_t{2});
        const QRectF drawing = r.images[0].rect;
        QVERIFY(std::abs(drawing.left() - 0.5) < kPlace && std::abs(drawing.top() - 8.5) < kPlace);
        QVERIFY(drawing.width() <= 6.7 + kPlace && drawing.height() <= 4.0 + kPlace);
        QVERIFY(std::abs(drawing.width() - 6.7) < kPlace || std::abs(drawing.height() - 4.0) < kPlace);
        const QRectF coil = r.images[1].rect;
        QVERIFY(std::abs(coil.left() - 2.0) < kPlace && std::abs(coil.top() - 8.5) < kPlace);
        const auto label = TextAt(r, "Header Position", 1.0, 8.5);
        QVERIFY(label && label->bold && label->color == kBlueColor);

        // Water content row, with the outlet connection closing it.
        QVERIFY(TextAt(r, "Water Content  ", 0.31, 10.4));
        QCOMPARE(r.TextsEqual("Liters").size(), std::size_t{1});
        QCOMPARE(r.Text("Liters")->color, kBlueColor);
        QVERIFY(TextAt(r, Q(water), 2.2, 10.4));
        QVERIFY(TextAt(r, "Outlet Connection Dim.", 4.2, 10.4));
        QVERIFY(TextAt(r, Q(*block.outletConnection), 6.2, 10.4));

        // Unit and pack lines between their rules.
        QVERIFY(TextAt(r, "Unit Dimensions", 0.31, 10.6));
        QVERIFY(TextAt(r, Q(*block.unitDimensions), 2.55, 10.6));
        QVERIFY(TextAt(r, Q(*block.letteredDimensions), 4.2, 10.6));
        QVERIFY(TextAt(r, "Pack Dimensions", 0.31, 10.79));
        QVERIFY(TextAt(r, Q(*block.packDimensions), 2.55, 10.79));
        QCOMPARE(r.TextsEqual("L x W x H").size(), std::size_t{2});
        QCOMPARE(r.TextsEqual("inch").size(), std::size_t{3}); // outlet, unit and pack brackets
        for (const RecordedText& bracket : r.TextsEqual("[              ]")) {
            QCOMPARE(bracket.color, kBlueColor);
        }
        int rulesOfTheBlock = 0;
        for (const RecordedLine& line : r.lines) {
            const bool rule =
                std::abs(line.line.y1() - 10.53) < kPlace || std::abs(line.line.y1() - 10.755) < kPlace;
            if (rule && std::abs(line.line.x1() - 0.2) < kPlace && std::abs(line.line.x2() - 7.7) < kPlace) {
                ++rulesOfTheBlock;
            }
        }
        QCOMPARE(rulesOfTheBlock, 2);

        // Weights beside their captions.
        QVERIFY(TextAt(r, "Pack Weight", 4.2, 10.79));
        QVERIFY(TextAt(r, "Unit Weight", 5.58, 10.79)->color == kBlackColor);
        QVERIFY(TextAt(r, "[  KG  ]", 4.83, 10.79)->color == kBlueColor);
        QVERIFY(TextAt(r, "[  KG  ]", 6.18, 10.79)->color == kBlueColor);
        QVERIFY(TextAt(r, Q(WeightText(block.weights.PackWeight)), 5.2, 10.79));
        QVERIFY(TextAt(r, Q(WeightText(block.weights.UnitWeight)), 6.56, 10.79));
    }

    void qdruLetterRowAndItsClosingTexts() {
        BandRun run(DemoUnit("QDRU", "CB", "12", "Imperial", "HC", 3));
        DrawBandPass(run.job, run.state, run.subject, 1.47F);
        const Recording& r = run.Recorded();
        const DimensionBlock block = run.Block("hcst");
        QCOMPARE(block.letterRow->endings.size(), std::size_t{2});
        const auto letters = TextAt(r, Q(*block.letterRow->letters), 0.3, 10.2);
        QVERIFY(letters);
        // "  N : " and "  o : " continue the letter row, inside the frame and above the rule at 10.3.
        const auto n = r.Text(Q(block.letterRow->endings[0]));
        QVERIFY(n && std::abs(n->top - 10.2) < kPlace && n->x > letters->x + 1.0);
        const auto o = r.Text(Q(block.letterRow->endings[1]));
        QVERIFY(o && std::abs(o->top - 10.2) < kPlace && o->x > n->x);
        QVERIFY(!r.Text("Outlet Connection Dim."));
        bool ruleOverWater = false;
        for (const RecordedLine& line : r.lines) {
            ruleOverWater = ruleOverWater || std::abs(line.line.y1() - 10.33) < kPlace;
        }
        QVERIFY(ruleOverWater);
        // The drawing from tbldrawing, raised by half the offset less the heating step.
        QCOMPARE(r.images.size(), std::size_t{1});
        QVERIFY(std::abs(r.images[0].rect.top() - (10.075 - 1.525 - (1.47 - 0.12) / 2)) < kPlace);
    }

    // The "Header Position" label of a QBRA CB unit is printed over the drawing's box: the drawing leaves
    // that place blank in every unit system, fitting and layout, so the label is not printed across it.
    void headerPositionLabelStandsOnBlankPaper_data() {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("coilType");
        QTest::addColumn<bool>("flange");
        QTest::addColumn<bool>("heaterBox");
        QTest::addColumn<float>("yOffset");
        for (const char* units : {"Imperial", "International"}) {
            for (const char* coil : {"CC", "HC"}) {
                for (const bool flange : {false, true}) {
                    QTest::addRow("%s %s%s, full sheet", units, coil, flange ? " flange" : "")
                        << units << coil << flange << false << 0.0F;
                    QTest::addRow("%s %s%s, room", units, coil, flange ? " flange" : "")
                        << units << coil << flange << !flange << 1.47F;
                }
            }
        }
    }
    void headerPositionLabelStandsOnBlankPaper() {
        QFETCH(QString, units);
        QFETCH(QString, coilType);
        QFETCH(bool, flange);
        QFETCH(bool, heaterBox);
        QFETCH(float, yOffset);
        engine::UnitRecord unit =
            DemoUnit("QBRA", "CB", "05", units.toUtf8().constData(), coilType.toUtf8().constData(), 3);
        unit.sq[4] = flange;     // sq5: inlet duct flange
        unit.sq[13] = heaterBox; // sq14: extra terminal box
        BandRun run(unit);
        run.fcu.Open(run.program.Folder() / "FCU.dat");
        const DimensionalDrawings drawings = ChooseDrawings(run.fcu, unit, LoweredYOffset(unit, yOffset));
        if (!drawings.headerLabel) {
            return; // International units with a flange or a box have no label
        }
        QVERIFY(drawings.drawing);
        const QImage picture(
            QString::fromStdString((run.program.Folder() / "Drawings" / drawings.drawing->file).string()));
        QVERIFY(!picture.isNull());
        // The picture fitted into its box, aspect ratio kept, from the box's top left corner.
        const double scale =
            std::min(drawings.drawing->width / picture.width(), drawings.drawing->height / picture.height());
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(7);
        font.setBold(true);
        const QFontMetricsF metrics(font);
        const QRectF label(drawings.headerLabel->x, drawings.headerLabel->y,
                           metrics.horizontalAdvance(QStringLiteral("Header Position")) / 72.0,
                           metrics.height() / 72.0);
        const QRect under = QRectF((label.left() - drawings.drawing->left) / scale,
                                   (label.top() - drawings.drawing->top) / scale, label.width() / scale,
                                   label.height() / scale)
                                .toAlignedRect()
                                .intersected(picture.rect());
        int inked = 0;
        for (int y = under.top(); y <= under.bottom(); ++y) {
            for (int x = under.left(); x <= under.right(); ++x) {
                inked += qGray(picture.pixel(x, y)) < 160 ? 1 : 0;
            }
        }
        QVERIFY2(inked == 0, qPrintable(QStringLiteral("%1: %2 inked pixels under the label")
                                            .arg(QString::fromStdString(drawings.drawing->file))
                                            .arg(inked)));
    }

    void missingPicturesDrawNothing() {
        BandRun run(DemoUnit("QBRA", "VC", "05", "International", "HC", 3));
        fs::remove_all(run.program.Folder() / "Drawings");
        fs::create_directory(run.program.Folder() / "Drawings");
        DrawBandPass(run.job, run.state, run.subject, 0.0F);
        QVERIFY(run.Recorded().images.empty());
        QVERIFY(run.Recorded().Text("Header Position"));
        QVERIFY(run.Recorded().Text("Pack Dimensions"));
    }

    void bothPassesDrawTheSame_data() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("units");
        QTest::newRow("QBRA with option weights") << "QBRA"
                                                  << "05"
                                                  << "Imperial";
        QTest::newRow("QDRU") << "QDRU"
                              << "12"
                              << "International";
        QTest::newRow("KRVE") << "KRVE"
                              << "18"
                              << "Imperial";
    }
    void bothPassesDrawTheSame() {
        QFETCH(QString, series);
        QFETCH(QString, model);
        QFETCH(QString, units);
        engine::UnitRecord unit = DemoUnit(series.toStdString().c_str(), series == "KRVE" ? "CC" : "CB",
                                           model.toStdString().c_str(), units.toStdString().c_str(), "CC", 3);
        unit.Opt[1] = true;
        unit.Opt[3] = true;
        BandRun run(unit);
        // One print object: the preview pass, then the printer pass.
        DrawBandPass(run.job, run.state, run.subject, 1.2157F);
        DrawBandPass(run.job, run.state, run.subject, 1.2157F);
        const Recording& r = run.Recorded();
        const auto first = TextsOfDocument(r, 1);
        const auto second = TextsOfDocument(r, 2);
        QVERIFY(!first.empty());
        QCOMPARE(second.size(), first.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            QCOMPARE(second[i].text, first[i].text);
            QCOMPARE(second[i].x, first[i].x);
            QCOMPARE(second[i].top, first[i].top);
            QCOMPARE(second[i].color, first[i].color);
            QCOMPARE(second[i].pointSize, first[i].pointSize);
        }
        QCOMPARE(r.lines.size() % 2, std::size_t{0});
        QCOMPARE(r.images.size() % 2, std::size_t{0});
        for (std::size_t i = 0; i < r.images.size() / 2; ++i) {
            QCOMPARE(r.images[i + r.images.size() / 2].rect, r.images[i].rect);
        }
    }

    // Sheets of a project, one job each: the second unit (a size without dimension rows) shows no weight.
    void projectRunShowsNoWeightForAUnitWithoutRow() {
        SheetProgramFolder program("band_project");
        PreviewFolderGuard pages("band_project");
        AppState& state = program.State();
        RecordingPrinter printer;
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        const PrintDevices devices{printer, preview};
        const engine::UnitRecord withRow = DemoUnit("QBRA", "CB", "05", "Imperial", "CC", 3);
        const engine::UnitRecord withoutRow = DemoUnit("QBRA", "CB", "09", "Imperial", "CC", 3);
        printer.BeginBatch({state.ProjectName, "Performance Data Sheet", "", program.ReportsFolder()});
        for (const engine::UnitRecord* unit : {&withRow, &withoutRow}) {
            PrintPerformance(state, {state.ProjectName, *unit}, devices);
        }
        printer.EndBatch();
        const Recording& r = printer.Recorded();
        auto weightsOf = [&](int document) {
            int weights = 0;
            for (const RecordedText& text : TextsOfDocument(r, document)) {
                const bool besideCaption =
                    std::abs(text.x - 5.2) < kPlace || std::abs(text.x - 6.56) < kPlace;
                weights += besideCaption && std::abs(text.top - 10.79) < kPlace ? 1 : 0;
            }
            return weights;
        };
        QCOMPARE(weightsOf(1), 2);
        QCOMPARE(weightsOf(2), 0);
        QVERIFY(TextAt(r, "Pack Weight", 4.2, 10.79, 2));
    }
};

QTEST_MAIN(SheetBandTest)
#include "SheetBandTest.moc"
