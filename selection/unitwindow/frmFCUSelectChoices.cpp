// The choice boxes of the unit windows: series, range, unit type, power supply, coil type, speed and the
// coil change-over, with the lists and the heating tab they reload or reset.
#include "selection/unitwindow/frmFCUSelect.h"

#include "selection/checklist/CheckListBox.h"
#include "selection/options/FlagTable.h"
#include "selection/options/OptionLists.h"
#include "selection/options/PowerSupply.h"
#include "selection/options/RecordFlags.h"
#include "selection/panel/ChoiceLists.h"
#include "selection/unitwindow/ChoiceBox.h"
#include "selection/unitwindow/ControlEvents.h"
#include "selection/unitwindow/QtTexts.h"
#include "session/AppState.h"
#include "ui_frmFCUSelect.h"

#include <QCheckBox>

namespace selvane::selection {

namespace {

// The CE marking option of the QDRU option list.
constexpr int kQdruCeMarkPosition = 3;

bool SameList(const CheckList& a, const CheckList& b) {
    if (a.Count() != b.Count() || a.IsEnabled() != b.IsEnabled()) {
        return false;
    }
    for (std::size_t position = 0; position < a.Count(); ++position) {
        if (a.Text(position) != b.Text(position) || a.IsChecked(position) != b.IsChecked(position)) {
            return false;
        }
    }
    return true;
}

// A fill that the list procedures declined (no range, series or frequency) leaves the list on screen as it
// is.
void ShowFill(CheckListBox* box, const CheckList& filled) {
    if (!SameList(box->Content(), filled)) {
        box->Refill(filled);
    }
}

} // namespace

void frmFCUSelect::ConnectChoiceEvents() {
    events_->OnChange(ui_->cboPS, [this] { OnPowerSupplyChange(); });
    events_->OnChange(ui_->cboRange, [this] { OnRangeChange(); });
    events_->OnChange(ui_->cboSeries, [this] { OnSeriesChange(); });
    events_->OnChange(ui_->cboUnitType, [this] { OnUnitTypeChange(); });
    events_->OnClick(ui_->cboUnitType, [this] { OnUnitTypeClick(); });
    events_->OnValidate(ui_->cboUnitType, [this] { OnUnitTypeValidate(); });
    events_->OnChange(ui_->cboCoil, [this] { OnCoilTypeChange(); });
    events_->OnClick(ui_->chkCoilChange, [this] { OnChangeOverClick(); });
    events_->OnChange(ui_->cboSpeed, [this] {
        if (Editing()) {
            MarkInputsChanged();
        }
    });
    for (QWidget* box : {ui_->cboCoil, ui_->cboRange, ui_->cboSpeed, ui_->cboPS}) {
        events_->OnLostFocus(box, [this] { ClearGridIfInputsChanged(); });
    }
}

void frmFCUSelect::LoadRange(const QString& series) {
    const auto ranges = RangeItems(series.toStdString(), variant_);
    if (!ranges) {
        return;
    }
    ui_->cboRange->ClearItems();
    ui_->cboRange->AddItems(ToQt(*ranges));
    ui_->cboRange->SetEntry(0);
    if (variant_.krveRangeRefillsSupplies && series == QStringLiteral("KRVE")) {
        ui_->cboPS->ClearItems();
        ui_->cboPS->AddItems(ToQt(PowerSupplyItems("KRVE", state_.RegionCode)));
    }
}

void frmFCUSelect::LoadPowerSupplyList(const QString& series) {
    ui_->cboPS->ClearItems();
    ui_->cboPS->AddItems(ToQt(PowerSupplyItems(series.toStdString(), state_.RegionCode)));
}

void frmFCUSelect::FillOptionLists(bool newUnitMark) {
    const OptionListContext context{state_.ProgramFolder, state_.RegionCode,
                                    newUnitMark ? editMode_ : std::string()};
    const std::string range = RangeCode(ui_->cboRange->Value().toStdString());
    const int hz = SupplyFrequencyHz(ui_->cboPS->Value().toStdString());
    const std::string series = ui_->cboSeries->Value().toStdString();
    CheckList options = ui_->lstOption->Content();
    LoadOptionList(options, range, hz, series, context);
    CheckList specialRequests = ui_->lstSQ->Content();
    LoadSQList(specialRequests, range, hz, series, context);
    ShowFill(ui_->lstOption, options);
    ShowFill(ui_->lstSQ, specialRequests);
}

// The CE mark that the lists of a new QDRU unit tick is the unit's own tick: the options frame shows it as it
// is, and an engineer who takes it away there keeps it away.
void frmFCUSelect::TakeNewUnitCeMark() {
    if (editMode_ != "Add" || ui_->cboSeries->Value().trimmed() != QStringLiteral("QDRU") ||
        !ui_->lstOption->IsChecked(kQdruCeMarkPosition)) {
        return;
    }
    const std::string text = ui_->lstOption->item(kQdruCeMarkPosition)->text().trimmed().toStdString();
    OptionFlags flags = FlagsOf(unit_);
    for (const FlagRow& row : FlagRows(Series::QDRU, unit_.range, FlagLayout::UnitRecord, FlagKind::Option)) {
        if (row.text == text) {
            flags.Flag(row.kind, row.slot) = true;
        }
    }
    StoreFlags(unit_, flags);
}

void frmFCUSelect::TickNewUnitCeMark() {
    ui_->lstOption->SetChecked(kQdruCeMarkPosition, true);
    TakeNewUnitCeMark();
}

// The ticks of the current unit's options and special requests on the lists as they are filled.
void frmFCUSelect::TickUnitChoices() {
    CheckList options = ui_->lstOption->Content();
    SelectUnitOptions(options, unit_, state_.RegionCode);
    ui_->lstOption->ApplyTicks(options);
    CheckList specialRequests = ui_->lstSQ->Content();
    SelectUnitSQs(specialRequests, unit_, state_.RegionCode);
    ui_->lstSQ->ApplyTicks(specialRequests);
}

// The ticks of the unit in the editor. While its supply or range is one this region does not offer, the
// lists hold none of its items (a region without 60 Hz offers no 60 Hz options): they show the unit's own
// items as stored instead, so that the options frame's O.K. reads its flags back as they are and a change of
// supply afterwards carries them over, rather than an O.K. on empty lists dropping every flag unseen.
void frmFCUSelect::TickEditedUnitChoices() {
    if (!StoredChoicesNotOffered()) {
        TickUnitChoices();
        return;
    }
    ShowUnitChoices();
}

// The choices of the unit as stored: its items ticked, those that this region's lists lack added; the unit
// keeps its flags.
void frmFCUSelect::ShowUnitChoices() {
    CheckList options = ui_->lstOption->Content();
    ShowUnitOptions(options, unit_, state_.RegionCode);
    ui_->lstOption->Show(options);
    CheckList specialRequests = ui_->lstSQ->Content();
    ShowUnitSQs(specialRequests, unit_, state_.RegionCode);
    ui_->lstSQ->Show(specialRequests);
}

void frmFCUSelect::ReloadOptionLists(DropCause cause) {
    FillOptionLists();
    // The flags are reapplied for the series and range the lists now offer, not those of the unit shown
    // before; a KRVE option keeps the item it was set for, which the new range may offer at another place.
    const std::string series = ui_->cboSeries->Value().trimmed().toStdString();
    std::string range = RangeCode(ui_->cboRange->Value().toStdString());
    if (range.empty()) {
        range = unit_.range;
    }
    // What an earlier refill dropped stays named with what this one drops, until Execute names them all; a
    // unit only shown names nothing.
    CheckList options = ui_->lstOption->Content();
    const std::string droppedOptions = ReapplyUnitOptions(options, unit_, series, range, state_.RegionCode);
    ui_->lstOption->ApplyTicks(options);
    CheckList specialRequests = ui_->lstSQ->Content();
    const std::string droppedRequests =
        ReapplyUnitSQs(specialRequests, unit_, series, range, state_.RegionCode);
    ui_->lstSQ->ApplyTicks(specialRequests);
    if (Editing()) {
        notApplicable_.Add(FlagKind::Option, droppedOptions, cause);
        notApplicable_.Add(FlagKind::SpecialRequest, droppedRequests, cause);
    }
    if (StoredChoicesNotOffered()) {
        ShowUnitChoices();
    }
    TakeNewUnitCeMark();
}

// The supply prices the unit and fills its option lists: a change marks the inputs. A supply that gives no
// frequency (an empty box, a text without one) leaves the lists as they are.
void frmFCUSelect::OnPowerSupplyChange() {
    if (Editing()) {
        MarkInputsChanged();
    }
    if (SupplyFrequencyHz(ui_->cboPS->Value().toStdString()) == 0) {
        return;
    }
    ReloadOptionLists(DropCause::Supply);
}

void frmFCUSelect::OnRangeChange() {
    if (ui_->cboPS->Value().trimmed().isEmpty()) {
        return;
    }
    ReloadOptionLists(DropCause::Range);
    if (!Editing()) {
        return;
    }
    MarkInputsChanged();
    const std::string range = RangeCode(ui_->cboRange->Value().trimmed().toStdString());
    if (range == "CE" || range == "VE" || range == "VC") {
        if (variant_.rangeTicksFilter) {
            ui_->chkFilter->setChecked(true);
        }
        ui_->chkFilter->setEnabled(false);
    } else if (range == "CB") {
        ui_->chkFilter->setEnabled(true);
    }
}

void frmFCUSelect::OnSeriesChange() {
    const QString series = ui_->cboSeries->Value();
    if (!variant_.seriesChangeReloadsDefaults) {
        LoadRange(series);
        return;
    }
    if (!Editing()) {
        return;
    }
    LoadPowerSupplyList(series);
    LoadRange(series);
    LoadProjectDefaults();
}

// The heating tab follows the coil type and the change-over shown, whichever box changed them: a type other
// than "Standard" takes the cooling coil without change-over.
void frmFCUSelect::OnUnitTypeChange() {
    const bool standard = ui_->cboUnitType->Value().trimmed() == QString::fromUtf8(kStandardType.data());
    if (standard) {
        ui_->cboCoil->setEnabled(true);
        ui_->chkCoilChange->setEnabled(true);
    } else {
        ui_->cboCoil->setEnabled(!variant_.districtCoolingLocksCoil);
        ui_->chkCoilChange->setEnabled(false);
        ui_->chkCoilChange->setChecked(false);
        ui_->cboCoil->SetEntry(0);
    }
    if (variant_.districtCoolingLocksCoil) {
        ui_->chkFilter->setEnabled(standard);
    }
    ShowHeatingTabForCoil();
    if (Editing()) {
        MarkInputsChanged();
        ClearModelGrid();
    }
}

// A click on the unit type, and leaving it, settle the coil type as a change of type does.
void frmFCUSelect::OnUnitTypeClick() {
    if (ui_->cboUnitType->Value().trimmed() == QString::fromUtf8(kStandardType.data())) {
        ui_->cboCoil->setEnabled(true);
    } else {
        ui_->cboCoil->setEnabled(!variant_.districtCoolingLocksCoil);
        ui_->cboCoil->SetEntry(0);
    }
    ShowHeatingTabForCoil();
}

void frmFCUSelect::OnUnitTypeValidate() {
    OnUnitTypeClick();
}

void frmFCUSelect::OnCoilTypeChange() {
    if (ui_->cboCoil->currentIndex() == 1) {
        if (ui_->cboSeries->Value() == QStringLiteral("KRVE")) {
            Inform(tr("Heating Coil Options not available"), tr("Message"));
            ui_->cboCoil->SetEntry(0);
            return;
        }
        ui_->chkCoilChange->setEnabled(false);
        ui_->chkCoilChange->setChecked(false);
        if (variant_.coilTypeSetsFilter) {
            ui_->chkFilter->setEnabled(false);
        }
    } else {
        ui_->chkCoilChange->setEnabled(true);
        if (variant_.coilTypeSetsFilter) {
            ui_->chkFilter->setEnabled(true);
        }
    }
    ShowHeatingTabForCoil();
    if (Editing()) {
        MarkInputsChanged();
    }
}

void frmFCUSelect::OnChangeOverClick() {
    const bool ticked = ui_->chkCoilChange->isChecked();
    if (ui_->cboSeries->Value() == QStringLiteral("KRVE")) {
        if (ticked) {
            Say(tr("Not available for KRVE Series"));
            ui_->chkCoilChange->setChecked(false);
        }
        return;
    }
    ShowHeatingTabForCoil();
    // The change-over rates the unit's heating: the unit is searched and picked anew.
    if (Editing()) {
        MarkInputsChanged();
    }
}

} // namespace selvane::selection
