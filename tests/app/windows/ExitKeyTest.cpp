// Exit's key, Ctrl+E, ends the program from a text box of every window that opens in the main window's area
// and from the program's separate windows, asking first where a unit being added would be lost; the boxes
// keep their other Ctrl keys.

#include "tests/app/windows/ProgramWindowsFixture.h"

#include "accessories/container/window/frmContainer.h"
#include "accessories/controls/window/frmControls.h"
#include "catalogue/soundwindow/frmSoundData.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using namespace selvane;

namespace {

// Under X11's key bindings a text box claims Ctrl+E ("end of line") when it is asked, before the shortcuts
// are looked up, whether it wants the key. The offscreen platform binds Ctrl+E to nothing, so the box is
// given that claim here, as its own event handling would make it.
class ClaimsCtrlE : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_E)) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Select all, copy, paste and undo by their keys still act in the box.
void OwnCtrlKeysStay(QLineEdit& box) {
    box.setText(QStringLiteral("12"));
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box.selectedText(), QStringLiteral("12"));
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("1212"));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("12"));
}

// Activates the window as a click on it does. The application's active window, by which the shortcuts are
// looked up, follows the platform's a little later.
bool Activate(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

// The control of that name in the window the row opens (a unit window adding a unit: its boxes take keys only
// then), shown and with the focus in its active window.
QWidget* OpenedControl(ProgramWindowsFixture& program, const QString& window, const QString& control) {
    AppState& state = program.State();
    QWidget& main = program.Main();
    QWidget* shown = nullptr;
    if (window == QLatin1String("unit window adding")) {
        if ((shown = program.UnitWindow()) != nullptr) {
            Named<QAbstractButton>(shown, "cmdAdd")->click();
        }
    } else if (window == QLatin1String("project window, defaults tab")) {
        if ((shown = program.ProjectWindow()) != nullptr) {
            Named<QTabWidget>(shown, "sstProject")->setCurrentIndex(1);
        }
    } else if (window == QLatin1String("project window, new project")) {
        Named<QAction>(&main, "mnuCu")->trigger();
        shown = program.Main().ProjectWindow();
    } else if (window == QLatin1String("controls window")) {
        state.Windows.ShowControls(main);
        shown = main.findChild<accessories::frmControls*>();
    } else if (window == QLatin1String("sound sheet generator")) {
        state.Windows.ShowSoundSheetGenerator(main);
        shown = main.findChild<catalogue::frmSoundData*>();
    } else if (window == QLatin1String("containerisation window")) {
        shown = accessories::frmContainer::Open(state, main);
    }
    if (shown == nullptr) {
        return nullptr;
    }
    auto* found = shown->findChild<QWidget*>(control);
    if (found == nullptr || !found->isVisible() || !found->isEnabled()) {
        qWarning("%s: %s is missing, hidden or disabled", qPrintable(window), qPrintable(control));
        return nullptr;
    }
    if (!Activate(*found->window())) {
        return nullptr;
    }
    found->setFocus();
    return found;
}

} // namespace

class ExitKeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareProgramWindowsTest(); }

    void endsTheProgramFromEveryWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("asks");
        const struct {
            const char* window;
            const char* control;
            bool asks;
        } rows[] = {
            {"unit window adding", "txtUnitTag", true},
            {"project window, defaults tab", "txtAFR", false},
            {"project window, new project", "txtProj", false},
            {"controls window", "Text2", false},
            {"sound sheet generator", "txtESP(0)", false},
            {"containerisation window", "fgContain", false},
        };
        for (const auto& row : rows) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(row.window, row.control)))
                << QString::fromLatin1(row.window) << QString::fromLatin1(row.control) << row.asks;
        }
    }

    // From a text box, which claims Ctrl+E for itself, and from the separate windows, which are not the main
    // window that holds the Exit item. Where a unit being added would be lost it asks: No keeps the program,
    // the window, its mode and what was typed; Yes ends the program.
    void endsTheProgramFromEveryWindow() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, asks);
        ProgramWindowsFixture program;
        QPointer<QWidget> main = &program.Main();
        QPointer<QWidget> focused = OpenedControl(program, window, control);
        QVERIFY(focused != nullptr);
        ClaimsCtrlE claim;
        if (auto* box = qobject_cast<QLineEdit*>(focused.data())) {
            box->installEventFilter(&claim);
            OwnCtrlKeysStay(*box);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        program.Answers().Clear();
        if (asks) {
            const QPointer<selection::frmFCUSelect> adding =
                program.Main().findChild<selection::frmFCUSelect*>();
            QVERIFY(adding != nullptr && adding->EditingUnit());
            program.Answers().Reply(QMessageBox::No);
            QTest::keyClick(focused, Qt::Key_E, Qt::ControlModifier);
            QCOMPARE(program.Answers().Texts().size(), 1);
            QVERIFY2(
                program.Answers().Texts().first().startsWith(
                    QStringLiteral("A unit is being added or edited in \"%1\".").arg(adding->windowTitle())),
                qPrintable(program.Answers().Texts().first()));
            QVERIFY(main != nullptr && main->isVisible());
            QVERIFY(adding != nullptr && adding->EditingUnit());
            QCOMPARE(program.State().EditMode, std::string("Add"));
            QCOMPARE(qobject_cast<QLineEdit*>(focused)->text(), QStringLiteral("12"));
            // The desktop gives the main window back its activation once the question has closed.
            QVERIFY(Activate(*main));
            program.Answers().Clear();
            program.Answers().Reply(QMessageBox::Yes);
        }
        QTest::keyClick(focused, Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY2(main.isNull(), qPrintable(program.Answers().Texts().join(" | ")));
        QCOMPARE(program.Answers().Texts().size(), asks ? 1 : 0);
    }
};

QTEST_MAIN(ExitKeyTest)
#include "ExitKeyTest.moc"
