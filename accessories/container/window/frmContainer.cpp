/*
 * Shows a project's counted kinds and container estimate in a dialog, and exports them as a sheet.
 * Open replaces any earlier window; the constructor builds the controls and then loads the count,
 * and the messages follow once the window is visible. Grid, estimate label and export all draw on
 * the one count kept in count_, so they agree with each other. The window closes only after
 * closing_ is set, which cmdClose_Click does.
 */
#include "accessories/container/window/frmContainer.h"

#include "accessories/container/ContainerSheet.h"
#include "platform/desktop/EventGuard.h"
#include "platform/desktop/FixedGridRows.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/OpenDocument.h"
#include "platform/runtime/Text.h"
#include "session/AppState.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace selvane::accessories {

namespace {

// The window's places are given in twips, 15 to a pixel.
QRect Twips(int left, int top, int width, int height) {
    // Whole-number division drops any remainder. The window's 9405 by 5760 twips become 627 by 384
    // pixels.
    constexpr int kTwipsPerPixel = 15;
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

QString Text(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetColours(QWidget* widget, const QColor& text, const QColor& background = {}) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    // The default colour is invalid and means no background: the widget then keeps its own.
    // Auto-fill is switched on because a plain label does not paint its Window colour by itself.
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

QLabel* AddLabel(QWidget* owner, const char* name, const QString& text, const QRect& place) {
    // The owner becomes the Qt parent and deletes the label, so callers may drop the returned
    // pointer.
    auto* label = new QLabel(text, owner);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    return label;
}

// A picture button with its blue caption under it.
QToolButton* AddPictureButton(QWidget* owner, const char* name, QStyle::StandardPixmap picture,
                              const QRect& place, const char* captionName, const char* caption) {
    auto* button = new QToolButton(owner);
    button->setObjectName(QLatin1String(name));
    button->setIcon(owner->style()->standardIcon(picture));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    // The place is split between button and caption: the button gets the upper two thirds, and the
    // caption the lower third, a little wider. For cmdPrint, 40 by 41 pixels, the button is 28
    // high and the caption is 48 wide and 15 high.
    button->setGeometry(place.adjusted(0, 0, 0, -place.height() / 3));
    QLabel* label = AddLabel(owner, captionName, QString::fromLatin1(caption),
                             QRect(place.left() - 4, place.bottom() - place.height() / 3, place.width() + 8,
                                   place.height() / 3 + 2));
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(6.75);
    label->setFont(font);
    SetColours(label, Qt::blue);
    return button;
}

// The grid takes its number of columns from this list, and FillGrid must supply its cells in the
// same order.
const QStringList kHeadings{QStringLiteral("Series"), QStringLiteral("Size"), QStringLiteral("Qty"),
                            QStringLiteral("Length"), QStringLiteral("Width")};

} // namespace

// The window hints ask for a title bar without a close button. The window is not modal and deletes
// itself when closed, so it must be created with new and not be used after closing.
frmContainer::frmContainer(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state) {
    setObjectName(QStringLiteral("frmContainer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The controls must exist before Load runs, as it writes to the grid and the estimate label.
    BuildControls();
    desktop::GuardEvent(this, [this] { Load(); });
}

frmContainer* frmContainer::Open(AppState& state, QWidget& caller) {
    // One window at a time: one already open, on this project or another, gives way to the new count.
    for (frmContainer* open : caller.window()->findChildren<frmContainer*>(Qt::FindDirectChildrenOnly)) {
        // This goes through the Close handler because a bare close() would be ignored while
        // closing_ is false. Earlier windows are found as direct children of the caller's
        // top-level window, which is also the parent given to the new one below.
        open->cmdClose_Click();
    }
    auto* window = new frmContainer(state, caller.window());
    const QRect screen = (caller.screen() != nullptr ? caller.screen() : QGuiApplication::primaryScreen())
                             ->availableGeometry();
    window->move(screen.center() - window->rect().center());
    window->show();
    // Load has already run inside the constructor, so the messages are complete here. They wait
    // for show() so that each box appears over a window that already displays the count.
    for (const std::string& message : window->count_.messages) {
        desktop::ShowMessageBox(window, QMessageBox::Warning, Text(message));
    }
    return window;
}

void frmContainer::BuildControls() {
    setFixedSize(Twips(0, 0, 9405, 5760).size());

    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Twips(0, 0, 9375, 855));
    QLinearGradient banner(0, 0, Image1->width(), 0);
    banner.setColorAt(0, QColor(255, 255, 255));
    banner.setColorAt(1, QColor(170, 200, 240));
    QPalette bannerPalette = Image1->palette();
    bannerPalette.setBrush(QPalette::Window, banner);
    Image1->setPalette(bannerPalette);
    // Without auto-fill the label would not paint the gradient set in its palette.
    Image1->setAutoFillBackground(true);

    QLabel* Label3 =
        AddLabel(this, "Label3", QStringLiteral("Containerization"), Twips(2280, 165, 3855, 495));
    QFont title(QStringLiteral("Comic Sans MS"));
    title.setPointSize(18);
    title.setBold(true);
    Label3->setFont(title);
    SetColours(Label3, QColor(0x37, 0x73, 0xD7));

    fgContain_ = new QTableWidget(this);
    fgContain_->setObjectName(QStringLiteral("fgContain"));
    fgContain_->setGeometry(Twips(120, 1080, 9135, 3615));
    fgContain_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgContain_->verticalHeader()->hide();
    fgContain_->setColumnCount(static_cast<int>(kHeadings.size()));
    // The headings are ordinary cells in row 0, so the kinds begin at row 1.
    fgContain_->setRowCount(1);
    for (int column = 0; column < kHeadings.size(); ++column) {
        fgContain_->setItem(0, column, new QTableWidgetItem(kHeadings[column]));
        // The grid is 609 pixels wide, so each of the five columns gets 609 / 5 - 4 = 117.
        // Together they take 585 and leave 24 over. The geometry must be set before this, as the
        // width is read from it.
        fgContain_->setColumnWidth(column, fgContain_->width() / static_cast<int>(kHeadings.size()) - 4);
    }
    desktop::KeepFixedRowsInSight(*fgContain_, 1);

    // Created before the caption and the estimate that lie on it, because later siblings are drawn
    // on top.
    auto* Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(Twips(120, 4800, 7095, 375));
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: #C0C0C0; border-radius: 8px; }"));

    // The caption keeps its blanks before the colon; the estimate follows it, however wide the font
    // draws the caption.
    QLabel* Label1 = AddLabel(this, "Label1", QStringLiteral("No. of Containers                     :"),
                              Twips(600, 4920, 2535, 255));
    // The label only ever grows here: a font that needs less than the planned width leaves it as
    // it is.
    Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());
    QRect estimate = Twips(3120, 4920, 3975, 255);
    // setLeft moves the left edge and keeps the right one, so the estimate narrows instead of
    // sliding out of the grey bar. With the caption at its planned width, its right edge is at 208
    // and the estimate starts at 212.
    estimate.setLeft(std::max(estimate.left(), Label1->geometry().right() + 4));
    lblContain_ = AddLabel(this, "lblContain", QString(), estimate);
    AddLabel(this, "Label2", QStringLiteral("Occupency in Last Container   :"), Twips(600, 5220, 2295, 255))
        ->hide();

    QLabel* Label4 =
        AddLabel(this, "Label4",
                 QStringLiteral(" Please note that the No. of Containers provided here are for "
                                "estimation purpose only. Always refer to logistics for accurate "
                                "quantity"),
                 Twips(120, 5175, 7095, 585));
    // The notice is far longer than the label is wide and has to break into lines to be readable.
    Label4->setWordWrap(true);
    QFont note(QStringLiteral("MS Sans Serif"));
    note.setPointSizeF(9.75);
    Label4->setFont(note);
    SetColours(Label4, QColor(0xFF, 0, 0), QColor(0xFF, 0xFF, 0xC0));

    QToolButton* cmdPrint = AddPictureButton(this, "cmdPrint", QStyle::SP_DialogSaveButton,
                                             Twips(7920, 4800, 600, 615), "Label32", "Export");
    QToolButton* cmdClose = AddPictureButton(this, "cmdClose", QStyle::SP_DialogCloseButton,
                                             Twips(8640, 4800, 615, 615), "Label8", "Close");
    // The export can throw reports::ReportError, and Qt does not support exceptions leaving a
    // slot, so the handlers run through desktop::GuardEvent.
    connect(cmdPrint, &QToolButton::clicked, this,
            [this] { desktop::GuardEvent(this, [this] { cmdPrint_Click(); }); });
    connect(cmdClose, &QToolButton::clicked, this,
            [this] { desktop::GuardEvent(this, [this] { cmdClose_Click(); }); });
}

void frmContainer::Load() {
    // The name is copied once. Title, count and export then stay with the same project even if the
    // session moves on to another while this window is open.
    project_ = rt::Trim(state_.ProjectName);
    setWindowTitle(QStringLiteral("Containerization - ") + Text(project_));
    count_ = CountProjectContainers(state_.ProgramFolder, project_);
    FillGrid();
    // An absent estimate leaves the label blank; the reason is in count_.messages, which Open
    // shows.
    lblContain_->setText(count_.estimate ? Text(EstimateText(*count_.estimate)) : QString());
}

void frmContainer::FillGrid() {
    // One row more than there are kinds, for the headings. With no kinds, only the heading row
    // remains.
    fgContain_->setRowCount(static_cast<int>(count_.rows.size()) + 1);
    for (std::size_t i = 0; i < count_.rows.size(); ++i) {
        const KindRow& row = count_.rows[i];
        const QStringList cells{Text(BlockText(row.block)), QString::number(row.size),
                                QString::number(row.quantity), Text(row.lengthText), Text(row.widthText)};
        for (int column = 0; column < cells.size(); ++column) {
            // The table takes ownership of the item. Kinds without pack sizes have empty texts, so
            // their last two cells are blank.
            fgContain_->setItem(static_cast<int>(i) + 1, column, new QTableWidgetItem(cells[column]));
        }
    }
}

// Export: the count as shown, written to the Reports folder and opened.
void frmContainer::cmdPrint_Click() {
    desktop::ClearWrittenDocument();
    // The rows already on screen are exported without a new count, so later changes to the unit
    // file do not appear in the sheet.
    const std::filesystem::path written = ExportContainerSheet(state_.ProgramFolder, project_, count_.rows);
    // When the document cannot be opened, the message gives its path, since the file has been
    // written all the same.
    if (!desktop::OpenDocument(written)) {
        desktop::ShowMessageBox(this, QMessageBox::Information,
                                QStringLiteral("The containerisation sheet was written to \"%1\".")
                                    .arg(QString::fromStdString(written.string())));
    }
}

void frmContainer::cmdClose_Click() {
    // The flag must be set before close(), because both closeEvent and reject check it and would
    // otherwise keep the window open.
    closing_ = true;
    close();
}

// Escape does not close the window, and neither does the window manager: Close is the way out.
void frmContainer::reject() {
    // QDialog's own closeEvent calls reject() on a visible dialog, so this has to let the call
    // through during a real close.
    if (closing_) {
        QDialog::reject();
    }
}

void frmContainer::closeEvent(QCloseEvent* event) {
    if (closing_) {
        QDialog::closeEvent(event);
    } else {
        // Ignoring the event keeps the window open, so a close() from any other place has no
        // effect either.
        event->ignore();
    }
}

} // namespace selvane::accessories
