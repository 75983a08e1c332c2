// The project window's "Price Break-Up" through the report hooks, on a temporary program folder: the
// workbook in the Reports folder, the messages after it, and a break-up whose template is missing.

#include "session/AppState.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/workbook/WorkbookReader.h"
#include "reports/windows/ReportHooks.h"
#include "tests/fixtures/ModalAnswerer.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <filesystem>

using selvane::AppState;
using selvane::ProjectReport;

namespace {

namespace fs = std::filesystem;

// The noman text is built from the series, "CB" and the size, so Unit("FCU-1", "QBRA", "05")
// carries "QBRACB05". It is put together once here; a test that alters the range afterwards does
// not change it.
selvane::engine::UnitRecord Unit(const std::string& tag, const std::string& series, const std::string& size) {
    selvane::engine::UnitRecord unit;
    unit.unitTag = tag;
    unit.series = series;
    unit.range = "CB";
    unit.model = size;
    unit.rows = 3;
    unit.qty = 1;
    unit.UnitMLP = "1000";
    unit.noman = series + "CB" + size;
    unit.Selected = true;
    unit.sq[3] = true; // a heater (QDRU)
    return unit;
}

} // namespace

// Qt Test calls init() before each test, so the tests do not depend on their order. A test appends
// its units to the project first and then calls the hook through state_.Windows; the hook takes
// only the window and the report kind, and finds the units by the project set in the state.
class BreakUpHookTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    AppState state_;
    QWidget caller_;

    // init() does not create this folder, so its absence after a call shows that the hook wrote
    // nothing.
    fs::path Reports() const { return state_.ProgramFolder / "Reports"; }
    // Records are appended, so the order of the calls is the order of the units in the file. The
    // program folder and project name must be set before the call.
    void Add(const selvane::engine::UnitRecord& unit) const {
        selvane::engine::AppendUnitRecord(
            selvane::engine::ProjectFiles(state_.ProgramFolder / "projects", state_.ProjectName), unit);
    }

private slots:
    void init() {
        // This removes the temporary folder itself with what the last test left;
        // create_directories below makes it again together with "projects".
        fs::remove_all(fs::path(folder_.path().toStdString()));
        // A new state also drops the installed hooks, which is why InstallReportHooks comes again
        // at the end.
        state_ = AppState();
        state_.ProgramFolder = folder_.path().toStdString();
        fs::create_directories(state_.ProgramFolder / "projects");
        for (const char* file :
             {"FCU.dat", "PriceBreakUp.xlsx", "PriceBreakUpQDRU.xlsx", "PriceBreakUpKRVE.xlsx"}) {
            // Without options copy_file throws when the target exists, so the folder has to be
            // emptied first. Copying for each test also brings back the template that one of them
            // deletes.
            fs::copy_file(fs::path(SELVANE_PROGRAM_DIR) / file, state_.ProgramFolder / file);
        }
        state_.ProjectName = "Tower A";
        selvane::reports::InstallReportHooks(state_);
    }

    void writesTheBreakUpIntoTheReportsFolder() {
        ModalAnswerer answerer;
        Add(Unit("FCU-1", "QBRA", "05"));
        Add(Unit("FCU-2", "ZOLT", "12"));
        state_.Windows.WriteProjectReport(caller_, ProjectReport::PriceBreakUpME);
        const fs::path file = Reports() / "Tower A Price Break-Up.xlsx";
        QVERIFY(fs::exists(file));
        const auto book = selvane::workbook::ReadXlsx(file);
        // The units start at row 6, so the second one stands in row 7. The tag is expected with
        // its padding: five characters and seven blanks, 12 in all.
        QCOMPARE(QString::fromStdString(book.ActiveSheet().ValueAt("A7").Text()), QString("FCU-2       "));
        // FCU-2 is a ZOLT unit, which calls for this message. Comparing the whole list also proves
        // that no other message came.
        QCOMPARE(answerer.Texts(), QStringList({"Option and special request prices are shown for QBRA units "
                                                "only; the other units show their model list price."}));
    }

    // Without the single-unit window, a QDRU price missing is told once per break-up.
    void missingQdruPriceIsToldOnce() {
        ModalAnswerer answerer;
        Add(Unit("FCU-1", "QDRU", "06"));
        Add(Unit("FCU-2", "QDRU", "06"));
        state_.Windows.WriteProjectReport(caller_, ProjectReport::PriceBreakUpQDRUME);
        QCOMPARE(
            answerer.Texts(),
            QStringList(
                {"SQ Price does not exist for the selected SQ,Please check the SQ Price with Marketing"}));
        // The missing price is only told; the workbook is still written.
        QVERIFY(fs::exists(Reports() / "Tower A Price Break-Up.xlsx"));
    }

    // Region E's KRVE break-up: the KRVE layout, its valve priced from optEU.
    void regionEKrveBreakUpPricesFromTheRegionsTable() {
        ModalAnswerer answerer;
        selvane::engine::UnitRecord unit = Unit("FCU-1", "KRVE", "04");
        unit.range = "HW";
        // Unit() sets a heater, which is cleared here so that the valve set next is the only extra
        // on the unit.
        unit.sq = {};
        unit.Opt[1] = true; // the high wall's 2 Way Valve
        Add(unit);
        state_.Windows.WriteProjectReport(caller_, ProjectReport::PriceBreakUpKRVEEU);
        const auto book = selvane::workbook::ReadXlsx(Reports() / "Tower A Price Break-Up.xlsx");
        // The demo's V2 of the high wall's size 04: 95 in optEU, 102 in opt.
        QCOMPARE(book.ActiveSheet().ValueAt("E6").Number().value_or(0), 95.0);
        // This cell is read as text because a dash is expected in it, not a number such as zero.
        QCOMPARE(QString::fromStdString(book.ActiveSheet().ValueAt("F6").Text()), QString("-"));
        QVERIFY(answerer.Texts().isEmpty());
    }

    void missingTemplateIsToldAndNoFileWritten() {
        ModalAnswerer answerer;
        fs::remove(state_.ProgramFolder / "PriceBreakUpKRVE.xlsx");
        Add(Unit("FCU-1", "KRVE", "12"));
        state_.Windows.WriteProjectReport(caller_, ProjectReport::PriceBreakUpKRVEME);
        // A failed QCOMPARE leaves the test at once, so front() below is not reached with an empty
        // list.
        QCOMPARE(answerer.seen.size(), 1);
        QVERIFY2(answerer.seen.front().text.contains("\"PriceBreakUpKRVE.xlsx\" is missing"),
                 qPrintable(answerer.seen.front().text));
        // Even the folder must be absent, so the template has to be checked before Reports is
        // created.
        QVERIFY(!fs::exists(Reports()));
    }
};

// The macro creates the QApplication before the test object, which the QWidget member caller_
// needs.
QTEST_MAIN(BreakUpHookTest)
#include "BreakUpHookTest.moc"
