#include "tests/project/ProjectWindowsFixture.h"

#include "engine/records/UnitFileOperations.h"
#include "project/window/frmProject.h"
#include "selection/store/UnitStore.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <fstream>
#include <set>

using namespace selvane;

namespace {

engine::UnitRecord Unit(const std::string& tag, bool selected, std::int16_t quantity = 1) {
    engine::UnitRecord unit;
    unit.unitTag = tag;
    unit.series = "QBRA";
    unit.Selected = selected;
    unit.qty = quantity;
    return unit;
}

QStringList ChildTexts(const QTreeWidgetItem* node) {
    QStringList texts;
    for (int i = 0; node != nullptr && i < node->childCount(); ++i) {
        texts << node->child(i)->text(0);
    }
    return texts;
}

QStringList AllKeys(QTreeWidget* tree) {
    QStringList keys;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        keys << (*it)->data(0, Qt::UserRole).toString();
    }
    return keys;
}

// Records what the explorer asks of the unit selection window.
struct UnitWindowCalls {
    int unloads = 0;
    QList<bool> shown; // noUnitsListed of each ShowUnitWindow
    // The tag and occurrence of each LoadUnitData, and, where it names a unit of a shared tag as listed, the
    // quantity of the unit the window finds by it: "FCU-1#2", "FCU-1#2 of 5".
    QStringList loaded;

    void Install(AppState& state) {
        state.Windows.UnloadUnitWindow = [this] { ++unloads; };
        state.Windows.ShowUnitWindow = [this](QWidget&, bool noUnits) { shown << noUnits; };
        state.Windows.LoadUnitData = [this, &state](QWidget&, const engine::ListedUnit& unit) {
            QString call =
                QString::fromStdString(unit.tag) + QLatin1Char('#') + QString::number(unit.occurrence);
            if (unit.listedAs) {
                const selection::ListedUnitFound found = selection::FindListedUnit(
                    engine::ProjectFiles(engine::ProjectsFolder(state.ProgramFolder), state.ProjectName),
                    unit);
                call += " of " + (found.state == selection::ListedUnitState::Found
                                      ? QString::number(found.unit.qty)
                                      : QStringLiteral("none"));
            }
            loaded << call;
        };
    }
};

} // namespace

class ExplorerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Selvane")); }
    void emptyFolderShowsTheCollapsedRoot();
    void projectsListedInOrder();
    void nodesShowTheirWholeTexts();
    void keysStayUniqueAndRemovalTakesOneBranch();
    void projectDetailsOpensTheProjectWindow();
    void unitsListedAnewOnEveryClick();
    void projectWithoutUnitsCreatesNoFile();
    void blankTagIsListedAndACutOffTailIsTold();
    void startsWideEnoughForItsNames();
    void goneProjectOpensNothingAndLeavesNoGhostFiles();
    void unitNodeSwitchesToItsProject();
    void unitsOfOneTagAreOpenedEachAsItself();
    void clicksRefusedWhileAddingOrEditing_data();
    void clicksRefusedWhileAddingOrEditing();
};

void ExplorerTest::emptyFolderShowsTheCollapsedRoot() {
    ProjectWindowsFixture fixture;
    QTreeWidget* tree = fixture.Tree();
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("FCU Projects"));
    QCOMPARE(root->childCount(), 0);
    QVERIFY(!root->isExpanded());
    QVERIFY(fixture.Main().SidebarDock()->isVisible());
}

void ExplorerTest::projectsListedInOrder() {
    ProjectWindowsFixture fixture;
    fixture.WriteProject("B");
    fixture.WriteProject("a");
    fixture.WriteBytes(fixture.ProjectFile("notes", ".txt"), "x");
    QTreeWidgetItem* root = fixture.Tree()->topLevelItem(0);
    QVERIFY(root->isExpanded());
    QCOMPARE(ChildTexts(root), (QStringList{"a", "B"}));
    QCOMPARE(ChildTexts(root->child(0)), (QStringList{"Project Details", "Units Selection"}));
    QCOMPARE(AllKeys(fixture.Tree()),
             (QStringList{"p1", "prj0", "prj0pj1", "prj0sl1", "prj1", "prj1pj1", "prj1sl1"}));
}

// The side bar is narrow: a node wider than it (a long project name, "Units Selection" two levels down)
// shows its whole text, and the tree scrolls sideways to it, as a tree view with scroll bars does.
void ExplorerTest::nodesShowTheirWholeTexts() {
    ProjectWindowsFixture fixture;
    fixture.WriteProject("Harbour Front Tower B");
    fixture.WriteProject("Mall");
    QTreeWidget* tree = fixture.Tree();
    fixture.Main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.Main()));
    tree->expandAll();
    QCoreApplication::processEvents();
    const QFontMetrics metrics(tree->font());
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        const QRect shown = tree->visualItemRect(*it);
        const int text = metrics.horizontalAdvance((*it)->text(0));
        // The item's rectangle holds its icon and its whole text.
        QVERIFY2(
            shown.width() >= text + tree->iconSize().width(),
            qPrintable(QStringLiteral("%1: %2 px for %3").arg((*it)->text(0)).arg(shown.width()).arg(text)));
    }
}

// Add, delete, add, add: every node keeps a key of its own. A project named like the root takes only its
// own branch with it.
void ExplorerTest::keysStayUniqueAndRemovalTakesOneBranch() {
    ProjectWindowsFixture fixture;
    fixture.WriteProject("a");
    fixture.WriteProject("b");
    project::frmMenu& explorer = fixture.Main().Explorer();
    explorer.AddProjectBranch("FCU Projects");
    explorer.RemoveItem("a");
    explorer.AddProjectBranch("c");
    explorer.AddProjectBranch("d");
    const QStringList keys = AllKeys(fixture.Tree());
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    QCOMPARE(ChildTexts(fixture.Tree()->topLevelItem(0)), (QStringList{"b", "FCU Projects", "c", "d"}));
    explorer.RemoveItem("FCU Projects");
    QCOMPARE(fixture.Tree()->topLevelItemCount(), 1);
    QCOMPARE(ChildTexts(fixture.Tree()->topLevelItem(0)), (QStringList{"b", "c", "d"}));
}

void ExplorerTest::projectDetailsOpensTheProjectWindow() {
    ProjectWindowsFixture fixture;
    engine::ProjectRecord alpha;
    alpha.Location = "Dubai Marina";
    fixture.WriteProject("Alpha", alpha);
    fixture.WriteProject("Beta");
    UnitWindowCalls calls;
    calls.Install(fixture.State());

    fixture.Click({"Alpha", "Project Details"});
    project::frmProject* window = fixture.Main().ProjectWindow();
    QVERIFY(window != nullptr);
    QCOMPARE(fixture.State().ProjectName, std::string("Alpha"));
    QCOMPARE(window->findChild<QLineEdit*>("txtLoc")->text(), QStringLiteral("Dubai Marina"));
    QCOMPARE(calls.unloads, 1);

    fixture.Click({"Beta", "Project Details"});
    QCOMPARE(fixture.Main().ProjectWindow(), window);
    QCOMPARE(window->ShownProject(), std::string("Beta"));
    QCOMPARE(window->findChild<QLineEdit*>("txtLoc")->text(), QString());
    QVERIFY(fixture.Answers().seen.isEmpty());
}

// The units under "Units Selection" are those of the unit file as it is at each click: selected units in
// file order, none twice, none missing.
void ExplorerTest::unitsListedAnewOnEveryClick() {
    ProjectWindowsFixture fixture;
    fixture.WriteProject("Alpha");
    const engine::ProjectFiles files = fixture.Files("Alpha");
    engine::AppendUnitRecord(files, Unit("FCU-1", true));
    engine::AppendUnitRecord(files, Unit("FCU-2", false));
    engine::AppendUnitRecord(files, engine::UnitRecord{});
    engine::AppendUnitRecord(files, Unit("FCU-3", true));
    UnitWindowCalls calls;
    calls.Install(fixture.State());
    fixture.Click({"Alpha", "Project Details"});
    QVERIFY(fixture.Main().ProjectWindow() != nullptr);

    fixture.Click({"Alpha", "Units Selection"});
    QTreeWidgetItem* units = fixture.Node({"Alpha", "Units Selection"});
    QCOMPARE(ChildTexts(units), (QStringList{"FCU-1", "FCU-3"}));
    QCOMPARE(calls.shown, QList<bool>{false});
    QCOMPARE(fixture.State().ProjectName, std::string("Alpha"));
    QTRY_VERIFY(fixture.Main().ProjectWindow() == nullptr);

    engine::AppendUnitRecord(files, Unit("FCU-4", true));
    fixture.Click({"Alpha", "Units Selection"});
    QCOMPARE(ChildTexts(units), (QStringList{"FCU-1", "FCU-3", "FCU-4"}));

    engine::CopyUnitsExceptCurrent(files, Unit("FCU-1", true));
    fixture.Click({"Alpha", "Units Selection"});
    QCOMPARE(ChildTexts(units), (QStringList{"FCU-3", "FCU-4"}));
    const QStringList keys = AllKeys(fixture.Tree());
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
}

void ExplorerTest::projectWithoutUnitsCreatesNoFile() {
    ProjectWindowsFixture fixture;
    fixture.WriteProject("Alpha");
    UnitWindowCalls calls;
    calls.Install(fixture.State());
    fixture.Click({"Alpha", "Units Selection"});
    QCOMPARE(calls.shown, QList<bool>{true});
    QCOMPARE(fixture.Node({"Alpha", "Units Selection"})->childCount(), 0);
    QCOMPARE(fixture.FilesOfFolder(), std::vector<std::string>{"Alpha.prj"});
}

// A tag of blanks followed by zero bytes does not begin with a zero byte: it is a unit and listed. A unit
// file that ends in a cut-off record lists its whole units and says so.
void ExplorerTest::blankTagIsListedAndACutOffTailIsTold() {
    ProjectWindowsFixture fixture;
    fixture.WriteProject("Alpha");
    const engine::ProjectFiles files = fixture.Files("Alpha");
    engine::AppendUnitRecord(files, Unit(std::string(3, ' ') + std::string(9, '\0'), true));
    engine::AppendUnitRecord(files, Unit(std::string(12, '\0'), true));
    engine::AppendUnitRecord(files, Unit("FCU-2", true));
    {
        std::ofstream tail(files.UnitsPath(), std::ios::binary | std::ios::app);
        tail << std::string(100, 'x');
    }
    UnitWindowCalls calls;
    calls.Install(fixture.State());
    fixture.Click({"Alpha", "Units Selection"});
    QCOMPARE(ChildTexts(fixture.Node({"Alpha", "Units Selection"})), (QStringList{"   ", "FCU-2"}));
    QTRY_COMPARE(fixture.Answers().Texts(),
                 QStringList{"The file \"Alpha.fcu\" ends with an incomplete record (100 bytes); only its "
                             "complete records were read."});
    QCOMPARE(fixture.Answers().seen.front().icon, QMessageBox::Warning);

    // The unit of blanks is not opened, nor said gone.
    fixture.Answers().Clear();
    fixture.Click({"Alpha", "Units Selection", ""});
    QCOMPARE(fixture.Answers().Texts(), QStringList{QString::fromLatin1(selection::kNoTagMessage)});
    QVERIFY(calls.loaded.isEmpty());
    QCOMPARE(ChildTexts(fixture.Node({"Alpha", "Units Selection"})), (QStringList{"   ", "FCU-2"}));
}

// The explorer starts wide enough for "Units Selection" and a project name of 30 characters: neither needs
// the tree to scroll sideways.
void ExplorerTest::startsWideEnoughForItsNames() {
    ProjectWindowsFixture fixture;
    const std::string name = "Harbour Tower Phase 2 Block C1";
    QCOMPARE(name.size(), std::size_t{30});
    fixture.WriteProject(name);
    fixture.Main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.Main()));
    QTreeWidget* tree = fixture.Tree();
    QTreeWidgetItem* project = fixture.Node({QString::fromStdString(name)});
    QVERIFY(project != nullptr);
    project->setExpanded(true);
    QVERIFY(fixture.Node({QString::fromStdString(name), "Units Selection"}) != nullptr);
    QCoreApplication::processEvents();
    QVERIFY(tree->isVisible());
    QCOMPARE(tree->horizontalScrollBar()->maximum(), 0);
    QVERIFY2(tree->header()->sectionSize(0) <= tree->viewport()->width(),
             qPrintable(QStringLiteral("rows need %1, the tree shows %2")
                            .arg(tree->header()->sectionSize(0))
                            .arg(tree->viewport()->width())));
}

// A project whose files went after the tree was built (deleted by another copy of the program, or on a share
// no longer mounted, whose mount point shows an empty folder) is said to be gone at every click under it, and
// nothing of it is opened: no window shows it empty, no unit is said deleted or leaves the list, no unit
// window begins a unit, and no file is made.
void ExplorerTest::goneProjectOpensNothingAndLeavesNoGhostFiles() {
    ProjectWindowsFixture fixture;
    fixture.WriteProject("Alpha");
    fixture.WriteProject("Beta");
    engine::AppendUnitRecord(fixture.Files("Alpha"), Unit("FCU-1", true));
    UnitWindowCalls calls;
    calls.Install(fixture.State());
    fixture.Click({"Alpha", "Units Selection"});
    fixture.Click({"Beta", "Project Details"});
    QVERIFY(fixture.Main().ProjectWindow() != nullptr);
    calls = UnitWindowCalls{};
    calls.Install(fixture.State());
    for (const char* extension : {".prj", ".fcu"}) {
        std::filesystem::remove(fixture.ProjectFile("Alpha", extension));
    }
    const std::vector<std::string> files = fixture.FilesOfFolder();
    const QString gone =
        QStringLiteral("The project \"Alpha\" no longer exists (its header file \"%1\" is gone); "
                       "nothing was opened.")
            .arg(QString::fromStdString(fixture.ProjectFile("Alpha", ".prj").string()));
    const QList<QStringList> clicks = {
        {"Alpha", "Project Details"}, {"Alpha", "Units Selection"}, {"Alpha", "Units Selection", "FCU-1"}};
    for (const QStringList& click : clicks) {
        fixture.Answers().Clear();
        fixture.Click(click);
        QCOMPARE(fixture.Answers().Texts(), QStringList{gone});
        QCOMPARE(fixture.State().ProjectName, std::string("Beta"));
        QVERIFY(fixture.Main().ProjectWindow() != nullptr);
        QCOMPARE(fixture.Main().ProjectWindow()->ShownProject(), std::string("Beta"));
        QCOMPARE(ChildTexts(fixture.Node({"Alpha", "Units Selection"})), QStringList{"FCU-1"});
    }
    QCoreApplication::processEvents(); // a listing the clicks left behind would run now
    QCOMPARE(ChildTexts(fixture.Node({"Alpha", "Units Selection"})), QStringList{"FCU-1"});
    QCOMPARE(calls.unloads, 0);
    QVERIFY(calls.shown.isEmpty());
    QVERIFY(calls.loaded.isEmpty());
    QCOMPARE(fixture.FilesOfFolder(), files);
}

void ExplorerTest::unitNodeSwitchesToItsProject() {
    ProjectWindowsFixture fixture;
    fixture.WriteProject("Alpha");
    fixture.WriteProject("Beta");
    engine::AppendUnitRecord(fixture.Files("Alpha"), Unit("FCU-1", true));
    UnitWindowCalls calls;
    calls.Install(fixture.State());
    fixture.Click({"Alpha", "Units Selection"});
    fixture.Click({"Beta", "Project Details"});
    QCOMPARE(fixture.State().ProjectName, std::string("Beta"));
    const int unloadsBefore = calls.unloads;

    fixture.Click({"Alpha", "Units Selection", "FCU-1"});
    QCOMPARE(fixture.State().ProjectName, std::string("Alpha"));
    QCOMPARE(calls.unloads, unloadsBefore + 1);
    QCOMPARE(calls.loaded, QStringList{"FCU-1#1"});
    QTRY_VERIFY(fixture.Main().ProjectWindow() == nullptr);

    // A unit of the current project is loaded without switching.
    fixture.Click({"Alpha", "Units Selection", "FCU-1"});
    QCOMPARE(calls.unloads, unloadsBefore + 1);
    QCOMPARE(calls.loaded, (QStringList{"FCU-1#1", "FCU-1#1"}));
}

// A unit file holding several units of one tag (put together by hand, or by an earlier import): each node
// opens its own unit, counted among every record of the tag, listed or not. Another copy of the program
// deletes units meanwhile: a node whose unit another unit of its tag moved opens it where it stands now; one
// whose unit is none of them any more opens nothing and says so with a failure's icon, though units of its
// tag remain; the units are listed anew either way.
void ExplorerTest::unitsOfOneTagAreOpenedEachAsItself() {
    ProjectWindowsFixture fixture;
    fixture.WriteProject("Alpha");
    const engine::ProjectFiles files = fixture.Files("Alpha");
    for (const engine::UnitRecord& unit :
         {Unit("FCU-1", true, 2), Unit("FCU-1", false, 5), Unit("FCU-2", true), Unit("FCU-1", true, 7)}) {
        engine::AppendUnitRecord(files, unit);
    }
    UnitWindowCalls calls;
    calls.Install(fixture.State());
    fixture.Click({"Alpha", "Units Selection"});
    QTreeWidgetItem* units = fixture.Node({"Alpha", "Units Selection"});
    QCOMPARE(ChildTexts(units), (QStringList{"FCU-1", "FCU-2", "FCU-1"}));
    const auto clickUnit = [&](int child) {
        QTreeWidget* tree = fixture.Tree();
        tree->scrollToItem(units->child(child));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(units->child(child)).center());
    };
    clickUnit(2);
    clickUnit(1);
    clickUnit(0);
    QCOMPARE(calls.loaded, (QStringList{"FCU-1#3 of 7", "FCU-2#1", "FCU-1#1 of 2"}));
    QVERIFY(fixture.Answers().seen.isEmpty());

    // The unit of quantity 5, not listed, deleted: the last node's unit is the second FCU-1 now.
    engine::CopyUnitsExceptCurrent(files, Unit("FCU-1", false), 2);
    calls.loaded.clear();
    clickUnit(2);
    QVERIFY(fixture.Answers().seen.isEmpty());
    QCOMPARE(calls.loaded, QStringList{"FCU-1#3 of 7"});
    QCoreApplication::processEvents(); // the listing anew, after the click
    calls.loaded.clear();
    clickUnit(2);
    QCOMPARE(calls.loaded, QStringList{"FCU-1#2 of 7"});

    // That unit deleted as well: the first FCU-1 is left, and it is not the node's unit.
    engine::CopyUnitsExceptCurrent(files, Unit("FCU-1", true), 2);
    clickUnit(2);
    QCOMPARE(fixture.Answers().Texts(),
             QStringList{"The units of the Unit Tag FCU-1 were changed since the list was read; it was not "
                         "opened. Please choose it again from the list."});
    QCOMPARE(fixture.Answers().seen.front().icon, QMessageBox::Critical);
    QTRY_COMPARE(ChildTexts(units), (QStringList{"FCU-1", "FCU-2"}));
}

void ExplorerTest::clicksRefusedWhileAddingOrEditing_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("holdersText");
    QTest::addColumn<QString>("message");
    QTest::newRow("Add") << "Add" << QString() << "Please cancel the Add Mode to proceed";
    QTest::newRow("Edit") << "Edit" << QString() << "Please cancel the Edit Mode to proceed";
    QTest::newRow("a walk's Add") << "Add"
                                  << "Please close the automated selection to proceed"
                                  << "Please close the automated selection to proceed";
}

// A window in Add or Edit mode: every click shows the refusal that window gave and changes nothing.
void ExplorerTest::clicksRefusedWhileAddingOrEditing() {
    QFETCH(QString, mode);
    QFETCH(QString, holdersText);
    QFETCH(QString, message);
    ProjectWindowsFixture fixture;
    fixture.WriteProject("Alpha");
    engine::AppendUnitRecord(fixture.Files("Alpha"), Unit("FCU-1", true));
    UnitWindowCalls calls;
    calls.Install(fixture.State());
    fixture.Click({"Alpha", "Units Selection"});
    fixture.State().ProjectName = "Other";
    const int holder = 0; // a window that adds or edits
    QVERIFY(TakeEditMode(fixture.State(), &holder, mode.toStdString(), holdersText.toStdString()));
    calls = {};
    calls.Install(fixture.State());

    for (const QStringList& node :
         {QStringList{"Alpha", "Project Details"}, QStringList{"Alpha", "Units Selection"},
          QStringList{"Alpha", "Units Selection", "FCU-1"}, QStringList{"Alpha"}}) {
        fixture.Answers().Clear();
        fixture.Click(node);
        QCOMPARE(fixture.Answers().Texts(), QStringList{message});
        QCOMPARE(fixture.Answers().seen.first().icon, QMessageBox::Information);
    }
    QCOMPARE(fixture.State().ProjectName, std::string("Other"));
    QVERIFY(fixture.Main().ProjectWindow() == nullptr);
    QCOMPARE(calls.unloads + calls.shown.size() + calls.loaded.size(), 0);
}

QTEST_MAIN(ExplorerTest)
#include "ExplorerTest.moc"
