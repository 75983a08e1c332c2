// The focus order of every window's buttons, as a table over the windows: a press of the mouse on a button
// takes the focus from the box that had it before the button's own press (and so before its click) runs,
// so that the box's leave and validate rules come first. The press is let go beside the button, so that no
// button acts.

#include "tests/app/windows/ProgramWindowsFixture.h"

#include "accessories/container/window/frmContainer.h"
#include "accessories/controls/window/frmControls.h"
#include "catalogue/soundwindow/frmSoundData.h"
#include "catalogue/window/frmCatalogue.h"
#include "printing/preview/PreviewWindowHost.h"
#include "printing/printer/Printer.h"
#include "printing/setup/frmPrinterSetUp.h"
#include "project/import/frmImport.h"
#include "reports/windows/frmExport.h"
#include "reports/windows/frmSelectUnits.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace selvane;

namespace {

// The first text box of the window that the engineer can type into, as it is shown now.
QLineEdit* ShownBox(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (OwnControl(box) && box->isVisible() && box->isEnabled() && !box->isReadOnly() &&
            box->focusPolicy() != Qt::NoFocus) {
            return box;
        }
    }
    return nullptr;
}

// Presses the button after the focus was put into a box of the window; adds what went wrong.
void PressAfterABox(QWidget* window, QAbstractButton* button, QStringList& faults) {
    QLineEdit* box = ShownBox(window);
    if (box != nullptr) {
        box->setFocus(Qt::MouseFocusReason);
        if (!box->hasFocus()) {
            box = nullptr;
        }
    }
    bool boxLeft = false;
    QPointer<QWidget> focusAtPress;
    bool pressSeen = false;
    const auto left =
        QObject::connect(qApp, &QApplication::focusChanged, window, [&](QWidget* old, QWidget*) {
            if (old == box && !pressSeen) {
                boxLeft = true;
            }
        });
    const auto press = QObject::connect(button, &QAbstractButton::pressed, window, [&] {
        pressSeen = true;
        focusAtPress = QApplication::focusWidget();
    });
    // Near the left edge: a check box or option button answers only over its mark and text.
    QTest::mousePress(button, Qt::LeftButton, {},
                      QPoint(std::min(8, button->width() / 2), button->height() / 2));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-3, -3)); // let go beside it: no click
    QObject::disconnect(left);
    QObject::disconnect(press);
    if (!pressSeen) {
        faults << button->objectName() + ": no press";
    } else if (focusAtPress != button) {
        faults << button->objectName() + ": the focus at the press was on " +
                      (focusAtPress != nullptr ? focusAtPress->objectName() : QStringLiteral("nothing"));
    } else if (box != nullptr && !boxLeft) {
        faults << button->objectName() + ": " + box->objectName() + " was not left before the press";
    }
}

// Every enabled button of the window, on every page of its tab controls.
QStringList PressEveryButton(QWidget* window) {
    QWidget* frame = window->window();
    if (!QTest::qWaitForWindowExposed(frame)) {
        return {QStringLiteral("the window was not shown")};
    }
    frame->activateWindow();
    if (!QTest::qWaitFor([frame] { return QApplication::activeWindow() == frame; })) {
        return {QStringLiteral("the window did not become active")};
    }
    QStringList faults;
    int pressed = 0;
    ForEachShownButton(window, [&](QAbstractButton& button) {
        if (button.isEnabled()) {
            ++pressed;
            PressAfterABox(window, &button, faults);
        }
    });
    if (pressed == 0) {
        faults << QStringLiteral("no button pressed");
    }
    return faults;
}

} // namespace

class ButtonFocusTableTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareProgramWindowsTest(); }

    void everyButtonTakesTheFocusFromTheBox_data() {
        QTest::addColumn<QString>("window");
        for (const char* window :
             {"project window", "unit window", "multi-unit window", "controls window",
              "containerisation window", "catalogue generator", "sound sheet generator", "report chooser",
              "schedule export", "project upgrade", "printer set-up"}) {
            QTest::newRow(window) << QString::fromLatin1(window);
        }
    }

    void everyButtonTakesTheFocusFromTheBox() {
        QFETCH(QString, window);
        ProgramWindowsFixture program;
        AppState& state = program.State();
        QWidget& main = program.Main();
        std::unique_ptr<QWidget> owned; // a modal window, shown without waiting for the test
        selection::BoxMessages messages;
        printing::PreviewWindowHost preview(state.PrintMode);
        QWidget* shown = nullptr;
        if (window == QLatin1String("project window")) {
            shown = program.ProjectWindow();
        } else if (window == QLatin1String("unit window")) {
            shown = program.UnitWindow();
            QVERIFY(shown != nullptr);
            Named<QAbstractButton>(shown, "cmdAdd")->click();
            Named<QAbstractButton>(shown, "cmdOptions")->click(); // the options frame with its buttons
        } else if (window == QLatin1String("multi-unit window")) {
            auto* multi = program.MultiUnitWindow();
            QVERIFY(multi != nullptr);
            multi->AddNew();
            shown = multi;
        } else if (window == QLatin1String("controls window")) {
            state.Windows.ShowControls(main);
            shown = main.findChild<accessories::frmControls*>();
        } else if (window == QLatin1String("containerisation window")) {
            shown = accessories::frmContainer::Open(state, main);
        } else if (window == QLatin1String("catalogue generator")) {
            auto* catalogue = new catalogue::frmCatalogue(state, messages, &main);
            owned.reset(catalogue);
            catalogue->Load();
            shown = catalogue;
        } else if (window == QLatin1String("sound sheet generator")) {
            state.Windows.ShowSoundSheetGenerator(main);
            shown = main.findChild<catalogue::frmSoundData*>();
        } else if (window == QLatin1String("report chooser")) {
            state.ReportName = "OrderForm";
            owned = std::make_unique<reports::frmSelectUnits>(state, &main);
            shown = owned.get();
        } else if (window == QLatin1String("schedule export")) {
            owned = std::make_unique<reports::frmExport>(state, &main);
            shown = owned.get();
        } else if (window == QLatin1String("project upgrade")) {
            owned = std::make_unique<project::frmImport>(state, &main);
            shown = owned.get();
        } else if (window == QLatin1String("printer set-up")) {
            state.PrintMode = "Performance";
            owned = std::make_unique<printing::frmPrinterSetUp>(state, PrintSubject{},
                                                                printing::ProgramPrinter(), preview, &main);
            shown = owned.get();
        }
        QVERIFY2(shown != nullptr, qPrintable(window));
        shown->show();
        QVERIFY2(program.Answers().Texts().isEmpty(), qPrintable(program.Answers().Texts().join(" | ")));
        const QStringList faults = PressEveryButton(shown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ButtonFocusTableTest)
#include "ButtonFocusTableTest.moc"
