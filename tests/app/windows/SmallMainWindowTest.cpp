// The program in a main window of 900 x 600: every button of the windows that open in its area can be
// reached (the area scrolls to a window that reaches beyond it, with scroll bars the engineer can use), and
// every button of the catalogue windows lies on the screen; the Window menu names every window it lists.
// On a laptop's screen a unit window narrower than the area opens whole inside it.

#include "tests/app/windows/ProgramWindowsFixture.h"

#include "accessories/controls/window/frmControls.h"
#include "catalogue/soundwindow/frmSoundData.h"
#include "catalogue/window/frmCatalogue.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace selvane;

namespace {

const QSize kSmallMain(900, 600);

// Where the engineer clicks a button: a push or tool button anywhere on it, a check box or option button on
// its mark (its rectangle may reach on beyond its text, under the controls beside it).
QRect ClickPlace(const QAbstractButton& button) {
    if (qobject_cast<const QCheckBox*>(&button) != nullptr ||
        qobject_cast<const QRadioButton*>(&button) != nullptr) {
        return QRect(0, 0, std::min(button.width(), button.height()), button.height());
    }
    return button.rect();
}

// Scrolls the area, as the engineer does with its scroll bars, until the button's click place lies whole in
// its view; true when the button can then be clicked there: the point at the place's centre is the button's.
bool ScrollTo(QMdiArea& area, QAbstractButton& button, QString& why) {
    QWidget* view = area.viewport();
    const auto place = [&] { return ClickPlace(button).translated(button.mapTo(view, QPoint(0, 0))); };
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        const bool across = bar->orientation() == Qt::Horizontal;
        const QRect shown = place();
        const int before = across ? shown.left() : shown.top();
        const int after = across ? view->width() - 1 - shown.right() : view->height() - 1 - shown.bottom();
        const int move = before < 0 ? before : after < 0 ? -after : 0;
        if (move == 0) {
            continue;
        }
        if (!bar->isVisible()) {
            why = QStringLiteral("beyond the area with no %1 scroll bar")
                      .arg(across ? "horizontal" : "vertical");
            return false;
        }
        bar->setValue(bar->value() + move);
        QCoreApplication::processEvents();
    }
    const QRect shown = place();
    if (!view->rect().contains(shown)) {
        why = QStringLiteral("not in the area's view after scrolling");
        return false;
    }
    QWidget* hit = view->childAt(shown.center());
    if (hit != &button && !button.isAncestorOf(hit)) {
        why = QStringLiteral("covered by %1")
                  .arg(hit != nullptr ? hit->objectName() : QStringLiteral("nothing"));
        return false;
    }
    return true;
}

// Every shown button of the window, on every page of its tab controls, checked by `reached`.
QStringList CheckEveryButton(QWidget* window,
                             const std::function<bool(QAbstractButton&, QString&)>& reached) {
    QStringList faults;
    const std::size_t checked = ForEachShownButton(window, [&](QAbstractButton& button) {
        QString why;
        if (!reached(button, why)) {
            faults << button.objectName() + ": " + why;
        }
    });
    if (checked == 0) {
        faults << QStringLiteral("no button shown");
    }
    return faults;
}

} // namespace

class SmallMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareProgramWindowsTest(); }

    void everyButtonOfTheAreaCanBeReached_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : {"project window", "unit window", "unit window, options",
                                   "multi-unit window", "controls window"}) {
            QTest::newRow(window) << QString::fromLatin1(window);
        }
    }

    void everyButtonOfTheAreaCanBeReached() {
        QFETCH(QString, window);
        ProgramWindowsFixture program;
        project::frmMain& main = program.Main();
        main.showNormal();
        main.resize(kSmallMain);
        QTRY_COMPARE(main.size(), kSmallMain);
        QWidget* shown = nullptr;
        if (window == QLatin1String("project window")) {
            shown = program.ProjectWindow();
        } else if (window == QLatin1String("unit window")) {
            shown = program.UnitWindow();
            QVERIFY(shown != nullptr);
            Named<QAbstractButton>(shown, "cmdAdd")->click();
        } else if (window == QLatin1String("unit window, options")) {
            // The options frame comes up over the window's buttons with buttons of its own.
            QWidget* unit = program.UnitWindow();
            QVERIFY(unit != nullptr);
            Named<QAbstractButton>(unit, "cmdAdd")->click();
            Named<QAbstractButton>(unit, "cmdOptions")->click();
            shown = Named<QWidget>(unit, "fraOption");
        } else if (window == QLatin1String("multi-unit window")) {
            shown = program.MultiUnitWindow();
        } else if (window == QLatin1String("controls window")) {
            program.State().Windows.ShowControls(main);
            shown = main.findChild<accessories::frmControls*>();
        }
        QVERIFY2(shown != nullptr, qPrintable(window));
        QMdiArea& area = *main.ChildArea();
        QTRY_VERIFY(shown->isVisible());
        QCoreApplication::processEvents(); // the scroll bars follow the area's contents a moment later
        const QWidget* frame = shown;
        while (frame != nullptr && qobject_cast<const QMdiSubWindow*>(frame) == nullptr) {
            frame = frame->parentWidget();
        }
        QVERIFY(frame != nullptr);
        // The window is larger than the area: without scrolling it could not be used whole.
        QVERIFY2(frame->width() > area.viewport()->width() || frame->height() > area.viewport()->height(),
                 qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                .arg(frame->width())
                                .arg(frame->height())
                                .arg(area.viewport()->width())
                                .arg(area.viewport()->height())));
        const QStringList faults = CheckEveryButton(
            shown, [&area](QAbstractButton& button, QString& why) { return ScrollTo(area, button, why); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void aWindowThatFitsTheAreaOpensInsideIt_data() {
        QTest::addColumn<QSize>("mainSize");
        QTest::addColumn<QString>("window");
        for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
            for (const char* window : {"unit window", "multi-unit window"}) {
                QTest::addRow("%dx%d %s", size.width(), size.height(), window)
                    << size << QString::fromLatin1(window);
            }
        }
    }

    // A window narrower than the area opens whole inside it, with no scroll bar across: at its own place
    // where there is room, shifted left where that place would take it beyond the area's right edge.
    void aWindowThatFitsTheAreaOpensInsideIt() {
        QFETCH(QSize, mainSize);
        QFETCH(QString, window);
        ProgramWindowsFixture program;
        project::frmMain& main = program.Main();
        main.showNormal();
        main.resize(mainSize);
        QTRY_COMPARE(main.size(), mainSize);
        QWidget* shown =
            window == QLatin1String("unit window") ? program.UnitWindow() : program.MultiUnitWindow();
        QVERIFY(shown != nullptr);
        QTRY_VERIFY(shown->isVisible());
        QCoreApplication::processEvents();
        const QWidget* frame = shown->parentWidget();
        QVERIFY(qobject_cast<const QMdiSubWindow*>(frame) != nullptr);
        QMdiArea& area = *main.ChildArea();
        const QRect view = area.viewport()->rect();
        QVERIFY2(frame->width() <= view.width(), "the window is wider than the area");
        const QString where = QStringLiteral("frame %1..%2 in an area %3 wide")
                                  .arg(frame->x())
                                  .arg(frame->geometry().right())
                                  .arg(view.width());
        QVERIFY2(view.contains(QRect(frame->x(), 0, frame->width(), 1)), qPrintable(where));
        QVERIFY2(!area.horizontalScrollBar()->isVisible(), qPrintable(where));
        // 2900 twips from the area's left edge where the area has room for that.
        if (view.width() >= 193 + frame->width()) {
            QCOMPARE(frame->x(), 193);
        }
    }

    void everyButtonOfTheCatalogueWindowsIsOnTheScreen_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("catalogue generator") << QStringLiteral("catalogue generator");
        QTest::newRow("sound sheet generator") << QStringLiteral("sound sheet generator");
    }

    // The catalogue windows open over the main window as windows of their own.
    void everyButtonOfTheCatalogueWindowsIsOnTheScreen() {
        QFETCH(QString, window);
        ProgramWindowsFixture program;
        project::frmMain& main = program.Main();
        main.showNormal();
        main.resize(kSmallMain);
        selection::BoxMessages messages;
        std::unique_ptr<QWidget> owned;
        QWidget* shown = nullptr;
        if (window == QLatin1String("catalogue generator")) {
            auto* catalogue = new catalogue::frmCatalogue(program.State(), messages, &main);
            owned.reset(catalogue);
            catalogue->Load();
            shown = catalogue;
        } else {
            program.State().Windows.ShowSoundSheetGenerator(main);
            shown = main.findChild<catalogue::frmSoundData*>();
        }
        QVERIFY(shown != nullptr);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QRect screen = shown->screen()->availableGeometry();
        const QStringList faults = CheckEveryButton(shown, [&](QAbstractButton& button, QString& why) {
            const QRect place(button.mapToGlobal(QPoint(0, 0)), button.size());
            if (!screen.contains(place) ||
                !shown->rect().contains(QRect(button.mapTo(shown, QPoint()), button.size()))) {
                why = QStringLiteral("off the screen or the window");
                return false;
            }
            return true;
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The Window menu lists every window of the area by its caption, the controls window too.
    void windowMenuNamesEveryWindow() {
        ProgramWindowsFixture program;
        project::frmMain& main = program.Main();
        QVERIFY(program.ProjectWindow() != nullptr);
        program.State().Windows.ShowControls(main);
        QVERIFY(main.findChild<accessories::frmControls*>() != nullptr);
        QVERIFY(program.MultiUnitWindow() != nullptr);

        auto* mnuWIN = main.findChild<QMenu*>(QStringLiteral("mnuWIN"));
        QMdiArea* area = main.ChildArea();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                area->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(area->viewport(), &click);
        QTRY_VERIFY(mnuWIN->isVisible());
        QStringList listed;
        bool afterSkins = false;
        for (const QAction* action : mnuWIN->actions()) {
            if (afterSkins && !action->isSeparator()) {
                listed << action->text();
            }
            afterSkins = afterSkins || action->objectName() == QLatin1String("mnuAppS");
        }
        mnuWIN->hide();
        QCOMPARE(listed.size(), area->subWindowList().size());
        QVERIFY2(listed.contains(QStringLiteral("&2 Controls - Tower")), qPrintable(listed.join(" | ")));
        for (const QString& item : listed) {
            QVERIFY2(item.section(QLatin1Char(' '), 1).trimmed().size() > 0, qPrintable(item));
        }
    }
};

QTEST_MAIN(SmallMainWindowTest)
#include "SmallMainWindowTest.moc"
