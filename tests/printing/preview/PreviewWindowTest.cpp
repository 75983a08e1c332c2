// The preview window on page files of its own: page label, keys, scrolling, Goto, Fit, Print and Close,
// and the clean-up of the page files.
#include "PreviewStandIn.h"

#include "printing/preview/frmPrintPreview.h"
#include "tests/fixtures/WindowFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

using namespace selvane;
using namespace selvane::testing;
using printing::frmPrintPreview;

namespace {

// Page files PPview0.bmp ... of the given size, page n filled with a grey of its own.
void WritePages(const PreviewFolderGuard& folder, int pages, QSize size) {
    for (int page = 0; page < pages; ++page) {
        QImage image(size, QImage::Format_RGB32);
        // Pages 0, 1 and 2 get the greys 250, 210 and 170, so a test can tell by one pixel which
        // page is drawn. Page 6 still gets 10; page 7 would come to -30, which is no colour
        // channel value.
        image.fill(QColor(250 - 40 * page, 250 - 40 * page, 250 - 40 * page));
        // QVERIFY returns from this helper only: after a failed save the test is marked as failed,
        // but the calling test function still runs on.
        QVERIFY(image.save(
            QString::fromStdString((folder.Folder() / ("PPview" + std::to_string(page) + ".bmp")).string())));
    }
}

// Finds a control by its object name, at any depth below the window. T has to be the control's
// class or a base of it, otherwise the search gives null although the name exists.
template <typename T> T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QLatin1String(name));
    if (child == nullptr) {
        // QVERIFY cannot be used here, because its bare return does not compile in a function that
        // returns a pointer. qFatal ends the whole test program instead of handing a null pointer
        // to the caller.
        qFatal("no control %s", name);
    }
    return child;
}

// Reads one pixel of the picture the label holds. One is enough, because WritePages fills the
// whole page with a single grey.
QRgb ShownColour(frmPrintPreview& window) {
    return Child<QLabel>(window, "Picture1")->pixmap().toImage().pixel(5, 5);
}

} // namespace

// Each test writes its page files first and then opens a window on their folder. The guard is
// declared before the window, so the window is destroyed first and the folder outlives it.
// Controls are reached by object name, and page numbers in the code count from 0 while the texts
// on screen count from 1.
class PreviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    void onePageReportShowsOneOfOneAndStaysOnItsPage() {
        PreviewFolderGuard folder("preview_one");
        WritePages(folder, 1, {400, 500});
        // The second argument is the index of the last page, not the number of pages: 0 stands for
        // a report of one page.
        frmPrintPreview window(folder.Folder(), 0, false);
        window.show();
        auto* page = Child<QLabel>(window, "Picture1");
        QCOMPARE(Child<QLabel>(window, "Label1")->text(), QStringLiteral("1\n-- of --\n1"));
        QTest::keyClick(page, Qt::Key_PageDown);
        QTest::keyClick(page, Qt::Key_PageUp);
        QCOMPARE(window.CurrentPage, 0);
        QCOMPARE(Child<QLabel>(window, "Label5")->text(), QStringLiteral("Goto Page#\n(1 to 1)"));
        // A narrow page is centred in the room left of the side bar and needs no bottom strip.
        QVERIFY(!Child<QWidget>(window, "picHScroll")->isVisible());
        // 400 is the width of the page image, so the space left over beside the side bar is split
        // evenly on both sides of the page.
        QCOMPARE(page->x(), (window.width() - Child<QWidget>(window, "Picture2")->width() - 400) / 2);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const selvane::testing::WindowFitCheck fit = selvane::testing::CheckWindowFit(window);
        QVERIFY2(fit.faults.isEmpty(), qPrintable(fit.faults.join("\n"))); // every text whole
        // An empty fault list would also come from a check that looked at nothing, so one known
        // label has to be among the checked controls.
        QVERIFY(fit.checked.contains(QStringLiteral("Label1")));
        window.close();
    }

    void keysTurnPagesAndArrowsScrollOrTurn() {
        PreviewFolderGuard folder("preview_keys");
        WritePages(folder, 3, {400, 500});
        frmPrintPreview window(folder.Folder(), 2, false);
        window.show();
        auto* page = Child<QLabel>(window, "Picture1");
        // Kept for two later comparisons: page 1 must look different, and Home must bring this
        // very colour back.
        const QRgb first = ShownColour(window);
        QTest::keyClick(page, Qt::Key_PageDown);
        QCOMPARE(window.CurrentPage, 1);
        QCOMPARE(Child<QLabel>(window, "Label1")->text(), QStringLiteral("2\n-- of --\n3"));
        QVERIFY(ShownColour(window) != first);
        QTest::keyClick(page, Qt::Key_End);
        QCOMPARE(window.CurrentPage, 2);
        QTest::keyClick(page, Qt::Key_Left); // the page fits the width: Left turns back
        QCOMPARE(window.CurrentPage, 1);
        QTest::keyClick(page, Qt::Key_Home);
        QCOMPARE(window.CurrentPage, 0);
        // CurrentPage alone would not show that the picture was changed back as well; the colour
        // does.
        QCOMPARE(ShownColour(window), first);
        QTest::keyClick(page, Qt::Key_Right);
        QCOMPARE(window.CurrentPage, 1);
        window.close();
    }

    // A page larger than the window in both directions. Arrow keys now move the scroll bars
    // instead of turning the page, and turning the page puts both bars back to 0.
    void aWidePageScrollsSidewaysAndANewPageStartsAtTheTop() {
        PreviewFolderGuard folder("preview_wide");
        WritePages(folder, 2, {2000, 2600});
        frmPrintPreview window(folder.Folder(), 1, false);
        window.show();
        auto* page = Child<QLabel>(window, "Picture1");
        auto* across = Child<QScrollBar>(window, "HScroll1");
        auto* down = Child<QScrollBar>(window, "VScroll1");
        QVERIFY(Child<QWidget>(window, "picHScroll")->isVisible());
        // Ranges in twips (15 to a pixel): a quarter of the width, half of the height, from -500.
        QCOMPARE(across->maximum(), 2000 * 15 / 4);
        QCOMPARE(down->maximum(), 2600 * 15 / 2);
        QCOMPARE(down->minimum(), -500);
        // 1950 twips are a tenth of the maximum of 19500, or 130 pixels on the screen.
        QCOMPARE(down->singleStep(), 1950);
        QTest::keyClick(page, Qt::Key_Right);
        // The same key turned the page in the test with narrow pages. Here there is room to
        // scroll, so the page stays and only the bar moves.
        QCOMPARE(window.CurrentPage, 0);
        QCOMPARE(across->value(), across->singleStep());
        // The label itself is moved inside the window: scrolling right by some twips puts its left
        // edge a fifteenth as many pixels below zero.
        QCOMPARE(page->x(), -across->singleStep() / 15);
        QTest::keyClick(page, Qt::Key_Down);
        QTest::keyClick(page, Qt::Key_Down);
        // Two steps of 1950 twips are 3900, which moves the page up by 260 pixels.
        QCOMPARE(page->y(), -2 * down->singleStep() / 15);
        QTest::keyClick(page, Qt::Key_PageDown);
        QCOMPARE(window.CurrentPage, 1);
        QCOMPARE(page->y(), 0);
        QCOMPARE(down->value(), 0);
        QCOMPARE(across->value(), 0);
        // A key that would push a bar past its end (-500) is ignored.
        QTest::keyClick(page, Qt::Key_Up);
        // One step up from 0 would lead to -1950, beyond the minimum of -500. The bar stays at 0
        // and is not set to -500.
        QCOMPARE(down->value(), 0);
        QCOMPARE(page->y(), 0);
        window.close();
    }

    // The wheel scrolls down and up, Shift and the wheel sideways, a notch as far as an arrow key.
    void wheelScrollsThePage() {
        PreviewFolderGuard folder("preview_wheel");
        WritePages(folder, 1, {2000, 2600});
        frmPrintPreview window(folder.Folder(), 0, false);
        window.show();
        auto* page = Child<QLabel>(window, "Picture1");
        auto* across = Child<QScrollBar>(window, "HScroll1");
        auto* down = Child<QScrollBar>(window, "VScroll1");
        // Sends a wheel event straight to the page. The delta is vertical even for sideways
        // scrolling, so the Shift modifier alone makes the difference. sendEvent returns after the
        // event is handled, so the bars can be read at once.
        const auto turn = [page](int notches, Qt::KeyboardModifiers modifiers) {
            QWheelEvent wheel(QPointF(50, 50), page->mapToGlobal(QPointF(50, 50)), {},
                              QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(page, &wheel);
        };
        turn(-2, Qt::NoModifier); // towards the engineer: down the page
        QCOMPARE(down->value(), 2 * down->singleStep());
        QCOMPARE(page->y(), -2 * down->singleStep() / 15);
        turn(1, Qt::NoModifier);
        QCOMPARE(down->value(), down->singleStep());
        turn(-1, Qt::ShiftModifier);
        QCOMPARE(across->value(), across->singleStep());
        QCOMPARE(page->x(), -across->singleStep() / 15);
        // The Shift notch must leave the vertical bar where the notch before it put it, at one
        // step.
        QCOMPARE(down->value(), down->singleStep());
        // A hundred notches ask for 195000 twips. The wheel stops at the maximum of 19500, whereas
        // an arrow key that would pass the end does nothing.
        turn(-100, Qt::NoModifier); // no further than the end of the range
        QCOMPARE(down->value(), down->maximum());
        QCOMPARE(window.CurrentPage, 0);
        window.close();
    }

    void dragMovesThePageWithinTheScrollRanges() {
        PreviewFolderGuard folder("preview_drag");
        WritePages(folder, 1, {2000, 2600});
        frmPrintPreview window(folder.Folder(), 0, false);
        window.show();
        auto* page = Child<QLabel>(window, "Picture1");
        auto* down = Child<QScrollBar>(window, "VScroll1");
        QTest::mousePress(page, Qt::LeftButton, {}, QPoint(100, 300));
        // In a move event no button changes, hence NoButton, but the left one is still held, hence
        // LeftButton in the button state. Without that state the move would not read as a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(100, 200), page->mapToGlobal(QPointF(100, 200)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(page, &move);
        // The pointer went from 300 up to 200, and the page follows it by the same 100 pixels.
        QCOMPARE(page->y(), -100);
        QTest::mouseRelease(page, Qt::LeftButton, {},
                            page->mapFromGlobal(page->mapToGlobal(QPoint(100, 200))));
        // After the release the bar agrees with the page: 100 pixels times 15 twips.
        QCOMPARE(down->value(), 1500);
        window.close();
    }

    void gotoCutsTheNumberBackAndRefusesZero() {
        PreviewFolderGuard folder("preview_goto");
        WritePages(folder, 3, {400, 500});
        frmPrintPreview window(folder.Folder(), 2, false);
        window.show();
        auto* page = Child<QLabel>(window, "Picture1");
        QTest::keyClick(page, Qt::Key_G);
        auto* panel = Child<QWidget>(window, "picGoto");
        auto* number = Child<QLineEdit>(window, "txtGoto");
        QVERIFY(panel->isVisible());
        // The field opens with the current page as the user counts it, so index 0 appears as 1.
        QCOMPARE(number->text(), QStringLiteral("1"));
        number->clear();
        QTest::keyClicks(number, QStringLiteral("9"));
        // The number is cut back while it is being typed, before OK: 9 becomes 3 in a report of
        // three pages.
        QCOMPARE(number->text(), QStringLiteral("3"));
        number->setText(QStringLiteral("0"));
        QTest::mouseClick(Child<QPushButton>(window, "cmdGotoOK"), Qt::LeftButton);
        // Zero is not raised to 1. OK leaves the page as it is and keeps the panel open for
        // another number.
        QCOMPARE(window.CurrentPage, 0);
        QVERIFY(panel->isVisible());
        number->clear();
        QTest::keyClicks(number, QStringLiteral("a2"));
        // The letter is dropped on typing and the digit stays.
        QCOMPARE(number->text(), QStringLiteral("2"));
        // Return does the same as OK; the number 2 leads to index 1 and closes the panel.
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(window.CurrentPage, 1);
        QVERIFY(!panel->isVisible());
        // "G" typed to the window itself opens the panel too; a click beside the page hides it.
        QTest::keyClick(&window, Qt::Key_G);
        QVERIFY(panel->isVisible());
        // The point lies 20 pixels below the lower edge of the page, so the window gets the click
        // and not the page label.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(2, page->height() + 20));
        QVERIFY(!panel->isVisible());
        window.close();
    }

    void fitShowsTheWholePageAndIsDrawnAgainForEachPage() {
        PreviewFolderGuard folder("preview_fit");
        WritePages(folder, 2, {400, 560});
        frmPrintPreview window(folder.Folder(), 1, false);
        window.show();
        auto* fit = Child<QToolButton>(window, "cmdFullPage");
        auto* box = Child<QLabel>(window, "picFullPage");
        auto* page = Child<QLabel>(window, "Picture1");
        fit->click();
        // The two labels take turns: Fit shows picFullPage and hides Picture1, and a second click
        // swaps them back.
        QVERIFY(box->isVisible() && !page->isVisible());
        QCOMPARE(box->height(), window.height() - 7);
        const QImage first = box->pixmap().toImage();
        // The page fills the box's height, keeping its proportions, centred across.
        const int drawnWidth = static_cast<int>(box->height() * 400.0 / 560.0);
        const int left = (box->width() - drawnWidth) / 2;
        // Three pixels inside the left edge the page's own grey of 250 must show, while the corner
        // pixel tested next belongs to the white margin. The two differ by only 5 per channel, so
        // both are compared exactly.
        QCOMPARE(QColor(first.pixel(left + 3, box->height() / 2)), QColor(250, 250, 250));
        QCOMPARE(QColor(first.pixel(1, 1)), QColor(Qt::white));
        QTest::keyClick(box, Qt::Key_PageDown);
        QCOMPARE(window.CurrentPage, 1);
        QVERIFY(box->pixmap().toImage() != first);
        fit->click();
        QVERIFY(!box->isVisible() && page->isVisible());
        window.close();
    }

    void printSetsPrintedAndCloseDoesNot_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("printed");
        QTest::newRow("Print") << "cmd_Print" << true;
        QTest::newRow("Close") << "cmdClose" << false;
    }
    void printSetsPrintedAndCloseDoesNot() {
        QFETCH(QString, button);
        QFETCH(bool, printed);
        PreviewFolderGuard folder("preview_buttons");
        WritePages(folder, 2, {400, 500});
        // With 1 as the last page index this file is none of the report's pages, yet no page file
        // may remain after the window closes.
        QFile stray(QString::fromStdString((folder.Folder() / "PPview9.bmp").string()));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.close();
        frmPrintPreview window(folder.Folder(), 1, false);
        window.show();
        window.findChild<QToolButton*>(button)->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.Printed(), printed);
        QVERIFY(folder.PageFiles().empty());
        // Both buttons also set the page count of the window back to 0.
        QCOMPARE(window.PageNumber, 0);
    }

    void projectModePrintsAsSoonAsShown() {
        PreviewFolderGuard folder("preview_project");
        WritePages(folder, 1, {400, 500});
        frmPrintPreview window(folder.Folder(), 0, true);
        // Started before exec, which blocks until the window closes. If printing did not close it,
        // reject would end the loop after two seconds. The window is the timer's context, so the
        // call is dropped when the window is gone.
        QTimer::singleShot(2000, &window, &QDialog::reject); // a safety net: never wait for ever
        window.exec();
        // exec may have been ended by the timer too, so its return alone proves nothing about
        // printing.
        QVERIFY(window.Printed());
        QVERIFY(folder.PageFiles().empty());
    }
};

QTEST_MAIN(PreviewWindowTest)
#include "PreviewWindowTest.moc"
