#include "tests/fixtures/WindowFit.h"
#include "tests/project/ProjectWindowsFixture.h"
#include "tests/selection/upgrade/LegacyProject.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QToolButton>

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

QTEST_MAIN(ImportWindowTest)
#include "ImportWindowTest.moc"
