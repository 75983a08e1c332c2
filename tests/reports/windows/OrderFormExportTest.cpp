// The order-form branch of the report unit chooser's Export: the multiplier check, the consolidation and
// the order form of the project's series, on a temporary program folder with the demo databases.

#include "engine/records/DefaultsRecord.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/workbook/WorkbookReader.h"
#include "reports/ConsolidateUnits.h"
#include "reports/OrderForm.h"
#include "reports/OrderFormMultiplier.h"
#include "reports/windows/frmSelectUnits.h"
#include "session/AppState.h"
#include "tests/fixtures/BuiltProgramFiles.h"
#include "tests/fixtures/ModalAnswerer.h"

#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

using selvane::AppState;
using selvane::engine::UnitRecord;
using selvane::reports::frmSelectUnits;

namespace {

namespace fs = std::filesystem;

// The stem of the project's files and of the written report: the tests below expect "Tower.fcu"
// and "Tower Order Form.xlsx".
constexpr char kProject[] = "Tower";

// Builds a unit that differs from its neighbour in the project only by its tag. The series picks
// range and model, so "KRVE" gives the noman "KRVE-CC24", while "QBRA" gives "QBRA-CB10".
UnitRecord Unit(const std::string& series, const std::string& tag, bool selected) {
    UnitRecord unit;
    unit.unitTag = tag;
    unit.series = series;
    unit.range = series == "KRVE" ? "CC" : "CB";
    unit.Type = "Std";
    unit.CoilType = "CC";
    unit.rows = 3;
    unit.model = series == "KRVE" ? "24" : "10";
    unit.noman = series + "-" + unit.range + unit.model; // both units of a project make one line
    // The quantity that the J6 checks count: two such units on one line give 4, a single one gives
    // 2.
    unit.qty = 2;
    unit.Hand = "Left";
    unit.UnitMLP = "1000";
    unit.OptMLP = "0";
    unit.SQMlp = "0";
    unit.ps = "220V/1P/50 Hz.";
    unit.Speed = "High";
    // With false the export finds no unit to consolidate, which is how the tests below make it
    // fail.
    unit.Selected = selected;
    return unit;
}

} // namespace

// Drives the chooser through its own widgets on a real folder: a test writes a project, builds the
// window on state_, exports, then looks at the message texts, the Reports folder and the work
// table. The program folder lives as long as the test object, so the databases and project files
// pass from one test to the next, while init renews state_, the recorded answers and Reports.
class OrderFormExportTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    AppState state_;
    ModalAnswerer answers_;

    fs::path Program() const { return fs::path(folder_.path().toStdString()); }
    fs::path Reports() const { return Program() / "Reports"; }
    selvane::engine::ProjectFiles Project() const {
        return selvane::engine::ProjectFiles(Program() / "projects", kProject);
    }

    // Puts a project of two units on disk, both of one series, with defaults of that same series.
    // It must run before the window is built, because the window reads the unit file when it loads
    // its list.
    void WriteProject(const std::string& series, bool selected = true) const {
        // The header does not depend on the series, so one left by an earlier test is kept.
        if (!fs::exists(Project().HeaderPath())) {
            selvane::engine::WriteRecord(selvane::engine::HeaderFile(Project()), 1, selvane::engine::ProjectRecord{});
        }
        // Starts from no unit file, so nothing of an earlier test's units, such as a cut-off
        // record, can remain beside the two records written here.
        fs::remove(Project().UnitsPath());
        selvane::engine::WriteRecord(selvane::engine::UnitsFile(Project()), 1, Unit(series, "A1", selected));
        selvane::engine::WriteRecord(selvane::engine::UnitsFile(Project()), 2, Unit(series, "A2", selected));
        selvane::engine::DefaultsRecord defaults;
        defaults.series = series;
        defaults.CW.EDB = 80;
        selvane::engine::WriteDefaultsRecord(Project(), defaults);
    }

    // Types the multiplier and presses Export; true when the window closed.
    bool Export(frmSelectUnits& window, const QString& multiplier) {
        // The fields are found by object name, so renaming one in the window breaks this helper.
        window.findChild<QLineEdit*>(QStringLiteral("txtMultiplier"))->setText(multiplier);
        window.findChild<QPushButton*>(QStringLiteral("cmdExport"))->click();
        // A dialog's result is Rejected until it is accepted, so this also works for a window that
        // was never shown. The result outlives the click, which is why the tests take a new window
        // for a second export.
        return window.result() == QDialog::Accepted;
    }

    std::vector<fs::path> Written() const {
        std::vector<fs::path> files;
        // Iterating a missing folder would throw, and the folder is missing when no report was
        // written. The order of the entries is unspecified, so front() means the form only when it
        // is the single file.
        if (fs::exists(Reports())) {
            for (const auto& entry : fs::directory_iterator(Reports())) files.push_back(entry.path());
        }
        return files;
    }

    // Counts the consolidated lines through a connection of its own, so it sees what the export
    // really stored in FCU.dat.
    std::size_t WorkTableRows() const {
        selvane::db::Connection productDb;
        productDb.Open(Program() / "FCU.dat");
        return selvane::reports::ReadConsolidatedLines(productDb).size();
    }

private slots:
    void initTestCase() {
        // A failed check here makes QtTest skip the test functions, which could do nothing without
        // the folder.
        QVERIFY(folder_.isValid());
        // Copied once for the whole run: lines that one test's export leaves in FCU.dat are there
        // when the next test starts.
        selvane::testing::CopyBuiltProgramFiles(Program(),
                                                {"FCU.dat", "FCU.dta", "lq.jpg", "hand.jpg", "RuviDIR.uro"});
        fs::create_directories(Program() / "projects");
    }

    void init() {
        // With the folder gone, Written() can list only files of the current test or data row.
        fs::remove_all(Reports());
        state_ = AppState{};
        state_.ProgramFolder = Program();
        state_.ProjectName = kProject;
        state_.ReportName = "OrderForm";
        answers_.Clear();
    }

    // The default locale belongs to the whole process. QtTest calls cleanup after a failed test
    // too, so the comma locale cannot leak into later tests.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void multiplierIsCheckedAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Decimal") << "0.85" << true;
        QTest::newRow("NoLeadingZero") << ".5" << true;
        QTest::newRow("Empty") << "" << false;
        QTest::newRow("Zero") << "0" << false;
        QTest::newRow("One") << "1" << false;
        QTest::newRow("AboveOne") << "1.2" << false;
        QTest::newRow("Letters") << "abc" << false;
        // A reader that stops at the first letter would take this as 0.5, so the whole text has to
        // be a number.
        QTest::newRow("NumberThenLetters") << "0.5abc" << false;
    }
    void multiplierIsCheckedAsTyped() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        WriteProject("QBRA");
        frmSelectUnits window(state_);
        QCOMPARE(Export(window, typed), accepted);
        if (accepted) {
            QVERIFY(answers_.Texts().isEmpty());
            const std::vector<fs::path> files = Written();
            QCOMPARE(files.size(), std::size_t{1});
            const auto book = selvane::workbook::ReadWorkbook(files.front());
            // Only two rows are accepted, ".5" and "0.85", so two expected values are enough.
            // Another accepted row needs its own value here.
            QCOMPARE(book.RequireSheet("QBRA2").ValueAt("Q6"),
                     selvane::workbook::Value::Number(typed == ".5" ? 0.5 : 0.85));
        } else {
            QCOMPARE(answers_.Texts(), QStringList{QString::fromLatin1(selvane::reports::kMultiplierMessage)});
            QCOMPARE(answers_.seen.front().icon, QMessageBox::Information);
            QVERIFY(Written().empty());
            QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("txtMultiplier"))->hasFocus() ||
                    !window.isVisible());
        }
    }

    // Under a locale whose decimal sign is a comma the point still reads as one, and the comma is no number.
    void multiplierReadsAPointUnderADecimalCommaLocale() {
        // Set before the windows are built, so a locale they take from the default has the comma;
        // "0,85" would then be a valid 0.85 to a locale-aware reader.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        WriteProject("QBRA");
        frmSelectUnits refused(state_);
        QVERIFY(!Export(refused, QStringLiteral("0,85")));
        frmSelectUnits window(state_);
        QVERIFY(Export(window, QStringLiteral("0.85")));
        const auto book = selvane::workbook::ReadWorkbook(Written().front());
        QCOMPARE(book.RequireSheet("QBRA2").ValueAt("Q6"), selvane::workbook::Value::Number(0.85));
    }

    void qdruProjectWritesTheQdruForm() {
        WriteProject("QDRU");
        frmSelectUnits window(state_);
        QVERIFY(Export(window, QStringLiteral("0.9")));
        const std::vector<fs::path> files = Written();
        QCOMPARE(files.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(files.front().filename().string()), QStringLiteral("Tower Order Form.xlsx"));
        const auto book = selvane::workbook::ReadWorkbook(files.front());
        QCOMPARE(book.SheetAt(0).Name(), std::string("Label Summary"));
        QCOMPARE(book.SheetAt(1).Name(), std::string("QDRU2"));
        QCOMPARE(book.SheetAt(1).ValueAt("Q6"), selvane::workbook::Value::Number(0.9));
        // Two units of quantity 2 share one noman and make one line: 2 + 2 = 4.
        QCOMPARE(book.SheetAt(1).ValueAt("J6"), selvane::workbook::Value::Number(4));
    }

    void zoltProjectRebuildsTheWorkTableAndSaysItHasNoForm() {
        WriteProject("ZOLT");
        frmSelectUnits window(state_);
        // The window closes as after a success although no file is written; the message is the
        // only sign that the form is missing.
        QVERIFY(Export(window, QStringLiteral("0.85")));
        QCOMPARE(WorkTableRows(), std::size_t{1});
        QVERIFY(Written().empty());
        QCOMPARE(answers_.Texts(), QStringList{QString::fromLatin1(selvane::reports::kZoltOrderFormMessage)});
    }

    // A unit file ending in a cut-off record gives the form of its complete records, as every report does,
    // and the engineer is told which file and that only its complete records were read: when the list is
    // loaded and again for the form.
    void cutOffUnitFileGivesTheFormOfItsCompleteRecords() {
        WriteProject("QBRA");
        // Keeps the first record whole and 100 bytes of the second, the count that the message has
        // to name.
        fs::resize_file(Project().UnitsPath(), UnitRecord::kRecordLength + 100);
        frmSelectUnits window(state_);
        QCOMPARE(answers_.Texts().size(), 1);
        QVERIFY(Export(window, QStringLiteral("0.85")));
        QCOMPARE(answers_.Texts().size(), 2);
        QVERIFY2(answers_.Texts().back().contains(QStringLiteral(
                     "\"Tower.fcu\" ends with an incomplete record (100 bytes); only its complete "
                     "records were read")),
                 qPrintable(answers_.Texts().back()));
        const std::vector<fs::path> files = Written();
        QCOMPARE(files.size(), std::size_t{1});
        const auto book = selvane::workbook::ReadWorkbook(files.front());
        // The complete record's unit alone: its 2 units, where both units would make one line of 4.
        QCOMPARE(book.RequireSheet("QBRA2").ValueAt("J6"), selvane::workbook::Value::Number(2));
    }

    // An export that fails after one that wrote its form takes the earlier form's line off the main
    // window's status bar: the line never names another file as if this export had written it.
    void failedExportLeavesNoEarlierFileNamed() {
        // Neither the chooser nor state_ is handed this window, so the status line has to reach it
        // without the test's help.
        QMainWindow main;
        main.setStatusBar(new QStatusBar);
        main.show();
        WriteProject("QBRA");
        frmSelectUnits written(state_);
        QVERIFY(Export(written, QStringLiteral("0.85")));
        QVERIFY2(main.statusBar()->currentMessage().startsWith(QStringLiteral("File written: ")),
                 qPrintable(main.statusBar()->currentMessage()));

        // Replaces the units with unselected ones, so the second export fails while the first
        // one's file still lies in Reports.
        WriteProject("KRVE", false);
        frmSelectUnits failed(state_);
        QVERIFY(!Export(failed, QStringLiteral("0.85")));
        QCOMPARE(main.statusBar()->currentMessage(), QString());
    }

    void noSelectedUnitSaysSoAndWritesNothing() {
        WriteProject("KRVE", false);
        frmSelectUnits window(state_);
        QVERIFY(!Export(window, QStringLiteral("0.85")));
        QCOMPARE(answers_.Texts(), QStringList{QString::fromLatin1(selvane::reports::kNoSelectedUnitMessage)});
        QVERIFY(Written().empty());
        // Earlier tests consolidated into the same FCU.dat, so zero lines show that an export
        // without selected units leaves none of theirs behind.
        QCOMPARE(WorkTableRows(), std::size_t{0});
    }
};

QTEST_MAIN(OrderFormExportTest)
#include "OrderFormExportTest.moc"
