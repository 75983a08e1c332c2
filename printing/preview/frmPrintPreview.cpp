/*
 * Shows a report's page images one at a time, at full size or fitted into the window. A page
 * change goes through ChangePage, which limits the number, loads the image into page_, resets the
 * scroll bars and refreshes what depends on the page. The bars' signals move Picture1, while
 * dragging moves it directly and sets the bars on release. Keys from the page, the fit view and
 * the bars arrive in eventFilter, which hands them to HandleKey. Print only sets a flag and
 * closes, and closing runs CleanUp, which deletes the page files once.
 */
#include "printing/preview/frmPrintPreview.h"

#include "printing/printclass/PreviewHost.h"

#include "platform/desktop/EventGuard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace selvane::printing {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kSideBarTwips = 650;
constexpr int kGotoButtonTopTwips = 2955;
constexpr int kGotoButtonBottomTwips = 3465;
constexpr int kStripTwips = 270;
constexpr int kGotoPanelWidthTwips = 3120;
constexpr int kGotoPanelHeightTwips = 810;
// The fit view keeps the proportions of a portrait page: its width is this share of its height.
constexpr double kFitShape = 0.773;

// Rounds to the nearest pixel: 650 twips are 43.3 pixels and give 43, 100 twips give 7.
int Px(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

// Exact, so a pixel place turned into twips and divided by 15 again gives the same pixel.
int Twips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// The small pictures of the side bar's buttons.
QPixmap ButtonPicture(const QString& kind, bool on = false) {
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    if (kind == QLatin1String("close")) {
        painter.setPen(QPen(QColor(170, 0, 0), 3));
        painter.drawLine(6, 6, 18, 18);
        painter.drawLine(18, 6, 6, 18);
    } else if (kind == QLatin1String("print")) {
        painter.setBrush(Qt::white);
        painter.drawRect(7, 3, 10, 8);
        painter.setBrush(QColor(120, 120, 120));
        painter.drawRect(3, 10, 18, 8);
        painter.setBrush(Qt::white);
        painter.drawRect(7, 15, 10, 7);
    } else {
        // A kind other than "close" and "print" gets a sheet with text lines; `on` turns it from
        // black on white to white on blue.
        painter.setBrush(on ? QColor(0, 0, 200) : QColor(Qt::white));
        painter.drawRect(6, 3, 12, 18);
        painter.setPen(QPen(on ? Qt::white : Qt::black, 1));
        for (int y = 7; y < 19; y += 3) {
            painter.drawLine(8, y, 16, y);
        }
    }
    return picture;
}

QToolButton* SideButton(QWidget* parent, const char* name, const QString& text, const QPixmap& picture) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    // A click on a side button leaves the focus where it is, so the keys still go to the page.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// Builds the widgets, connects them, loads page 0 and only then derives the scroll ranges and
// places everything, since both steps use the size of the loaded page or the widgets made before.
// The window starts modal; a caller that wants it otherwise must say so before showing it.
frmPrintPreview::frmPrintPreview(std::filesystem::path pageFolder, int lastPage, bool printAtOnce,
                                 QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), PageNumber(lastPage),
      PageFolder(std::move(pageFolder)), printAtOnce_(printAtOnce) {
    setObjectName(QStringLiteral("frmPrintPreview"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette shadow = palette();
    shadow.setColor(QPalette::Window, palette().color(QPalette::Dark)); // the button-shadow colour
    setPalette(shadow);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    Picture1->setStyleSheet(QStringLiteral("background: white;"));
    // A label takes no focus by default, and without focus its key events would never reach the
    // event filter.
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    picFullPage = new QLabel(this);
    picFullPage->setObjectName(QStringLiteral("picFullPage"));
    picFullPage->setStyleSheet(QStringLiteral("background: white;"));
    picFullPage->setFocusPolicy(Qt::StrongFocus);
    picFullPage->hide();

    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::StyledPanel);
    Picture2->setAutoFillBackground(true);

    cmdClose =
        SideButton(Picture2, "cmdClose", QStringLiteral("Close"), ButtonPicture(QStringLiteral("close")));
    cmd_Print =
        SideButton(Picture2, "cmd_Print", QStringLiteral("Print"), ButtonPicture(QStringLiteral("print")));
    cmdFullPage =
        SideButton(Picture2, "cmdFullPage", QStringLiteral("Fit"), ButtonPicture(QStringLiteral("fit")));
    cmdFullPage->setCheckable(true);
    cmdFullPage->setToolTip(QStringLiteral("Fit Page"));

    Label1 = new QLabel(Picture2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);

    // Never shown: their actions are reached through the keys.
    cmdGoto = new QPushButton(QStringLiteral("&Goto"), Picture2);
    cmdGoto->setObjectName(QStringLiteral("cmdGoto"));
    cmdGoto->setToolTip(QStringLiteral("Goto Page"));
    cmdGoto->hide();
    cmdPrevPage = new QPushButton(Picture2);
    cmdPrevPage->setObjectName(QStringLiteral("cmdPrevPage"));
    cmdPrevPage->setToolTip(QStringLiteral("Prev. Page"));
    cmdPrevPage->hide();
    cmdNextPage = new QPushButton(Picture2);
    cmdNextPage->setObjectName(QStringLiteral("cmdNextPage"));
    cmdNextPage->setToolTip(QStringLiteral("Next Page"));
    cmdNextPage->hide();

    VScroll1 = new QScrollBar(Qt::Vertical, Picture2);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));

    picHScroll = new QFrame(this);
    picHScroll->setObjectName(QStringLiteral("picHScroll"));
    HScroll1 = new QScrollBar(Qt::Horizontal, picHScroll);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));

    picGoto = new QFrame(this);
    picGoto->setObjectName(QStringLiteral("picGoto"));
    picGoto->setFrameShape(QFrame::Panel);
    picGoto->setFrameShadow(QFrame::Raised);
    picGoto->setAutoFillBackground(true);
    picGoto->resize(Px(kGotoPanelWidthTwips), Px(kGotoPanelHeightTwips));
    Label5 = new QLabel(QStringLiteral("Goto Page#"), picGoto);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(6, 4, 110, Px(kGotoPanelHeightTwips) - 8);
    txtGoto = new QLineEdit(QStringLiteral("1"), picGoto);
    txtGoto->setObjectName(QStringLiteral("txtGoto"));
    // Admits digits only, but also an empty text or 0, which GotoOk has to refuse.
    txtGoto->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtGoto));
    txtGoto->setGeometry(118, 15, 44, 24);
    cmdGotoOK = new QPushButton(QStringLiteral("Ok"), picGoto);
    cmdGotoOK->setObjectName(QStringLiteral("cmdGotoOK"));
    cmdGotoOK->setGeometry(166, 13, 36, 28);
    picGoto->hide();

    connect(cmdClose, &QToolButton::clicked, this,
            [this] { desktop::GuardEvent(this, [this] { close(); }); });
    connect(cmd_Print, &QToolButton::clicked, this,
            [this] { desktop::GuardEvent(this, [this] { Print(); }); });
    connect(cmdFullPage, &QToolButton::toggled, this,
            [this](bool on) { desktop::GuardEvent(this, [this, on] { ShowFit(on); }); });
    // Bar values are twips and run against the page's place: 1500 puts the page's top at -100
    // pixels, and -500 puts it 33 pixels below the window's top. The focus goes back to the page
    // so that the keys act there again.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        Picture1->move(Picture1->x(), -value / kTwipsPerPixel);
        Picture1->setFocus();
    });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        Picture1->move(-value / kTwipsPerPixel, Picture1->y());
        Picture1->setFocus();
    });
    connect(txtGoto, &QLineEdit::textChanged, this, [this](const QString& text) {
        // A number past the end becomes the last page while it is typed: with PageNumber 4, typing
        // 12 leaves 5. The inner setText signals again, but the new value passes the test, so it
        // stops there.
        if (!text.isEmpty() && text.toLongLong() > PageNumber + 1) {
            txtGoto->setText(QString::number(PageNumber + 1));
        }
    });
    connect(txtGoto, &QLineEdit::returnPressed, this, [this] { GotoOk(); });
    connect(cmdGotoOK, &QPushButton::clicked, this, [this] { GotoOk(); });

    // txtGoto is not watched, so Home, End and the arrows keep their editing meaning while a page
    // number is typed.
    for (QWidget* watched : {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(picFullPage),
                             static_cast<QWidget*>(VScroll1), static_cast<QWidget*>(HScroll1)}) {
        watched->installEventFilter(this);
    }
    Picture1->setMouseTracking(false);

    // The page as the print class left it: page 0, with the scroll ranges of its size.
    LoadPage(0);
    const int pageHeightTwips = Twips(page_.height());
    const int pageWidthTwips = Twips(page_.width());
    // Sets a bar's range and steps from its upper end. A page 1056 pixels high is 15840 twips, so
    // the vertical bar runs from -500 to 7920 with steps of 792 and 3960. The ranges are set here
    // once and stay those of page 0.
    const auto range = [](QScrollBar* bar, double maximum) {
        const int top = static_cast<int>(std::lround(maximum));
        bar->setRange(-500, top);
        bar->setSingleStep(static_cast<int>(std::lround(top * 0.1)));
        bar->setPageStep(static_cast<int>(std::lround(top * 0.5)));
    };
    range(VScroll1, pageHeightTwips * 0.5);
    range(HScroll1, pageWidthTwips * 0.25);
    VScroll1->setValue(0);
    HScroll1->setValue(0);
    Layout();
}

// Covers a window destroyed without having been closed; after a normal close CleanUp returns at
// once.
frmPrintPreview::~frmPrintPreview() {
    CleanUp();
}

int frmPrintPreview::SideBarWidth() const {
    return Px(kSideBarTwips);
}

// True when the page is wider than the room left of the side bar: in a window 1920 pixels wide the
// room is 1877, so a page of 1877 needs no strip and one of 1878 does.
bool frmPrintPreview::StripShown() const {
    return width() - SideBarWidth() < Picture1->width();
}

// Loading: the whole screen, the page at the top left corner, the scroll bars sized to the room left.
void frmPrintPreview::Layout() {
    const QRect screen = QGuiApplication::primaryScreen() != nullptr
                             ? QGuiApplication::primaryScreen()->geometry()
                             : QRect(0, 0, 1024, 768);
    setGeometry(screen);
    const int side = SideBarWidth();
    Picture1->move(0, 0);
    Picture2->setGeometry(width() - side, 0, side, height());
    cmdClose->setGeometry(1, 4, side - 2, 46);
    cmd_Print->setGeometry(1, 54, side - 2, 46);
    cmdFullPage->setGeometry(1, 104, side - 2, 46);
    Label1->setGeometry(0, 152, side, Px(kGotoButtonTopTwips) - 152);
    // The button is hidden but still needs its place, because OpenGoto puts the panel at its y.
    cmdGoto->setGeometry(1, Px(kGotoButtonTopTwips), side - 2,
                         Px(kGotoButtonBottomTwips - kGotoButtonTopTwips));
    // The bar fills the side bar below the Goto place less a small margin, 816 pixels in a window
    // 1080 high; the lower limit keeps its height from reaching zero or less in a low window.
    VScroll1->setGeometry((side - 17) / 2, Px(kGotoButtonBottomTwips), 17,
                          std::max(20, height() - Px(kGotoButtonBottomTwips) - Px(500)));
    picHScroll->setGeometry(0, height() - Px(kStripTwips), width() - side, Px(kStripTwips));
    HScroll1->setGeometry(0, 0, std::max(20, width() - side - Px(500)), Px(kStripTwips));
    Picture2->raise();
    picHScroll->raise();
}

void frmPrintPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Activate();
}

void frmPrintPreview::Activate() {
    // Takes off one override cursor if one is set; Qt ignores the call otherwise.
    QApplication::restoreOverrideCursor();
    UpdatePageView();
    const int room = width() - SideBarWidth();
    // A page narrower than the room is centred: 816 pixels in a room of 1877 start at 530. A wider
    // one keeps its left edge at 0, where the horizontal bar expects it.
    if (room > Picture1->width()) {
        Picture1->move((room - Picture1->width()) / 2, 0);
    }
    cmdFullPage->setIcon(QIcon(ButtonPicture(QStringLiteral("fit"), false)));
    Label5->setText(QStringLiteral("Goto Page#\n(1 to %1)").arg(PageNumber + 1));
    Picture1->setFocus();
    if (printAtOnce_) {
        // Every sheet of a project prints without the engineer, once the window is up.
        QTimer::singleShot(0, this, [this] { desktop::GuardEvent(this, [this] { Print(); }); });
    }
}

// Has to run after each change of page or size. The visibility set here is more than looks:
// HandleKey, dragging and ShowFit read it to choose whether an axis scrolls and which shape the
// fit box gets.
void frmPrintPreview::UpdatePageView() {
    Label1->setText(QStringLiteral("%1\n-- of --\n%2").arg(CurrentPage + 1).arg(PageNumber + 1));
    picHScroll->setVisible(StripShown());
    VScroll1->setVisible(Picture1->height() >= height());
    if (picFullPage->isVisible()) {
        DrawFit();
    }
}

void frmPrintPreview::LoadPage(int page) {
    QImage image;
    if (!image.load(QString::fromStdString(PreviewPageFile(PageFolder, page).string()))) {
        return; // the page shown before stays
    }
    page_ = image;
    Picture1->setPixmap(QPixmap::fromImage(page_));
    // No layout manages this label, so it must be given the image's size by hand; StripShown and
    // UpdatePageView measure the page by it.
    Picture1->resize(page_.size());
}

// Callers may pass a number just outside the range: Page Down on the last page asks for PageNumber
// + 1 and is brought back, which reloads that page and resets its scrolling.
void frmPrintPreview::ChangePage(int page, bool toTop) {
    CurrentPage = std::clamp(page, 0, PageNumber);
    LoadPage(CurrentPage);
    if (toTop) {
        Picture1->move(Picture1->x(), 0);
    }
    picGoto->hide();
    // A bar signals only when its value changes, so a horizontal bar already at 0 leaves a centred
    // page in the middle instead of moving it to the left edge.
    VScroll1->setValue(0);
    HScroll1->setValue(0);
    // Comes last because the strip, the bar and the fit view depend on the image just loaded.
    UpdatePageView();
}

// A step that would leave the range is dropped, not shortened: with a range of -500 to 7920 and
// steps of 792, one step up from 0 would be -792, so nothing moves.
void frmPrintPreview::ScrollBy(QScrollBar* bar, int steps) {
    const int value = bar->value() + steps * bar->singleStep();
    if (value >= bar->minimum() && value <= bar->maximum()) {
        bar->setValue(value);
    }
}

// Returns true when the key was used up; false lets the widget that has the focus treat it in its
// own way.
bool frmPrintPreview::HandleKey(QObject* watched, int key) {
    const bool onVScroll = watched == VScroll1;
    const bool onHScroll = watched == HScroll1;
    // On the vertical bar the page keys take the role of Left and Right: they scroll sideways
    // while the strip is shown and change the page otherwise.
    if (onVScroll && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        key = key == Qt::Key_PageUp ? Qt::Key_Left : Qt::Key_Right;
    }
    switch (key) {
    case Qt::Key_PageUp:
        ChangePage(CurrentPage - 1, true);
        return true;
    case Qt::Key_PageDown:
        ChangePage(CurrentPage + 1, true);
        return true;
    case Qt::Key_Home:
        ChangePage(0, false);
        return true;
    case Qt::Key_End:
        ChangePage(PageNumber, false);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (onHScroll) {
            return false; // the bar keeps its own arrows
        }
        if (picHScroll->isVisible()) {
            ScrollBy(HScroll1, key == Qt::Key_Left ? -1 : 1);
        } else {
            // Without the strip there is nothing to scroll sideways, so Left and Right turn pages.
            ChangePage(CurrentPage + (key == Qt::Key_Left ? -1 : 1), true);
        }
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (onVScroll) {
            return false;
        }
        ScrollBy(VScroll1, key == Qt::Key_Up ? -1 : 1);
        return true;
    default:
        return false;
    }
}

bool frmPrintPreview::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Taken before HandleKey so that G opens the panel from the fit view and the bars as well
        // as from the page.
        if (key == Qt::Key_G) {
            OpenGoto();
            return true;
        }
        bool handled = false;
        desktop::GuardEvent(this, [&] { handled = HandleKey(watched, key); });
        return handled;
    }
    case QEvent::Wheel: {
        if (watched != Picture1) {
            break;
        }
        // The wheel scrolls the page as in any document viewer: down and up, sideways with Shift; a notch
        // moves as far as an arrow key, within the bar's range.
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QScrollBar* bar = (wheel->modifiers() & Qt::ShiftModifier) ? HScroll1 : VScroll1;
        const QPoint delta = wheel->angleDelta();
        // Qt counts 120 units per notch, so -240 is two notches down and raises the value by two
        // steps. Where the platform turns Shift with the wheel into a sideways turn, y is 0 and x
        // holds the distance.
        const int notches = (delta.y() != 0 ? delta.y() : delta.x()) / QWheelEvent::DefaultDeltasPerStep;
        // setValue limits the result itself, so unlike an arrow key a notch near the end still
        // moves as far as the range allows.
        bar->setValue(bar->value() - notches * bar->singleStep());
        return true;
    }
    case QEvent::MouseButtonPress: {
        if (watched != Picture1) {
            break;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        picGoto->hide();
        if (mouse->button() == Qt::LeftButton && !(mouse->modifiers() & Qt::ShiftModifier)) {
            dragging_ = true;
            // Screen coordinates are needed because the label moves under the pointer; positions
            // relative to it would shift with each move.
            dragStart_ = mouse->globalPosition().toPoint();
            dragPageStart_ = Picture1->pos();
            // Each override cursor must be taken off once: the release does it, or CleanUp if the
            // window closes during the drag.
            QApplication::setOverrideCursor(Qt::SizeAllCursor);
        }
        return false;
    }
    case QEvent::MouseMove: {
        if (watched != Picture1 || !dragging_) {
            break;
        }
        // The page follows the pointer; it stays within the scroll ranges, and on an axis without a scroll
        // bar it keeps its place.
        const QPoint moved = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragStart_;
        int top = Picture1->y();
        int left = Picture1->x();
        if (VScroll1->isVisible()) {
            // With the page at -100 when the drag began and the pointer 50 pixels higher, the
            // place is -150 and the value 2250. Limiting that value to the bar's range holds the
            // page within reach of the bar.
            const int value =
                std::clamp(-Twips(dragPageStart_.y() + moved.y()), VScroll1->minimum(), VScroll1->maximum());
            top = -value / kTwipsPerPixel;
        }
        if (picHScroll->isVisible()) {
            const int value =
                std::clamp(-Twips(dragPageStart_.x() + moved.x()), HScroll1->minimum(), HScroll1->maximum());
            left = -value / kTwipsPerPixel;
        }
        Picture1->move(left, top);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!dragging_) {
            break;
        }
        dragging_ = false;
        // Read before the bars are set, because their signals move the label.
        const QPoint place = Picture1->pos();
        if (VScroll1->isVisible()) {
            VScroll1->setValue(-Twips(place.y()));
        }
        if (picHScroll->isVisible()) {
            HScroll1->setValue(-Twips(place.x()));
        }
        Picture1->move(place); // a value the bar had already keeps the place the drag left
        QApplication::restoreOverrideCursor();
        return false;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Keys that reach the window itself (no page or bar has the focus) act as on the page.
void frmPrintPreview::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_G) {
        OpenGoto();
        return;
    }
    bool handled = false;
    // Passing Picture1 as the watched widget leaves out the exceptions made for the scroll bars. A
    // key that is not used goes on to QDialog, where Escape closes the window.
    desktop::GuardEvent(this, [&] { handled = HandleKey(Picture1, event->key()); });
    if (!handled) {
        QDialog::keyPressEvent(event);
    }
}

// A click on the window's background hides the Goto panel.
void frmPrintPreview::mousePressEvent(QMouseEvent* event) {
    picGoto->hide();
    QDialog::mousePressEvent(event);
}

// Follows the checked state of the Fit button: on swaps Picture1 for the scaled view, off brings
// back Picture1 at the place it had.
void frmPrintPreview::ShowFit(bool on) {
    if (!on) {
        Picture1->show();
        Picture1->setFocus();
        picFullPage->hide();
        cmdFullPage->setIcon(QIcon(ButtonPicture(QStringLiteral("fit"), false)));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets waiting repaints happen while user input stays queued, so that another click cannot
    // toggle the view halfway through.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    cmdFullPage->setIcon(QIcon(ButtonPicture(QStringLiteral("fit"), true)));
    const int room = width() - SideBarWidth();
    // When the page fits the width, the box takes its height from the window: 1080 gives 1073 high
    // and 829 wide. For a wider page the width leads and the same share gives the height, so the
    // box lies on its side.
    if (!picHScroll->isVisible()) {
        const int boxHeight = height() - Px(100);
        const int boxWidth = static_cast<int>(kFitShape * boxHeight);
        picFullPage->setGeometry((room - boxWidth) / 2, 0, boxWidth, boxHeight);
    } else {
        const int boxWidth = room - Px(100);
        picFullPage->setGeometry(Px(50), Px(50), boxWidth, static_cast<int>(kFitShape * boxWidth));
    }
    // DrawFit paints to the label's size, so the geometry must be set first; drawing before show
    // keeps an earlier page from appearing.
    DrawFit();
    Picture1->hide();
    picFullPage->show();
    picFullPage->raise();
    Picture2->raise();
    picFullPage->setFocus();
    picGoto->hide();
    QApplication::restoreOverrideCursor();
}

// The fit view: the page scaled into the box, keeping its proportions, centred on the other axis. Drawn
// once per change.
void frmPrintPreview::DrawFit() {
    QPixmap box(picFullPage->size());
    box.fill(Qt::white);
    if (!page_.isNull()) {
        // Both ratios are height by width. A page of 1056 x 816 in a box of 800 x 1000 has b 0.773
        // against a 1.25, so it takes the full width, is 618 high and starts 191 from the top. A
        // null page is skipped, which leaves the box white and avoids dividing by a zero width.
        const double a = static_cast<double>(box.height()) / box.width();
        const double b = static_cast<double>(page_.height()) / page_.width();
        QRectF target;
        if (a > b) {
            const double h = box.width() * b;
            target = QRectF(0.0, (box.height() - h) / 2.0, box.width(), h);
        } else {
            const double w = box.height() / b;
            target = QRectF((box.width() - w) / 2.0, 0.0, w, box.height());
        }
        QPainter painter(&box);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, page_);
    }
    picFullPage->setPixmap(box);
}

void frmPrintPreview::OpenGoto() {
    // The panel's right edge ends 3 pixels short of the side bar.
    picGoto->move(width() - (picGoto->width() + SideBarWidth() + Px(50)), cmdGoto->y());
    picGoto->raise();
    picGoto->show();
    txtGoto->setText(QString::number(CurrentPage + 1));
    // With the current number selected, the first digit typed replaces it.
    txtGoto->selectAll();
    txtGoto->setFocus();
}

void frmPrintPreview::GotoOk() {
    const long long n = txtGoto->text().toLongLong();
    // An empty text, 0 and a number too long to convert all come out as 0.
    if (n <= 0) {
        return; // the panel stays
    }
    Picture1->setFocus();
    // The text counts pages from 1: 3 opens index 2. The smaller value is taken while still a long
    // long, so the cast to int cannot overflow.
    ChangePage(static_cast<int>(std::min<long long>(n - 1, PageNumber)), false);
}

void frmPrintPreview::Print() {
    // Nothing is printed here: after a modal run the caller reads the flag through Printed(), and
    // CleanUp leaves it untouched.
    printed_ = true;
    close();
}

void frmPrintPreview::closeEvent(QCloseEvent* event) {
    CleanUp();
    QDialog::closeEvent(event);
}

// Escape arrives here without a close event before it, so the cleanup is needed on this path too.
void frmPrintPreview::done(int result) {
    CleanUp();
    QDialog::done(result);
}

// Closing deletes the page files, those another document left included.
void frmPrintPreview::CleanUp() {
    // closeEvent, done and the destructor can all run for one window. Without this test a late
    // destructor could delete pages that a newer preview has since put in the same folder.
    if (cleanedUp_) {
        return;
    }
    cleanedUp_ = true;
    if (dragging_) {
        QApplication::restoreOverrideCursor();
        dragging_ = false;
    }
    DeletePreviewPages(PageFolder);
    PageNumber = 0;
    CurrentPage = 0;
}

} // namespace selvane::printing
