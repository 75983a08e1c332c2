// The demo drawings against the sheets that print them. Over every drawing the sheet chooses (each QBRA
// range with its fittings, each QDRU drawing key, each KRVE range, in both unit systems and every layout
// of the sheet): the corner over which the sheet prints the "Header Position" label and the coil picture
// is blank paper; the drawing marks exactly the letters that the dimension block prints beside it, each
// letter drawn where the generator says (data/DrawingTexts.csv); it names the unit of the sheet's figures
// or none; it shows the heater's terminal box exactly when the unit has one; the coil picture names the
// coils fitted and no other number of rows.

#include "BareUnit.h"
#include "PreviewStandIn.h"
#include "RecordingDevice.h"

#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"
#include "printing/content/SheetUnit.h"
#include "printing/dimensions/DimensionBlock.h"
#include "printing/dimensions/DimensionalDrawings.h"
#include "printing/dimensions/DrawingFile.h"
#include "printing/dimensions/DrawingKey.h"
#include "printing/printclass/clsPrintPreview.h"

#include <QImage>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

using namespace selvane;
using namespace selvane::printing;
using selvane::printing::testing::Unit;
using selvane::testing::RecordingPrinter;
using selvane::testing::ScriptedPreview;

namespace {

const std::filesystem::path kProgramFolder = SELVANE_PROGRAM_DIR;
constexpr int kInkGrey = 160; // darker than this is ink, JPEG noise around a line included

// A text the generator drew, in pixels of its picture.
struct DrawnText {
    QString text;
    QRect box;
};

// data/DrawingTexts.csv by picture file, its name in lower case (the sheet finds pictures without regard
// to case).
const std::map<std::string, std::vector<DrawnText>>& DrawnTexts() {
    static const std::map<std::string, std::vector<DrawnText>> texts = [] {
        std::map<std::string, std::vector<DrawnText>> byFile;
        std::ifstream in(std::filesystem::path(SELVANE_SOURCE_DIR) / "data" / "DrawingTexts.csv");
        std::string line;
        std::getline(in, line); // header
        while (std::getline(in, line)) {
            const QStringList cells = QString::fromStdString(line).split(QLatin1Char(','));
            if (cells.size() == 6) {
                byFile[cells[0].toLower().toStdString()].push_back(
                    {cells[1], QRect(QPoint(cells[2].toInt(), cells[3].toInt()),
                                     QPoint(cells[4].toInt() - 1, cells[5].toInt() - 1))});
            }
        }
        return byFile;
    }();
    return texts;
}

// The texts drawn on a picture; none for a picture the generator did not make.
const std::vector<DrawnText>& TextsOn(const std::string& file) {
    static const std::vector<DrawnText> none;
    const auto found = DrawnTexts().find(QString::fromStdString(file).toLower().toStdString());
    return found == DrawnTexts().end() ? none : found->second;
}

const QImage& Picture(const std::string& file) {
    static std::map<std::string, QImage> pictures;
    auto found = pictures.find(file);
    if (found == pictures.end()) {
        const auto path = FindDrawingFile(kProgramFolder, file);
        found =
            pictures.emplace(file, path ? QImage(QString::fromStdString(path->string())) : QImage()).first;
    }
    return found->second;
}

int InkedPixels(const QImage& picture, const QRect& area) {
    const QRect inside = area.intersected(picture.rect());
    int inked = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            inked += qGray(picture.pixel(x, y)) < kInkGrey ? 1 : 0;
        }
    }
    return inked;
}

// Where a box of the page (inches) falls on a picture fitted into `placement`, aspect ratio kept, from
// the placement's top left corner.
QRect OnPicture(const PicturePlacement& placement, const QImage& picture, const QRectF& page) {
    const double scale = std::min(placement.width / picture.width(), placement.height / picture.height());
    return QRectF((page.left() - placement.left) / scale, (page.top() - placement.top) / scale,
                  page.width() / scale, page.height() / scale)
        .toAlignedRect();
}

// The sheet's offset at the drawings: without the input data block the blocks move up by its height, and
// without heating rows by theirs; the dimensional data heading lowers it for heating.
float DrawingsOffset(const engine::UnitRecord& unit, bool inputData) {
    float offset = inputData ? 0.0F : 1.47F;
    if (!HasHeatingRows(unit)) {
        offset = static_cast<float>(static_cast<double>(offset) + 1.2157);
    }
    return LoweredYOffset(unit, offset);
}

std::vector<std::string> Sizes(db::Connection& productDb, const std::string& series,
                               const std::string& range) {
    db::Recordset rows;
    if (series == "QBRA") {
        db::OpenRecordset(rows, productDb, "SELECT DISTINCT Size FROM DimensionQBRA WHERE Range = ?",
                          {db::Value(range == "VE" ? "CE" : range)});
    } else if (series == "QDRU") {
        db::OpenRecordset(rows, productDb, "SELECT DISTINCT Size FROM DimensionQDRU");
    } else {
        db::OpenRecordset(rows, productDb, "SELECT DISTINCT Size FROM DimensionKRVE WHERE range = ?",
                          {db::Value(range)});
    }
    std::vector<std::string> sizes;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        sizes.push_back(rows.Field(0).AsText());
    }
    return sizes;
}

// Every unit of a series and range that the drawings tell apart: fittings, coils, rows and sizes.
std::vector<engine::UnitRecord> Variants(db::Connection& productDb, const std::string& series,
                                         const std::string& range, const std::string& units) {
    std::vector<engine::UnitRecord> variants;
    for (const std::string& size : Sizes(productDb, series, range)) {
        for (int fitting = 0; fitting < 32; ++fitting) {
            engine::UnitRecord unit = Unit(series, range, size, units);
            unit.CoilType = (fitting & 1) != 0 ? "HC" : "CC";
            unit.Change = (fitting & 2) != 0;
            unit.rows = (fitting & 4) != 0 ? 4 : 3;
            if (series == "QBRA") {
                unit.sq[4] = (fitting & 8) != 0;   // inlet duct flange
                unit.sq[13] = (fitting & 16) != 0; // extra terminal box
                unit.Opt[2] = (fitting & 8) != 0;  // filter rail
                unit.Opt[3] = (fitting & 16) != 0; // aluminium filter
            } else if (series == "QDRU") {
                unit.Type = (fitting & 8) != 0 ? "DC" : "Std";
                unit.sq[3] = (fitting & 16) != 0; // heater
                unit.sq[4] = (fitting & 16) != 0 && (fitting & 2) != 0;
            } else if (fitting >= 2) {
                break; // KRVE drawings follow the range alone
            }
            variants.push_back(unit);
        }
    }
    return variants;
}

// The letters of lettered lengths in the block's texts ("A    : 12", " D1 : 3", "  o : 2.8").
std::set<QString> PrintedLetters(const DimensionBlock& block) {
    std::vector<std::optional<std::string>> texts = {block.letteredDimensions, block.dimensionD};
    if (block.letterRow) {
        texts.push_back(block.letterRow->letters);
        texts.insert(texts.end(), block.letterRow->endings.begin(), block.letterRow->endings.end());
    }
    static const QRegularExpression letter(QStringLiteral("(?:^|\\s)([A-Za-z][0-9]?)\\s+:"));
    std::set<QString> letters;
    for (const auto& text : texts) {
        auto it = letter.globalMatch(QString::fromStdString(text.value_or("")));
        while (it.hasNext()) {
            letters.insert(it.next().captured(1).toUpper());
        }
    }
    return letters;
}

std::set<QString> MarkedLetters(const std::vector<DrawnText>& texts) {
    static const QRegularExpression letter(QStringLiteral("^[A-Z][0-9]?$"));
    std::set<QString> letters;
    for (const DrawnText& text : texts) {
        if (letter.match(text.text).hasMatch()) {
            letters.insert(text.text);
        }
    }
    return letters;
}

bool Shows(const std::vector<DrawnText>& texts, const QString& wanted) {
    return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == wanted; });
}

QString Joined(const std::set<QString>& letters) {
    return QStringList(letters.begin(), letters.end()).join(QLatin1Char(' '));
}

QString Describe(const engine::UnitRecord& unit) {
    return QString::fromStdString(unit.series + " " + unit.range + " " + unit.model + " " + unit.Units + " " +
                                  unit.CoilType + " " + unit.Type + " rows " + std::to_string(unit.rows) +
                                  (unit.Change ? " change" : "") + " key " + DrawingKey(unit));
}

} // namespace

class DemoDrawingsTest : public QObject {
    Q_OBJECT

    db::Connection productDb_;

    void AddRangeRows() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("units");
        for (const char* units : {"Imperial", "International"}) {
            for (const char* range : {"CB", "CE", "VE", "VC"}) {
                QTest::addRow("QBRA %s %s", range, units) << "QBRA" << range << units;
            }
            QTest::addRow("QDRU %s", units) << "QDRU"
                                            << "CB" << units;
            for (const char* range : {"CC", "HW", "FM", "CM"}) {
                QTest::addRow("KRVE %s %s", range, units) << "KRVE" << range << units;
            }
        }
    }

private slots:
    void initTestCase() {
        productDb_.Open(kProgramFolder / "FCU.dat");
        QVERIFY(!DrawnTexts().empty());
    }

    // The label and the coil picture, as the sheet measures and fits them, cover no ink of the drawing.
    void headerCornerIsBlankPaper_data() { AddRangeRows(); }
    void headerCornerIsBlankPaper() {
        QFETCH(QString, series);
        QFETCH(QString, range);
        QFETCH(QString, units);
        RecordingPrinter measure;
        ScriptedPreview quiet;
        clsPrintPreview job(measure, quiet);
        job.FontSize(7);
        job.FontBold(true);
        const QSizeF label(job.GetTextWidth("Header Position"), job.GetTextHeight("Header Position"));
        for (const engine::UnitRecord& unit :
             Variants(productDb_, series.toStdString(), range.toStdString(), units.toStdString())) {
            for (const bool inputData : {true, false}) {
                const DimensionalDrawings drawings =
                    ChooseDrawings(productDb_, unit, DrawingsOffset(unit, inputData));
                QVERIFY2(drawings.drawing, qPrintable(Describe(unit)));
                const QImage& picture = Picture(drawings.drawing->file);
                QVERIFY2(!picture.isNull(), drawings.drawing->file.c_str());
                std::vector<QRectF> covers;
                if (drawings.headerLabel) {
                    covers.emplace_back(QPointF(drawings.headerLabel->x, drawings.headerLabel->y), label);
                }
                if (drawings.coilPicture) {
                    const QImage& coil = Picture(drawings.coilPicture->file);
                    QVERIFY2(!coil.isNull(), drawings.coilPicture->file.c_str());
                    const double scale = std::min(drawings.coilPicture->width / coil.width(),
                                                  drawings.coilPicture->height / coil.height());
                    covers.emplace_back(drawings.coilPicture->left, drawings.coilPicture->top,
                                        coil.width() * scale, coil.height() * scale);
                }
                for (const QRectF& cover : covers) {
                    const int inked = InkedPixels(picture, OnPicture(*drawings.drawing, picture, cover));
                    QVERIFY2(inked == 0, qPrintable(QStringLiteral("%1 (%2): %3 inked pixels under the "
                                                                   "label or coil picture")
                                                        .arg(QString::fromStdString(drawings.drawing->file),
                                                             Describe(unit))
                                                        .arg(inked)));
                }
            }
        }
    }

    // The drawing agrees with the blocks printed under it: every letter printed is marked, and every letter
    // marked is printed for some unit of the drawing (a QDRU "hcst" in millimetres prints O with 3 rows
    // only); each text stands where the generator put it; a unit caption names the unit of the figures.
    void drawingMarksThePrintedLetters_data() { AddRangeRows(); }
    void drawingMarksThePrintedLetters() {
        QFETCH(QString, series);
        QFETCH(QString, range);
        QFETCH(QString, units);
        static const QRegularExpression unitCaption(QStringLiteral("^DIMENSIONS IN (\\w+)$"));
        std::map<std::string, std::set<QString>> printedOnDrawing;
        for (const engine::UnitRecord& unit :
             Variants(productDb_, series.toStdString(), range.toStdString(), units.toStdString())) {
            const DimensionalDrawings drawings = ChooseDrawings(productDb_, unit, DrawingsOffset(unit, true));
            QVERIFY2(drawings.drawing, qPrintable(Describe(unit)));
            const std::string& file = drawings.drawing->file;
            const std::vector<DrawnText>& texts = TextsOn(file);
            QVERIFY2(!texts.empty(), file.c_str());
            const auto block = UnitDimensionBlock(productDb_, kProgramFolder, unit, DrawingKey(unit));
            QVERIFY(block);
            const std::set<QString> printed = PrintedLetters(*block);
            const std::set<QString> marked = MarkedLetters(texts);
            QVERIFY2(!printed.empty(), qPrintable(Describe(unit)));
            QVERIFY2(std::includes(marked.begin(), marked.end(), printed.begin(), printed.end()),
                     qPrintable(QStringLiteral("%1 (%2): marks %3, the sheet prints %4")
                                    .arg(QString::fromStdString(file), Describe(unit), Joined(marked),
                                         Joined(printed))));
            printedOnDrawing[file].insert(printed.begin(), printed.end());

            const QImage& picture = Picture(file);
            for (const DrawnText& text : texts) {
                QVERIFY2(picture.rect().contains(text.box), qPrintable(text.text));
                // The 5 x 7 glyphs ink at least a quarter of their boxes.
                QVERIFY2(InkedPixels(picture, text.box) * 4 * text.text.size() >=
                             text.box.width() * text.box.height(),
                         qPrintable(QStringLiteral("%1: \"%2\" is not drawn at its place")
                                        .arg(QString::fromStdString(file), text.text)));
                const auto caption = unitCaption.match(text.text);
                if (caption.hasMatch()) {
                    QCOMPARE(caption.captured(1), QString::fromStdString(block->unitName).toUpper());
                }
            }
        }
        for (const auto& [file, printed] : printedOnDrawing) {
            const std::set<QString> marked = MarkedLetters(TextsOn(file));
            QVERIFY2(marked == printed,
                     qPrintable(QStringLiteral("%1 marks %2, its sheets print %3")
                                    .arg(QString::fromStdString(file), Joined(marked), Joined(printed))));
        }
    }

    // The heater's terminal box is drawn on exactly the drawings of units with one; the coil picture names
    // the coils fitted (cooling, or cooling and heating) and never a number of rows the unit has not.
    void drawingsShowTheUnitsFittings_data() { AddRangeRows(); }
    void drawingsShowTheUnitsFittings() {
        QFETCH(QString, series);
        QFETCH(QString, range);
        QFETCH(QString, units);
        static const QRegularExpression rowCount(QStringLiteral("(\\d)\\+?(\\d)? ROWS"));
        for (const engine::UnitRecord& unit :
             Variants(productDb_, series.toStdString(), range.toStdString(), units.toStdString())) {
            const DimensionalDrawings drawings = ChooseDrawings(productDb_, unit, DrawingsOffset(unit, true));
            QVERIFY2(drawings.drawing, qPrintable(Describe(unit)));
            const std::vector<DrawnText>& texts = TextsOn(drawings.drawing->file);
            QVERIFY2(!texts.empty(), drawings.drawing->file.c_str());
            const bool terminalBox = series == QLatin1String("QDRU") ? DrawingKey(unit).size() == 5
                                     : range == QLatin1String("CB")  ? Sq(unit, 14)
                                                                     : false;
            QVERIFY2(Shows(texts, QStringLiteral("TB")) == terminalBox,
                     qPrintable(QString::fromStdString(drawings.drawing->file) + " for " + Describe(unit)));
            if (!drawings.coilPicture) {
                continue;
            }
            const std::vector<DrawnText>& coilTexts = TextsOn(drawings.coilPicture->file);
            const bool heating = unit.CoilType == "HC";
            QVERIFY2(
                Shows(coilTexts, heating ? QStringLiteral("CW+HW") : QStringLiteral("CW")),
                qPrintable(QString::fromStdString(drawings.coilPicture->file) + " for " + Describe(unit)));
            for (const DrawnText& text : coilTexts) {
                const auto rows = rowCount.match(text.text);
                QVERIFY2(!rows.hasMatch() || rows.captured(1).toInt() == unit.rows,
                         qPrintable(text.text + " for " + Describe(unit)));
            }
        }
    }
};

QTEST_MAIN(DemoDrawingsTest)
#include "DemoDrawingsTest.moc"
