// The coil tabs, the selection-basis and water-side buttons and the options frame of the unit windows.
#include "selection/unitwindow/frmFCUSelect.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "selection/checklist/CheckListBox.h"
#include "selection/options/CountedItems.h"
#include "selection/options/OptionLists.h"
#include "selection/options/RecordFlags.h"
#include "selection/panel/ChoiceLists.h"
#include "selection/panel/PanelAssignment.h"
#include "selection/store/SearchedItems.h"
#include "selection/store/ShowUnitPanel.h"
#include "selection/unitwindow/ChoiceBox.h"
#include "selection/unitwindow/ControlEvents.h"
#include "selection/unitwindow/WindowMessages.h"
#include "session/AppState.h"
#include "ui_frmFCUSelect.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

namespace selvane::selection {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kLightGreen(128, 255, 128);

constexpr int kCoolingTab = 0;
constexpr int kHeatingTab = 1;

// The border colour of the chosen target input: the colour of the active window's caption.
QColor CaptionColour(const QWidget& window) {
    return window.palette().color(QPalette::Active, QPalette::Highlight);
}

void SetBorder(QLineEdit* box, const QColor& colour) {
    box->setProperty("borderColor", colour);
    box->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; }").arg(colour.name()));
}

// A price text as the labels show it: "##,##0.00", or the text itself when it is no number ("SQ").
QString PriceText(const std::string& price) {
    const auto number = rt::ParseNumber(price);
    return QString::fromStdString(number ? rt::Format(*number, "##,##0.00") : engine::TextAsShown(price));
}

QString Plain(double value) {
    return QString::fromStdString(rt::CStr(value));
}

} // namespace

void frmFCUSelect::ConnectCoilTabEvents() {
    events_->OnTabClick(ui_->SSTab1, [this](int previous) { OnCoilTabClick(previous); });
    events_->OnClick(ui_->optAFR, [this] { ColourTargets(ui_->txtAFR, {ui_->txtTotCap, ui_->txtSenCap}); });
    events_->OnClick(ui_->optTotal, [this] { ColourTargets(ui_->txtTotCap, {ui_->txtAFR, ui_->txtSenCap}); });
    events_->OnClick(ui_->optSensible, [this] {
        ColourTargets(ui_->txtSenCap, {ui_->txtAFR, ui_->txtTotCap});
    });
    events_->OnClick(ui_->optLWT, [this] { ColourTargets(ui_->txtLWT, {ui_->txtWFR}); });
    events_->OnClick(ui_->optWFR, [this] { OnWaterFlowBasisClick(); });
    events_->OnClick(ui_->optHLWT, [this] { ColourTargets(ui_->txtHLWT, {ui_->txtHWFR}); });
    events_->OnClick(ui_->optHWFR, [this] { ColourTargets(ui_->txtHWFR, {ui_->txtHLWT}); });
    // The basis and the water sides are stored with the unit and rate it: choosing another marks the inputs.
    for (QRadioButton* button : {ui_->optAFR, ui_->optTotal, ui_->optSensible, ui_->optLWT, ui_->optWFR,
                                 ui_->optHLWT, ui_->optHWFR}) {
        events_->OnClick(button, [this] {
            if (Editing()) {
                MarkInputsChanged();
            }
        });
    }
    events_->OnItemCheck(ui_->lstOption, [this](int position) { OnOptionTick(position); });
    events_->OnItemCheck(ui_->lstSQ, [this](int position) { OnSpecialRequestTick(position); });
    ChooseStartingOptions();
}

void frmFCUSelect::ChooseStartingOptions() {
    for (const PanelAssignment& option : StartingOptions()) {
        ApplyAssignment(option);
    }
}

void frmFCUSelect::ChooseOption(const QString& button) {
    Named<QRadioButton>(button)->setChecked(true);
}

void frmFCUSelect::ColourTargets(QLineEdit* chosen, std::initializer_list<QLineEdit*> others) {
    SetBorder(chosen, CaptionColour(*this));
    for (QLineEdit* other : others) {
        SetBorder(other, kLightGreen);
    }
}

void frmFCUSelect::OnWaterFlowBasisClick() {
    if (variant_.guardsWaterFlowBasis) {
        if (ui_->cboSeries->Value() == QStringLiteral("KRVE")) {
            Inform(tr("This input criteria is not applicable for KRVE Series"), tr("Error"));
            return;
        }
        if (!Editing()) {
            return;
        }
    }
    ColourTargets(ui_->txtWFR, {ui_->txtLWT});
    Inform(tr("Please note that there will be a flactuation of 0.2 deg in LWT due to unit conversions"));
}

void frmFCUSelect::SetGridColours(const QColor& text, const QColor& selectedText,
                                  const QColor& selectionBack) {
    QPalette colours = ui_->fgModel->palette();
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::HighlightedText, selectedText);
    colours.setColor(QPalette::Highlight, selectionBack);
    ui_->fgModel->setPalette(colours);
}

void frmFCUSelect::OnCoilTabClick(int previousTab) {
    if (previousTab == kHeatingTab) {
        SetGridColours(kBlue, kBlue, kWhite);
        EnableTolerance(true);
        if (!Editing()) {
            ShowSpeedPerformance(false);
        }
        return;
    }
    if (previousTab != kCoolingTab) {
        return;
    }
    EnableTolerance(false);
    if (!Editing()) {
        SetGridColours(kRed, kRed, kWhite);
        ShowSpeedPerformance(true);
        return;
    }
    QPalette colours = ui_->fgModel->palette();
    colours.setColor(QPalette::Text, kWhite);
    ui_->fgModel->setPalette(colours);
    if (ui_->chkCoilChange->isChecked()) {
        Inform(tr("For 2 Pipe Heating System WFR & LWT are not menditory. Chilled Water WFR will be used"));
        ChooseOption(QStringLiteral("optHLWT"));
        SetBorder(ui_->txtHLWT, kLightGreen);
        ui_->optHLWT->setEnabled(false);
        ui_->optHWFR->setEnabled(false);
        return;
    }
    // Showing the tab keeps the heating water side chosen: a look at the heating inputs changes none of them.
    const bool waterFlow = ui_->optHWFR->isChecked();
    ColourTargets(waterFlow ? ui_->txtHWFR : ui_->txtHLWT, {waterFlow ? ui_->txtHLWT : ui_->txtHWFR});
    ui_->optHLWT->setEnabled(true);
    ui_->optHWFR->setEnabled(true);
}

// Row 2 of the candidate grid shows a stored unit's performance at its speed: the cooling or heating block,
// the coil's design water temperatures; the heating block has no sensible duty and no leaving wet bulb.
void frmFCUSelect::ShowSpeedPerformance(bool heating) {
    const engine::UnitRecord& unit = unit_;
    const engine::SpeedPerformance* block = SpeedBlock(unit, heating);
    if (block == nullptr) {
        return;
    }
    const engine::CoilConditions& design = heating ? unit.HW : unit.CW;
    SetGridText(2, 4, Plain(block->TotCap));
    SetGridText(2, 5, heating ? QStringLiteral("---") : Plain(block->SenCap));
    SetGridText(2, 6, Plain(block->ldb));
    SetGridText(2, 7, heating ? QStringLiteral("---") : Plain(block->lwb));
    SetGridText(2, 8, Plain(design.EWT));
    SetGridText(2, 9, Plain(design.LWT));
    SetGridText(2, 10, Plain(block->wfr));
    SetGridText(2, 11, Plain(block->wpd));
}

// The option and special-request prices of the unit in the editor beside the options frame's lists: those
// it was stored with, those of its last pick, or nothing priced yet for a new unit. A tick changes them only
// at the next pick.
void frmFCUSelect::ShowOptionPrices() {
    ui_->lblMLPOption->setText(PriceText(unit_.OptMLP));
    ui_->lblMLPSQ->setText(PriceText(unit_.SQMlp));
}

void frmFCUSelect::JudgePendingCountedTick() {
    if (countedTickPending_) {
        MarkIfCountedTicksChanged();
    }
}

// The lists filled anew and ticked from the unit's flags, which its latest Execute or O.K. read from them:
// the ticks are the unit's alone, so a look changes none (a new QDRU unit's CE mark is among them from Add
// New on, unless the engineer took it away). The frame opens first: what the fill and the ticks do to the
// items the search counts is judged at its O.K.
void frmFCUSelect::OpenOptions() {
    ui_->fraOption->show();
    ui_->fraOption->raise();
    FillOptionLists(false);
    ShowOptionPrices();
    ui_->lstOption->setEnabled(editingUnit_);
    ui_->lstSQ->setEnabled(editingUnit_);
    if (editingUnit_) {
        TickEditedUnitChoices();
    } else {
        ShowUnitChoices();
    }
}

bool frmFCUSelect::ConfirmOptions() {
    const QString series = ui_->cboSeries->Value();
    if (variant_.krveValveCheck && series == QStringLiteral("KRVE")) {
        // The two valve options stand at positions 1 and 2 of the high-wall list, 0 and 1 of the others.
        const int first = RangeCode(ui_->cboRange->Value().toStdString()) == "HW" ? 1 : 0;
        if (ui_->lstOption->IsChecked(first) && ui_->lstOption->IsChecked(first + 1)) {
            Say(tr("PLease select either 2 way valve or 3 way valve"));
            ui_->lstOption->SetChecked(first + 1, false);
            return false;
        }
    }
    ReadOptionFlags(ui_->lstOption->Content(), ui_->lstSQ->Content(), series.trimmed().toStdString(), unit_);
    const ConflictCheck check = CheckOptionConflicts(unit_, series.toStdString());
    if (check.notice) {
        messages_.Show(this, {QString::fromStdString(check.notice->text),
                              check.notice->icon == NoticeIcon::Critical ? WindowMessage::Icon::Critical
                                                                         : WindowMessage::Icon::Information,
                              {},
                              WindowMessage::Buttons::Ok});
    }
    const bool conflict = check.notice.has_value();
    const bool hide =
        variant_.okHidesFrameOnlyWhenPassed ? check.passed : !(series != QStringLiteral("KRVE") && conflict);
    if (hide) {
        ui_->fraOption->hide();
        JudgePendingCountedTick();
    }
    return true;
}

// A tick of an item the search counts marks the inputs, and takes the candidates listed or the unit picked,
// only when the lists no longer hold the counted ticks of that search: ticks put back as they were (a look
// at the options frame, its O.K., a refill) keep them. Ticks in the open options frame are judged when its
// O.K. closes it, so that a tick taken back there keeps them too; a pick or Update meanwhile judges them
// first. The other items are read, priced and designated at Update.
void frmFCUSelect::OnOptionTick(int position) {
    aluminumFilterTicked_ = false;
    nylonFilterTicked_ = false;
    if (!editingUnit_ || !Editing()) {
        return;
    }
    const std::string text = ui_->lstOption->item(position)->text().toStdString();
    if (SearchCountsItem(ui_->cboSeries->Value().toStdString(), FlagKind::Option, text)) {
        MarkIfCountedTicksChanged();
    }
    const CountedItem* item = FindCountedItem(SeriesFromCode(ui_->cboSeries->Value().trimmed().toStdString()),
                                              FlagKind::Option, rt::Trim(text));
    if (ui_->lstOption->IsChecked(position) && item != nullptr && item->windowFlag) {
        (item->value == "Nylon" ? nylonFilterTicked_ : aluminumFilterTicked_) = true;
    }
    if (variant_.ticksShowPriceTotals) {
        ui_->lblMLPOption->setText(PriceText(unit_.OptMLP));
    }
}

void frmFCUSelect::OnSpecialRequestTick(int position) {
    if (!editingUnit_ || !Editing()) {
        return;
    }
    if (SearchCountsItem(ui_->cboSeries->Value().toStdString(), FlagKind::SpecialRequest,
                         ui_->lstSQ->item(position)->text().toStdString())) {
        MarkIfCountedTicksChanged();
    }
    if (variant_.ticksShowPriceTotals) {
        ui_->lblMLPSQ->setText(PriceText(unit_.SQMlp));
    }
}

CountedTicks frmFCUSelect::CountedTicksShown() const {
    return CountedTicksOf(ui_->cboSeries->Value().toStdString(), ui_->lstOption->Content(),
                          ui_->lstSQ->Content());
}

bool frmFCUSelect::CountedTicksChanged() const {
    return gridRows_ != GridRows::Other && CountedTicksShown() != searchedTicks_;
}

void frmFCUSelect::MarkIfCountedTicksChanged() {
    if (!ui_->fraOption->isHidden()) {
        countedTickPending_ = true;
        return;
    }
    countedTickPending_ = false;
    if (gridRows_ == GridRows::Other || CountedTicksChanged()) {
        MarkInputsChanged();
    }
}

} // namespace selvane::selection
