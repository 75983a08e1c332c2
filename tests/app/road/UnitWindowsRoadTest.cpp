// The unit windows side by side through the real windows: the unit window and the automated selection's
// multi-unit (walk) window each act on the unit they show and on the project they were opened for; the
// controls window of a deleted project prints and writes nothing; and whatever road leaves a unit behind
// (Cancel of an Edit, a unit another copy of the program deleted), nothing typed for it stays on screen.
#include "tests/app/road/RoadDriver.h"
#include "tests/fixtures/FailingFileCalls.h"

#include "selection/inputsheet/InputSheet.h"
#include "selection/pricing/UnitPricing.h"
#include "selection/store/UnitStore.h"

#include <QComboBox>
#include <QMainWindow>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

using namespace selvane;
using namespace roadtest;
using selection::frmFCUSelect;
using selection::testing::ImperialRow;
namespace fs = std::filesystem;

namespace {

const Road kQbra{"Imperial", "QBRA", "optAFR", "txtAFR", "400"};

std::vector<std::string> ReportFiles(const AppState& state) {
    std::vector<std::string> names;
    const std::filesystem::path folder = state.ProgramFolder / "Reports";
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The unit list of the window brought forward, and the row of that tag clicked with the mouse; `place` is
// where.
void ChooseListed(QWidget* window, const QString& tag, QPoint& place) {
    Get<QTabWidget>(window, "sstFCU")->setCurrentIndex(0);
    auto* list = Get<QTableWidget>(window, "fgSelect");
    int row = -1;
    for (int r = 1; r < list->rowCount(); ++r) {
        if (list->item(r, 1) != nullptr && list->item(r, 1)->text().trimmed() == tag) {
            row = r;
        }
    }
    QVERIFY2(row > 0, qPrintable(tag + " is not listed"));
    place = list->visualItemRect(list->item(row, 1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place);
}

// The row of that tag chosen in the unit list and double-clicked.
void OpenListed(QWidget* window, const QString& tag) {
    QPoint place;
    ChooseListed(window, tag, place);
    QTest::mouseDClick(Get<QTableWidget>(window, "fgSelect")->viewport(), Qt::LeftButton, {}, place);
}

QStringList Listed(QWidget* window) {
    Get<QTabWidget>(window, "sstFCU")->setCurrentIndex(0);
    auto* list = Get<QTableWidget>(window, "fgSelect");
    QStringList tags;
    for (int r = 1; r < list->rowCount(); ++r) {
        if (list->item(r, 1) != nullptr && !list->item(r, 1)->text().trimmed().isEmpty()) {
            tags << list->item(r, 1)->text().trimmed();
        }
    }
    return tags;
}

// The walk's pick of the candidate its search highlighted, which stores the row's unit and goes on.
void PickInWalk(QWidget* walk) {
    auto* grid = Get<QTableWidget>(walk, "fgModel");
    QVERIFY2(grid->rowCount() > 2 && !grid->item(2, 1)->text().trimmed().isEmpty(), "no candidate listed");
    const int row = grid->currentRow() >= 2 ? grid->currentRow() : 2;
    grid->setCurrentCell(row, 1);
    emit grid->cellDoubleClicked(row, 1);
}

// A walk over these rows from the open project window, each row's candidate picked: the walk ends and its
// window stays open.
QPointer<frmFCUSelect>
WalkAll(RoadDriver& driver, const std::vector<std::vector<std::pair<std::uint32_t, workbook::Value>>>& rows) {
    QPointer<frmFCUSelect> walk = driver.ImportRows(rows);
    if (walk == nullptr) {
        return walk;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        PickInWalk(walk);
    }
    if (!driver.Answers().Texts().contains(QStringLiteral("Import Process is complete"))) {
        qWarning("the walk did not end: %s", qPrintable(driver.Said()));
    }
    return walk;
}

// Project PA after a walk that stored W1 and W2 (W2 at another air flow and duty), its window left open,
// and A1 and A2 stored in PA's unit window opened from the explorer.
struct WalkedProject {
    WalkedProject() {
        driver.NewProject(QStringLiteral("PA"), kQbra);
        walk = WalkAll(driver,
                       {ImperialRow("W1"),
                        ImperialRow("W2", {{selection::kAirFlowColumn, workbook::Value::Number(600)},
                                           {selection::kTotalDutyColumn, workbook::Value::Number(15000)}})});
        QVERIFY(walk != nullptr);
        driver.OpenUnitsSelection(QStringLiteral("PA"));
        StoreUnit(driver, QStringLiteral("A1"));
        StoreUnit(driver, QStringLiteral("A2"));
        QVERIFY(walk != nullptr && walk->isVisible());
    }
    std::optional<engine::UnitRecord> Record(const char* tag) {
        return engine::FindUnitRecord(driver.Files(QStringLiteral("PA")), tag);
    }

    RoadDriver driver;
    QPointer<frmFCUSelect> walk;
};

// A click with the mouse on the window's button of that name.
void Press(QWidget* window, const char* button) {
    QTest::mouseClick(Get<QAbstractButton>(window, button), Qt::LeftButton);
}

// PB, and PA with A1 stored; PA's project window open and, beside it, the unit window on A1 opened from the
// explorer's unit node.
struct SideBySide {
    SideBySide() {
        driver.NewProject(QStringLiteral("PB"), kQbra);
        driver.NewProject(QStringLiteral("PA"), kQbra);
        driver.OpenUnitsSelection(QStringLiteral("PA"));
        StoreUnit(driver, QStringLiteral("A1"));
        project = driver.ProjectDetails(QStringLiteral("PA"));
        driver.ClickUnit(QStringLiteral("PA"), QStringLiteral("A1"));
        unit = driver.window;
        QVERIFY(project != nullptr && unit != nullptr);
        QCOMPARE(Get<QLineEdit>(unit, "txtUnitTag")->text().trimmed(), QStringLiteral("A1"));
    }
    // The unit window's Add New of N1 (or Edit of A1), Execute and the pick of the highlighted candidate.
    void PickInUnitWindow(bool adding) {
        Press(unit, adding ? "cmdAdd" : "cmdEdit");
        if (adding) {
            Get<QLineEdit>(unit, "txtUnitTag")->setText(QStringLiteral("N1"));
        }
        driver.Execute();
        driver.PickHighlighted();
    }
    // The unit window's Update stores its unit as picked.
    void UpdatePicked(const QString& tag) {
        driver.Update(tag);
        const std::optional<engine::UnitRecord> stored =
            engine::FindUnitRecord(driver.Files(QStringLiteral("PA")), tag.toStdString());
        QVERIFY(stored.has_value());
        QCOMPARE(Stored(stored->model), driver.picked[1].trimmed());
    }

    RoadDriver driver;
    QPointer<project::frmProject> project;
    QPointer<frmFCUSelect> unit;
};

// What the editor of a window that shows no unit holds: the project defaults (400 cfm), no tag, quantity
// or location, no price and no unit row; and the window is not adding or editing.
void ShowsNoUnit(frmFCUSelect* window, const AppState& state) {
    for (const char* box : {"txtUnitTag", "txtQty", "txtUnitLoc"}) {
        QCOMPARE(Get<QLineEdit>(window, box)->text(), QString());
    }
    QCOMPARE(Get<QLineEdit>(window, "txtAFR")->text(), QStringLiteral("400"));
    QCOMPARE(Get<QLabel>(window, "lblMLP")->text(), QStringLiteral("0.00"));
    QCOMPARE(Get<QTableWidget>(window, "fgModel")->item(2, 1)->text(), QString());
    QVERIFY(!window->EditingUnit());
    QVERIFY(state.EditMode.empty());
    QVERIFY(engine::TextAsShown(window->Unit().unitTag).empty() &&
            engine::TextAsShown(window->Unit().model).empty());
}

// Project PT with U1 and U2 stored through its unit window, from which a test puts together a unit file of
// several units of U1 as a hand would.
struct TwoTagsStored {
    TwoTagsStored() {
        driver.NewProject(project, kQbra);
        driver.OpenUnitsSelection(project);
        StoreUnit(driver, QStringLiteral("U1"));
        StoreUnit(driver, QStringLiteral("U2"));
        first = *engine::FindUnitRecord(files, "U1");
        other = *engine::FindUnitRecord(files, "U2");
    }
    // The record of U1 as stored, of that location and quantity.
    std::string Unit(const char* location, std::int16_t quantity) const {
        engine::UnitRecord unit = first;
        unit.Loc = location;
        unit.qty = quantity;
        return engine::EncodeRecord(unit);
    }

    RoadDriver driver;
    const QString project = QStringLiteral("PT");
    const engine::ProjectFiles files = driver.Files(project);
    engine::UnitRecord first;
    engine::UnitRecord other;
};

// A QBRA project holding U1 and U3, its unit window showing U3 opened from the window's list.
void StoreTwoUnitsShowingU3(RoadDriver& driver, const QString& project) {
    driver.NewProject(project, kQbra);
    driver.OpenUnitsSelection(project);
    StoreUnit(driver, QStringLiteral("U1"));
    StoreUnit(driver, QStringLiteral("U3"));
    OpenListed(driver.window, QStringLiteral("U3"));
}

// Print of the unit the window shows, answered to a PDF file: the text of the sheet written, or nothing
// (and what was said) when no new file was written.
QString PrintedSheet(RoadDriver& driver) {
    const std::vector<std::string> before = ReportFiles(driver.State());
    driver.Answers().Clear();
    Get<QToolButton>(driver.window, "cmdPrint")->click();
    for (const std::string& name : ReportFiles(driver.State())) {
        if (std::find(before.begin(), before.end(), name) == before.end()) {
            return PdfText(driver.State().ProgramFolder / "Reports" / name);
        }
    }
    qWarning("no sheet written: %s", qPrintable(driver.Said()));
    return {};
}

} // namespace

class UnitWindowsRoadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareRoads(pageFolder_); }
    void windowActsOnTheUnitItShows_data();
    void windowActsOnTheUnitItShows();
    void oneWindowAddsOrEditsAtATime_data();
    void oneWindowAddsOrEditsAtATime();
    void projectWindowLeavesTheUnitWindowsAddAlone_data();
    void projectWindowLeavesTheUnitWindowsAddAlone();
    void leavingTheProgramAsksFirst_data();
    void leavingTheProgramAsksFirst();
    void walkWindowKeepsItsProject_data();
    void walkWindowKeepsItsProject();
    void controlsOfADeletedProjectPrintAndWriteNothing();
    void nothingOfTheUnitLeftStays_data();
    void nothingOfTheUnitLeftStays();
    void aFileThatCannotBeReadDecidesNothing_data();
    void aFileThatCannotBeReadDecidesNothing();
    void aChangeMadeIsToldMadeWhenTheListsCannotBeReadAgain_data();
    void aChangeMadeIsToldMadeWhenTheListsCannotBeReadAgain();
    void anAddThatCannotBeUndoneShowsWhatTheFileHolds_data();
    void anAddThatCannotBeUndoneShowsWhatTheFileHolds();
    void zoltSheetPrintsAlikeOnBothPaths();
    void unitsOfOneTagAreEditedAndDeletedEachAsItself_data();
    void unitsOfOneTagAreEditedAndDeletedEachAsItself();
    void aNodeReadBeforeAChangeOpensItsUnitOrNothing();
    void aUnitTheWindowStoredOpensAsItself_data();
    void aUnitTheWindowStoredOpensAsItself();
    void aProjectThatIsGoneIsToldGone_data();
    void aProjectThatIsGoneIsToldGone();
    void aDeleteThatCannotReplaceTheFileNamesTheUnit();

private:
    QTemporaryDir pageFolder_;
};

void UnitWindowsRoadTest::windowActsOnTheUnitItShows_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Print of A1 while the walk window shows W2") << "print";
    QTest::newRow("Delete of A1 while the walk window shows W1") << "delete";
    QTest::newRow("Update of A2 edited while the walk window shows W2") << "update edit";
    QTest::newRow("Update of a new unit while the walk window shows W2") << "update add";
    QTest::newRow("Print in another project's window that shows no unit") << "print other project";
}

// The unit window's Print, Delete and Update act on the unit it shows, not on the unit the walk window
// opened last, nor on the unit a walk of another project stored.
void UnitWindowsRoadTest::windowActsOnTheUnitItShows() {
    QFETCH(QString, command);
    WalkedProject pa;
    QVERIFY(!QTest::currentTestFailed());
    RoadDriver& driver = pa.driver;
    frmFCUSelect* window = driver.window;
    PrintAnswerer printing;
    const std::optional<engine::UnitRecord> a2 = pa.Record("A2");
    const std::optional<engine::UnitRecord> w2 = pa.Record("W2");
    QVERIFY(a2 && w2);
    QVERIFY(a2->AFR != w2->AFR && a2->CW.TotCap != w2->CW.TotCap);

    if (command == "print") {
        OpenListed(window, QStringLiteral("A1"));
        OpenListed(pa.walk, QStringLiteral("W2"));
        QCOMPARE(Get<QLineEdit>(pa.walk, "txtUnitTag")->text().trimmed(), QStringLiteral("W2"));
        driver.Answers().Clear();
        Get<QToolButton>(window, "cmdPrint")->click();
        QCOMPARE(printing.previews, 1);
        QCOMPARE(ReportFiles(driver.State()),
                 (std::vector<std::string>{"PA Automated Selection.xlsx", "PA Input Sheet Check.xlsx",
                                           "PA Performance Data Sheet A1.pdf"}));
        const QString text =
            PdfText(driver.State().ProgramFolder / "Reports" / "PA Performance Data Sheet A1.pdf");
        QVERIFY2(text.contains(QStringLiteral("A1")) && !text.contains(QStringLiteral("W2")),
                 qPrintable(text));
    } else if (command == "delete") {
        OpenListed(window, QStringLiteral("A1"));
        OpenListed(pa.walk, QStringLiteral("W1"));
        driver.Answers().Clear();
        Get<QToolButton>(window, "cmdDelete")->click(); // answered Yes
        QCOMPARE(driver.Answers().Texts(),
                 QStringList{QStringLiteral("Are you sure you want to delete A1          ")});
        QCOMPARE(driver.ListedUnits(QStringLiteral("PA")), (QStringList{"W1", "W2", "A2"}));
    } else if (command == "update edit") {
        OpenListed(window, QStringLiteral("A2"));
        Get<QToolButton>(window, "cmdEdit")->click();
        Get<QLineEdit>(window, "txtUnitLoc")->setText(QStringLiteral("LocY"));
        driver.Execute();
        driver.PickHighlighted();
        OpenListed(pa.walk, QStringLiteral("W2"));
        driver.Update(QStringLiteral("A2"));
        const std::optional<engine::UnitRecord> stored = pa.Record("A2");
        QVERIFY(stored.has_value());
        QCOMPARE(Stored(stored->Loc), QStringLiteral("LocY"));
        QCOMPARE(Stored(stored->model), driver.picked[1].trimmed());
        QCOMPARE(stored->AFR, a2->AFR); // A2's own design inputs, as the window showed them
        QCOMPARE(stored->CW.TotCap, a2->CW.TotCap);
        QCOMPARE(stored->CW.LWT, a2->CW.LWT);
        QCOMPARE(pa.Record("W2")->unitTag, w2->unitTag);
    } else if (command == "update add") {
        driver.AddNew();
        Get<QLineEdit>(window, "txtUnitTag")->setText(QStringLiteral("N1"));
        Get<QLineEdit>(window, "txtAFR")->setText(QStringLiteral("300"));
        driver.Execute();
        driver.PickHighlighted();
        OpenListed(pa.walk, QStringLiteral("W2"));
        driver.Update(QStringLiteral("N1"));
        const std::optional<engine::UnitRecord> stored = pa.Record("N1");
        QVERIFY(stored.has_value());
        QCOMPARE(Stored(stored->model), driver.picked[1].trimmed());
        QCOMPARE(Get<QTableWidget>(window, "fgModel")->item(2, 1)->text().trimmed(),
                 driver.picked[1].trimmed());
        QCOMPARE(stored->AFR, 300.0);
        QString listPrice = driver.picked[12];
        QVERIFY2(std::fabs(rt::Val(stored->UnitMLP) -
                           rt::Val(listPrice.remove(',').trimmed().toStdString())) < 0.005,
                 stored->UnitMLP.c_str());
        QCOMPARE(Get<QLabel>(window, "lblMLP")->text().toStdString(), selection::UnitPriceCaption(*stored));
    } else { // a project whose unit window shows no unit, after the walk of PA
        pa.walk->findChild<QAbstractButton*>(QStringLiteral("cmdClose"))->click();
        QTRY_VERIFY(pa.walk == nullptr);
        driver.NewProject(QStringLiteral("PB"), kQbra);
        driver.OpenUnitsSelection(QStringLiteral("PB"));
        const std::vector<std::string> reports = ReportFiles(driver.State());
        driver.Answers().Clear();
        Get<QToolButton>(driver.window, "cmdPrint")->click();
        QCOMPARE(driver.Answers().Texts(), QStringList{QStringLiteral("Please select a unit to print")});
        QCOMPARE(printing.setUps, 0);
        QCOMPARE(ReportFiles(driver.State()), reports);
    }
}

void UnitWindowsRoadTest::oneWindowAddsOrEditsAtATime_data() {
    QTest::addColumn<QString>("holder");  // the window that adds or edits
    QTest::addColumn<QString>("command"); // a command of another window, refused meanwhile
    const QStringList explorer{"Project Details of PB", "Units Selection of PB", "unit node A1"};
    for (const QString& holder : {QStringLiteral("unit window adds"), QStringLiteral("unit window edits")}) {
        for (const QString& command : explorer + QStringList{"project window Edit", "Import"}) {
            QTest::newRow(qPrintable(holder + ", " + command)) << holder << command;
        }
    }
    for (const QString& command :
         explorer + QStringList{"unit window Add New", "unit window Edit", "walk list double-click",
                                "walk list, Unit Details"}) {
        QTest::newRow(qPrintable("walk, " + command)) << QStringLiteral("walk") << command;
    }
    for (const QString& command :
         {QStringLiteral("unit window Add New"), QStringLiteral("unit window Edit")}) {
        QTest::newRow(qPrintable("project window edits, " + command))
            << QStringLiteral("project window edits") << command;
    }
}

// The unit window beside the project window, and a walk started there: while one of them adds or edits, the
// commands of the others that would add, edit, or load another unit or project are refused with the text of
// the one that holds the mode, and change nothing; that one then ends its Add or Edit as it would alone,
// its pick stored.
void UnitWindowsRoadTest::oneWindowAddsOrEditsAtATime() {
    QFETCH(QString, holder);
    QFETCH(QString, command);
    SideBySide windows;
    QVERIFY(!QTest::currentTestFailed());
    RoadDriver& driver = windows.driver;
    QPointer<frmFCUSelect> walk;
    std::string mode = "Add";
    QString refusal = QStringLiteral("Please cancel the Add Mode to proceed");
    if (holder == "unit window adds" || holder == "unit window edits") {
        windows.PickInUnitWindow(holder == "unit window adds");
        if (holder == "unit window edits") {
            mode = "Edit";
            refusal = QStringLiteral("Please cancel the Edit Mode to proceed");
        }
    } else if (holder == "walk") {
        walk = driver.ImportRows({ImperialRow("W1")});
        QVERIFY(walk != nullptr && walk->EditingUnit());
        refusal = QStringLiteral("Please close the automated selection to proceed");
    } else {
        Press(windows.project, "cmdEdit");
        mode = "Edit";
        refusal = QStringLiteral("Please cancel the Edit Mode to proceed");
    }
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(driver.State().EditMode, mode);
    const QStringList unitShown = ShownUnit(windows.unit);

    driver.Answers().Clear();
    if (command == "Project Details of PB") {
        driver.ClickNode({"PB", "Project Details"});
    } else if (command == "Units Selection of PB") {
        driver.ClickNode({"PB", "Units Selection"});
    } else if (command == "unit node A1") {
        driver.ClickNode({"PA", "Units Selection", "A1"});
    } else if (command == "project window Edit") {
        Press(windows.project, "cmdEdit");
    } else if (command == "Import") {
        walk = driver.ImportRows({ImperialRow("W1")});
        QVERIFY(walk != nullptr);
        QVERIFY(!walk->EditingUnit());
    } else if (command == "unit window Add New") {
        Press(windows.unit, "cmdAdd");
    } else if (command == "unit window Edit") {
        Press(windows.unit, "cmdEdit");
    } else if (command == "walk list double-click") {
        OpenListed(walk, QStringLiteral("A1"));
    } else { // A1 chosen in the list, then the tab of the unit details clicked
        QPoint place;
        ChooseListed(walk, QStringLiteral("A1"), place);
        QTabBar* tabs = Get<QTabWidget>(walk, "sstFCU")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
    }
    if (command == "Import") {
        QVERIFY2(driver.Answers().Texts().contains(refusal), qPrintable(driver.Said()));
    } else {
        QCOMPARE(driver.Answers().Texts(), QStringList{refusal});
    }
    QCOMPARE(driver.State().EditMode, mode);
    QCOMPARE(driver.State().ProjectName, std::string("PA"));
    QVERIFY(windows.unit != nullptr);
    QCOMPARE(ShownUnit(windows.unit), unitShown);
    if (holder == "walk") {
        QCOMPARE(Get<QLineEdit>(walk, "txtUnitTag")->text().trimmed(), QStringLiteral("W1"));
        QVERIFY(walk->EditingUnit() && !windows.unit->EditingUnit());
    }

    if (holder == "unit window adds" || holder == "unit window edits") {
        QVERIFY(windows.unit->EditingUnit());
        windows.UpdatePicked(holder == "unit window adds" ? QStringLiteral("N1") : QStringLiteral("A1"));
    } else if (holder == "walk") {
        driver.Answers().Clear();
        PickInWalk(walk);
        QVERIFY2(driver.Answers().Texts().contains(QStringLiteral("Unit Tag W1           is saved")),
                 qPrintable(driver.Said()));
    } else {
        QVERIFY(!windows.unit->EditingUnit());
        Press(windows.project, "cmdCancel");
    }
    QVERIFY(driver.State().EditMode.empty());
}

void UnitWindowsRoadTest::projectWindowLeavesTheUnitWindowsAddAlone_data() {
    QTest::addColumn<bool>("projectEditFirst");
    QTest::newRow("the unit window's Add, then the project window's Edit and Cancel") << false;
    QTest::newRow("the project window's Edit and Update, the unit window's Add, then Cancel") << true;
}

// N1 added and picked in the unit window beside the project window, whose Edit, Update and Cancel come
// before or after: the project window neither takes nor ends the unit window's Add. Units Selection of PB
// and a unit node stay refused, the unit window keeps N1 and its pick, and its Update stores them.
void UnitWindowsRoadTest::projectWindowLeavesTheUnitWindowsAddAlone() {
    QFETCH(bool, projectEditFirst);
    SideBySide windows;
    QVERIFY(!QTest::currentTestFailed());
    RoadDriver& driver = windows.driver;
    driver.Answers().Clear();
    if (projectEditFirst) {
        Press(windows.project, "cmdEdit");
        Press(windows.project, "cmdUpdate");
        QVERIFY2(driver.Answers().Texts().isEmpty(), qPrintable(driver.Said()));
        QVERIFY(driver.State().EditMode.empty());
        windows.PickInUnitWindow(true);
    } else {
        windows.PickInUnitWindow(true);
        driver.Answers().Clear();
        Press(windows.project, "cmdEdit");
        QCOMPARE(driver.Answers().Texts(),
                 QStringList{QStringLiteral("Please cancel the Add Mode to proceed")});
    }
    QVERIFY(!QTest::currentTestFailed());
    // Cancel as the engineer finds it: shown while the project window's layout is the editing one.
    if (Get<QToolButton>(windows.project, "cmdCancel")->isVisible()) {
        Press(windows.project, "cmdCancel");
    }
    QCOMPARE(driver.State().EditMode, std::string("Add"));

    const QStringList unitShown = ShownUnit(windows.unit);
    for (const QStringList& node :
         {QStringList{"PB", "Units Selection"}, QStringList{"PA", "Units Selection", "A1"}}) {
        driver.Answers().Clear();
        driver.ClickNode(node);
        QCOMPARE(driver.Answers().Texts(),
                 QStringList{QStringLiteral("Please cancel the Add Mode to proceed")});
        QVERIFY(windows.unit != nullptr && windows.unit->EditingUnit());
        QCOMPARE(ShownUnit(windows.unit), unitShown);
    }
    QCOMPARE(driver.State().ProjectName, std::string("PA"));
    windows.UpdatePicked(QStringLiteral("N1"));
    QVERIFY(driver.State().EditMode.empty());
}

void UnitWindowsRoadTest::leavingTheProgramAsksFirst_data() {
    QTest::addColumn<bool>("walking");
    QTest::newRow("the unit window adds N1") << false;
    QTest::newRow("a walk shows W1") << true;
}

// Leaving the program while a unit window adds: it asks, and answered No, the program, the window and its
// pick stay, and the unit is stored as picked.
void UnitWindowsRoadTest::leavingTheProgramAsksFirst() {
    QFETCH(bool, walking);
    SideBySide windows;
    QVERIFY(!QTest::currentTestFailed());
    RoadDriver& driver = windows.driver;
    QPointer<frmFCUSelect> walk;
    if (walking) {
        walk = driver.ImportRows({ImperialRow("W1")});
        QVERIFY(walk != nullptr);
    } else {
        windows.PickInUnitWindow(true);
    }
    QWidget* main = windows.unit->window();
    const QPointer<frmFCUSelect> adding = walking ? walk : windows.unit;

    driver.Answers().Clear();
    driver.Answers().Reply(QMessageBox::No);
    main->close();
    QCOMPARE(driver.Answers().Texts().size(), 1);
    QVERIFY2(
        driver.Answers().Texts().first().startsWith(
            QStringLiteral("A unit is being added or edited in \"%1\". Ending the program closes that window")
                .arg(adding->windowTitle())),
        qPrintable(driver.Said()));
    QVERIFY(main->isVisible());
    QVERIFY(adding != nullptr && adding->EditingUnit());
    QCOMPARE(driver.State().EditMode, std::string("Add"));
    if (walking) {
        driver.Answers().Clear();
        PickInWalk(walk);
        QVERIFY2(driver.Answers().Texts().contains(QStringLiteral("Unit Tag W1           is saved")),
                 qPrintable(driver.Said()));
    } else {
        windows.UpdatePicked(QStringLiteral("N1"));
    }
    QVERIFY(driver.State().EditMode.empty());
}

void UnitWindowsRoadTest::walkWindowKeepsItsProject_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("Units Selection of PB") << "units selection";
    QTest::newRow("Project Details of PB") << "project details";
    QTest::newRow("PB deleted, PA current again") << "deleted";
}

// After a walk in PA, another project becomes current: the walk's window keeps PA, its name and its units,
// and opens PA's unit.
void UnitWindowsRoadTest::walkWindowKeepsItsProject() {
    QFETCH(QString, change);
    RoadDriver driver;
    driver.NewProject(QStringLiteral("PB"), kQbra);
    driver.OpenUnitsSelection(QStringLiteral("PB"));
    StoreUnit(driver, QStringLiteral("B1"));
    driver.NewProject(QStringLiteral("PA"), kQbra);
    const QPointer<frmFCUSelect> walk = WalkAll(driver, {ImperialRow("W1")});
    QVERIFY(walk != nullptr);
    QCOMPARE(Get<QLabel>(walk, "lblProject")->text(), QStringLiteral("PA"));

    if (change == "units selection") {
        driver.OpenUnitsSelection(QStringLiteral("PB"));
    } else {
        QVERIFY(driver.ProjectDetails(QStringLiteral("PB")) != nullptr);
    }
    QVERIFY(walk != nullptr && walk->isVisible());
    QCOMPARE(Get<QLabel>(walk, "lblProject")->text(), QStringLiteral("PA"));
    QCOMPARE(Listed(walk), QStringList{QStringLiteral("W1")});
    if (change == "deleted") {
        // The list stays as it was listed.
        Get<QToolButton>(driver.ProjectWindow(), "cmdDelete")->click(); // answered OK
        QTRY_VERIFY(driver.ProjectWindow() == nullptr);
        driver.ProjectDetails(QStringLiteral("PA"));
        QCOMPARE(driver.State().ProjectName, std::string("PA"));
    }
    driver.Answers().Clear();
    OpenListed(walk, QStringLiteral("W1"));
    QVERIFY2(driver.Answers().Texts().isEmpty(), qPrintable(driver.Said()));
    QCOMPARE(Get<QLineEdit>(walk, "txtUnitTag")->text().trimmed(), QStringLiteral("W1"));
    QCOMPARE(Stored(walk->Unit().unitTag), QStringLiteral("W1"));
}

// The controls window of a project deleted meanwhile prints no price sheet and writes no submittal sheet,
// and says why; before, its Print writes the price sheet. The status bar then names no file written.
void UnitWindowsRoadTest::controlsOfADeletedProjectPrintAndWriteNothing() {
    RoadDriver driver;
    PrintAnswerer printing;
    driver.NewProject(QStringLiteral("PA"), kQbra);
    driver.OpenUnitsSelection(QStringLiteral("PA"));
    StoreUnit(driver, QStringLiteral("A1"));
    driver.OpenSideTool(QStringLiteral("PA"), "cmdOptions");
    accessories::frmControls* controls = driver.ControlsWindow();
    QVERIFY(controls != nullptr);
    Get<QLineEdit>(controls, "txtqty_2")->setText(QStringLiteral("3"));
    Get<QPushButton>(controls, "cmdUpdate")->click();
    Get<QPushButton>(controls, "cmdPrint")->click();
    QCOMPARE(printing.previews, 1);
    const std::vector<std::string> before = ReportFiles(driver.State());
    QCOMPARE(before, std::vector<std::string>{"PA Controls Price Sheet.pdf"});
    const QStatusBar* status = qobject_cast<QMainWindow*>(controls->window())->statusBar();
    QVERIFY2(status->currentMessage().startsWith(QStringLiteral("File written")),
             qPrintable(status->currentMessage()));

    QVERIFY(driver.ProjectDetails(QStringLiteral("PA")) != nullptr);
    Get<QToolButton>(driver.ProjectWindow(), "cmdDelete")->click(); // answered OK
    QTRY_VERIFY(driver.ProjectWindow() == nullptr);
    QVERIFY(!std::filesystem::exists(driver.Files(QStringLiteral("PA")).HeaderPath()));
    QCOMPARE(driver.ControlsWindow(), controls);
    driver.Answers().Clear();
    Get<QPushButton>(controls, "cmdPrint")->click();
    QCOMPARE(driver.Answers().Texts(),
             QStringList{QStringLiteral(
                 "The project PA no longer exists; the controls price sheet was not printed.")});
    QCOMPARE(printing.setUps, 1);
    QCOMPARE(ReportFiles(driver.State()), before);

    driver.Answers().Clear();
    Get<QPushButton>(controls, "cmdExport")->click();
    QCOMPARE(driver.Answers().Texts(),
             QStringList{QStringLiteral(
                 "The project PA no longer exists; the valve submittal sheet was not written.")});
    QCOMPARE(ReportFiles(driver.State()), before);
    QVERIFY2(!status->currentMessage().startsWith(QStringLiteral("File written")),
             qPrintable(status->currentMessage()));
}

void UnitWindowsRoadTest::nothingOfTheUnitLeftStays_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("gone");    // another copy of the program deleted U3 first
    QTest::addColumn<QString>("said"); // "taken off": the unit is said to be gone and is taken off the list
    const QString takenOff = QStringLiteral("taken off");
    QTest::newRow("the unit list opens it") << "list" << true << takenOff;
    QTest::newRow("the explorer opens it, U1 shown") << "explorer" << true << takenOff;
    QTest::newRow("Edit") << "edit" << true << takenOff;
    QTest::newRow("Edit, Execute, pick, Update")
        << "update" << true
        << "Unit Tag U3 is no longer in the project (it was deleted meanwhile); the unit was not saved.";
    QTest::newRow("Delete") << "delete" << true << takenOff;
    QTest::newRow("the walk window's list opens it") << "walk list" << true << takenOff;
    QTest::newRow("Edit, quantity and identification typed, Cancel") << "cancel" << false << "";
}

// U3 (quantity 4, "Hall", 450 cfm) shown, then left by Cancel of an Edit or found gone on any road: the
// window shows the project defaults and nothing typed for U3, Print asks for a unit, and Add New carries
// nothing of U3 into the next unit.
void UnitWindowsRoadTest::nothingOfTheUnitLeftStays() {
    QFETCH(QString, road);
    QFETCH(bool, gone);
    QFETCH(QString, said);
    RoadDriver driver;
    const QString project = QStringLiteral("PA");
    driver.NewProject(project, kQbra);
    QPointer<frmFCUSelect> walk;
    if (road == "walk list") {
        walk = driver.ImportRows({ImperialRow("W1")});
        QVERIFY(walk != nullptr);
        Get<QAbstractButton>(walk, "Command3")->click(); // ">": the sheet ends, nothing stored
    }
    driver.OpenUnitsSelection(project);
    StoreUnit(driver, QStringLiteral("U1"));
    driver.AddNew();
    frmFCUSelect* window = driver.window;
    Get<QLineEdit>(window, "txtUnitTag")->setText(QStringLiteral("U3"));
    Get<QLineEdit>(window, "txtQty")->setText(QStringLiteral("4"));
    Get<QLineEdit>(window, "txtUnitLoc")->setText(QStringLiteral("Hall"));
    Get<QLineEdit>(window, "txtAFR")->setText(QStringLiteral("450"));
    driver.Execute();
    driver.PickHighlighted();
    driver.Update(QStringLiteral("U3"));
    QVERIFY(!QTest::currentTestFailed());
    const engine::ProjectFiles files = driver.Files(project);
    const QByteArray stored = Bytes(files.UnitsPath());

    frmFCUSelect* shown = road == "walk list" ? walk.data() : window;
    OpenListed(shown, road == "explorer" ? QStringLiteral("U1") : QStringLiteral("U3"));
    if (road == "list" || road == "walk list") {
        Get<QTabWidget>(shown, "sstFCU")->setCurrentIndex(0); // U3 listed
    }
    if (road == "update" || road == "cancel") {
        Get<QToolButton>(window, "cmdEdit")->click();
    }
    if (road == "update") {
        driver.Execute();
        driver.PickHighlighted();
    }
    if (gone) { // another copy of the program deletes U3
        selection::DeleteUnit(files, *engine::FindUnitRecord(files, "U3"));
    }
    driver.Answers().Clear();
    if (road == "list" || road == "walk list") {
        OpenListed(shown, QStringLiteral("U3"));
    } else if (road == "explorer") {
        driver.ClickUnit(project, QStringLiteral("U3"));
    } else if (road == "edit") {
        Get<QToolButton>(window, "cmdEdit")->click();
    } else if (road == "update") {
        Get<QToolButton>(window, "cmdUpdate")->click();
    } else if (road == "delete") {
        Get<QToolButton>(window, "cmdDelete")->click();
    } else {
        Get<QLineEdit>(window, "txtQty")->setText(QStringLiteral("5"));
        Get<QLineEdit>(window, "txtUnitLoc")->setText(QStringLiteral("Changed"));
        Get<QToolButton>(window, "cmdCancel")->click();
    }
    const QString message =
        said == QLatin1String("taken off")
            ? QStringLiteral("The unit \"U3\" is no longer in the project \"PA\"; it is taken off the list.")
            : said;
    QCOMPARE(driver.Answers().Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    ShowsNoUnit(shown, driver.State());
    QVERIFY(!QTest::currentTestFailed());
    if (gone) {
        QTRY_COMPARE(driver.ListedUnits(project), QStringList{QStringLiteral("U1")});
    } else {
        QCOMPARE(Bytes(files.UnitsPath()), stored);
    }
    if (shown == walk) {
        QCOMPARE(Listed(walk), QStringList{QStringLiteral("U1")});
    } else {
        Get<QTabWidget>(window, "sstFCU")->setCurrentIndex(1);
        driver.Answers().Clear();
        Get<QToolButton>(window, "cmdPrint")->click();
        QCOMPARE(driver.Answers().Texts(), QStringList{QStringLiteral("Please select a unit to print")});
        driver.AddNew();
        QCOMPARE(Get<QLineEdit>(window, "txtQty")->text(), QStringLiteral("1"));
        QCOMPARE(Get<QLineEdit>(window, "txtUnitLoc")->text(), QString());
        QCOMPARE(Get<QLineEdit>(window, "txtAFR")->text(), QStringLiteral("400"));
    }
}

void UnitWindowsRoadTest::aFileThatCannotBeReadDecidesNothing_data() {
    QTest::addColumn<QString>("file"); // the project file that cannot be read: "fcu" or "def"
    QTest::addColumn<QString>("fault"); // "link": a link to a folder not mounted; else the error of its status
    QTest::addColumn<QString>("road");
    const char* const unitRoads[] = {"list", "explorer", "edit", "delete", "add", "update"};
    const char* const defaultsRoads[] = {"add new", "edit", "cancel"};
    for (const char* fault : {"link", "ENOTCONN", "EIO"}) {
        for (const char* road : unitRoads) {
            QTest::addRow("units %s %s", fault, road) << "fcu" << fault << road;
        }
        for (const char* road : defaultsRoads) {
            QTest::addRow("defaults %s %s", fault, road) << "def" << fault << road;
        }
    }
}

// U1 and U3 stored; then the unit file or the defaults file cannot be read (a link to a folder of a share
// that is not mounted, a share that stopped answering, a disk error) while a unit is opened from the list or
// the explorer, edited, deleted, added or updated, or a new unit begun or an edit cancelled. The file is told
// by name with its reason; no unit is said gone or taken off a list, the window leaves an Add or Edit that it
// cancels, no Add begins on defaults it cannot read, and the file (or the link) stays as it was.
void UnitWindowsRoadTest::aFileThatCannotBeReadDecidesNothing() {
    QFETCH(QString, file);
    QFETCH(QString, fault);
    QFETCH(QString, road);
    RoadDriver driver;
    const QString project = QStringLiteral("PU");
    StoreTwoUnitsShowingU3(driver, project);
    QVERIFY(!QTest::currentTestFailed());
    frmFCUSelect* window = driver.window;
    if (road == "update" || road == "cancel") {
        Press(window, "cmdEdit");
        driver.Execute();
        driver.PickHighlighted();
    } else if (road == "add") {
        driver.AddNew();
        Get<QLineEdit>(window, "txtUnitTag")->setText(QStringLiteral("U4"));
        driver.Execute();
        driver.PickHighlighted();
    }
    QVERIFY(!QTest::currentTestFailed());
    const engine::ProjectFiles files = driver.Files(project);
    const fs::path path = file == "fcu" ? files.UnitsPath() : files.DefaultsPath();
    const QByteArray stored = Bytes(path);
    const fs::path share = path.parent_path() / "share not mounted" / path.filename();
    std::optional<selvane::testing::FailingFileCall> failing;
    std::string reason;
    if (fault == "link") {
        fs::remove(path);
        fs::create_symlink(share, path);
        reason = "it is a symbolic link to \"" + share.string() + "\", which is not there";
    } else {
        const int error = fault == "EIO" ? EIO : ENOTCONN;
        failing.emplace(path, selvane::testing::FileCall::Stat, error);
        reason = std::generic_category().message(error);
    }
    const std::string editMode = driver.State().EditMode;

    driver.Answers().Clear();
    if (road == "list") {
        OpenListed(window, QStringLiteral("U1"));
    } else if (road == "explorer") {
        driver.ClickUnit(project, QStringLiteral("U1"));
    } else if (road == "edit") {
        Press(window, "cmdEdit");
    } else if (road == "delete") {
        Press(window, "cmdDelete");
    } else if (road == "add" || road == "update") {
        Press(window, "cmdUpdate");
    } else if (road == "add new") {
        Press(window, "cmdAdd");
    } else {
        Press(window, "cmdCancel");
    }
    const QString said = driver.Said();
    QVERIFY2(said.contains(QString::fromStdString("Cannot read the file \"" + path.string() + "\": " + reason + ".")),
             qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("no longer in the project")), qPrintable(said));
    QCOMPARE(driver.ListedUnits(project), (QStringList{QStringLiteral("U1"), QStringLiteral("U3")}));
    if (road == "cancel" || road == "edit" || road == "add new") {
        // No Add or Edit goes on, or begins, on defaults that cannot be read (their tolerances among them).
        QVERIFY(driver.State().EditMode.empty());
        QVERIFY(!window->EditingUnit());
    } else {
        QCOMPARE(driver.State().EditMode, editMode);
    }

    failing.reset();
    if (fault == "link") {
        QCOMPARE(fs::read_symlink(path), share);
        QVERIFY(!fs::exists(share.parent_path()));
        fs::remove(path);
        std::ofstream(path, std::ios::binary).write(stored.constData(), stored.size());
    }
    QCOMPARE(Bytes(path), stored);
    // Once the file can be read again, the window goes on as before.
    driver.Answers().Clear();
    if (road == "cancel") {
        driver.ClickUnit(project, QStringLiteral("U1"));
        QCOMPARE(Get<QLineEdit>(driver.window, "txtUnitTag")->text().trimmed(), QStringLiteral("U1"));
    } else if (road == "add" || road == "update") {
        driver.Update(road == "add" ? QStringLiteral("U4") : QStringLiteral("U3"));
    }
    QVERIFY2(!driver.Said().contains(QStringLiteral("no longer")), qPrintable(driver.Said()));
}

void UnitWindowsRoadTest::aChangeMadeIsToldMadeWhenTheListsCannotBeReadAgain_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("said");
    QTest::newRow("add") << "add" << "Unit Tag U4           is saved.";
    QTest::newRow("edit") << "edit" << "Unit Tag U3           is saved.";
    QTest::newRow("delete") << "delete" << "Unit Tag U3 is deleted.";
    QTest::newRow("delete, the unit to show next unreadable")
        << "delete next" << "Unit Tag U3 is deleted, but the unit to show next could not be read.";
}

// A unit added, edited or deleted whose lists cannot be read again afterwards (the unit file read once more by
// the explorer and the windows fails) is told as done, with the reason the lists were not read, and the window
// leaves its Add or Edit: Update again neither calls the unit a duplicate nor asks about another copy's change.
void UnitWindowsRoadTest::aChangeMadeIsToldMadeWhenTheListsCannotBeReadAgain() {
    QFETCH(QString, road);
    QFETCH(QString, said);
    RoadDriver driver;
    const QString project = QStringLiteral("PL");
    StoreTwoUnitsShowingU3(driver, project);
    QVERIFY(!QTest::currentTestFailed());
    frmFCUSelect* window = driver.window;
    if (road == "add") {
        driver.AddNew();
        Get<QLineEdit>(window, "txtUnitTag")->setText(QStringLiteral("U4"));
    } else if (road == "edit") {
        Press(window, "cmdEdit");
        Get<QLineEdit>(window, "txtQty")->setText(QStringLiteral("7"));
    }
    if (!road.startsWith(QLatin1String("delete"))) {
        driver.Execute();
        driver.PickHighlighted();
    }
    QVERIFY(!QTest::currentTestFailed());
    const engine::ProjectFiles files = driver.Files(project);
    std::string reason = "Cannot read the file \"PL.fcu\": Input/output error.";
    auto relist = driver.State().Windows.UnitsChanged;
    std::optional<selvane::testing::FailingFileCall> failing;
    if (road == "delete next") {
        // The unit is looked up, the file read for its deletion, then record 1 read: that read fails.
        failing.emplace(files.UnitsPath(), selvane::testing::FileCall::Open, EIO, 2, 1);
        reason = "Cannot read record 1 of the file \"" + files.UnitsPath().string() + "\": Input/output error.";
    } else {
        driver.State().Windows.UnitsChanged = [&reason](const std::string&) {
            throw engine::RecordFileError(reason);
        };
    }
    driver.Answers().Clear();
    Press(window, road.startsWith(QLatin1String("delete")) ? "cmdDelete" : "cmdUpdate");
    driver.State().Windows.UnitsChanged = relist;
    failing.reset();
    const QString expected = said +
                             (road == "delete next" ? QStringLiteral(" ")
                                                    : QStringLiteral(" The lists of units could not be read again: ")) +
                             QString::fromStdString(reason);
    QVERIFY2(driver.Answers().Texts().endsWith(expected), qPrintable(driver.Said()));
    QVERIFY(driver.State().EditMode.empty());
    if (road == "add") {
        QVERIFY(engine::FindUnitRecord(files, "U4").has_value());
    } else if (road == "edit") {
        QCOMPARE(engine::FindUnitRecord(files, "U3")->qty, std::int16_t{7});
        // The next Edit begins from what was stored: nothing is taken for another copy's change.
        OpenListed(window, QStringLiteral("U3"));
        Press(window, "cmdEdit");
        driver.Execute();
        driver.PickHighlighted();
        driver.Update(QStringLiteral("U3"));
    } else {
        QVERIFY(!engine::FindUnitRecord(files, "U3").has_value());
        if (road == "delete next") {
            // The lists drop the unit, and the window shows none rather than a unit it could not read.
            QTRY_COMPARE(driver.ListedUnits(project), QStringList{QStringLiteral("U1")});
            ShowsNoUnit(window, driver.State());
            QVERIFY(!QTest::currentTestFailed());
            driver.AddNew(); // from the project defaults
            QCOMPARE(Get<QLineEdit>(window, "txtAFR")->text(), QStringLiteral("400"));
        }
    }
}

void UnitWindowsRoadTest::anAddThatCannotBeUndoneShowsWhatTheFileHolds_data() {
    QTest::addColumn<int>("call"); // the call of the append that fails first
    QTest::newRow("the write fails") << static_cast<int>(selvane::testing::FileCall::Write);
    QTest::newRow("the flush fails") << static_cast<int>(selvane::testing::FileCall::Fsync);
    QTest::newRow("the close fails") << static_cast<int>(selvane::testing::FileCall::Close);
}

// A unit added whose append fails and whose cut-back fails too is told as maybe in the file, never as simply
// not saved; the explorer then lists what the unit file holds, and Update again meets the unit there when the
// file holds it.
void UnitWindowsRoadTest::anAddThatCannotBeUndoneShowsWhatTheFileHolds() {
    QFETCH(int, call);
    RoadDriver driver;
    const QString project = QStringLiteral("PC");
    StoreTwoUnitsShowingU3(driver, project);
    QVERIFY(!QTest::currentTestFailed());
    frmFCUSelect* window = driver.window;
    driver.AddNew();
    Get<QLineEdit>(window, "txtUnitTag")->setText(QStringLiteral("U4"));
    driver.Execute();
    driver.PickHighlighted();
    QVERIFY(!QTest::currentTestFailed());
    const engine::ProjectFiles files = driver.Files(project);
    driver.Answers().Clear();
    {
        const selvane::testing::FailingFileCall failing(
            files.UnitsPath(), static_cast<selvane::testing::FileCall>(call), EIO, 0, 1);
        const selvane::testing::FailingFileCall cutBack(files.UnitsPath(),
                                                        selvane::testing::FileCall::Truncate, EIO);
        Press(window, "cmdUpdate");
    }
    const QString said = driver.Said();
    QVERIFY2(said.contains(QStringLiteral("Unit Tag U4 could not be saved safely. Cannot write the file")) &&
                 said.contains(QStringLiteral("so it may hold the new record.")) &&
                 !said.contains("not saved"),
             qPrintable(said));
    QCOMPARE(driver.Answers().seen.last().icon, QMessageBox::Critical); // a failure, shown as one
    QStringList held;
    for (const engine::UnitRecord& unit : engine::ReadUnitFile(files).records) {
        held << QString::fromStdString(engine::TextAsShown(unit.unitTag));
    }
    QCOMPARE(held.contains(QStringLiteral("U4")),
             call != static_cast<int>(selvane::testing::FileCall::Write));
    QTRY_COMPARE(driver.ListedUnits(project), held);
    driver.Answers().Clear();
    Press(window, "cmdUpdate");
    if (held.contains(QStringLiteral("U4"))) {
        QVERIFY2(driver.Said().contains(QString::fromLatin1(selection::kDuplicateTagMessage)),
                 qPrintable(driver.Said()));
    } else {
        QVERIFY2(driver.Said().contains(QStringLiteral("is saved")), qPrintable(driver.Said()));
    }
}

// A ZOLT unit is not rated at its three speeds: its sheet prints the figures of the row picked. Print right
// after Update and Print of the unit opened again from the list write the same sheet.
void UnitWindowsRoadTest::zoltSheetPrintsAlikeOnBothPaths() {
    RoadDriver driver;
    PrintAnswerer printing;
    driver.NewProject(QStringLiteral("PZ"), {"Imperial", "ZOLT", "optAFR", "txtAFR", "800"});
    driver.OpenUnitsSelection(QStringLiteral("PZ"));
    QVERIFY(!QTest::currentTestFailed());
    driver.AddNewAndExecute();
    QVERIFY(!QTest::currentTestFailed());
    auto* grid = Get<QTableWidget>(driver.window, "fgModel");
    const QPoint place = grid->visualItemRect(grid->item(2, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, place);
    const QString airFlow = grid->item(2, 3)->text();
    QVERIFY(!airFlow.isEmpty());
    driver.Update();
    QVERIFY(!QTest::currentTestFailed());

    const QString afterUpdate = PrintedSheet(driver);
    // The row's air flow under Medium, the speed of the search; the other speeds not rated.
    QVERIFY2(
        afterUpdate.contains(QStringLiteral("Air Flow Rate [ cfm ] - ") + airFlow + QStringLiteral(" -")),
        qPrintable(afterUpdate));
    OpenListed(driver.window, QStringLiteral("RD-1"));
    QCOMPARE(Get<QTableWidget>(driver.window, "fgModel")->item(2, 3)->text(), airFlow);
    QCOMPARE(PrintedSheet(driver), afterUpdate);
    QCOMPARE(printing.previews, 2);
}

void UnitWindowsRoadTest::unitsOfOneTagAreEditedAndDeletedEachAsItself_data() {
    QTest::addColumn<int>("which"); // the first U1 or the second
    QTest::newRow("first U1") << 1;
    QTest::newRow("second U1") << 2;
}

// A unit file that holds two units of one tag (a second U1 put into it by hand): the explorer and the walk
// window's list show both, each opens as itself, and the Edit and the Delete of either say which of the two
// they change and change it alone.
void UnitWindowsRoadTest::unitsOfOneTagAreEditedAndDeletedEachAsItself() {
    QFETCH(int, which);
    RoadDriver driver;
    const QString project = QStringLiteral("PT");
    driver.NewProject(project, kQbra);
    QPointer<frmFCUSelect> walk = driver.ImportRows({ImperialRow("W1")});
    QVERIFY(walk != nullptr);
    Get<QAbstractButton>(walk, "Command3")->click(); // ">": the sheet ends, nothing stored
    driver.OpenUnitsSelection(project);
    StoreUnit(driver, QStringLiteral("U1"));
    StoreUnit(driver, QStringLiteral("U2"));
    const engine::ProjectFiles files = driver.Files(project);
    engine::UnitRecord second = *engine::FindUnitRecord(files, "U1");
    const QString firstQuantity = QString::number(second.qty);
    second.qty = 5;
    second.Loc = "Second unit";
    engine::AppendUnitRecord(files, second);
    driver.ClickNode({project, QStringLiteral("Units Selection")});
    QCOMPARE(driver.ListedUnits(project), (QStringList{"U1", "U2", "U1"}));
    const int place = which == 1 ? 0 : 2; // among the units listed, and the records
    const int otherPlace = 2 - place;
    const QString quantity = which == 1 ? firstQuantity : QStringLiteral("5");

    Get<QTabWidget>(walk, "sstFCU")->setCurrentIndex(0);
    auto* walkList = Get<QTableWidget>(walk, "fgSelect");
    const QPoint row = walkList->visualItemRect(walkList->item(place + 1, 1)).center();
    QTest::mouseClick(walkList->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(walkList->viewport(), Qt::LeftButton, {}, row);
    QCOMPARE(Get<QLineEdit>(walk, "txtQty")->text(), quantity);
    driver.ClickUnitAt(project, place);
    frmFCUSelect* window = driver.window;
    QVERIFY(window != nullptr);
    QCOMPARE(Get<QLineEdit>(window, "txtQty")->text(), quantity);

    const QByteArray before = Bytes(files.UnitsPath());
    const auto record = [](const QByteArray& bytes, int number) {
        return bytes.mid(number * static_cast<int>(engine::UnitRecord::kRecordLength),
                         static_cast<int>(engine::UnitRecord::kRecordLength));
    };
    const QString note =
        QStringLiteral("2 units of this project carry the Unit Tag U1: the %1 of them in the list of "
                       "units is %2; the other stays as it is.")
            .arg(which == 1 ? "first" : "second");
    driver.Answers().Clear();
    Press(window, "cmdEdit");
    QCOMPARE(driver.Answers().Texts(), QStringList{note.arg("changed")});
    Get<QLineEdit>(window, "txtQty")->setText(QStringLiteral("3"));
    driver.Execute();
    driver.PickHighlighted();
    driver.Answers().Clear();
    Press(window, "cmdUpdate");
    QCOMPARE(driver.Answers().Texts(), QStringList{"Unit Tag U1           is saved. " + note.arg("changed")});
    const QByteArray edited = Bytes(files.UnitsPath());
    QCOMPARE(engine::DecodeRecord<engine::UnitRecord>(record(edited, place).toStdString()).qty,
             std::int16_t{3});
    QCOMPARE(record(edited, 1), record(before, 1));
    QCOMPARE(record(edited, otherPlace), record(before, otherPlace));
    QTRY_COMPARE(driver.ListedUnits(project), (QStringList{"U1", "U2", "U1"}));
    driver.ClickUnitAt(project, otherPlace);
    QCOMPARE(Get<QLineEdit>(driver.window, "txtQty")->text(),
             which == 1 ? QStringLiteral("5") : firstQuantity);

    driver.ClickUnitAt(project, place);
    window = driver.window;
    QCOMPARE(Get<QLineEdit>(window, "txtQty")->text(), QStringLiteral("3"));
    driver.Answers().Clear();
    Press(window, "cmdDelete");
    QCOMPARE(driver.Answers().Texts(),
             QStringList{"Are you sure you want to delete U1          \r\n" + note.arg("deleted")});
    const QByteArray left = Bytes(files.UnitsPath());
    QCOMPARE(left,
             which == 1 ? record(before, 1) + record(before, 2) : record(before, 0) + record(before, 1));
    QTRY_COMPARE(driver.ListedUnits(project),
                 which == 1 ? (QStringList{"U2", "U1"}) : (QStringList{"U1", "U2"}));
}

// The explorer lists U1 "Unit A", U1 "Unit B", U2 and U1 "Unit C" (put together by hand from units the
// program stored); another copy of the program deletes B. Unit C's node, read before, opens C where it stands
// now, and the explorer lists the units anew; Delete then names C as the second U1 and deletes it alone. On
// the same file made anew, B's node opens nothing and says so with a failure's icon, the file as it was.
// Every node listed anew opens its own unit.
void UnitWindowsRoadTest::aNodeReadBeforeAChangeOpensItsUnitOrNothing() {
    TwoTagsStored stored;
    RoadDriver& driver = stored.driver;
    const QString& project = stored.project;
    const engine::ProjectFiles& files = stored.files;
    const engine::UnitRecord& other = stored.other;
    const std::string file = stored.Unit("Unit A", 2) + stored.Unit("Unit B", 5) +
                             engine::EncodeRecord(other) + stored.Unit("Unit C", 7);
    const auto showsUnits = [&](const QStringList& locations) {
        QTRY_COMPARE(driver.ListedUnits(project).size(), locations.size());
        for (int place = 0; place < locations.size(); ++place) {
            driver.ClickUnitAt(project, place);
            QCOMPARE(Get<QLineEdit>(driver.window, "txtUnitLoc")->text(), locations[place]);
        }
    };
    const QString u2 = QString::fromStdString(engine::TextAsShown(other.Loc));

    for (const bool chooseTheDeleted : {false, true}) {
        engine::ReplaceFileContents(files.UnitsPath(), file);
        driver.ClickNode({project, QStringLiteral("Units Selection")});
        QCOMPARE(driver.ListedUnits(project), (QStringList{"U1", "U1", "U2", "U1"}));
        engine::UnitRecord b = stored.first;
        b.Loc = "Unit B";
        QVERIFY(!selection::DeleteUnit(files, b, 2).changedMeanwhile); // by the other copy
        const QByteArray left = Bytes(files.UnitsPath());
        driver.Answers().Clear();
        driver.ClickUnitAt(project, chooseTheDeleted ? 1 : 3);
        if (chooseTheDeleted) {
            QCOMPARE(
                driver.Answers().Texts(),
                QStringList{"The units of the Unit Tag U1 were changed since the list was read; it was not "
                            "opened. Please choose it again from the list."});
            QCOMPARE(driver.Answers().seen.front().icon, QMessageBox::Critical);
            QCOMPARE(Get<QLineEdit>(driver.window, "txtUnitTag")->text(), QString());
            QCOMPARE(Bytes(files.UnitsPath()), left);
            QTRY_COMPARE(driver.ListedUnits(project), (QStringList{"U1", "U2", "U1"}));
            driver.Answers().Clear();
            showsUnits({"Unit A", u2, "Unit C"});
        } else {
            QVERIFY2(driver.Answers().seen.isEmpty(), qPrintable(driver.Said()));
            QCOMPARE(Get<QLineEdit>(driver.window, "txtUnitLoc")->text(), QStringLiteral("Unit C"));
            QTRY_COMPARE(driver.ListedUnits(project), (QStringList{"U1", "U2", "U1"}));
            Press(driver.window, "cmdDelete");
            QCOMPARE(driver.Answers().Texts().value(0),
                     QStringLiteral("Are you sure you want to delete U1          \r\n2 units of this project "
                                    "carry the Unit Tag U1: the second of them in the list of units is "
                                    "deleted; the other stays as it is."));
            QCOMPARE(Bytes(files.UnitsPath()),
                     left.left(2 * static_cast<int>(engine::UnitRecord::kRecordLength)));
            driver.Answers().Clear();
            showsUnits({"Unit A", u2});
        }
        QVERIFY2(driver.Answers().seen.isEmpty(), qPrintable(driver.Said()));
    }
}

void UnitWindowsRoadTest::aUnitTheWindowStoredOpensAsItself_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("twins"); // else three units of U1
    for (const char* way : {"Row", "QuickSelection", "Node"}) {
        QTest::newRow(qPrintable(QString::fromLatin1(way) + ": three of a tag")) << way << false;
        QTest::newRow(qPrintable(QString::fromLatin1(way) + ": twins")) << way << true;
    }
}

// A unit file of U1 "Unit A" of quantity 2, U1 "Unit B" of 5 (or A's twin, byte for byte the same), U2 and U1
// "Unit C" of 7. The unit window opens C (or the first of the twins) by its row, its Quick Selection entry
// or its explorer node, with the mouse and keys, and its Edit, Execute, pick and Update store it of quantity
// 4. "Selected Units" then highlights its row, "Unit Details" shows it as stored with no message, and so does
// its explorer node; its Delete deletes it alone.
void UnitWindowsRoadTest::aUnitTheWindowStoredOpensAsItself() {
    QFETCH(QString, way);
    QFETCH(bool, twins);
    TwoTagsStored stored;
    RoadDriver& driver = stored.driver;
    const QString& project = stored.project;
    const engine::ProjectFiles& files = stored.files;
    const std::string file = stored.Unit("Unit A", 2) +
                             stored.Unit(twins ? "Unit A" : "Unit B", twins ? 2 : 5) +
                             engine::EncodeRecord(stored.other) + stored.Unit("Unit C", 7);
    engine::ReplaceFileContents(files.UnitsPath(), file);
    driver.OpenUnitsSelection(project);
    QCOMPARE(driver.ListedUnits(project), (QStringList{"U1", "U1", "U2", "U1"}));
    frmFCUSelect* window = driver.window;
    QVERIFY(window != nullptr);
    auto* tabs = Get<QTabWidget>(window, "sstFCU");
    const auto clickTab = [&](int tab) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
        QCOMPARE(tabs->currentIndex(), tab);
    };
    const auto shown = [&] {
        return Get<QLineEdit>(window, "txtUnitLoc")->text() + " " + Get<QLineEdit>(window, "txtQty")->text();
    };
    const int place = twins ? 0 : 3; // among the units listed
    const QString location = twins ? QStringLiteral("Unit A") : QStringLiteral("Unit C");

    clickTab(0);
    auto* list = Get<QTableWidget>(window, "fgSelect");
    if (way == "Row") {
        const QPoint row = list->visualItemRect(list->item(place + 1, 1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    } else if (way == "QuickSelection") {
        auto* entries = Get<QComboBox>(window, "cboUnitTag");
        entries->setFocus();
        for (int entry = 0; entry <= place; ++entry) {
            QTest::keyClick(entries, Qt::Key_Down);
        }
        QCOMPARE(entries->currentIndex(), place);
        Press(window, "Command3");
    } else {
        // A row chosen before, then the unit opened by its node.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(place + 1, 1)).center());
        driver.ClickUnitAt(project, place);
        QCOMPARE(driver.window, window);
    }
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(shown(), location + (twins ? " 2" : " 7"));

    const QString note =
        QStringLiteral("3 units of this project carry the Unit Tag U1: the %1 of them in the list "
                       "of units is %2; the others stay as they are.")
            .arg(twins ? "first" : "third");
    driver.Answers().Clear();
    Press(window, "cmdEdit");
    QCOMPARE(driver.Answers().Texts(), QStringList{note.arg("changed")});
    auto* quantity = Get<QLineEdit>(window, "txtQty");
    QTest::mouseClick(quantity, Qt::LeftButton);
    quantity->selectAll();
    QTest::keyClicks(quantity, QStringLiteral("4"));
    driver.Execute();
    driver.PickHighlighted();
    driver.Answers().Clear();
    Press(window, "cmdUpdate");
    QCOMPARE(driver.Answers().Texts(), QStringList{"Unit Tag U1           is saved. " + note.arg("changed")});

    driver.Answers().Clear();
    clickTab(0);
    QCOMPARE(list->currentRow(), place + 1);
    QCOMPARE(list->item(place + 1, 2)->text().trimmed() + " " + list->item(place + 1, 9)->text(),
             location + " 4");
    clickTab(1);
    QVERIFY2(driver.Answers().seen.isEmpty(), qPrintable(driver.Said()));
    QCOMPARE(shown(), location + " 4");
    // The explorer listed its units anew: each node opens its own.
    QTRY_COMPARE(driver.ListedUnits(project), (QStringList{"U1", "U1", "U2", "U1"}));
    driver.ClickUnitAt(project, 1);
    QCOMPARE(shown(), twins ? QStringLiteral("Unit A 2") : QStringLiteral("Unit B 5"));
    driver.ClickUnitAt(project, place);
    QCOMPARE(shown(), location + " 4");
    QVERIFY2(driver.Answers().seen.isEmpty(), qPrintable(driver.Said()));

    Press(window, "cmdDelete");
    QCOMPARE(driver.Answers().Texts().value(0),
             "Are you sure you want to delete U1          \r\n" + note.arg("deleted"));
    const auto record = [&](int number) {
        return file.substr(static_cast<std::size_t>(number) * engine::UnitRecord::kRecordLength,
                           engine::UnitRecord::kRecordLength);
    };
    QCOMPARE(Bytes(files.UnitsPath()).toStdString(),
             twins ? record(1) + record(2) + record(3) : record(0) + record(1) + record(2));
    QVERIFY2(driver.Answers().Texts().size() == 1, qPrintable(driver.Said()));
}

void UnitWindowsRoadTest::aProjectThatIsGoneIsToldGone_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("outcome"); // how the message ends
    for (const char* road : {"list", "explorer unit", "units selection", "project details"}) {
        QTest::newRow(road) << road << "nothing was opened";
    }
    QTest::newRow("list tab") << "list tab"
                              << "the list of its units was not read again";
    for (const char* road : {"edit", "delete", "add new"}) {
        QTest::newRow(road) << road << "nothing was changed";
    }
}

// U1 and U3 stored, U3 shown; then the project's files are not there (the share holding them is not mounted
// and its mount point shows an empty folder) when a unit is opened from the window's list or the explorer,
// the list is shown again, Units Selection or Project Details is clicked, or Edit, Delete or Add New begins.
// The project is said to be gone, once; no unit is said deleted or leaves a list, no Add or Edit begins, the
// window still shows U3, and no file is made. Once the share is back, the window goes on as before.
void UnitWindowsRoadTest::aProjectThatIsGoneIsToldGone() {
    QFETCH(QString, road);
    QFETCH(QString, outcome);
    RoadDriver driver;
    const QString project = QStringLiteral("PG");
    StoreTwoUnitsShowingU3(driver, project);
    QVERIFY(!QTest::currentTestFailed());
    frmFCUSelect* window = driver.window;
    QPoint place;
    if (road == "list") {
        ChooseListed(window, QStringLiteral("U1"), place);
    } else if (road == "list tab") {
        Get<QTabWidget>(window, "sstFCU")->setCurrentIndex(1);
    }
    const engine::ProjectFiles files = driver.Files(project);
    const fs::path share = files.Folder().parent_path() / "unmounted";
    fs::create_directory(share);
    std::vector<std::string> moved;
    for (const auto& entry : fs::directory_iterator(files.Folder())) {
        if (entry.path().stem() == "PG") {
            moved.push_back(entry.path().filename().string());
            fs::rename(entry.path(), share / entry.path().filename());
        }
    }
    QVERIFY(std::find(moved.begin(), moved.end(), "PG.prj") != moved.end());

    driver.Answers().Clear();
    if (road == "list") {
        QTest::mouseDClick(Get<QTableWidget>(window, "fgSelect")->viewport(), Qt::LeftButton, {}, place);
    } else if (road == "list tab") {
        Get<QTabWidget>(window, "sstFCU")->setCurrentIndex(0);
    } else if (road == "explorer unit") {
        driver.ClickUnit(project, QStringLiteral("U1"));
    } else if (road == "units selection") {
        driver.ClickNode({project, QStringLiteral("Units Selection")});
    } else if (road == "project details") {
        driver.ClickNode({project, QStringLiteral("Project Details")});
    } else if (road == "edit") {
        Press(window, "cmdEdit");
    } else if (road == "delete") {
        Press(window, "cmdDelete");
    } else {
        Press(window, "cmdAdd");
    }
    QCoreApplication::processEvents(); // a listing the road left behind would run now
    const QString gone = QString::fromStdString("The project \"PG\" no longer exists (its header file \"" +
                                                files.HeaderPath().string() + "\" is gone); ") +
                         outcome + QLatin1Char('.');
    QCOMPARE(driver.Answers().Texts(), QStringList{gone});
    QCOMPARE(driver.ListedUnits(project), (QStringList{QStringLiteral("U1"), QStringLiteral("U3")}));
    QCOMPARE(Listed(window), (QStringList{QStringLiteral("U1"), QStringLiteral("U3")}));
    QVERIFY(driver.window == window);
    QCOMPARE(Get<QLineEdit>(window, "txtUnitTag")->text().trimmed(), QStringLiteral("U3"));
    QVERIFY(driver.State().EditMode.empty());
    QVERIFY(!window->EditingUnit());
    QVERIFY(driver.ProjectWindow() == nullptr);
    for (const auto& entry : fs::directory_iterator(files.Folder())) {
        QVERIFY2(entry.path().stem() != "PG", qPrintable(QString::fromStdString(entry.path().string())));
    }

    for (const std::string& name : moved) {
        fs::rename(share / name, files.Folder() / name);
    }
    Get<QTabWidget>(window, "sstFCU")->setCurrentIndex(1);
    driver.Answers().Clear();
    driver.AddNew();
    QVERIFY(window->EditingUnit());
    QVERIFY2(driver.Said().isEmpty(), qPrintable(driver.Said()));
}

// A unit Delete whose new unit file cannot take the old one's place (its rename fails) names the unit and
// says it was not deleted; the unit file and the lists keep it, and the window still shows it.
void UnitWindowsRoadTest::aDeleteThatCannotReplaceTheFileNamesTheUnit() {
    RoadDriver driver;
    const QString project = QStringLiteral("PD");
    StoreTwoUnitsShowingU3(driver, project);
    QVERIFY(!QTest::currentTestFailed());
    frmFCUSelect* window = driver.window;
    const engine::ProjectFiles files = driver.Files(project);
    const QByteArray stored = Bytes(files.UnitsPath());
    driver.Answers().Clear();
    {
        const selvane::testing::FailingFileCall failing(files.UnitsPath(), selvane::testing::FileCall::Rename,
                                                        EIO);
        Press(window, "cmdDelete"); // answered Yes
    }
    QCOMPARE(driver.Answers().Texts().mid(1),
             QStringList{QString::fromStdString("Unit Tag U3 was not deleted. The file \"" +
                                                files.UnitsPath().string() +
                                                "\" was not saved: Input/output error.")});
    QCOMPARE(Bytes(files.UnitsPath()), stored);
    QCOMPARE(driver.ListedUnits(project), (QStringList{QStringLiteral("U1"), QStringLiteral("U3")}));
    QCOMPARE(Get<QLineEdit>(window, "txtUnitTag")->text().trimmed(), QStringLiteral("U3"));
}

QTEST_MAIN(UnitWindowsRoadTest)
#include "UnitWindowsRoadTest.moc"
