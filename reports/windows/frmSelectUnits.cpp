#include "reports/windows/frmSelectUnits.h"

#include "session/AppState.h"
#include "engine/records/ProjectFiles.h"
#include "platform/desktop/EventGuard.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/OpenDocument.h"
#include "platform/runtime/FileInFolder.h"
#include "platform/runtime/Text.h"
#include "reports/ConsolidateUnits.h"
#include "reports/OrderForm.h"
#include "reports/OrderFormMultiplier.h"
#include "reports/ReportError.h"
#include "selection/ProductDatabase.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace selvane::reports {

namespace {

constexpr std::string_view kOrderForm = "OrderForm";
constexpr int kListWidthCharacters = 100;
constexpr int kListLines = 14;
constexpr int kBannerHeight = 40;

QMessageBox::Icon NoticeIconOf(selection::NoticeIcon icon) {
    switch (icon) {
    case selection::NoticeIcon::Information: return QMessageBox::Information;
    case selection::NoticeIcon::Critical: return QMessageBox::Critical;
    case selection::NoticeIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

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
    const QFontMetrics metrics(fixed);
    lstUnit->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('M')) * kListWidthCharacters,
                            metrics.lineSpacing() * kListLines);

    auto* series = new QHBoxLayout;
    series->addWidget(Label1);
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
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdSelectAll, &QPushButton::clicked, this,
            [this] { desktop::GuardEvent(this, [this] { cmdSelectAll_Click(); }); });
    connect(cmdExport, &QPushButton::clicked, this,
            [this] { desktop::GuardEvent(this, [this] { cmdExport_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    desktop::GuardEvent(this, [this] { Load(); });
}

void frmSelectUnits::Load() {
    const bool orderForm = state_.ReportName == kOrderForm;
    lblMultiplier->setVisible(orderForm);
    txtMultiplier->setVisible(orderForm);
    if (!rt::Trim(state_.ProjectName).empty()) {
        const engine::ProjectFiles project(engine::ProjectsFolder(state_.ProgramFolder), state_.ProjectName);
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
    const engine::ProjectFiles project(engine::ProjectsFolder(state_.ProgramFolder), state_.ProjectName);
    ChooserList list = LoadChooserLines(project);
    for (const ChooserLine& line : list.lines) {
        auto* item = new QListWidgetItem(QString::fromStdString(line.text), lstUnit);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(line.checked ? Qt::Checked : Qt::Unchecked);
    }
    lines_.insert(lines_.end(), list.lines.begin(), list.lines.end());
    if (!list.notice.empty()) {
        desktop::ShowMessageBox(this, QMessageBox::Information, QString::fromStdString(list.notice));
    }
}

void frmSelectUnits::UpdateData() {
    if (lines_.empty()) {
        return;
    }
    for (int row = 0; row < lstUnit->count(); ++row) {
        lines_.at(static_cast<std::size_t>(row)).checked = lstUnit->item(row)->checkState() == Qt::Checked;
    }
    SaveChooserTicks(engine::ProjectFiles(engine::ProjectsFolder(state_.ProgramFolder), state_.ProjectName),
                     lines_);
}

void frmSelectUnits::cmdSelectAll_Click() {
    for (int row = 0; row < lstUnit->count(); ++row) {
        lstUnit->item(row)->setCheckState(Qt::Checked);
    }
}

void frmSelectUnits::cmdExport_Click() {
    UpdateData();
    if (rt::Trim(state_.ReportName) == kOrderForm && !ExportOrderForm()) {
        return;
    }
    accept();
}

// The multiplier, the consolidation of the selected units and the order form of the first series button
// shown (ZOLT has none: the work table is rebuilt and nothing is written).
bool frmSelectUnits::ExportOrderForm() {
    const std::optional<float> multiplier = OrderFormMultiplier(txtMultiplier->text().toStdString());
    if (!multiplier) {
        desktop::ShowMessageBox(this, QMessageBox::Information, QString::fromLatin1(kMultiplierMessage));
        txtMultiplier->setFocus();
        return false;
    }
    db::Connection productDb;
    db::OpenConnection(productDb, selection::ProductDatabasePath(state_.ProgramFolder));
    ConsolidateUnits(productDb, engine::ProjectsFolder(state_.ProgramFolder), state_.ProjectName);

    const std::array<std::pair<QRadioButton*, std::optional<OrderSeries>>, 4> buttons = {{
        {Option1, OrderSeries::QBRA}, {Option2, OrderSeries::QDRU}, {Option3, std::nullopt}, {Option4, OrderSeries::KRVE}}};
    std::optional<OrderSeries> series;
    for (const auto& [button, buttonSeries] : buttons) {
        if (button->isVisibleTo(this)) {
            series = buttonSeries;
            break;
        }
    }
    if (!series) {
        return true;
    }
    OrderFormResult result;
    try {
        result = WriteProjectOrderForm(state_.ProgramFolder, state_.ProjectName, *series, *multiplier,
                                       state_.SqPriceWarned);
    } catch (const ReportError& error) {
        // Nothing is written: the engineer may tick units and export again.
        desktop::ShowMessageBox(this, QMessageBox::Information, QString::fromStdString(error.what()));
        return false;
    }
    for (const selection::Notice& notice : result.notices) {
        desktop::ShowMessageBox(this, NoticeIconOf(notice.icon), QString::fromStdString(notice.text));
    }
    if (!desktop::OpenDocument(result.file)) {
        desktop::ShowMessageBox(this, QMessageBox::Information,
                                QStringLiteral("The order form was written to \"%1\".")
                                    .arg(QString::fromStdString(result.file.string())));
    }
    return true;
}

} // namespace selvane::reports
