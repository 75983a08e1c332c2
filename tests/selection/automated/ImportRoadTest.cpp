// From the project window's "Import" through the check window: Proceed closes the project window, asks for
// verification and shows the multi-unit window; Cancel, Escape and a sheet that cannot be read bring the
// project window back.
#include "AutomatedTestBed.h"
#include "CheckWindowAnswerer.h"
#include "project/window/frmProject.h"
#include "selection/automated/AutomatedSelectionHooks.h"
#include "selection/automated/frmProgress.h"
#include "tests/platform/workbook/files/PackageParts.h"
#include "tests/project/ProjectWindowsFixture.h"

#include "selection/automated/SheetWalk.h"
#include "selection/inputsheet/SheetCheck.h"
#include "selection/unitwindow/frmFCUSelect.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

namespace {

struct Road {
    explicit Road(std::string region = "U", const engine::DefaultsRecord& defaults = QbraImperialVc())
        : fixture(std::move(region)) {
        QCoreApplication::setApplicationName(QStringLiteral("Selvane"));
        fixture.WriteProject(AutomatedTestBed::kProject);
        engine::WriteDefaultsRecord(fixture.Files(AutomatedTestBed::kProject), defaults);
        InstallAutomatedSelectionHooks(fixture.State(), messages);
        fixture.Main().show();
        fixture.Click({QString::fromLatin1(AutomatedTestBed::kProject), "Project Details"});
    }
    project::frmProject* ProjectWindow() { return fixture.Main().ProjectWindow(); }
    // Import with the series shown in the defaults tab and the sheet chosen in the file dialog.
    void Import(const std::filesystem::path& sheet) {
        auto* series = ProjectWindow()->findChild<QComboBox*>(QStringLiteral("cboSeries"));
        series->addItem(QStringLiteral("QBRA"));
        series->setCurrentText(QStringLiteral("QBRA"));
        fixture.Answers().ChooseFile(QString::fromStdString(sheet.string()));
        ProjectWindow()->findChild<QToolButton*>(QStringLiteral("Command3"))->click();
    }
    std::filesystem::path WriteSheet(const workbook::Workbook& book) {
        const std::filesystem::path file = fixture.State().ProgramFolder / "Units.xlsx";
        workbook::SaveXlsx(book, file);
        return file;
    }
    frmFCUSelect* MultiUnitWindow() {
        return fixture.Main().ChildArea()->findChild<frmFCUSelect*>(QStringLiteral("frmFCUMulti"));
    }
    // Double-clicks the candidate the search highlighted in the multi-unit window.
    void PickHighlighted() {
        auto* grid = MultiUnitWindow()->findChild<QTableWidget*>(QStringLiteral("fgModel"));
        const int row = grid->currentRow() >= 2 ? grid->currentRow() : 2;
        grid->setCurrentCell(row, 1);
        emit grid->cellDoubleClicked(row, 1);
    }
    std::vector<std::string> Reports() {
        std::vector<std::string> names;
        const auto folder = fixture.State().ProgramFolder / "Reports";
        if (std::filesystem::is_directory(folder)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Q(const std::string& report, const char* cell) {
        return workbook::ReadWorkbook(fixture.State().ProgramFolder / "Reports" / report)
            .ActiveSheet()
            .ValueAt(cell)
            .ToText();
    }

    ProjectWindowsFixture fixture;
    RecordingMessages messages;
};

} // namespace

class ImportRoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;

private slots:
    // The settings Import keeps (the sheet's folder) are this test's, not the user's.
    void initTestCase() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }
    void proceedOpensTheMultiUnitWindow();
    void walkToTheUnitListMenu();
    void closingTheMainWindowKeepsTheMarks();
    void copiesKeepTheEngineersWorkbook();
    void cancelShowsTheProjectWindowAgain_data();
    void cancelShowsTheProjectWindowAgain();
    void aSupplyTheRegionDoesNotOfferIsNamedOnce();
};

void ImportRoadTest::proceedOpensTheMultiUnitWindow() {
    Road road;
    CheckWindowAnswerer answerer(QStringLiteral("Proceed"));
    road.Import(road.WriteSheet(InputWorkbook({ImperialRow("FCU-1")})));
    QCOMPARE(answerer.seen, 1);
    QCOMPARE(road.fixture.Answers().Texts(), QStringList{"Selection will be made for QBRA Series"});
    QCOMPARE(road.messages.Texts(),
             (QStringList{"Validation Process completed\nThe sheet \"Units\" was read: the one shown when "
                          "the workbook was saved.\n" +
                              QString::fromStdString((road.fixture.State().ProgramFolder / "Reports" /
                                                      "Tower A Input Sheet Check.xlsx")
                                                         .string()),
                          "Once the Automated Selection is used the accuracy is not guaranteed. Please do "
                          "verify the selections individually."}));
    QCOMPARE(road.messages.shown.back().icon, WindowMessage::Icon::Information);
    QTRY_VERIFY(road.ProjectWindow() == nullptr);
    QWidget* multi = road.MultiUnitWindow();
    QVERIFY(multi != nullptr);
    QVERIFY(multi->isVisible());
    QCOMPARE(road.fixture.State().ProjectName, std::string(AutomatedTestBed::kProject));
}

// The road a person takes: Import, the check, Proceed, the pick of the row's candidate, the end of the walk,
// the unit list, whose right-click menu is the main window's "&Operate".
void ImportRoadTest::walkToTheUnitListMenu() {
    Road road;
    CheckWindowAnswerer answerer(QStringLiteral("Proceed"));
    const auto sheet = road.WriteSheet(InputWorkbook({ImperialRow("FCU-1")}));
    const QByteArray bytes = road.fixture.Bytes(sheet);
    road.Import(sheet);
    frmFCUSelect* multi = road.MultiUnitWindow();
    QVERIFY(multi != nullptr);
    QCOMPARE(multi->findChild<SheetWalk*>()->SheetRow(), std::uint32_t(7));
    QCOMPARE(multi->findChild<QLineEdit*>(QStringLiteral("txtUnitTag"))->text(), QStringLiteral("FCU-1"));
    road.PickHighlighted();
    QVERIFY(road.messages.Texts().contains("Import Process is complete"));
    QCOMPARE(road.Reports(), (std::vector<std::string>{"Tower A Automated Selection.xlsx",
                                                       "Tower A Input Sheet Check.xlsx"}));
    QCOMPARE(road.Q("Tower A Automated Selection.xlsx", "Q7"), std::string("Saved"));
    QCOMPARE(road.Q("Tower A Input Sheet Check.xlsx", "Q7"), std::string());
    QCOMPARE(road.fixture.Bytes(sheet), bytes);

    multi->findChild<QTabWidget*>(QStringLiteral("sstFCU"))->setCurrentIndex(0);
    auto* list = multi->findChild<QTableWidget*>(QStringLiteral("fgSelect"));
    QCOMPARE(list->item(1, 1)->text().trimmed(), QStringLiteral("FCU-1"));
    auto* operate = road.fixture.Main().findChild<QMenu*>(QStringLiteral("mnuOperate"));
    const QPoint place = list->visualItemRect(list->item(1, 1)).center();
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, place);
    QVERIFY(!operate->isVisible()); // no unit chosen yet
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place);
    QCOMPARE(QString::fromStdString(multi->ChosenTag()).trimmed(), QStringLiteral("FCU-1"));
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, place);
    QTRY_VERIFY(operate->isVisible());
    QStringList entries;
    for (QAction* action : operate->actions()) {
        if (action->isVisible()) {
            entries << action->text();
        }
    }
    QCOMPARE(entries, (QStringList{"Copy", "Set Default", "Print"}));
    operate->close();
}

// Closing the main window in the middle of a walk closes the multi-unit window, which writes its copy with
// the marks of the units stored so far.
void ImportRoadTest::closingTheMainWindowKeepsTheMarks() {
    Road road;
    CheckWindowAnswerer answerer(QStringLiteral("Proceed"));
    road.Import(road.WriteSheet(InputWorkbook({ImperialRow("FCU-1"), ImperialRow("FCU-2")})));
    road.PickHighlighted();
    QCOMPARE(road.MultiUnitWindow()->findChild<SheetWalk*>()->SheetRow(), std::uint32_t(8));
    road.fixture.Main().close();
    QVERIFY(road.fixture.State().EditMode.empty());
    QCOMPARE(road.Q("Tower A Automated Selection.xlsx", "Q7"), std::string("Saved"));
    QCOMPARE(road.Q("Tower A Automated Selection.xlsx", "Q8"), std::string());
}

// A workbook saved by a spreadsheet program, with names, a theme tint, a conditional format, a validation
// list, a comment, a link, frozen panes, print titles and its default font: after the check (a quantity put
// in and marked red) and a walk (a row "Saved"), both copies are that workbook part for part, but for the
// cells changed in the sheet, the new red style and the calculation on opening.
void ImportRoadTest::copiesKeepTheEngineersWorkbook() {
    Road road;
    CheckWindowAnswerer answerer(QStringLiteral("Proceed"));
    const std::filesystem::path sheet = road.fixture.State().ProgramFolder / "Units.xlsx";
    std::filesystem::copy_file(std::filesystem::path(SELVANE_SOURCE_DIR) / "tests" / "fixtures" / "workbook" /
                                   "RichInputSheet.xlsx",
                               sheet);
    road.Import(sheet);
    QCOMPARE(answerer.seen, 1);
    road.PickHighlighted();
    road.fixture.Main().close();
    QCOMPARE(road.Reports(), (std::vector<std::string>{"Tower A Automated Selection.xlsx",
                                                       "Tower A Input Sheet Check.xlsx"}));

    const auto original = workbook::testing::PartsOf(sheet);
    for (const std::string report : {"Tower A Input Sheet Check.xlsx", "Tower A Automated Selection.xlsx"}) {
        const std::filesystem::path copy = road.fixture.State().ProgramFolder / "Reports" / report;
        const std::vector<std::string> notKept = workbook::testing::PartsNotKept(
            original, workbook::testing::PartsOf(copy), "xl/worksheets/sheet1.xml");
        QVERIFY2(notKept.empty(), (report + ": " + (notKept.empty() ? "" : notKept.front())).c_str());
        const workbook::Workbook read = workbook::ReadWorkbook(copy);
        const workbook::Sheet& units = read.ActiveSheet();
        QCOMPARE(units.ValueAt("O8"), workbook::Value::Number(1));
        QCOMPARE(units.FormatAt(workbook::ParseAddress("O8")).fill, MarkColor());
        QCOMPARE(units.FormatAt(workbook::ParseAddress("O8")).font.name, std::string("Arial"));
        QVERIFY(units.FormatAt(workbook::ParseAddress("D7")).fill.IsAutomatic());
        QCOMPARE(units.ValueAt("A2"), workbook::Value::Text("Project library"));
        QCOMPARE(read.SheetAt(1).Name(), std::string("Notes"));
    }
    QCOMPARE(road.Q("Tower A Automated Selection.xlsx", "Q7"), std::string("Saved"));
    QCOMPARE(road.Q("Tower A Input Sheet Check.xlsx", "Q7"), std::string());
}

void ImportRoadTest::cancelShowsTheProjectWindowAgain_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("readable");
    QTest::newRow("Cancel") << "Cancel" << true;
    QTest::newRow("Escape") << "Escape" << true;
    QTest::newRow("unreadable sheet") << "Cancel" << false;
}

void ImportRoadTest::cancelShowsTheProjectWindowAgain() {
    QFETCH(QString, how);
    QFETCH(bool, readable);
    Road road;
    CheckWindowAnswerer answerer(how);
    std::filesystem::path sheet = road.fixture.State().ProgramFolder / "Damaged.xlsx";
    if (readable) {
        sheet = road.WriteSheet(InputWorkbook({ImperialRow("FCU-1")}));
    } else {
        road.fixture.WriteBytes(sheet, "no workbook");
    }
    road.Import(sheet);
    QCOMPARE(answerer.seen, 1);
    if (!readable) {
        QVERIFY(road.messages.Texts().value(0).contains(QStringLiteral("Damaged.xlsx")));
    }
    QVERIFY(road.ProjectWindow() != nullptr);
    QVERIFY(road.ProjectWindow()->parentWidget()->isVisible());
    QVERIFY(road.MultiUnitWindow() == nullptr);
    QVERIFY(!std::filesystem::exists(road.fixture.ProjectFile(AutomatedTestBed::kProject, ".fcu")));
}

// Defaults on a supply the region does not offer (a project of region U on 60 Hz, opened in region E): the
// check gives every row the walk's reason, and Proceed names the supply once, walks no row and stores
// nothing; the multi-unit window leaves its Add mode.
void ImportRoadTest::aSupplyTheRegionDoesNotOfferIsNamedOnce() {
    engine::DefaultsRecord defaults = QbraImperialVc();
    defaults.ps = "220V/1P/60 Hz.";
    Road road("E", defaults);
    CheckWindowAnswerer answerer(QStringLiteral("Proceed"));
    road.Import(
        road.WriteSheet(InputWorkbook({ImperialRow("FCU-1"), ImperialRow("FCU-2"), ImperialRow("FCU-3")})));
    QCOMPARE(answerer.seen, 1);
    const QString refusal = QStringLiteral("The project defaults name the power supply \"220V/1P/60 Hz.\", "
                                           "which the region of this installation "
                                           "does not offer for the QBRA series: the automated selection "
                                           "selects no unit until another power supply "
                                           "is chosen in the project defaults.");
    const QStringList said = road.messages.Texts();
    QCOMPARE(said.size(), 3);
    QVERIFY2(said[0].startsWith(QStringLiteral("There are 3 errors. Do you want to proceed any way\n")),
             qPrintable(said[0]));
    QVERIFY(said[1].startsWith(QStringLiteral("Once the Automated Selection is used")));
    QCOMPARE(said[2], refusal + QStringLiteral("\r\nNo row of the input sheet is walked."));
    for (const char* cell : {"R7", "R8", "R9"}) {
        QCOMPARE(QString::fromStdString(road.Q("Tower A Input Sheet Check.xlsx", cell)), refusal);
    }
    QCOMPARE(road.Reports(), std::vector<std::string>{"Tower A Input Sheet Check.xlsx"});
    frmFCUSelect* multi = road.MultiUnitWindow();
    QVERIFY(multi != nullptr);
    QCOMPARE(multi->findChild<SheetWalk*>()->SheetRow(), std::uint32_t(0));
    QVERIFY(multi->findChild<QToolButton*>(QStringLiteral("Command3"))->isHidden());
    QVERIFY(road.fixture.State().EditMode.empty());
    QVERIFY(!std::filesystem::exists(road.fixture.ProjectFile(AutomatedTestBed::kProject, ".fcu")) ||
            std::filesystem::file_size(road.fixture.ProjectFile(AutomatedTestBed::kProject, ".fcu")) == 0);
}

QTEST_MAIN(ImportRoadTest)
#include "ImportRoadTest.moc"
