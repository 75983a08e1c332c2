// What the performance data sheet prints keeps to the page frame, and the texts that the engineer types
// or that grow with the figures keep to their room: a long value is shown whole in a smaller font, or cut
// with an ellipsis, and never runs into its neighbour or a picture. Positions are measured as the print
// class measures them, on the recording printer.
#include "PreviewStandIn.h"
#include "RecordingDevice.h"
#include "SheetProgramFolder.h"

#include "printing/sheet/PrintPerformance.h"
#include "tests/printing/fixtures/DemoSheetUnits.h"

#include <QFontMetricsF>
#include <QtTest>

using namespace selvane;
using namespace selvane::testing;

namespace {

constexpr double kFrameLeft = 0.2;
constexpr double kFrameRight = 7.7;
constexpr double kTolerance = 0.005; // inches: a place rounded to the recording's pixels
const QString kEllipsis = QStringLiteral("\u2026");

// The sheet of `unit` for `project`, printed once on the recording printer.
struct PrintedSheet {
    PrintedSheet(const engine::UnitRecord& unit, const engine::ProjectRecord& project,
                 const std::string& name, bool mlp)
        : folder("room") {
        folder.State().ProjectName = name;
        folder.WriteProject(project);
        folder.State().PrintMLP = mlp ? -1 : 0;
        printing::PrintPerformance(folder.State(), {name, unit}, {printer, preview});
    }

    const Recording& Recorded() const { return printer.Recorded(); }

    // The box of what is seen of a text (closing blanks left out), in inches.
    QRectF Seen(const RecordedText& text) {
        QFont font(text.family);
        font.setPointSizeF(text.pointSize);
        font.setBold(text.bold);
        font.setItalic(text.italic);
        const QFontMetricsF metrics(font, &printer.Device());
        qsizetype lead = 0;
        while (lead < text.text.size() && text.text[lead] == QLatin1Char(' ')) {
            ++lead;
        }
        QString body = text.text.mid(lead);
        while (body.endsWith(QLatin1Char(' '))) {
            body.chop(1);
        }
        return {text.x + metrics.horizontalAdvance(text.text.left(lead)) / kRecordingDpi, text.top,
                metrics.horizontalAdvance(body) / kRecordingDpi, metrics.height() / kRecordingDpi};
    }

    PreviewFolderGuard pages{"room"};
    SheetProgramFolder folder;
    RecordingPrinter printer;
    ScriptedPreview preview{ScriptedPreview::Answer::Print};
};

// Whether two boxes overlap or come closer side by side than a clear gap (about 3 pt).
bool Overlap(const QRectF& a, const QRectF& b) {
    constexpr double kClearGap = 0.04;
    const QRectF common = a.adjusted(-kClearGap, 0.0, kClearGap, 0.0).intersected(b);
    return common.width() > kTolerance && common.height() > kTolerance;
}

QString Place(const QRectF& box) {
    return QStringLiteral("%1..%2 at %3").arg(box.left()).arg(box.right()).arg(box.top());
}

// Every text seen and every picture lies between the frame's sides.
void ExpectInsideTheFrame(PrintedSheet& sheet) {
    for (const RecordedText& text : sheet.Recorded().texts) {
        if (text.text.trimmed().isEmpty()) {
            continue;
        }
        const QRectF seen = sheet.Seen(text);
        QVERIFY2(seen.left() >= kFrameLeft - kTolerance && seen.right() <= kFrameRight + kTolerance,
                 qPrintable(QStringLiteral("\"%1\" %2").arg(text.text, Place(seen))));
    }
    for (const RecordedImage& image : sheet.Recorded().images) {
        QVERIFY2(image.rect.left() >= kFrameLeft - kTolerance &&
                     image.rect.right() <= kFrameRight + kTolerance,
                 qPrintable(Place(image.rect)));
    }
}

// The demo sheets of every series, and QDRU sheets whose letter row closes with "o" and whose foot mark
// is the small one.
const std::vector<printing::fixtures::SheetUnit>& FrameUnits() {
    static const std::vector<printing::fixtures::SheetUnit> units = [] {
        std::vector<printing::fixtures::SheetUnit> list = printing::fixtures::DemoSheetUnits();
        for (const bool international : {false, true}) {
            list.push_back(
                {international ? "QdruStandardHeatingInternational" : "QdruStandardHeatingImperial",
                 printing::fixtures::Rated(
                     {"QDRU", "12", "CB", "Std", "HC", 3, false, international, "High"})});
        }
        return list;
    }();
    return units;
}

} // namespace

class SheetRoomTest : public QObject {
    Q_OBJECT

private slots:
    // The demo sheets of every series, and a QDRU whose letter row closes with "o" and whose foot mark
    // is the small one.
    void everySheetKeepsInsideTheFrame_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < FrameUnits().size(); ++i) {
            QTest::newRow(FrameUnits()[i].name.c_str()) << static_cast<int>(i);
        }
    }
    void everySheetKeepsInsideTheFrame() {
        QFETCH(int, index);
        for (const bool mlp : {false, true}) {
            PrintedSheet sheet(FrameUnits()[static_cast<std::size_t>(index)].unit, DemoProjectRecord(),
                               "Tower A", mlp);
            QVERIFY(!sheet.Recorded().texts.empty());
            ExpectInsideTheFrame(sheet);
        }
    }

    // Each accepted text at its longest, in wide letters: shown whole or as its beginning closed by an
    // ellipsis, clear of every other text and picture (a gap between them), inside the frame.
    void longTextsFitTheirRoom_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("30-character project name")
            << "ProjectName" << QStringList{QString(30, QLatin1Char('W'))};
        QTest::newRow("30-character location") << "Location" << QStringList{QString(30, QLatin1Char('M'))};
        QTest::newRow("20-character consultant")
            << "Consultant" << QStringList{QString(20, QLatin1Char('W'))};
        QTest::newRow("25-character contractor")
            << "Contractor" << QStringList{QString(25, QLatin1Char('W'))};
        QTest::newRow("25-character sold to") << "SoldTo" << QStringList{QString(25, QLatin1Char('W'))};
        QTest::newRow("25-character sold to, plain words")
            << "SoldTo" << QStringList{QStringLiteral("Northbridge Mechanical Co")};
        QTest::newRow("15-character P.O. number") << "PONo" << QStringList{QString(15, QLatin1Char('W'))};
        QTest::newRow("15-character contract number")
            << "ContractNo" << QStringList{QString(15, QLatin1Char('W'))};
        QTest::newRow("12-character tag") << "unitTag" << QStringList{QString(12, QLatin1Char('W'))};
        QTest::newRow("12-character tag, plain") << "unitTag" << QStringList{QStringLiteral("FCU-L12-0042")};
        QTest::newRow("5-digit quantity") << "qty" << QStringList{QStringLiteral(" 32767")};
        QTest::newRow("5-digit Imperial duties")
            << "duties" << QStringList{QStringLiteral("16585.14 Btuh"), QStringLiteral("11248.07 Btuh")};
        QTest::newRow("7-digit list price") << "price" << QStringList{QStringLiteral("1,234,567.89")};
    }
    void longTextsFitTheirRoom() {
        QFETCH(QString, field);
        QFETCH(QStringList, values);
        engine::ProjectRecord project = DemoProjectRecord();
        engine::UnitRecord unit = FrameUnit(); // a QBRA Std: the "RATED" mark stands right of the header
        std::string name = "Tower A";
        const std::string value = values.front().toStdString();
        if (field == QLatin1String("ProjectName")) {
            name = value;
        } else if (field == QLatin1String("Location")) {
            project.Location = value;
        } else if (field == QLatin1String("Consultant")) {
            project.Consultant = value;
        } else if (field == QLatin1String("Contractor")) {
            project.Contractor = value;
        } else if (field == QLatin1String("SoldTo")) {
            project.SoldTo = value;
        } else if (field == QLatin1String("PONo")) {
            project.PONo = value;
        } else if (field == QLatin1String("ContractNo")) {
            project.ContractNo = value;
        } else if (field == QLatin1String("unitTag")) {
            unit.unitTag = value;
        } else if (field == QLatin1String("qty")) {
            unit.qty = 32767;
        } else if (field == QLatin1String("duties")) {
            unit.unit.cap = "Btuh";
            unit.CoolHigh.TotCap = 16585.14;
            unit.CoolHigh.SenCap = 11248.07;
        } else if (field == QLatin1String("price")) {
            unit.UnitMLP = "1234567.89";
            unit.OptMLP = "";
            unit.SQMlp = "";
        }
        PrintedSheet sheet(unit, project, name, true);
        const Recording& r = sheet.Recorded();
        ExpectInsideTheFrame(sheet);
        for (const QString& wanted : values) {
            // The value whole, or its beginning and an ellipsis.
            const auto shown = std::find_if(r.texts.begin(), r.texts.end(), [&](const RecordedText& t) {
                const QString seen = t.text.trimmed();
                return seen == wanted.trimmed() || (seen.endsWith(kEllipsis) && seen.size() > 1 &&
                                                    wanted.trimmed().startsWith(seen.chopped(1)));
            });
            QVERIFY2(shown != r.texts.end(), qPrintable(wanted + " not shown in " + r.Joined()));
            const QRectF box = sheet.Seen(*shown);
            for (const RecordedText& other : r.texts) {
                if (&other == &*shown || other.text.trimmed().isEmpty()) {
                    continue;
                }
                QVERIFY2(!Overlap(box, sheet.Seen(other)),
                         qPrintable(QStringLiteral("\"%1\" %2 runs into \"%3\" %4")
                                        .arg(shown->text, Place(box), other.text, Place(sheet.Seen(other)))));
            }
            for (const RecordedImage& image : r.images) {
                QVERIFY2(!Overlap(box, image.rect),
                         qPrintable(QStringLiteral("\"%1\" %2 runs under the picture at %3")
                                        .arg(shown->text, Place(box), Place(image.rect))));
            }
        }
    }
};

QTEST_MAIN(SheetRoomTest)
#include "SheetRoomTest.moc"
