// The report unit chooser on a temporary projects folder: its lines and ticks against the unit file, and
// what Export and Close leave in it.

#include "session/AppState.h"
#include "engine/records/DefaultsRecord.h"
#include "engine/records/ProjectRecord.h"
#include "engine/records/RecordCodec.h"
#include "engine/records/UnitRecord.h"
#include "reports/windows/frmSelectUnits.h"
#include "tests/fixtures/UnitCaptionSets.h"
#include "tests/fixtures/SeriesRows.h"
#include "tests/fixtures/WindowFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <sstream>

using selvane::AppState;
using selvane::engine::RecordBytes;
using selvane::engine::UnitRecord;
using selvane::reports::frmSelectUnits;

namespace {

namespace fs = std::filesystem;

constexpr char kProject[] = "Tower A";
// The tick is a 16-bit number in the last two bytes of the record. The byte comparisons below rest
// on this place, so a field added after it in the record would break them.
constexpr std::size_t kSelectedOffset = UnitRecord::kRecordLength - 2;

// The default type and coil give a line reading "Standard" and "Cooling Only"; the line text test
// passes others. The tag may be empty, which the blank tag test uses.
UnitRecord Unit(const std::string& tag, bool selected, const std::string& type = "Std",
                const std::string& coil = "CC") {
    UnitRecord unit;
    unit.unitTag = tag;
    unit.series = "QBRA";
    unit.range = "CB";
    unit.Type = type;
    unit.CoilType = coil;
    unit.model = "06";
    unit.AFR = 600;
    unit.noman = "QBRACB06";
    unit.unit = selvane::testing::ImperialCaptions();
    unit.Selected = selected;
    unit.FanPowerHigh = 45.3F;
    return unit;
}

// Reads the whole file in binary mode, so that no line end translation hides or makes a difference
// between two readings. A file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Records are counted from 1 here, while the rows of the list count from 0. Record 2 therefore
// starts one record length into the file. A set tick is stored as -1 (both bytes 0xFF) and a
// cleared one as 0; at() throws if the file is too short to hold the record.
std::int16_t StoredSelected(const std::string& file, std::size_t record) {
    const std::size_t at = (record - 1) * UnitRecord::kRecordLength + kSelectedOffset;
    // The low byte comes first. The casts to unsigned char keep a byte of 0xFF from being widened
    // to -1, which would set the high bits whatever the second byte holds. With both bytes 0xFF
    // the sum is 65535, which becomes -1 as a 16-bit number.
    return static_cast<std::int16_t>(static_cast<unsigned char>(file.at(at)) |
                                     (static_cast<unsigned char>(file.at(at + 1)) << 8));
}

} // namespace

// The window fills its list and chooses its controls while it is constructed, and most tests read
// them without showing it. The files and state_.ReportName must therefore be in place before a
// frmSelectUnits is made; what is written later reaches the file but not the open list.
class ChooserWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    AppState state_;

    // Built from the temporary folder and not from state_.ProgramFolder, because init() uses it
    // before that field is set.
    fs::path Projects() const { return fs::path(folder_.path().toStdString()) / "projects"; }
    fs::path UnitFile() const { return Projects() / (std::string(kProject) + ".fcu"); }
    fs::path DefaultsFile() const { return Projects() / (std::string(kProject) + ".def"); }

    // The unit file, and a header never written: ticks are saved to a project that exists.
    void WriteUnitFile(const std::vector<RecordBytes>& records) const {
        // The unnamed stream is closed at the end of this statement, so the header is on disk
        // before the unit file is begun.
        std::ofstream(Projects() / (std::string(kProject) + ".prj"), std::ios::binary)
            << std::string(selvane::engine::ProjectRecord::kRecordLength, '\0');
        // Truncating replaces the units of an earlier call. The records follow one another without
        // separators, and StoredSelected counts on that to find record n at (n - 1) times the
        // record length.
        std::ofstream out(UnitFile(), std::ios::binary | std::ios::trunc);
        for (const RecordBytes& record : records) {
            out << record;
        }
    }
    // Encodes whole units. A test that needs a record of bare zero bytes calls WriteUnitFile
    // directly instead.
    void WriteUnits(const std::vector<UnitRecord>& units) const {
        std::vector<RecordBytes> records;
        for (const UnitRecord& unit : units) {
            records.push_back(selvane::engine::EncodeRecord(unit));
        }
        WriteUnitFile(records);
    }
    // Writes the project's defaults file, whose series decides which of the four option buttons
    // the chooser shows. Without a call to this there is no such file and no button is shown.
    void WriteDefaultSeries(const std::string& series) const {
        selvane::engine::DefaultsRecord defaults;
        defaults.series = series;
        defaults.CW.EDB = 80;
        std::ofstream(DefaultsFile(), std::ios::binary | std::ios::trunc)
            << selvane::engine::EncodeRecord(defaults);
    }
    // findChild gives null both for an unknown name and for a control of another class. qFatal
    // then ends the whole run with the name, so callers use the result without a check of their
    // own.
    template <typename Widget> static Widget* Find(QWidget& window, const char* name) {
        auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no control %s", name);
        }
        return widget;
    }
    static QListWidget* List(QWidget& window) { return Find<QListWidget>(window, "lstUnit"); }
    // The ticks are given in row order; a box that is not fully checked counts as unticked.
    static QList<bool> Ticks(QWidget& window) {
        QList<bool> ticks;
        for (int row = 0; row < List(window)->count(); ++row) {
            ticks.append(List(window)->item(row)->checkState() == Qt::Checked);
        }
        return ticks;
    }

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        // Only the projects folder is renewed, and it is left empty: a test starts with no unit
        // file, header or defaults until it writes them.
        fs::remove_all(Projects());
        fs::create_directories(Projects());
        state_ = AppState{};
        state_.ProgramFolder = folder_.path().toStdString();
        state_.ProjectName = kProject;
        // A report without the multiplier is the starting choice; the tests about the order form
        // set their own name before opening the window.
        state_.ReportName = "PriceForm";
    }

    // Mixed flags are used so that a list which ticks all its lines, or none, fails.
    void ticksFollowTheStoredFlags() {
        WriteUnits({Unit("FCU-1", true), Unit("FCU-2", false), Unit("FCU-3", true)});
        frmSelectUnits window(state_);
        QCOMPARE(Ticks(window), (QList<bool>{true, false, true}));
    }

    // The expected texts hold every blank of the line, so a change in the width of any column
    // shows up here. The air flow is written without needless decimals: 600.0 appears as 600,
    // while 283.25 keeps both digits.
    void lineTextsStandInFixedColumns_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("coil");
        QTest::addColumn<double>("airFlow");
        QTest::addColumn<QString>("line");
        QTest::newRow("StandardCoolingOnly") << "Std"
                                             << "CC" << 600.0
                                             << "FCU-1         QBRA       CB      06       Standard          "
                                                "    Cooling Only              600";
        QTest::newRow("StandardCoolingAndHeating") << "Std"
                                                   << "HC" << 283.25
                                                   << "FCU-1         QBRA       CB      06       Standard    "
                                                      "          Cooling + Heating      283.25";
        // The coil is "HC" as in the row before, yet the line says cooling only: the district
        // cooling type decides before the coil does.
        QTest::newRow("DistrictCoolingIsCoolingOnly") << "DC"
                                                      << "HC" << 1250.5
                                                      << "FCU-1         QBRA       CB      06       District "
                                                         "Cooling     Cooling Only              1250.5";
    }
    void lineTextsStandInFixedColumns() {
        QFETCH(QString, type);
        QFETCH(QString, coil);
        QFETCH(double, airFlow);
        QFETCH(QString, line);
        UnitRecord unit = Unit("FCU-1", false, type.toStdString(), coil.toStdString());
        unit.AFR = airFlow;
        WriteUnits({unit});
        frmSelectUnits window(state_);
        // The count comes first because item(0) is null in an empty list, and a failed comparison
        // leaves the test before it is used.
        QCOMPARE(List(window)->count(), 1);
        QCOMPARE(List(window)->item(0)->text(), line);
    }

    // A line of more than 100 characters (an air flow of many digits) shows whole beside its check box: the
    // list's viewport is as wide as the widest line asks, and as wide as a line of 100 characters.
    void linesShowWholeBesideTheirCheckBoxes() {
        UnitRecord longFlow = Unit("AHU-ROOF-012", true);
        longFlow.AFR = 1234.5678901;
        WriteUnits({Unit("FCU-1", true), longFlow});
        frmSelectUnits window(state_);
        window.show();
        // The sizes compared below are settled only once the window is on screen, so the test
        // waits for that before it measures.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidget* list = List(window);
        // Guards the test itself: if the line format grew shorter, the width check would pass
        // without having tried a long line.
        QVERIFY(list->item(1)->text().size() > 100);
        QVERIFY(list->item(1)->text().endsWith(QStringLiteral("1234.5678901")));
        // The size hint is what the widest line asks for, check box included. If it exceeded the
        // viewport, the end of the line would be cut off or need scrolling.
        QVERIFY2(list->sizeHintForColumn(0) <= list->viewport()->width(),
                 qPrintable(QStringLiteral("lines ask %1 px, the list shows %2")
                                .arg(list->sizeHintForColumn(0))
                                .arg(list->viewport()->width())));
        // This second bound does not depend on the units listed. The check box shares the viewport
        // with the text, so its width is added to that of 100 letters.
        const QFontMetrics metrics(list->font());
        QVERIFY(list->viewport()->width() > metrics.horizontalAdvance(QString(100, QLatin1Char('M'))) +
                                                list->style()->pixelMetric(QStyle::PM_IndicatorWidth));
    }

    void untickThenExportChangesOnlyThatFlag() {
        UnitRecord full = Unit("AHU-ROOF-012", true); // a tag of all 12 characters
        WriteUnits({Unit("FCU-1", true), full, Unit("FCU-3", true)});
        // Read before the window opens, so a change made by merely opening it would be found as
        // well.
        const std::string before = Bytes(UnitFile());

        frmSelectUnits window(state_);
        List(window)->item(1)->setCheckState(Qt::Unchecked);
        // click() runs the button's handler before it returns, so the result and the file can be
        // read straight afterwards.
        Find<QPushButton>(window, "cmdExport")->click();

        QCOMPARE(window.result(), int(QDialog::Accepted));
        const std::string after = Bytes(UnitFile());
        QCOMPARE(after.size(), before.size());
        QCOMPARE(StoredSelected(after, 2), std::int16_t{0});
        std::string expected = before;
        // Row 1 is the second record, which begins one record length into the file; its two tick
        // bytes are cleared in the copy. Comparing all bytes then shows that the other fields and
        // the other records were written back exactly or not touched.
        expected[UnitRecord::kRecordLength + kSelectedOffset] = 0;
        expected[UnitRecord::kRecordLength + kSelectedOffset + 1] = 0;
        QVERIFY(after == expected);
    }

    // Another copy of the program saves ticks while this chooser is open (FCU-2 ticked, FCU-3 and FCU-4
    // unticked): Export writes the tick this chooser changed (FCU-1 ticked) and leaves the others as the
    // other copy saved them, FCU-4 too, whose tick this chooser took off and put back.
    void exportKeepsTheTicksAnotherCopySaved() {
        WriteUnits({Unit("FCU-1", false), Unit("FCU-2", false), Unit("FCU-3", true), Unit("FCU-4", true)});
        frmSelectUnits window(state_);
        const selvane::engine::ProjectFiles project(Projects(), kProject);
        // The second copy is played by the chooser's own load and save functions on the same
        // files. This must come after the window is made: otherwise the window would open with the
        // new ticks and there would be no conflict to settle.
        selvane::reports::ChooserList other = selvane::reports::LoadChooserLines(project);
        other.lines[1].checked = true;
        other.lines[2].checked = false;
        other.lines[3].checked = false;
        selvane::reports::SaveChooserTicks(project, other.lines);

        List(window)->item(0)->setCheckState(Qt::Checked);
        // Off and on again leaves FCU-4 as this window loaded it, which must not count as a
        // change. If each touched box were written, the file would get -1 back here in place of
        // the 0 saved by the other copy.
        List(window)->item(3)->setCheckState(Qt::Unchecked);
        List(window)->item(3)->setCheckState(Qt::Checked);
        Find<QPushButton>(window, "cmdExport")->click();

        QCOMPARE(window.result(), int(QDialog::Accepted));
        const std::string after = Bytes(UnitFile());
        QCOMPARE(StoredSelected(after, 1), std::int16_t{-1});
        QCOMPARE(StoredSelected(after, 2), std::int16_t{-1});
        // The window still shows FCU-3 ticked, as it loaded it, but the box was not changed there.
        // The 0 of the other copy therefore stays.
        QCOMPARE(StoredSelected(after, 3), std::int16_t{0});
        QCOMPARE(StoredSelected(after, 4), std::int16_t{0});
    }

    void selectAllThenCloseLeavesTheFile() {
        WriteUnits({Unit("FCU-1", false), Unit("FCU-2", false)});
        const std::string before = Bytes(UnitFile());
        frmSelectUnits window(state_);
        Find<QPushButton>(window, "cmdSelectAll")->click();
        // Checking the list before closing proves that there really were changes to discard;
        // otherwise the unchanged file below would show nothing.
        QCOMPARE(Ticks(window), (QList<bool>{true, true}));
        Find<QPushButton>(window, "cmdClose")->click();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(Bytes(UnitFile()) == before);
    }

    // A listed unit with a blank tag, and one whose series was never written, keep the ticks of every
    // later line: each line writes its own record.
    void ticksAfterABlankTagAreKept() {
        UnitRecord blankTag = Unit("", false);
        UnitRecord noSeries = Unit("FCU-NS", false);
        // Five zero bytes in place of the series, in a record that is otherwise filled in. The
        // third record below is different: it is all zero bytes, and the chooser gives it no line.
        noSeries.series = std::string(5, '\0');
        WriteUnitFile({selvane::engine::EncodeRecord(Unit("FCU-1", false)),
                       selvane::engine::EncodeRecord(blankTag), RecordBytes(UnitRecord::kRecordLength, '\0'),
                       selvane::engine::EncodeRecord(noSeries),
                       selvane::engine::EncodeRecord(Unit("FCU-5", false))});
        frmSelectUnits window(state_);
        // Five records give four lines, because record 3 is left out. From there on the row no
        // longer matches the record: row 2 belongs to record 4 and row 3 to record 5.
        QCOMPARE(List(window)->count(), 4);
        QVERIFY(List(window)->item(3)->text().startsWith(QStringLiteral("FCU-5 ")));
        Find<QPushButton>(window, "cmdSelectAll")->click();
        Find<QPushButton>(window, "cmdExport")->click();

        const std::string after = Bytes(UnitFile());
        QCOMPARE(StoredSelected(after, 1), std::int16_t{-1});
        QCOMPARE(StoredSelected(after, 2), std::int16_t{-1});
        QCOMPARE(StoredSelected(after, 3), std::int16_t{0}); // never written: no line, untouched
        // Were the ticks written by row number, the third line would land in record 3, and record
        // 5 would keep its 0. The three checks from record 3 on catch such a shift.
        QCOMPARE(StoredSelected(after, 4), std::int16_t{-1});
        QCOMPARE(StoredSelected(after, 5), std::int16_t{-1});
    }

    // The "Unknown" row has an empty name, which equals none of the four buttons, so the test then
    // expects all of them hidden.
    void buttonOfTheDefaultSeries_data() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("shown");
        QTest::newRow("QBRA") << "QBRA"
                              << "Option1";
        QTest::newRow("QDRU") << "QDRU"
                              << "Option2";
        QTest::newRow("ZOLT") << "ZOLT"
                              << "Option3";
        QTest::newRow("KRVE") << "KRVE"
                              << "Option4";
        QTest::newRow("Unknown") << "XXXX"
                                 << "";
    }
    void buttonOfTheDefaultSeries() {
        QFETCH(QString, series);
        QFETCH(QString, shown);
        WriteDefaultSeries(series.toStdString());
        // No unit file is written in this test: the button depends on the defaults file alone, and
        // the window has to open without units.
        frmSelectUnits window(state_);
        for (const char* name : {"Option1", "Option2", "Option3", "Option4"}) {
            // isVisibleTo tells whether the control would appear if the window were shown.
            // isVisible would be false for all four, since this window never is.
            QCOMPARE(Find<QRadioButton>(window, name)->isVisibleTo(&window), shown == QLatin1String(name));
        }
    }

    void multiplierOnlyForTheOrderForm_data() {
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("shown");
        QTest::newRow("OrderForm") << "OrderForm" << true;
        QTest::newRow("PriceForm") << "PriceForm" << false;
        QTest::newRow("PriceBreakUpME") << "PriceBreakUpME" << false;
        QTest::newRow("Export") << "Export" << false;
    }
    void multiplierOnlyForTheOrderForm() {
        QFETCH(QString, report);
        QFETCH(bool, shown);
        // Replaces the name set by init(), and has to come before the window is made.
        state_.ReportName = report.toStdString();
        frmSelectUnits window(state_);
        QCOMPARE(Find<QLabel>(window, "lblMultiplier")->isVisibleTo(&window), shown);
        QCOMPARE(Find<QLabel>(window, "lblMultiplier")->text(), QStringLiteral("Order Form Multplier :"));
        QCOMPARE(Find<QLineEdit>(window, "txtMultiplier")->isVisibleTo(&window), shown);
    }

    // The shared rows must supply a text column named "series", which the test fetches.
    void everyTextShowsWhole_data() { selvane::testing::AddSeriesRows(); }
    // The order form's chooser, with its multiplier and the button of each series, shows every text whole.
    void everyTextShowsWhole() {
        QFETCH(QString, series);
        WriteDefaultSeries(series.toStdString());
        WriteUnits({Unit("FCU-1", true), Unit("FCU-2", false)});
        // The order form is the report that shows the multiplier, so the check covers its caption
        // too.
        state_.ReportName = "OrderForm";
        frmSelectUnits window(state_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const selvane::testing::WindowFitCheck check = selvane::testing::CheckWindowFit(window);
        QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join("\n")));
        // An empty list of faults would also result if a control had not been looked at. These
        // names prove that the check reached them.
        for (const char* name : {"lblMultiplier", "cmdExport", "cmdSelectAll", "cmdClose"}) {
            QVERIFY2(check.checked.contains(QString::fromLatin1(name)), name);
        }
    }

    // Here the projects folder is empty, without even a header. Opening the window must not create
    // a defaults file, and Export with no lines must not create a unit file.
    void noUnitFileListsNothingAndCreatesNothing() {
        frmSelectUnits window(state_);
        QCOMPARE(List(window)->count(), 0);
        Find<QPushButton>(window, "cmdExport")->click();
        QVERIFY(!fs::exists(UnitFile()));
        QVERIFY(!fs::exists(DefaultsFile()));
        for (const char* name : {"Option1", "Option2", "Option3", "Option4"}) {
            QVERIFY(!Find<QRadioButton>(window, name)->isVisibleTo(&window));
        }
    }
};

QTEST_MAIN(ChooserWindowTest)
#include "ChooserWindowTest.moc"
