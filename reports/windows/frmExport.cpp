/*
 * Builds a frameless dialog in code, with two lists of tickable schedule items, and turns the
 * ticks into a written schedule sheet. The constructor creates the widgets, connects the buttons
 * and ends with Form_Load, which ticks the rows as ScheduleChoice::Defaults says. Export reads the
 * ticks back through Choice, asks ScheduleChoiceRefusal about them, and only then writes the
 * sheet, shows the notices and opens it. Row k of a list stands for element k of the matching
 * array in ScheduleChoice, so the rows must keep the order in which Fill adds them.
 */
#include "reports/windows/frmExport.h"

#include "session/AppState.h"
#include "platform/desktop/Banner.h"
#include "platform/desktop/EventGuard.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/OpenDocument.h"
#include "reports/schedule/ScheduleExport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace selvane::reports {

namespace {

// Places in twips of the window's layout, shown at 15 twips to the pixel.
QRect Twips(int left, int top, int width, int height) {
    // Whole-number division drops the remainder, so a place shifts by less than a pixel: 7935 by
    // 5415 twips give 529 by 361 pixels, and a top of 40 gives 2.
    return {left / 15, top / 15, width / 15, height / 15};
}

// The parent owns the new widget and deletes it, so the pointers the dialog keeps are not deleted
// by hand. The place is relative to that parent: a list inside a frame is placed from the frame's
// corner.
template <typename Widget> Widget* Make(QWidget* parent, const char* name, QRect place) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

QLabel* Caption(QWidget* parent, const char* name, const char* text, QRect place) {
    QLabel* label = Make<QLabel>(parent, name, place);
    label->setText(QString::fromLatin1(text));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(6.75);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
    return label;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* title, QRect place) {
    QGroupBox* frame = Make<QGroupBox>(parent, name, place);
    frame->setTitle(QString::fromLatin1(title));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    frame->setFont(font);
    return frame;
}

// The items of a list, each with its tick.
void Fill(QListWidget* list, std::size_t count, const bool* ticked) {
    // Both lists take their texts from the start of kScheduleItems, so the same k names the same
    // item in each; ticked must hold at least count values.
    for (std::size_t k = 0; k < count; ++k) {
        // Passing the list as parent appends the item. The text goes with its length because a
        // string view need not end in a zero byte.
        auto* item = new QListWidgetItem(
            QString::fromLatin1(kScheduleItems[k].data(), static_cast<int>(kScheduleItems[k].size())), list);
        // Without ItemIsSelectable a row can be ticked but not highlighted.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked[k] ? Qt::Checked : Qt::Unchecked);
    }
}

// The array's length decides how many rows are read. The list must already hold at least that
// many, since item() returns null past the last row.
template <std::size_t Count> void ReadTicks(const QListWidget* list, std::array<bool, Count>& ticks) {
    for (std::size_t k = 0; k < Count; ++k) {
        ticks[k] = list->item(static_cast<int>(k))->checkState() == Qt::Checked;
    }
}

} // namespace

frmExport::frmExport(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), state_(state) {
    setObjectName(QStringLiteral("frmExport"));
    setModal(true);
    setFixedSize(Twips(0, 0, 7935, 5415).size());

    Image1 = Make<QLabel>(this, "Image1", Twips(0, 0, 7935, 615));
    desktop::PaintBanner(*Image1);
    Label1 = Make<QLabel>(this, "Label1", Twips(2040, 40, 3855, 495));
    Label1->setText(QStringLiteral("Export Data"));
    QFont title(QStringLiteral("Comic Sans MS"));
    title.setPointSize(18);
    title.setBold(true);
    Label1->setFont(title);
    Label1->setStyleSheet(QStringLiteral("color: rgb(55, 115, 215); background: transparent;"));

    Frame1 = Make<QGroupBox>(this, "Frame1", Twips(0, 600, 7935, 4005));
    Frame1->setFlat(true);
    // The selector names Frame1, so the frames nested in it keep their own borders.
    Frame1->setStyleSheet(QStringLiteral("QGroupBox#Frame1 { border: none; }"));
    Frame3 = Frame(Frame1, "Frame3", "Specified Data ", Twips(120, 0, 3735, 4005));
    lstSpecified = Make<QListWidget>(Frame3, "lstSpecified", Twips(120, 260, 3495, 3435));
    Frame2 = Frame(Frame1, "Frame2", "Proposed Data ", Twips(4080, 0, 3735, 4005));
    lstProposed = Make<QListWidget>(Frame2, "lstProposed", Twips(120, 240, 3495, 3435));
    for (QListWidget* list : {lstSpecified, lstProposed}) {
        list->setFont(QFont());
    }

    chkIdent = Make<QCheckBox>(this, "chkIdent", Twips(120, 4680, 2775, 375));
    chkIdent->setText(QStringLiteral("Identification"));

    Command2 = Make<QToolButton>(this, "Command2", Twips(6460, 4630, 600, 615));
    Command2->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Command2->setAutoRaise(true);
    // The captions under the buttons are as high as their small font needs (the form's 160 twips are less).
    Label32 = Caption(this, "Label32", "Export", Twips(6460, 5235, 600, 180));
    cmdClose = Make<QToolButton>(this, "cmdClose", Twips(7200, 4630, 615, 615));
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdClose->setAutoRaise(true);
    Label3 = Caption(this, "Label3", "Close", Twips(7200, 5235, 615, 180));

    connect(Command2, &QToolButton::clicked, this,
            [this] { desktop::GuardEvent(this, [this] { Command2_Click(); }); });
    connect(cmdClose, &QToolButton::clicked, this, &QDialog::reject);

    // The fixed size is set by now, so rect().center() is (264, 180); an available area centred on
    // (960, 520) puts the window's corner at (696, 340).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    // Comes last because it fills the lists and the check box made above.
    Form_Load();
}

void frmExport::Form_Load() {
    const ScheduleChoice defaults = ScheduleChoice::Defaults();
    Fill(lstSpecified, kSpecifiedItems, defaults.specified.data());
    Fill(lstProposed, kProposedItems, defaults.proposed.data());
    chkIdent->setChecked(false);
}

ScheduleChoice frmExport::Choice() const {
    ScheduleChoice choice;
    choice.identification = chkIdent->isChecked();
    ReadTicks(lstSpecified, choice.specified);
    ReadTicks(lstProposed, choice.proposed);
    return choice;
}

// Export: a choice that cannot make a sheet is refused and the window stays
// open with its ticks; else the sheet is written, opened, and the window
// closes.
void frmExport::Command2_Click() {
    desktop::ClearWrittenDocument();
    const ScheduleChoice choice = Choice();
    if (const auto refusal = ScheduleChoiceRefusal(choice)) {
        desktop::ShowMessageBox(this, QMessageBox::Information, QString::fromStdString(*refusal));
        return;
    }
    const WrittenSchedule written = ExportScheduleSheet(state_.ProgramFolder, state_.ProjectName, choice);
    for (const std::string& notice : written.notices) {
        desktop::ShowMessageBox(this, QMessageBox::Warning, QString::fromStdString(notice));
    }
    desktop::OpenDocument(written.file);
    accept();
}

} // namespace selvane::reports
