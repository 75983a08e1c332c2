/*
 * Checks the main window's menus against tables of expected values, and one menu item by
 * triggering it. A single window, built on the fixture's state before the first test and closed
 * after the last, serves all the tests, so a test that alters an action or the state has to put it
 * back. The data functions supply rows whose tags double as object names, and the test functions
 * use those tags to look up the action or menu to compare.
 */
#include "ShellFixture.h"

#include "project/frmMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

using selvane::project::frmMain;

// The menus of the main window: every item with its caption, shortcut and state, and the order of each
// menu with its separators.
class MainMenusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void item_data();
    void item();
    void order_data();
    void order();
    void catalogueItemOpensTheGenerator();

private:
    // Owned here and deleted by hand in cleanupTestCase, because the window is built on its state
    // and has to go first.
    ShellFixture* fixture_ = nullptr;
    // A QPointer turns null by itself when the window is destroyed, which is how cleanupTestCase
    // learns that the window has gone.
    QPointer<frmMain> main_;
};

void MainMenusTest::initTestCase() {
    fixture_ = new ShellFixture;
    main_ = new frmMain(fixture_->State());
}

// Closing is expected to destroy the window, possibly only after further events, so the check
// keeps processing events until the pointer is null. The fixture is deleted after that, since the
// window was built on its state.
void MainMenusTest::cleanupTestCase() {
    main_->close();
    QTRY_VERIFY(main_.isNull());
    delete fixture_;
}

void MainMenusTest::item_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    // The visible column is the action's own flag, not whether a user could reach it: mnuSchedule
    // is true although its menu mnuExport is false. The enabled column is the state once the item
    // is shown, so mnuImport (false, true) is hidden but usable when revealed, while mnuExport
    // (false, false) stays disabled even then.
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool visible;
        bool enabled;
    } rows[] = {
        {"mnuFi", "&File", "", true, true},
        {"mnuCu", "&New Project", "Ctrl+U", true, true},
        {"mnuImport", "&Import Project", "Ctrl+I", false, true},
        {"mnuEx", "&Exit", "Ctrl+E", true, true},
        {"mnuCatalog", "Catalo&gue", "", true, true},
        {"mnuQBRAStd", "QBRA Sound Power", "", false, true},
        {"mnuQBRADC", "QBRA/QDRU/KRVE Technical Specs. Generator", "", true, true},
        {"mnuExport", "Data Export", "", false, false},
        {"mnuSchedule", "Schedule Sheet", "", true, true},
        {"mnuPrice", "MLP Price Summary", "", true, true},
        {"mnuPriceBreak", "MLP Price Break Up", "", true, true},
        {"mnuOrder", "Order Form [FCU's]", "", true, true},
        {"mnuOrderControls", "Order Form [Controls]", "", false, false},
        {"mnuVW", "&View", "", true, true},
        {"mnuSS", "S&how Sidebar Menu", "F3", true, true},
        {"mnuNor", "&Normal", "F4", true, true},
        {"mnuMin", "&Minimize", "F5", true, true},
        {"mnuMax", "M&aximize", "F6", true, true},
        {"mnuST", "Show &Toolbar", "F2", false, true},
        {"mnuSFD", "System &Flow Diagram", "F7", false, true},
        {"mnuTol", "&Tools", "", false, false},
        {"mnuWIN", "&Window", "", true, true},
        {"mnuTH", "Tile &Horizontally", "F8", false, true},
        {"mnuTV", "Tile &Vertically", "F9", false, true},
        {"mnuCas", "&Cascade", "F11", false, true},
        {"mnuArrIco", "&Arrange Icons", "F12", false, true},
        {"mnuAppS", "Application Skin", "", true, true},
        {"mnuDef", "&Default", "Ctrl+F1", true, true},
        {"mnuMG", "&Mac Grey", "Ctrl+F2", true, true},
        {"mnuXB", "&XP Blue", "Ctrl+F3", true, true},
        {"mnuCG", "&Cool Green", "Ctrl+F4", true, true},
        {"mnuLV", "&Light Violet", "Ctrl+F5", true, true},
        {"mnuLB", "Light &Brown", "Ctrl+F6", true, true},
        {"mnuWC", "&Win Classic", "Ctrl+F7", true, true},
        {"mnuothr", "&Other", "", true, true},
        {"mnuHLP", "&Help", "", true, true},
        {"mnuCon", "&Contents...", "Ctrl+F8", false, true},
        {"mnuSTFD", "&Show Tips For the Day", "Ctrl+F", false, true},
        {"mnuAbt", "&About FCU Selection", "Ctrl+T", true, true},
        {"mnuOperate", "&Operate", "", false, false},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.name) << QString::fromUtf8(row.caption) << QString::fromLatin1(row.shortcut)
                                << row.visible << row.enabled;
    }
}

void MainMenusTest::item() {
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const auto actions = main_->findChildren<QAction*>(name);
    // Exactly one match is required, so a missing item and a duplicated name both fail here,
    // before first() is called on the list.
    QCOMPARE(actions.size(), 1);
    QAction* action = actions.first();
    QCOMPARE(action->text(), caption);
    // toString() gives the portable form by default, so the expected text is the same on each
    // platform; an action without a shortcut gives an empty string.
    QCOMPARE(action->shortcut().toString(), shortcut);
    QCOMPARE(action->isVisible(), visible);
    // A hidden item reports itself disabled; its own state shows once it is made visible (as the project
    // window does with Data Export).
    action->setVisible(true);
    QCOMPARE(action->isEnabled(), enabled);
    // Later rows and tests use the same window, so the item gets its expected visibility back.
    action->setVisible(visible);
}

void MainMenusTest::order_data() {
    QTest::addColumn<QStringList>("items"); // "-" stands for a separator
    QTest::newRow("menu bar") << QStringList{"mnuFi",  "mnuCatalog", "mnuExport", "mnuVW",
                                             "mnuTol", "mnuWIN",     "mnuHLP",    "mnuOperate"};
    QTest::newRow("mnuFi") << QStringList{"mnuCu", "mnuImport", "-", "mnuEx"};
    QTest::newRow("mnuCatalog") << QStringList{"mnuQBRAStd", "mnuQBRADC"};
    QTest::newRow("mnuExport") << QStringList{"mnuSchedule", "-",        "mnuPrice",        "mnuPriceBreak",
                                              "-",           "mnuOrder", "mnuOrderControls"};
    QTest::newRow("mnuVW") << QStringList{"mnuSS", "-", "mnuNor", "mnuMin", "mnuMax", "mnuST", "mnuSFD"};
    QTest::newRow("mnuWIN") << QStringList{"mnuTH", "mnuTV", "mnuCas", "mnuArrIco", "mnuAppS"};
    QTest::newRow("mnuAppS") << QStringList{"mnuDef", "mnuMG", "mnuXB", "mnuCG",
                                            "mnuLV",  "mnuLB", "mnuWC", "mnuothr"};
    QTest::newRow("mnuHLP") << QStringList{"mnuCon", "mnuSTFD", "mnuAbt"};
}

// Hidden items are compared too, since actions() returns them along with the visible ones.
// Comparing whole lists catches an extra, missing or moved entry.
void MainMenusTest::order() {
    QFETCH(QStringList, items);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // The menu bar is reached through its accessor; the other tags name a QMenu, which shares its
    // object name with the action that item() looks up.
    const QList<QAction*> actions = name == QLatin1String("menu bar")
                                        ? main_->menuBar()->actions()
                                        : main_->findChild<QMenu*>(name)->actions();
    QStringList names;
    for (const QAction* action : actions) {
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    }
    QCOMPARE(names, items);
}

void MainMenusTest::catalogueItemOpensTheGenerator() {
    QWidget* caller = nullptr;
    // The hook is replaced after the window was built, so the test also relies on the window
    // looking it up at the time of the click. It captures a local variable by reference and must
    // not outlive this function.
    fixture_->State().Windows.ShowCatalogueGenerator = [&caller](QWidget& window) { caller = &window; };
    main_->findChild<QAction*>(QStringLiteral("mnuQBRADC"))->trigger();
    // Cleared before the comparison, because a failing QCOMPARE returns at once and would leave
    // the hook pointing at a dead local.
    fixture_->State().Windows.ShowCatalogueGenerator = nullptr;
    QCOMPARE(caller, main_.data());
}

// Supplies a main function that creates the QApplication, which has to exist before initTestCase
// builds the first widget.
QTEST_MAIN(MainMenusTest)
#include "MainMenusTest.moc"
