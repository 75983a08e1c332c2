#include "project/import/ProjectsToUpgrade.h"
#include "project/window/frmProject.h"
#include "selection/upgrade/ProjectUpgrade.h"
#include "tests/fixtures/WindowFit.h"
#include "tests/project/ProjectWindowsFixture.h"
#include "tests/selection/upgrade/LegacyProject.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <map>

using namespace selvane;
using namespace selvane::selection::fixtures;

namespace {

QStringList Entries(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// An older project of a "CB" unit and a "VE" unit, and a current one.
void WriteProjects(ProjectWindowsFixture& fixture) {
    WriteFile(fixture.ProjectFile("Legacy", ".prj"), HeaderBytes("Legacy"));
    WriteFile(fixture.ProjectFile("Legacy", ".sel"),
              LegacyUnitBytes({.tag = "FCU-1", .range = "CB"}) + LegacyUnitBytes({.tag = "FCU-3"}));
    WriteFile(fixture.ProjectFile("NoUnits", ".prj"), HeaderBytes("NoUnits"));
    WriteFile(fixture.ProjectFile("Current", ".prj"), HeaderBytes("Current", "300  "));
}

} // namespace

class ImportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlIOpensTheWindowOfTheHiddenItem();
    void importListsAgainAndTheExplorerShowsTheUnits();
    void projectCopiedInWhileRunningShowsInTheExplorerOnceImported();
    void cutOffUnitFileIsOfferedToBeSetAside_data();
    void cutOffUnitFileIsOfferedToBeSetAside();
    void stoppedImportIsWholeWhenTheProgramStarts_data();
    void stoppedImportIsWholeWhenTheProgramStarts();
    void headerSavedAfterTheImportKeepsItsStamp();
};

// The item stays hidden, and Ctrl+I still shows the window, modally, with nothing ticked and every text
// whole.
void ImportWindowTest::ctrlIOpensTheWindowOfTheHiddenItem() {
    ProjectWindowsFixture fixture;
    WriteProjects(fixture);
    project::frmMain& main = fixture.Main();
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QAction* mnuImport = main.findChild<QAction*>(QStringLiteral("mnuImport"));
    QVERIFY(mnuImport != nullptr);
    QVERIFY(!mnuImport->isVisible());

    QString shown;
    QStringList listed;
    bool ticked = true;
    selvane::testing::WindowFitCheck fit;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        QVERIFY(window != nullptr);
        shown = window->objectName();
        fit = selvane::testing::CheckWindowFit(*window);
        listed = Entries(window->findChild<QListWidget*>(QStringLiteral("lstProject")));
        ticked = window->findChild<QCheckBox*>(QStringLiteral("chkPrice"))->isChecked() ||
                 window->findChild<QCheckBox*>(QStringLiteral("chkPerformance"))->isChecked();
        window->findChild<QToolButton*>(QStringLiteral("cmdClose"))->click();
    });
    QTest::keyClick(&main, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(shown, QStringLiteral("frmImport"));
    QCOMPARE(listed, (QStringList{"Legacy", "NoUnits"}));
    QVERIFY(!ticked);
    QVERIFY2(fit.faults.isEmpty(), qPrintable(fit.faults.join("\n"))); // every text of the window whole
    QVERIFY(fit.checked.contains(QStringLiteral("chkPrice")));
    QVERIFY(!mnuImport->isVisible());
}

// Import without a choice does nothing; a project without legacy units is refused and stays listed; the
// older project is imported, leaves the list, and the explorer lists its units at once, also under a branch
// listed before the import.
void ImportWindowTest::importListsAgainAndTheExplorerShowsTheUnits() {
    ProjectWindowsFixture fixture;
    WriteProjects(fixture);
    project::frmMain& main = fixture.Main();
    fixture.Click({"Legacy", "Units Selection"});
    QCOMPARE(fixture.Node({"Legacy", "Units Selection"})->childCount(), 0);
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(shown != nullptr);
        auto* list = shown->findChild<QListWidget*>(QStringLiteral("lstProject"));
        auto* import = shown->findChild<QToolButton*>(QStringLiteral("Command3"));

        import->click();
        QVERIFY(fixture.Answers().seen.isEmpty());
        QVERIFY(!std::filesystem::exists(fixture.ProjectFile("Legacy", ".fcu")));

        list->setCurrentRow(1);
        import->click();
        QCOMPARE(fixture.Answers().seen.size(), 1);
        QVERIFY(fixture.Answers().seen[0].text.contains(QStringLiteral("\"NoUnits.sel\" was not found")));
        QCOMPARE(fixture.Answers().seen[0].icon, QMessageBox::Critical);
        QCOMPARE(Entries(list), (QStringList{"Legacy", "NoUnits"}));
        QVERIFY(!std::filesystem::exists(fixture.ProjectFile("NoUnits", ".sel")));

        fixture.Answers().Clear();
        list->setCurrentRow(0);
        import->click();
        QCOMPARE(fixture.Answers().seen.size(), 1);
        QCOMPARE(fixture.Answers().seen[0].text, QStringLiteral("Project : Legacy is successfully imported"));
        QCOMPARE(fixture.Answers().seen[0].icon, QMessageBox::Information);
        QCOMPARE(Entries(list), QStringList{"NoUnits"});
        shown->findChild<QToolButton*>(QStringLiteral("cmdClose"))->click();
    });
    main.ShowImportWindow();

    QTreeWidgetItem* units = fixture.Node({"Legacy", "Units Selection"});
    QVERIFY(units != nullptr);
    QCOMPARE(units->childCount(), 2);
    QCOMPARE(units->child(0)->text(0), QStringLiteral("FCU-1"));
    QCOMPARE(units->child(1)->text(0), QStringLiteral("FCU-3"));
}

// The older project's files are copied into the projects folder while the program runs, after the explorer
// listed the folder. Importing it shows its branch in the explorer at once, with its units under "Units
// Selection", and the branch opens as any other.
void ImportWindowTest::projectCopiedInWhileRunningShowsInTheExplorerOnceImported() {
    ProjectWindowsFixture fixture;
    WriteFile(fixture.ProjectFile("Current", ".prj"), HeaderBytes("Current", "300  "));
    fixture.Main();
    QVERIFY(fixture.Node({"Current"}) != nullptr);
    WriteFile(fixture.ProjectFile("Legacy", ".prj"), HeaderBytes("Legacy"));
    WriteFile(fixture.ProjectFile("Legacy", ".sel"),
              LegacyUnitBytes({.tag = "FCU-1", .range = "CB"}) + LegacyUnitBytes({.tag = "FCU-3"}));
    QVERIFY(fixture.Node({"Legacy"}) == nullptr);

    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown != nullptr);
        auto* list = shown->findChild<QListWidget*>(QStringLiteral("lstProject"));
        QCOMPARE(Entries(list), QStringList{"Legacy"});
        list->setCurrentRow(0);
        shown->findChild<QToolButton*>(QStringLiteral("Command3"))->click();
        shown->findChild<QToolButton*>(QStringLiteral("cmdClose"))->click();
    });
    fixture.Main().ShowImportWindow();
    QCOMPARE(fixture.Answers().Texts(), QStringList{"Project : Legacy is successfully imported"});

    QTreeWidgetItem* root = fixture.Tree()->topLevelItem(0);
    QStringList projects;
    for (int i = 0; i < root->childCount(); ++i)
        projects << root->child(i)->text(0);
    QCOMPARE(projects, (QStringList{"Current", "Legacy"}));
    QTreeWidgetItem* legacy = fixture.Node({"Legacy"});
    QCOMPARE(legacy->childCount(), 2);
    QCOMPARE(legacy->child(0)->text(0), QStringLiteral("Project Details"));
    QTreeWidgetItem* units = fixture.Node({"Legacy", "Units Selection"});
    QVERIFY(units != nullptr);
    QCOMPARE(units->childCount(), 2);
    QCOMPARE(units->child(0)->text(0), QStringLiteral("FCU-1"));
    QCOMPARE(units->child(1)->text(0), QStringLiteral("FCU-3"));

    fixture.Click({"Legacy", "Units Selection"});
    QCOMPARE(fixture.State().ProjectName, std::string("Legacy"));
    QCOMPARE(fixture.Node({"Legacy", "Units Selection"})->childCount(), 2);
}

void ImportWindowTest::cutOffUnitFileIsOfferedToBeSetAside_data() {
    QTest::addColumn<bool>("setAside");
    QTest::newRow("No leaves everything as it is") << false;
    QTest::newRow("Yes sets the record aside and imports") << true;
}

// The older project's unit file holds a stored unit and a record cut off behind it (a power cut during an
// add). Import asks, naming the file, the bytes and where they would go, whether to set them aside: No
// leaves every file as it was and the project listed; Yes moves the cut-off bytes into
// "Legacy.incomplete-record", keeps the stored unit's bytes, imports the legacy units after it and the
// explorer lists all three.
void ImportWindowTest::cutOffUnitFileIsOfferedToBeSetAside() {
    QFETCH(bool, setAside);
    ProjectWindowsFixture fixture;
    WriteProjects(fixture);
    engine::UnitRecord stored;
    stored.unitTag = "OLD-1";
    stored.series = "QBRA";
    stored.qty = 1;
    stored.Selected = true;
    engine::WriteRecord(engine::UnitsFile(fixture.Files("Legacy")), 1, stored);
    const std::filesystem::path units = fixture.ProjectFile("Legacy", ".fcu");
    const QByteArray whole = fixture.Bytes(units);
    const QByteArray cutOff = whole.left(100);
    fixture.WriteBytes(units, whole + cutOff);
    std::map<std::string, QByteArray> before;
    for (const std::string& name : fixture.FilesOfFolder())
        before[name] = fixture.Bytes(fixture.ProjectsFolder() / name);

    QMessageBox::StandardButtons offered;
    fixture.Answers().ReplyWith([&] {
        offered = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->standardButtons();
        if (offered != (QMessageBox::Yes | QMessageBox::No))
            return QMessageBox::Ok; // a refusal, not the question
        return setAside ? QMessageBox::Yes : QMessageBox::No;
    });
    QStringList listed;
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown != nullptr);
        auto* list = shown->findChild<QListWidget*>(QStringLiteral("lstProject"));
        list->setCurrentRow(0);
        shown->findChild<QToolButton*>(QStringLiteral("Command3"))->click();
        listed = Entries(list);
        shown->findChild<QToolButton*>(QStringLiteral("cmdClose"))->click();
    });
    fixture.Main().ShowImportWindow();

    const QList<ModalAnswerer::Seen> seen = fixture.Answers().seen;
    QVERIFY2(!seen.isEmpty(), "no question");
    const QString setAsidePath =
        QString::fromStdString(fixture.ProjectFile("Legacy", ".incomplete-record").string());
    QVERIFY2(seen[0].text.startsWith(QStringLiteral("The file \"Legacy.fcu\" ends with an incomplete record "
                                                    "(100 bytes); the project was not imported")) &&
                 seen[0].text.contains(QStringLiteral("\"%1\"").arg(setAsidePath)),
             qPrintable(seen[0].text));
    QCOMPARE(offered, QMessageBox::Yes | QMessageBox::No);
    if (!setAside) {
        QCOMPARE(seen.size(), 1);
        // Every file as it was; the import's lock leaves its empty lock file.
        std::map<std::string, QByteArray> after;
        for (const std::string& name : fixture.FilesOfFolder())
            after[name] = fixture.Bytes(fixture.ProjectsFolder() / name);
        before["Legacy.lock"] = QByteArray();
        QVERIFY(after == before);
        QCOMPARE(listed, (QStringList{"Legacy", "NoUnits"}));
        return;
    }
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[1].text, QStringLiteral("Project : Legacy is successfully imported"));
    QCOMPARE(fixture.Bytes(fixture.ProjectFile("Legacy", ".incomplete-record")), cutOff);
    const QByteArray imported = fixture.Bytes(units);
    QCOMPARE(imported.size(), 3 * whole.size());
    QCOMPARE(imported.left(whole.size()), whole);
    QCOMPARE(listed, QStringList{"NoUnits"});
    QTreeWidgetItem* node = fixture.Node({"Legacy", "Units Selection"});
    QVERIFY(node != nullptr);
    QStringList tags;
    for (int i = 0; i < node->childCount(); ++i)
        tags << node->child(i)->text(0);
    QVERIFY2(tags == (QStringList{"OLD-1", "FCU-1", "FCU-3"}), qPrintable(tags.join('|')));
}

void ImportWindowTest::stoppedImportIsWholeWhenTheProgramStarts_data() {
    QTest::addColumn<int>("stoppedAt");
    QTest::addColumn<bool>("imported");
    QTest::newRow("stopped with the project file not yet staged") << 2 << false;
    QTest::newRow("stopped with both files staged") << 3 << true;
    QTest::newRow("stopped with the unit file in place") << 4 << true;
}

// An import stopped at one of its writes (the program ended from outside), then the program started afresh:
// the explorer and Import's list find the project whole, either as it was (offered, no units) or imported
// (not offered, every unit listed).
void ImportWindowTest::stoppedImportIsWholeWhenTheProgramStarts() {
    QFETCH(int, stoppedAt);
    QFETCH(bool, imported);
    struct Stopped {};
    ProjectWindowsFixture fixture;
    WriteProjects(fixture);
    int writes = 0;
    const auto stop = [&](const std::filesystem::path&, engine::ReplaceStep) {
        if (++writes == stoppedAt)
            throw Stopped{};
    };
    bool stopped = false;
    try {
        selection::ImportProject(fixture.State().ProgramFolder, "U", "Legacy", {}, stop);
    } catch (const Stopped&) {
        stopped = true;
    }
    QVERIFY(stopped);

    fixture.Click({"Legacy", "Units Selection"});
    QStringList tags;
    QTreeWidgetItem* units = fixture.Node({"Legacy", "Units Selection"});
    QVERIFY(units != nullptr);
    for (int i = 0; i < units->childCount(); ++i)
        tags << units->child(i)->text(0);
    QCOMPARE(tags, imported ? (QStringList{"FCU-1", "FCU-3"}) : QStringList{});

    QStringList listed;
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown != nullptr);
        listed = Entries(shown->findChild<QListWidget*>(QStringLiteral("lstProject")));
        shown->findChild<QToolButton*>(QStringLiteral("cmdClose"))->click();
    });
    fixture.Main().ShowImportWindow();
    QCOMPARE(listed, imported ? QStringList{"NoUnits"} : (QStringList{"Legacy", "NoUnits"}));
    for (const std::string& name : fixture.FilesOfFolder())
        QVERIFY2(!QString::fromStdString(name).endsWith(QStringLiteral(".pending")), name.c_str());
}

// The project window is open on the older project when Import (Ctrl+I) imports it. The header's Edit and
// Update that follow ask nothing (the import changed nothing the Edit changes) and keep the version the
// import stamped: the project is imported once, and Import no longer offers it.
void ImportWindowTest::headerSavedAfterTheImportKeepsItsStamp() {
    ProjectWindowsFixture fixture;
    WriteProjects(fixture);
    fixture.Click({"Legacy", "Project Details"});
    project::frmProject* window = fixture.Main().ProjectWindow();
    QVERIFY(window != nullptr);
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown != nullptr);
        shown->findChild<QListWidget*>(QStringLiteral("lstProject"))->setCurrentRow(0);
        shown->findChild<QToolButton*>(QStringLiteral("Command3"))->click();
        shown->findChild<QToolButton*>(QStringLiteral("cmdClose"))->click();
    });
    fixture.Main().ShowImportWindow();
    QCOMPARE(fixture.Answers().Texts(), QStringList{"Project : Legacy is successfully imported"});
    const auto stamp = [&fixture] { return fixture.Bytes(fixture.ProjectFile("Legacy", ".prj")).mid(446); };
    QCOMPARE(stamp(), QByteArray("105  "));

    fixture.Answers().Clear();
    window->findChild<QToolButton*>(QStringLiteral("cmdEdit"))->click();
    window->findChild<QLineEdit*>(QStringLiteral("txtLoc"))->setText(QStringLiteral("Harbour Front"));
    window->findChild<QToolButton*>(QStringLiteral("cmdUpdate"))->click();
    QCOMPARE(fixture.Answers().Texts(), QStringList{});
    QVERIFY(fixture.State().EditMode.empty());
    const engine::ProjectRecord saved = engine::ReadProjectRecord(fixture.Files("Legacy")).record;
    QCOMPARE(saved.Location, std::string("Harbour Front"));
    QCOMPARE(saved.Remarks, std::string("Remarks of an older project"));
    QCOMPARE(stamp(), QByteArray("105  "));
    QCOMPARE(project::ProjectsToUpgrade(fixture.ProjectsFolder()), std::vector<std::string>{"NoUnits"});
}

QTEST_MAIN(ImportWindowTest)
#include "ImportWindowTest.moc"
