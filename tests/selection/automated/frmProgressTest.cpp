// The input sheet check window: the check on the fifth tick, the closing messages and Proceed, Cancel in
// its three forms, the bar over a long sheet, files that cannot be read and limits the series lacks. The
// engineer's file is only read; the marked copy is written into Reports.
#include "selection/automated/frmProgress.h"
#include "platform/workbook/WorkbookCopy.h"

#include "AutomatedTestBed.h"
#include "platform/db/Database.h"
#include "progressbar/XP_ProgressBar.h"
#include "selection/inputsheet/SheetCheck.h"
#include "tests/fixtures/WindowFit.h"
#include "tests/platform/workbook/hostile/HostileWorkbooks.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;
using workbook::Value;

namespace {

// The check window of a test bed with its timer stopped, so that the test gives the ticks itself.
struct CheckWindow {
    explicit CheckWindow(AutomatedTestBed& bed) : window(bed.state, bed.messages) {
        Find<QTimer>(&window, "Timer1")->stop();
    }
    int Bar() { return Find<tavrel::XP_ProgressBar>(&window, "Tavrel")->Value().value; }
    bool ProceedEnabled() { return Find<QPushButton>(&window, "Command1")->isEnabled(); }
    void Ticks(int count) {
        for (int tick = 0; tick < count; ++tick) {
            window.Timer1_Timer();
        }
    }

    frmProgress window;
};

// Records the value the bar shows each time it is painted.
class BarPaints : public QObject {
public:
    explicit BarPaints(QWidget* bar) : bar_(bar) { bar->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == bar_ && event->type() == QEvent::Paint) {
            values.append(static_cast<tavrel::XP_ProgressBar*>(bar_)->Value().value);
        }
        return false;
    }
    QList<int> values;

private:
    QWidget* bar_;
};

// A closing message as the check shows it: the text, then on lines of their own the sheet it read and the
// copy it wrote.
QString WithCopy(const AutomatedTestBed& bed, const QString& text, const QString& sheet = "Units") {
    const auto written = bed.ReportFiles();
    const QString read =
        text + "\nThe sheet \"" + sheet + "\" was read: the one shown when the workbook was saved.";
    return written.size() == 1 ? read + "\n" + QString::fromStdString(written.front().string()) : read;
}

} // namespace

class frmProgressTest : public QObject {
    Q_OBJECT

private slots:
    void looksAsLoaded();
    void everyTextShowsWhole();
    void checksOnTheFifthTick();
    void checksOnItsOwnTimer();
    void closingMessage_data();
    void closingMessage();
    void theWalksReasonsInTheCopy();
    void cancel_data();
    void cancel();
    void barOverALongSheet();
    void unreadableFile_data();
    void unreadableFile();
    void missingLimitsAreNamed();
    void xlsSheetIsCheckedAndWrittenAsXlsx();
    void hostileSheet_data();
    void hostileSheet();
};

void frmProgressTest::looksAsLoaded() {
    AutomatedTestBed bed;
    frmProgress window(bed.state, bed.messages);
    QCOMPARE(window.size(), QSize(381, 164));
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(Find<QLabel>(&window, "lblWait")->text(),
             QStringLiteral("  Please wait while your Input sheet is validated .  .  .  ."));
    auto* bar = Find<tavrel::XP_ProgressBar>(&window, "Tavrel");
    QCOMPARE(bar->size(), QSize(313, 17));
    QCOMPARE(bar->Scrolling(), tavrel::ccScrollingSearch);
    QCOMPARE(bar->Color(), tavrel::ColorRef(0xFF0000));
    QCOMPARE(bar->Value().value, 5);
    QVERIFY(!bar->ShowText());
    QCOMPARE(Find<QPushButton>(&window, "Command1")->text(), QStringLiteral("Proceed"));
    QVERIFY(!Find<QPushButton>(&window, "Command1")->isEnabled());
    QCOMPARE(Find<QPushButton>(&window, "Command2")->text(), QStringLiteral("Cancel"));
    auto* timer = Find<QTimer>(&window, "Timer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 40);
}

void frmProgressTest::everyTextShowsWhole() {
    AutomatedTestBed bed;
    CheckWindow check(bed);
    check.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&check.window));
    const selvane::testing::WindowFitCheck fit = selvane::testing::CheckWindowFit(check.window);
    QVERIFY2(fit.faults.isEmpty(), qPrintable(fit.faults.join("\n")));
    for (const char* name : {"lblWait", "Command1", "Command2"}) {
        QVERIFY2(fit.checked.contains(QString::fromLatin1(name)), name);
    }
}

// Four ticks only move the bar; the fifth checks the sheet, marks the copy and writes it into Reports, and
// leaves the engineer's file as it was.
void frmProgressTest::checksOnTheFifthTick() {
    AutomatedTestBed bed;
    const auto input = bed.WriteSheet(InputWorkbook(
        {ImperialRow("FCU-1"), ImperialRow("FCU-2", {{kQuantityColumn, Value()}}), ImperialRow("FCU-3")}));
    const QByteArray bytes = AutomatedTestBed::Bytes(input);
    CheckWindow check(bed);
    check.Ticks(4);
    QCOMPARE(check.Bar(), 9);
    QVERIFY(bed.messages.shown.empty());
    QVERIFY(!check.window.SheetChecked());
    QVERIFY(!check.ProceedEnabled());
    QVERIFY(bed.ReportFiles().empty());

    check.Ticks(1);
    QVERIFY(check.window.SheetChecked());
    QCOMPARE(bed.messages.Texts(), QStringList{WithCopy(bed, "Validation Process completed")});
    QCOMPARE(bed.messages.shown.front().icon, WindowMessage::Icon::None);
    QCOMPARE(check.Bar(), 0);
    QCOMPARE(Find<QLabel>(&check.window, "lblWait")->text(),
             QStringLiteral("Validation process is completed"));
    QVERIFY(check.ProceedEnabled());
    QVERIFY(!Find<QTimer>(&check.window, "Timer1")->isActive());

    QCOMPARE(AutomatedTestBed::Bytes(input), bytes);
    const auto written = bed.ReportFiles();
    QCOMPARE(written.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(written.front().filename().string()),
             QStringLiteral("Tower A Input Sheet Check.xlsx"));
    const workbook::Workbook copy = workbook::ReadWorkbook(written.front());
    const workbook::Sheet& units = copy.ActiveSheet();
    QCOMPARE(units.ValueAt("O8"), Value::Number(1));
    QCOMPARE(units.FormatAt(workbook::ParseAddress("O8")).fill, MarkColor());
    QCOMPARE(units.ValueAt("A9"), Value::Text("FCU-3"));
    QVERIFY(units.FormatAt(workbook::ParseAddress("D9")).fill.IsAutomatic());
    // The walk goes on in the same copy.
    QVERIFY(check.window.CheckedWorkbook() != nullptr);
    QCOMPARE(check.window.CheckedWorkbook()->Book().ActiveSheet().ValueAt("O8"), Value::Number(1));

    // No tick checks again.
    check.Ticks(200);
    QCOMPARE(bed.messages.shown.size(), std::size_t(1));
}

void frmProgressTest::checksOnItsOwnTimer() {
    AutomatedTestBed bed;
    bed.WriteSheet(InputWorkbook({ImperialRow("FCU-1")}));
    frmProgress window(bed.state, bed.messages);
    window.show();
    QTRY_VERIFY(window.SheetChecked());
    QVERIFY(Find<QPushButton>(&window, "Command1")->isEnabled());
    QCOMPARE(bed.messages.Texts(), QStringList{WithCopy(bed, "Validation Process completed")});
}

void frmProgressTest::closingMessage_data() {
    QTest::addColumn<int>("outside");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("proceed");
    QTest::newRow("none outside") << 0 << true << "Validation Process completed" << true;
    QTest::newRow("three outside, Yes")
        << 3 << true << "There are 3 errors. Do you want to proceed any way" << true;
    QTest::newRow("three outside, No")
        << 3 << false << "There are 3 errors. Do you want to proceed any way" << false;
}

void frmProgressTest::closingMessage() {
    QFETCH(int, outside);
    QFETCH(bool, answer);
    QFETCH(QString, text);
    QFETCH(bool, proceed);
    AutomatedTestBed bed;
    // Three values outside in two rows: air flow and ESP of one, the entering water of the next.
    auto first = ImperialRow("FCU-1");
    auto second = ImperialRow("FCU-2");
    if (outside == 3) {
        first =
            ImperialRow("FCU-1", {{kAirFlowColumn, Value::Number(5000)}, {kEspColumn, Value::Text("high")}});
        second = ImperialRow("FCU-2", {{kEnteringWaterColumn, Value::Number(20)}});
    }
    bed.WriteSheet(InputWorkbook({first, second}));
    bed.messages.answers.push_back(answer);
    CheckWindow check(bed);
    check.Ticks(5);
    QCOMPARE(bed.messages.Texts(), QStringList{WithCopy(bed, text)});
    const WindowMessage& shown = bed.messages.shown.front();
    if (outside > 0) {
        QCOMPARE(shown.title, QStringLiteral("Validation Complete"));
        QCOMPARE(shown.icon, WindowMessage::Icon::Information);
        QCOMPARE(shown.buttons, WindowMessage::Buttons::YesNo);
    } else {
        QCOMPARE(shown.title, QString());
        QCOMPARE(shown.buttons, WindowMessage::Buttons::Ok);
    }
    QCOMPARE(check.ProceedEnabled(), proceed);
    if (proceed) {
        QTest::mouseClick(Find<QPushButton>(&check.window, "Command1"), Qt::LeftButton);
        QCOMPARE(check.window.result(), int(QDialog::Accepted));
        QVERIFY(check.window.Proceeded());
    }
}

// Rows the walk will refuse or search with a value set otherwise: counted, and in the copy the reason stands
// red in column R beside the red cell it is about.
void frmProgressTest::theWalksReasonsInTheCopy() {
    AutomatedTestBed bed;
    bed.WriteSheet(InputWorkbook(
        {ImperialRow("FCU-1"), ImperialRow("FCU-2", {{kRangeColumn, Value::Text("ZZ")}}),
         ImperialRow("FCU-3", {{kRangeColumn, Value::Text("CE")}, {kEspColumn, Value::Number(0.1)}})}));
    CheckWindow check(bed);
    check.Ticks(5);
    QCOMPARE(bed.messages.Texts(),
             QStringList{WithCopy(bed, "There are 2 errors. Do you want to proceed any way")});
    const auto written = bed.ReportFiles();
    QCOMPARE(written.size(), std::size_t(1));
    const workbook::Workbook copy = workbook::ReadWorkbook(written.front());
    const workbook::Sheet& units = copy.ActiveSheet();
    const auto red = [&units](const char* cell) {
        return units.FormatAt(workbook::ParseAddress(cell)).fill == MarkColor();
    };
    QCOMPARE(units.ValueAt("R7"), Value());
    QVERIFY(!red("C7") && !red("R7"));
    QCOMPARE(units.ValueAt("R8"),
             Value::Text("The range code \"ZZ\" is not a range of the QBRA series (CB, CE, VC, VE)."));
    QVERIFY(red("C8") && red("R8") && !red("E8"));
    QCOMPARE(units.ValueAt("R9"), Value::Text("For CE Range ESP is to be 0 in.wg"));
    QVERIFY(red("E9") && red("R9") && !red("C9"));
}

// Cancel, Escape and closing the frame all end the window without proceeding, before or after the check.
void frmProgressTest::cancel_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("checkFirst");
    for (const char* how : {"Cancel", "Escape", "Close"}) {
        QTest::addRow("%s before the check", how) << QString::fromLatin1(how) << false;
        QTest::addRow("%s after the check", how) << QString::fromLatin1(how) << true;
    }
}

void frmProgressTest::cancel() {
    QFETCH(QString, how);
    QFETCH(bool, checkFirst);
    AutomatedTestBed bed;
    bed.WriteSheet(InputWorkbook({ImperialRow("FCU-1")}));
    CheckWindow check(bed);
    check.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&check.window));
    if (checkFirst) {
        check.Ticks(5);
        QVERIFY(check.window.SheetChecked());
    }
    if (how == QStringLiteral("Cancel")) {
        QTest::mouseClick(Find<QPushButton>(&check.window, "Command2"), Qt::LeftButton);
    } else if (how == QStringLiteral("Escape")) {
        QTest::keyClick(&check.window, Qt::Key_Escape);
    } else {
        check.window.close();
    }
    QVERIFY(!check.window.isVisible());
    QCOMPARE(check.window.result(), int(QDialog::Rejected));
    QVERIFY(!check.window.Proceeded());
    QVERIFY(!check.window.SheetChecked());
}

// The ticks bring the bar from 5 to 10; then 95 rows move it up to 100 row by row, it starts again at 1 and
// shows 0 at the end.
void frmProgressTest::barOverALongSheet() {
    AutomatedTestBed bed;
    std::vector<std::vector<std::pair<std::uint32_t, Value>>> rows;
    for (int unit = 1; unit <= 95; ++unit) {
        rows.push_back(ImperialRow(qPrintable(QStringLiteral("FCU-%1").arg(unit))));
    }
    bed.WriteSheet(InputWorkbook(rows));
    CheckWindow check(bed);
    check.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&check.window));
    BarPaints paints(Find<QWidget>(&check.window, "Tavrel"));
    check.Ticks(5);
    QList<int> expected;
    for (int value = 6; value <= 100; ++value) {
        expected << value;
    }
    expected << 1 << 2 << 3 << 4 << 5 << 0;
    QCOMPARE(paints.values, expected);
}

// A file that cannot be read is named; Proceed stays disabled, nothing is written.
void frmProgressTest::unreadableFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << "Missing.xlsx" << QByteArray();
    QTest::newRow("not a workbook") << "Notes.xlsx" << QByteArray("plain text, no workbook");
    QTest::newRow("damaged xls") << "Old.xls" << QByteArray(600, 'x');
    QTest::newRow("empty") << "Empty.xlsx" << QByteArray("");
}

void frmProgressTest::unreadableFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    AutomatedTestBed bed;
    const std::filesystem::path file = bed.Program() / name.toStdString();
    if (name != QStringLiteral("Missing.xlsx")) {
        QFile out(QString::fromStdString(file.string()));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    bed.state.InputSheetPath = file.string();
    CheckWindow check(bed);
    check.Ticks(5);
    QCOMPARE(bed.messages.shown.size(), std::size_t(1));
    QVERIFY2(bed.messages.shown.front().text.contains(name), qPrintable(bed.messages.shown.front().text));
    QCOMPARE(bed.messages.shown.front().icon, WindowMessage::Icon::Critical);
    QVERIFY(!check.ProceedEnabled());
    QVERIFY(check.window.CheckedWorkbook() == nullptr);
    QVERIFY(bed.ReportFiles().empty());
    QCOMPARE(check.Bar(), 0);
}

// A series without the EWT and LWT rows: one message names series and codes, and those columns go unchecked.
void frmProgressTest::missingLimitsAreNamed() {
    AutomatedTestBed bed;
    {
        db::Connection connection;
        db::OpenConnection(connection, bed.Program() / "FCU.dat");
        connection.Execute("Delete * from Limits where SERIES = 'QBRA' and VALUE in ('EWT', 'LWT')");
    }
    bed.WriteSheet(InputWorkbook({ImperialRow("FCU-1", {{kEnteringWaterColumn, Value::Number(30)}})}));
    CheckWindow check(bed);
    check.Ticks(5);
    QCOMPARE(bed.messages.Texts(),
             (QStringList{QString::fromStdString(MissingLimitsNotice("QBRA", {"EWT", "LWT"}).text),
                          WithCopy(bed, "Validation Process completed")}));
    QVERIFY(check.ProceedEnabled());
}

// The .xls sheet a spreadsheet program saved: row 7 is empty, so the unit rows end there, as the walk ends
// there; the closing message says that no unit row was read, and column R that rows 8 and 9 are not. The
// copy is a new .xlsx beside the reports, and a second check writes a second copy.
void frmProgressTest::xlsSheetIsCheckedAndWrittenAsXlsx() {
    AutomatedTestBed bed;
    const std::filesystem::path input = bed.Program() / "InputSheet.xls";
    std::filesystem::copy_file(SELVANE_SOURCE_DIR "/tests/fixtures/workbook/InputSheet.xls", input);
    bed.state.InputSheetPath = input.string();
    const QByteArray bytes = AutomatedTestBed::Bytes(input);
    for (int run = 0; run < 2; ++run) {
        bed.messages.answers.push_back(true);
        CheckWindow check(bed);
        check.Ticks(5);
        QVERIFY(check.ProceedEnabled());
    }
    const auto written = bed.ReportFiles();
    QCOMPARE(written.size(), std::size_t(2));
    const QString closing = bed.messages.Texts().front();
    QVERIFY2(
        closing.startsWith(WithCopy(bed, "Validation Process completed\nNo unit row was read: row 7 has no "
                                         "air flow, duties or entering water, and the rows below an empty "
                                         "row 7 are not read.") +
                           "\n"),
        qPrintable(closing));
    QCOMPARE(QString::fromStdString(written.back().filename().string()),
             QStringLiteral("Tower A Input Sheet Check.xlsx"));
    const workbook::Workbook copy = workbook::ReadWorkbook(written.front());
    QCOMPARE(
        copy.ActiveSheet().ValueAt("R7"),
        Value::Text("The unit rows end at this row, which has no air flow, duties or entering water: the "
                    "check and the walk do not read rows 8 to 9 below it."));
    QVERIFY(copy.ActiveSheet().ValueAt("O7").IsEmpty());
    QVERIFY(copy.ActiveSheet().FormatAt(workbook::ParseAddress("D7")).fill.IsAutomatic());
    QVERIFY(copy.ActiveSheet().ValueAt("R8").IsEmpty());
    QCOMPARE(copy.ActiveSheet().ValueAt("A8"), Value::Text("FCU-01"));
    QCOMPARE(AutomatedTestBed::Bytes(input), bytes);
}

// Workbooks made to exhaust the reader and the formulas: one beyond the bounds of reading is refused with
// a message naming it; the others are checked and their copies written, keeping their formulas.
void frmProgressTest::hostileSheet_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("chain") << "FormulaChain" << false;
    QTest::newRow("circle") << "CircularChain" << false;
    QTest::newRow("brackets") << "NestedBrackets" << false;
    QTest::newRow("signs") << "UnaryMinus" << false;
    QTest::newRow("whole sheet sum") << "WholeSheetSum" << false;
    QTest::newRow("column entries") << "ColumnEntries" << false;
    QTest::newRow("merged sheet") << "MergedSheet" << true;
    QTest::newRow("merges per sheet") << "MergesPerSheet" << true;
    QTest::newRow("shared formula") << "SharedFormula" << true;
    QTest::newRow("shared strings") << "SharedStrings" << true;
    QTest::newRow("xls sheet entries") << "XlsSheetEntries" << true;
    QTest::newRow("long shared text") << "LongSharedText" << true;
    QTest::newRow("shared text cells") << "SharedTextCells" << true;
    QTest::newRow("long texts") << "LongTexts" << true;
    QTest::newRow("xls shared text cells") << "XlsSharedTextCells" << true;
}

void frmProgressTest::hostileSheet() {
    QFETCH(QString, name);
    QFETCH(bool, refused);
    AutomatedTestBed bed;
    const std::filesystem::path input =
        bed.Program() / workbook::testing::HostileFileName(name.toStdString());
    workbook::testing::WriteHostileWorkbook(name.toStdString(), input);
    bed.state.InputSheetPath = input.string();
    bed.messages.answers.push_back(false);
    CheckWindow check(bed);
    check.Ticks(5);
    QVERIFY2(bed.messages.shown.size() == 1, qPrintable(bed.messages.Texts().join(" | ")));
    const WindowMessage& shown = bed.messages.shown.front();
    if (refused) {
        QVERIFY2(shown.text.contains(QString::fromStdString(input.string()) + "\" is too large to read"),
                 qPrintable(shown.text));
        QCOMPARE(shown.icon, WindowMessage::Icon::Critical);
        QVERIFY(bed.ReportFiles().empty());
        return;
    }
    QVERIFY2(shown.icon != WindowMessage::Icon::Critical, qPrintable(shown.text));
    const auto written = bed.ReportFiles();
    QCOMPARE(written.size(), std::size_t(1));
    const workbook::Workbook read = workbook::ReadWorkbook(input);
    const workbook::Workbook copied = workbook::ReadWorkbook(written.front());
    for (const auto& [address, cell] : read.ActiveSheet().Cells()) {
        if (cell.IsFormula()) {
            QCOMPARE(copied.ActiveSheet().Find(address)->formula, cell.formula);
        }
    }
}

QTEST_MAIN(frmProgressTest)
#include "frmProgressTest.moc"
