/*
 * Lists the project's units with a tick each, stores the ticks on Export and, for the order form,
 * goes on to write and open that form. The constructor builds the layout, then Load shows the
 * series buttons and fills the list, and FitListWidth measures the loaded lines last. lines_ and
 * the rows of lstUnit run in parallel: Loaddata appends to both, and UpdateData copies the ticks
 * back by row number before saving. The dialog closes after Export unless ExportOrderForm returns
 * false.
 */
#include "reports/windows/frmSelectUnits.h"

#include "engine/records/ProjectFiles.h"
#include "platform/desktop/EventGuard.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/OpenDocument.h"
#include "platform/runtime/FileInFolder.h"
#include "platform/runtime/Text.h"
#include "reports/OrderForm.h"
#include "reports/OrderFormMultiplier.h"
#include "reports/ReportError.h"
#include "selection/NoticeBoxIcon.h"
#include "session/AppState.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <optional>

namespace selvane::reports {

namespace {

constexpr std::string_view kOrderForm = "OrderForm";
constexpr int kListWidthCharacters = 100;
constexpr int kListLines = 14;
constexpr int kBannerHeight = 40;

template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

frmSelectUnits::frmSelectUnits(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), state_(state) {
    setObjectName(QStringLiteral("frmSelectUnits"));
    setModal(true);

    Image1 = Named(new QLabel(this), "Image1");
    Image1->setFixedHeight(kBannerHeight);
    // The logo is optional: without the file the label stays empty but keeps its height.
    if (const auto logo = rt::FindFileIgnoringCase(state_.ProgramFolder, "ruvidir.uro")) {
        Image1->setPixmap(QPixmap(QString::fromStdString(logo->string())).scaledToHeight(kBannerHeight));
    }
    Label1 = Named(new QLabel(QStringLiteral("Select Series"), this), "Label1");
    Option1 = Named(new QRadioButton(QStringLiteral("QBRA"), this), "Option1");
    Option2 = Named(new QRadioButton(QStringLiteral("QDRU"), this), "Option2");
    Option4 = Named(new QRadioButton(QStringLiteral("KRVE"), this), "Option4");
    Option3 = Named(new QRadioButton(QStringLiteral("ZOLT"), this), "Option3");
    lblMultiplier = Named(new QLabel(QStringLiteral("Order Form Multplier :"), this), "lblMultiplier");
    txtMultiplier = Named(new QLineEdit(this), "txtMultiplier");
    lstUnit = Named(new QListWidget(this), "lstUnit");
    cmdSelectAll = Named(new QPushButton(QStringLiteral("Select All"), this), "cmdSelectAll");
    cmdExport = Named(new QPushButton(QStringLiteral("Export"), this), "cmdExport");
    cmdClose = Named(new QPushButton(QStringLiteral("Close"), this), "cmdClose");

    // The lines are fixed columns of text: a fixed-pitch font keeps them under each other.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    lstUnit->setFont(fixed);
    lstUnit->setMinimumHeight(QFontMetrics(fixed).lineSpacing() * kListLines);

    auto* series = new QHBoxLayout;
    series->addWidget(Label1);
    // The buttons start hidden and Load shows those that apply, so a blank project name leaves
    // none visible. KRVE stands before ZOLT in the row, although its button has the higher number.
    for (QRadioButton* button : {Option1, Option2, Option4, Option3}) {
        button->hide();
        series->addWidget(button);
    }
    series->addStretch();
    series->addWidget(lblMultiplier);
    series->addWidget(txtMultiplier);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSelectAll);
    buttons->addStretch();
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1);
    layout->addLayout(series);
    layout->addWidget(lstUnit);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for, so it follows the buttons Load shows and the
    // minimum width FitListWidth sets.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdSelectAll, &QPushButton::clicked, this,
            [this] { desktop::GuardEvent(this, [this] { cmdSelectAll_Click(); }); });
    connect(cmdExport, &QPushButton::clicked, this,
            [this] { desktop::GuardEvent(this, [this] { cmdExport_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    desktop::GuardEvent(this, [this] { Load(); });
    FitListWidth();
}

// Wide enough for a line of 100 characters, or the longest line, whole beside its check box and with room
// for the scroll bar, whatever the style draws around a line.
void frmSelectUnits::FitListWidth() {
    // The probe is a real row while it exists. It must be gone before UpdateData runs, as it has
    // no element in lines_; deleting it takes it out of the list.
    auto* probe = new QListWidgetItem(QString(kListWidthCharacters, QLatin1Char('M')), lstUnit);
    probe->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    probe->setCheckState(Qt::Unchecked);
    const int lines = lstUnit->sizeHintForColumn(0);
    delete probe;
    // With a widest line of 800 pixels, a frame of 1 and a scroll bar of 15, the minimum is 800 +
    // 2 + 15 = 817.
    lstUnit->setMinimumWidth(lines + 2 * lstUnit->frameWidth() +
                             lstUnit->verticalScrollBar()->sizeHint().width());
}

void frmSelectUnits::Load() {
    const bool orderForm = state_.ReportName == kOrderForm;
    lblMultiplier->setVisible(orderForm);
    txtMultiplier->setVisible(orderForm);
    if (!rt::Trim(state_.ProjectName).empty()) {
        const engine::ProjectFiles project = ProjectFilesOf(state_, state_.ProjectName);
        const SeriesButtons shown = ChooserSeriesButtons(project);
        Option1->setVisible(shown.QBRA);
        Option2->setVisible(shown.QDRU);
        Option3->setVisible(shown.ZOLT);
        Option4->setVisible(shown.KRVE);
    }
    Loaddata();
}

void frmSelectUnits::Loaddata() {
    if (rt::Trim(state_.ProjectName).empty()) {
        return;
    }
    const engine::ProjectFiles project = ProjectFilesOf(state_, state_.ProjectName);
    ChooserList list = LoadChooserLines(project);
    for (const ChooserLine& line : list.lines) {
        auto* item = new QListWidgetItem(QString::fromStdString(line.text), lstUnit);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(line.checked ? Qt::Checked : Qt::Unchecked);
    }
    // Appended in the order of the rows, so row k belongs to lines_[k], and this would still hold
    // if a second call added the lines again.
    lines_.insert(lines_.end(), list.lines.begin(), list.lines.end());
    if (!list.notice.empty()) {
        desktop::ShowMessageBox(this, QMessageBox::Warning, QString::fromStdString(list.notice));
    }
}

void frmSelectUnits::UpdateData() {
    if (lines_.empty()) {
        return;
    }
    for (int row = 0; row < lstUnit->count(); ++row) {
        // at() throws if the list ever has more rows than lines_, instead of writing past the
        // vector's end.
        lines_.at(static_cast<std::size_t>(row)).checked = lstUnit->item(row)->checkState() == Qt::Checked;
    }
    SaveChooserTicks(ProjectFilesOf(state_, state_.ProjectName), lines_);
}

// Changes the ticks on screen only; they are stored on Export, and Close drops them.
void frmSelectUnits::cmdSelectAll_Click() {
    for (int row = 0; row < lstUnit->count(); ++row) {
        lstUnit->item(row)->setCheckState(Qt::Checked);
    }
}

// The order form call is given no ticks, so they must be stored before it runs. If it returns
// false, the dialog stays open but the ticks are already saved. For another report name, saving
// them is all Export does before it closes.
void frmSelectUnits::cmdExport_Click() {
    UpdateData();
    if (rt::Trim(state_.ReportName) == kOrderForm && !ExportOrderForm()) {
        return;
    }
    accept();
}

// The multiplier, then the consolidation of the selected units and the order form of the first series
// button shown (ZOLT has none: the work table is rebuilt and the engineer is told).
bool frmSelectUnits::ExportOrderForm() {
    desktop::ClearWrittenDocument();
    const std::optional<float> multiplier = OrderFormMultiplier(txtMultiplier->text().toStdString());
    if (!multiplier) {
        desktop::ShowMessageBox(this, QMessageBox::Information, QString::fromLatin1(kMultiplierMessage));
        txtMultiplier->setFocus();
        return false;
    }
    // isVisibleTo asks whether a button would show along with the dialog, so the answer does not
    // depend on the dialog being on screen. The values go in by position, QBRA, QDRU, ZOLT, KRVE:
    // with QDRU alone shown they are false, true, false, false.
    const SeriesButtons shown{Option1->isVisibleTo(this), Option2->isVisibleTo(this),
                              Option3->isVisibleTo(this), Option4->isVisibleTo(this)};
    OrderFormResult result;
    // Only a ReportError is told here; another exception passes on to the caller, and the accept()
    // in cmdExport_Click is not reached.
    try {
        result = ExportProjectOrderForm(state_.ProgramFolder, state_.ProjectName, state_.RegionCode, shown,
                                        *multiplier, state_.SqPriceWarned);
    } catch (const ReportError& error) {
        // Nothing is written: the engineer may tick units and export again.
        desktop::ShowMessageBox(this, QMessageBox::Information, QString::fromStdString(error.what()));
        return false;
    }
    for (const selection::Notice& notice : result.notices) {
        desktop::ShowMessageBox(this, selection::NoticeBoxIcon(notice.icon),
                                QString::fromStdString(notice.text));
    }
    // With an empty file name there is nothing to open. If the opening fails, the form has still
    // been written, so the message gives its path and the dialog closes all the same.
    if (!result.file.empty() && !desktop::OpenDocument(result.file)) {
        desktop::ShowMessageBox(this, QMessageBox::Information,
                                QStringLiteral("The order form was written to \"%1\".")
                                    .arg(QString::fromStdString(result.file.string())));
    }
    return true;
}

} // namespace selvane::reports
