/*
 * Runs the splash, the main window and the About box on a temporary program folder and checks what
 * they show, which desktop colours they set and what the settings file holds after the end. A test
 * writes its input files first and then constructs a window on the fixture's state, because
 * construction reads them. The main window deletes itself once closed, so tests hold it in a
 * QPointer and wait for null before they look at the saved settings. The desktop colours lie
 * outside the fixture, and closing the main window is what puts them back for the next test.
 */
#include "ShellFixture.h"
#include "tests/fixtures/FailingFileCalls.h"
#include "tests/fixtures/WindowFit.h"

#include "engine/settings/ColorSchemes.h"
#include "platform/desktop/SystemColors.h"
#include "project/frmMain.h"
#include "project/frmSplash.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <filesystem>
#include <optional>

using namespace selvane;
using selvane::project::frmMain;
using selvane::project::frmSplash;

namespace {

// The result is dereferenced without a check, so the number must be that of a scheme with colours.
// The row for scheme 9 therefore carries -1 and is compared with the colours read beforehand.
desktop::SystemColors SchemeColors(int scheme) {
    return *engine::ColorSchemeColors(scheme);
}

// Fires a menu action by its object name without opening the menu. When the action is missing,
// QVERIFY2 records the failure and returns from this helper, not from the test that called it.
void Trigger(QWidget* window, const char* action) {
    QAction* item = window->findChild<QAction*>(QLatin1String(action));
    QVERIFY2(item != nullptr, action);
    item->trigger();
}

} // namespace

class ShellWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Selvane")); }
    void startToExit();
    void regionLine_data();
    void regionLine();
    void splashTextReadsOnADarkDesktop();
    void settingsAtStartAndExit_data();
    void settingsAtStartAndExit();
    void settingsThatCannotBeReadAreLeftAsTheyAre_data();
    void settingsThatCannotBeReadAreLeftAsTheyAre();
    void sidebarChoiceSurvivesARestart();
    void aboutBoxShowsTheVersion();
    void windowMenuListsTheChildWindows();
    void everyTextShowsWhole();
};

// The real windows from start to end: splash, main window, a scheme chosen, the side bar hidden, Exit.
void ShellWindowsTest::startToExit() {
    // The windows lay themselves out without a complaint of Qt's (such as a dock of negative size).
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^QWidget::")));
    ShellFixture fixture;
    fixture.WriteInstallationRecord("Middle East");
    // Read before a window exists, to be compared with the colours after Exit.
    const desktop::SystemColors before = desktop::ReadSystemColors();

    QPointer<frmSplash> splash = new frmSplash(fixture.State());
    splash->show();
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("3:0:0"));
    // The installation record decides the region code: "Middle East" gives U.
    QCOMPARE(fixture.State().RegionCode, std::string("U"));
    QVERIFY(fixture.FindWindow<frmMain>("frmMain") == nullptr);

    auto* timer = splash->findChild<QTimer*>(QStringLiteral("Timer1"));
    QCOMPARE(timer->interval(), frmSplash::HandOverMs);
    QVERIFY(timer->isActive());
    // Restarting with 0 ms brings the hand-over at the next turn of the event loop. The interval
    // is compared before this, since start(0) overwrites it.
    timer->start(0);
    QTRY_VERIFY(splash.isNull());
    // The splash builds the main window itself, so the test has to look it up among the top-level
    // windows.
    QPointer<frmMain> main = fixture.FindWindow<frmMain>("frmMain");
    QVERIFY(main);

    QCOMPARE(main->windowTitle(), QStringLiteral("VEXA - Fan Coil Unit Selection"));
    QVERIFY(main->windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(main->ChildArea()->background().color(), QColor(153, 153, 204));
    main->activateWindow();
    // Shortcuts reach an active window, so the key clicks below depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTRY_COMPARE(main->findChild<QLabel*>(QStringLiteral("stbMainPanel1"))->text(),
                 QStringLiteral("Version : 3 : 0 : 0"));
    // No settings file was written, so the default scheme 2 applies.
    QCOMPARE(desktop::ReadSystemColors(), SchemeColors(2));

    // By their shortcuts: Light Brown (Ctrl+F6), the side bar off (F3), then Exit (Ctrl+E).
    QTest::keyClick(main, Qt::Key_F6, Qt::ControlModifier);
    QCOMPARE(desktop::ReadSystemColors(), SchemeColors(5));
    QTest::keyClick(main, Qt::Key_F3);
    QVERIFY(!main->SidebarDock()->isVisible());
    QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(main.isNull());
    // The lines hold the scheme number, whether the side bar shows, and a further flag that stays
    // False throughout these tests. Ctrl+F6 gave 5 and F3 gave the first False.
    QCOMPARE(fixture.ReadSettings(), QByteArray("5\r\nFalse\r\nFalse\r\n"));
    QCOMPARE(desktop::ReadSystemColors(), before);
}

// The expected line keeps the blanks of the 20-character field: "  Europe" has 8 characters and is
// followed by 12 blanks, and its leading blanks do not keep it from giving the code E. A name that
// is not known still shows but leaves the code empty.
void ShellWindowsTest::regionLine_data() {
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QByteArray>("regionName");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("code");
    QTest::newRow("leading blanks kept")
        << true << QByteArray("  Europe") << " Region  :   Europe            "
        << "E";
    QTest::newRow("gulf") << true << QByteArray("Asia (GC)") << " Region  : Asia (GC)           "
                          << "G";
    QTest::newRow("unknown") << true << QByteArray("Antarctica") << " Region  : Antarctica          "
                             << "";
    QTest::newRow("no record") << false << QByteArray() << " Region  : "
                               << "";
}

void ShellWindowsTest::regionLine() {
    QFETCH(bool, recorded);
    QFETCH(QByteArray, regionName);
    QFETCH(QString, line);
    QFETCH(QString, code);
    ShellFixture fixture;
    // Without this call there is no active.inf at all, which is the case of the "no record" row.
    if (recorded) {
        fixture.WriteInstallationRecord(regionName);
    }
    // The splash is not shown here: its constructor alone fills the label and the region code.
    frmSplash splash(fixture.State());
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("Label4_2"))->text(), line);
    QCOMPARE(QString::fromStdString(fixture.State().RegionCode), code);
}

// Gives the application a dark palette and expects the splash to keep a light background with dark
// text of its own.
void ShellWindowsTest::splashTextReadsOnADarkDesktop() {
    ShellFixture fixture;
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(252, 252, 252));
    QApplication::setPalette(dark);
    frmSplash splash(fixture.State());
    const QColor background = splash.palette().color(QPalette::Window);
    for (QLabel* label : splash.findChildren<QLabel*>()) {
        // A widget's final palette is settled when it is polished, which otherwise waits until it
        // is first shown.
        label->ensurePolished();
        // The difference is signed, so light text on a dark background fails too. It must exceed
        // 128 on a scale of 0 to 255.
        QVERIFY2(background.lightness() - label->palette().color(QPalette::WindowText).lightness() > 128,
                 qPrintable(label->text()));
    }
    // The palette belongs to the whole application, and the tests after this one count on the
    // original.
    QApplication::setPalette(original);
}

// A file that ends early takes the defaults for the lines it lacks: "5" alone is saved as 5, True,
// False. Scheme 9 has no colours, so the desktop keeps its own, yet the number is written back
// unchanged. Damaged content gives way to the defaults 2, True, False as a whole.
void ShellWindowsTest::settingsAtStartAndExit_data() {
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("scheme"); // -1: the colours stay as they were
    QTest::addColumn<bool>("sidebar");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QByteArray>("atExit");
    QTest::newRow("missing") << false << QByteArray() << 2 << true << false
                             << QByteArray("2\r\nTrue\r\nFalse\r\n");
    QTest::newRow("light brown") << true << QByteArray("5\r\n") << 5 << true << false
                                 << QByteArray("5\r\nTrue\r\nFalse\r\n");
    QTest::newRow("no side bar") << true << QByteArray("2\r\nFalse\r\nFalse\r\n") << 2 << false << false
                                 << QByteArray("2\r\nFalse\r\nFalse\r\n");
    QTest::newRow("scheme without colours") << true << QByteArray("9\r\nTrue\r\nFalse\r\n") << -1 << true
                                            << false << QByteArray("9\r\nTrue\r\nFalse\r\n");
    QTest::newRow("damaged") << true << QByteArray("\x01\x02garbage,Maybe\r\n") << 2 << true << true
                             << QByteArray("2\r\nTrue\r\nFalse\r\n");
}

void ShellWindowsTest::settingsAtStartAndExit() {
    QFETCH(bool, written);
    QFETCH(QByteArray, content);
    QFETCH(int, scheme);
    QFETCH(bool, sidebar);
    QFETCH(bool, damaged);
    QFETCH(QByteArray, atExit);
    ShellFixture fixture;
    if (written) {
        fixture.WriteSettings(content);
    }
    const desktop::SystemColors before = desktop::ReadSystemColors();

    // The constructor loads the settings, applies the colours and shows the window. The last
    // matters for the side bar, because isVisible() is true only while the parents of a widget
    // show as well.
    QPointer<frmMain> main = new frmMain(fixture.State());
    QCOMPARE(desktop::ReadSystemColors(), scheme >= 0 ? SchemeColors(scheme) : before);
    QCOMPARE(main->SidebarDock()->isVisible(), sidebar);
    QCOMPARE(main->findChild<QAction*>(QStringLiteral("mnuSS"))->isChecked(), sidebar);
    // The notice is a child of the main window and does not hold up the constructor, so it can be
    // found once construction has returned.
    auto* notice = main->findChild<QMessageBox*>();
    QCOMPARE(notice != nullptr, damaged);
    if (notice != nullptr) {
        QVERIFY(notice->text().contains(QString::fromStdString(fixture.State().SettingsFile.string())));
        notice->accept();
    }

    main->close();
    QTRY_VERIFY(main.isNull());
    QCOMPARE(fixture.ReadSettings(), atExit);
    QCOMPARE(desktop::ReadSystemColors(), before);
}

// A settings file that is there and cannot be read (a link to a folder not mounted, a disk error at its
// status or its opening) is told with the reason, the defaults are used, and the end of the program leaves
// the file as it is, unless a setting was changed meanwhile.
void ShellWindowsTest::settingsThatCannotBeReadAreLeftAsTheyAre_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("changed"); // the side bar hidden before the end
    QTest::newRow("a link to nothing") << "link" << "which is not there" << false;
    QTest::newRow("an I/O error at its status") << "stat" << "Input/output error" << false;
    QTest::newRow("an I/O error at its opening") << "open" << "Input/output error" << false;
    QTest::newRow("an I/O error at its opening, a setting changed") << "open" << "Input/output error" << true;
}

void ShellWindowsTest::settingsThatCannotBeReadAreLeftAsTheyAre() {
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QFETCH(bool, changed);
    ShellFixture fixture;
    const std::filesystem::path file = fixture.State().SettingsFile;
    // Neither the target nor its folder exists. A save that went through the link would have to
    // create the folder, which the check at the end rules out.
    const std::filesystem::path share = file.parent_path() / "share not mounted" / "Settings.bin";
    // Scheme 5 and a hidden side bar both differ from the defaults, so defaults written over the
    // file by mistake would show in the comparison.
    const QByteArray kept("5\r\nFalse\r\nFalse\r\n");
    fixture.WriteSettings(kept);
    // Holds the failure for the time of the construction. It is lifted before the window closes,
    // so a save at the end could succeed and an unchanged file shows that none was made.
    std::optional<selvane::testing::FailingFileCall> failing;
    if (fault == QLatin1String("link")) {
        std::filesystem::remove(file);
        std::filesystem::create_symlink(share, file);
    } else {
        failing.emplace(file, fault == QLatin1String("stat") ? selvane::testing::FileCall::Stat : selvane::testing::FileCall::Open,
                        EIO);
    }
    QPointer<frmMain> main = new frmMain(fixture.State());
    failing.reset();
    auto* notice = main->findChild<QMessageBox*>();
    QVERIFY(notice != nullptr);
    QVERIFY2(notice->text().contains(QString::fromStdString(file.string())) && notice->text().contains(reason),
             qPrintable(notice->text()));
    QVERIFY2(notice->text().contains(QStringLiteral("could not be read")), qPrintable(notice->text()));
    notice->accept();
    QVERIFY(main->SidebarDock()->isVisible()); // the defaults
    if (changed) {
        Trigger(main, "mnuSS");
    }
    main->close();
    QTRY_VERIFY(main.isNull());
    if (fault == QLatin1String("link")) {
        // The link has to remain a link with the same target, not become a regular file.
        QCOMPARE(std::filesystem::read_symlink(file), share);
        QVERIFY(!std::filesystem::exists(share.parent_path()));
    } else {
        // With a change, the defaults in use are what is saved: scheme 2 in place of the stored 5,
        // and the side bar toggled from True to False.
        QCOMPARE(fixture.ReadSettings(), changed ? QByteArray("2\r\nFalse\r\nFalse\r\n") : kept);
    }
}

void ShellWindowsTest::sidebarChoiceSurvivesARestart() {
    ShellFixture fixture;
    // Scheme 3 is not the default, so the second window can have it only from the file.
    fixture.WriteSettings("3\r\nFalse\r\nFalse\r\n");
    QPointer<frmMain> main = new frmMain(fixture.State());
    QVERIFY(!main->SidebarDock()->isVisible());
    Trigger(main, "mnuSS");
    QVERIFY(main->SidebarDock()->isVisible());
    QVERIFY(main->findChild<QAction*>(QStringLiteral("mnuSS"))->isChecked());
    Trigger(main, "mnuEx");
    QTRY_VERIFY(main.isNull());
    QCOMPARE(fixture.ReadSettings(), QByteArray("3\r\nTrue\r\nFalse\r\n"));

    // The restart is a second main window on the same state, which reads the file that the first
    // one saved.
    main = new frmMain(fixture.State());
    QVERIFY(main->SidebarDock()->isVisible());
    QCOMPARE(desktop::ReadSystemColors(), SchemeColors(3));
    main->close();
    QTRY_VERIFY(main.isNull());
}

void ShellWindowsTest::aboutBoxShowsTheVersion() {
    ShellFixture fixture;
    QPointer<frmMain> main = new frmMain(fixture.State());
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    auto* panel = main->findChild<QLabel*>(QStringLiteral("stbMainPanel1"));
    QString version;
    // The box is modal, so Trigger() returns after it has closed. The timer is queued beforehand
    // and runs inside the box's own event loop; without its click on cmdClose the test would wait
    // there for good. The locals taken by reference outlive the call for the same reason.
    QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        QVERIFY(about != nullptr);
        QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
        // A fixed border: the box cannot be resized.
        QCOMPARE(about->minimumSize(), about->maximumSize());
        version = about->findChild<QLabel*>(QStringLiteral("lblversion"))->text();
        // Emptied so that the text found later must have been written anew.
        panel->clear();
        about->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
    Trigger(main, "mnuAbt");
    // Stays empty, and fails here, if the timer's function did not get as far as reading the
    // label.
    QCOMPARE(version, QStringLiteral("3:0:0"));
    // The status bar is written again when the main window is active again.
    main->activateWindow();
    QTRY_COMPARE(panel->text(), QStringLiteral("Version : 3 : 0 : 0"));
    main->close();
    QTRY_VERIFY(main.isNull());
}

void ShellWindowsTest::windowMenuListsTheChildWindows() {
    ShellFixture fixture;
    QPointer<frmMain> main = new frmMain(fixture.State());
    QMdiArea* area = main->ChildArea();
    // The area takes ownership of the widgets, and the QPointers show at the end that Exit
    // destroyed them.
    QPointer<QWidget> first = new QWidget;
    first->setWindowTitle(QStringLiteral("Alpha"));
    QPointer<QWidget> second = new QWidget;
    second->setWindowTitle(QStringLiteral("Smith & Sons"));
    area->addSubWindow(first)->show();
    area->addSubWindow(second)->show();
    // Makes the second child the active one, so that its entry should carry the check mark.
    area->setActiveSubWindow(area->subWindowList().last());

    auto* mnuWIN = main->findChild<QMenu*>(QStringLiteral("mnuWIN"));
    // A right click on the background pops the Window menu up.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            area->viewport()->mapToGlobal(QPoint(5, 5)));
    // The viewport covers the background of the area and gets its mouse and menu events, so the
    // click goes there.
    QApplication::sendEvent(area->viewport(), &click);
    QTRY_VERIFY(mnuWIN->isVisible());
    QStringList listed;
    bool afterSkins = false;
    for (const QAction* action : mnuWIN->actions()) {
        if (afterSkins) {
            listed << (action->isSeparator() ? QStringLiteral("-")
                                             : action->text() + (action->isChecked() ? "*" : ""));
        }
        // Updated after the entry is handled, so mnuAppS itself stays out of the list and
        // collecting begins with the next entry.
        afterSkins = afterSkins || action->objectName() == QLatin1String("mnuAppS");
    }
    // The single & marks the key of the entry's number. The one in the title is doubled to show as
    // a character, and * is this test's mark for a checked entry.
    QCOMPARE(listed, (QStringList{"-", "&1 Alpha", "&2 Smith && Sons*"}));
    mnuWIN->hide();

    // Exit closes the child windows before the main window goes.
    Trigger(main, "mnuEx");
    QTRY_VERIFY(main.isNull());
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
}

// The splash, the main window with its side bar and status bar, and the About box show every text whole.
void ShellWindowsTest::everyTextShowsWhole() {
    ShellFixture fixture;
    fixture.WriteInstallationRecord("Middle East");
    {
        frmSplash splash(fixture.State());
        // Waiting below runs the event loop. A running timer could hand over to a main window
        // meanwhile and delete a splash that lives on the stack.
        splash.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        const selvane::testing::WindowFitCheck check = selvane::testing::CheckWindowFit(splash);
        QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join("\n")));
        // The check also names the widgets it looked at. Without this line an empty list of faults
        // could mean that the label was not examined.
        QVERIFY(check.checked.contains(QStringLiteral("lblVersion")));
    }
    QPointer<frmMain> main = new frmMain(fixture.State());
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    const selvane::testing::WindowFitCheck check = selvane::testing::CheckWindowFit(*main);
    QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join("\n")));
    QVERIFY(check.checked.contains(QStringLiteral("stbMainPanel1")));
    selvane::testing::WindowFitCheck about;
    // As the About box blocks Trigger(), it is measured and closed from inside its own event loop,
    // and the result is judged after it has gone.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box != nullptr);
        about = selvane::testing::CheckWindowFit(*box);
        box->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
    Trigger(main, "mnuAbt");
    QVERIFY2(about.faults.isEmpty(), qPrintable(about.faults.join("\n")));
    QVERIFY(about.checked.contains(QStringLiteral("lblversion")));
    main->close();
    QTRY_VERIFY(main.isNull());
}

// Creates the QApplication and runs the private slots in the order of their declaration; a slot
// ending in _data supplies the rows for its namesake. The included moc output is needed because a
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(ShellWindowsTest)
#include "ShellWindowsTest.moc"
