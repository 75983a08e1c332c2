// The project defaults, the series list and the limits of the unit windows.
#include "selection/unitwindow/frmFCUSelect.h"

#include "engine/records/FilePresence.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/Text.h"
#include "selection/ProductDatabase.h"
#include "selection/checklist/CheckListBox.h"
#include "selection/limits/SeriesLimits.h"
#include "selection/options/RecordFlags.h"
#include "selection/panel/ChoiceLists.h"
#include "selection/panel/DefaultsPanel.h"
#include "selection/pricing/TempConnection.h"
#include "selection/unitwindow/ChoiceBox.h"
#include "session/AppState.h"
#include "ui_frmFCUSelect.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace selvane::selection {

namespace {

// The name is also that of the library's namespace: before a double colon the compiler looks up
// only namespaces and types, so Qt::Unchecked in Snapshot still means the library's, while Qt(...)
// calls this function.
QString Qt(const std::string& text) {
    return QString::fromStdString(text);
}

// The match is exact and case-sensitive, so the caller trims the box's text first.
bool IsKnownSeries(const std::string& series) {
    return series == "QBRA" || series == "QDRU" || series == "ZOLT" || series == "KRVE";
}

} // namespace

// An empty result means that the project has no defaults file; LoadProjectDefaults then goes on
// with a blank record.
std::optional<engine::DefaultsRecord> frmFCUSelect::ReadDefaults() const {
    const engine::ProjectFiles project(engine::ProjectsFolder(state_.ProgramFolder), project_);
    if (!engine::FileIsThere(project.DefaultsPath())) {
        return std::nullopt;
    }
    return engine::ReadDefaultsRecord(project).record;
}

// Rebuilds the series box from the project's used defaults records and tells whether it holds a
// series to choose. Without a defaults file the box stays empty and the result is false.
bool frmFCUSelect::LoadSeriesList() {
    ui_->cboSeries->ClearItems();
    const engine::ProjectFiles project(engine::ProjectsFolder(state_.ProgramFolder), project_);
    if (engine::FileIsThere(project.DefaultsPath())) {
        const auto used = engine::ReadUsedDefaultsRecords(project);
        // Damage is told to the user but does not end the load: the records that could be read are
        // still listed.
        if (!used.damage.empty()) {
            Inform(Qt(used.damage));
        }
        QStringList series;
        for (const engine::DefaultsRecord& record : used.record) {
            series << Qt(engine::TextAsShown(record.series));
        }
        ui_->cboSeries->AddItems(series);
    }
    return ui_->cboSeries->count() > 0;
}

// Carries the project's defaults into the unit, then the input boxes, then the ticks of the lists,
// and last blanks prices and the candidate row. With fillInputs false the input boxes, the
// captions and the heating tab stay as they are, while the unit's flags, the ticks, the prices and
// the grid row are still reset.
void frmFCUSelect::LoadProjectDefaults(bool fillInputs) {
    // When the series is not one to read for, or there is no file, the record below stays as
    // constructed, and the unit system test decides whether anything is loaded from it.
    const bool read =
        variant_.readsDefaultsForAnySeries || IsKnownSeries(ui_->cboSeries->Value().trimmed().toStdString());
    engine::DefaultsRecord defaults;
    if (read) {
        if (const auto stored = ReadDefaults()) {
            defaults = *stored;
        }
    }
    // Kept before the unit system test, so a blank record also replaces the defaults of an earlier
    // load.
    if (!variant_.seriesFromDefaultsFile) {
        windowDefaults_ = defaults;
    }
    // Leaving here keeps the unit, inputs, ticks, prices and grid untouched.
    if (!HasUnitSystem(defaults)) {
        return;
    }
    // The unit takes the defaults' series and flags first: the lists that the range and supply below
    // refill tick them, and name as not applicable what they no longer offer, not the flags of the unit
    // last shown, which may be of another project.
    CopyDefaultsToUnit(defaults, variant_, unit_);
    if (fillInputs) {
        for (const PanelAssignment& assignment : DefaultsAssignments(defaults, variant_)) {
            // A unit being edited keeps its tag: Update replaces the record of that tag.
            if (assignment.control == "txtUnitTag" && editMode_ == "Edit") {
                continue;
            }
            ApplyAssignment(assignment);
        }
        // Comes after the assignments, because the tab follows the coil type and the change-over
        // that they have just set.
        ShowHeatingTabForCoil();
        ApplyCaptions(DefaultsCaptions(defaults.unit));
        const GridRow captionRow = CaptionRow(defaults.unit);
        // Row 1 holds the captions, which change with the unit system; columns 0 and 1 are left as
        // they are.
        for (int column = 2; column <= 11; ++column) {
            SetGridText(1, column, Qt(captionRow[column]));
        }
    }
    SetGridText(1, kGridPriceColumn, QStringLiteral("    US$"));

    // Ticked only now, after the assignments, since a new range or supply refills the lists and
    // would undo ticks set earlier.
    CheckList options = ui_->lstOption->Content();
    SelectDefaultOptions(options, defaults, state_.RegionCode);
    ui_->lstOption->ApplyTicks(options);
    CheckList specialRequests = ui_->lstSQ->Content();
    SelectDefaultSQs(specialRequests, defaults, state_.RegionCode);
    ui_->lstSQ->ApplyTicks(specialRequests);
    // The lists may offer another range than the defaults' (a sheet row's): the unit's flags name the items
    // ticked there.
    if (const std::string range = RangeCode(ui_->cboRange->Value().toStdString()); !range.empty()) {
        CarryUnitOptionsToRange(unit_, ui_->cboSeries->Value().toStdString(), range);
    }

    for (QLabel* price : {ui_->lblMLP, ui_->lblMLPOption, ui_->lblMLPSQ}) {
        price->setText(QStringLiteral("0.00"));
    }
    // The grid no longer holds a search's candidates: CountedTicksChanged has nothing to compare
    // with and gives false, and MarkIfCountedTicksChanged marks the inputs at a counted tick
    // without comparing.
    gridRows_ = GridRows::Other;
    for (int column = 0; column < static_cast<int>(kGridColumns); ++column) {
        SetGridText(2, column, {});
    }
}

// The kind decides which field counts: text, entry or on. The control must name a widget of the
// type the kind asks for; a range code always goes to the range box.
void frmFCUSelect::ApplyAssignment(const PanelAssignment& a) {
    const QString name = Qt(a.control);
    const QString text = Qt(a.text);
    switch (a.kind) {
    case PanelAssignment::Kind::Text:
        Named<QLineEdit>(name)->setText(text);
        return;
    case PanelAssignment::Kind::Value:
        Named<ChoiceBox>(name)->SetValue(text);
        return;
    case PanelAssignment::Kind::Entry:
        Named<ChoiceBox>(name)->SetEntry(a.entry);
        return;
    case PanelAssignment::Kind::RangeCode: {
        const QStringList ranges = ui_->cboRange->Items();
        for (int entry = 0; entry < ranges.size(); ++entry) {
            // Compares the first two characters of each entry, so the code "CE" picks the first
            // range that starts with "CE". When none does, the range shown stays chosen.
            if (rt::Left(ranges[entry].toStdString(), 2) == a.text) {
                ui_->cboRange->SetEntry(entry);
                return;
            }
        }
        return;
    }
    case PanelAssignment::Kind::Check:
        Named<QCheckBox>(name)->setChecked(a.on);
        return;
    case PanelAssignment::Kind::Option:
        ChooseOption(name);
        return;
    }
}

// The labels are more than display: Snapshot reads their texts back and LoadLimits passes them on
// to convert the limits. Cooling and heating labels of one quantity get the same text, so Snapshot
// needs only the cooling one; the pressure drops have a caption each.
void frmFCUSelect::ApplyCaptions(const PanelCaptions& captions) {
    ui_->lblAlt->setText(Qt(captions.altitude));
    ui_->lblAFR->setText(Qt(captions.airFlow));
    for (QLabel* label : {ui_->lblCWFR, ui_->lblHWFR}) {
        label->setText(Qt(captions.waterFlow));
    }
    ui_->lblESP->setText(Qt(captions.esp));
    ui_->lblCWPD->setText(Qt(captions.pressureDrop));
    ui_->lblHWPD->setText(Qt(captions.heatingPressureDrop));
    for (QLabel* label : {ui_->lblCTC, ui_->lblHTC, ui_->lblCSC, ui_->lblHSC}) {
        label->setText(Qt(captions.capacity));
    }
    for (QLabel* label : {ui_->lblCEAT, ui_->lblHEAT, ui_->lblCLAT, ui_->lblHLAT, ui_->lblCEWT, ui_->lblHEWT,
                          ui_->lblCLWT, ui_->lblHLWT}) {
        label->setText(Qt(captions.temperature));
    }
}

// Call it once the series, captions, entering dry bulb and altitude are on screen, as the limits
// are worked out from them.
void frmFCUSelect::LoadLimits() {
    NewTempConnection(connTemp_, state_.ProgramFolder);
    const SeriesLimits rows = LoadSeriesLimits(connTemp_, ui_->cboSeries->Value().toStdString());
    // The rows are already read into their own record, so the connection need not stay open for
    // the conversion.
    connTemp_.Close();
    const PanelSnapshot panel = Snapshot();
    LoadedWindowLimits loaded =
        LoadWindowLimits(rows, conversions_, panel.captions, panel.cooling.EDB, panel.altitude);
    // Taken over before the message, so the window has the new limits even when some are reported
    // missing.
    limits_ = loaded.limits;
    if (!loaded.missing.text.empty()) {
        Inform(Qt(loaded.missing.text));
    }
}

// Copies the window's inputs as plain texts, neither trimmed nor checked as numbers; whoever uses
// the snapshot has to parse them.
PanelSnapshot frmFCUSelect::Snapshot() const {
    const auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
    const auto value = [](const ChoiceBox* box) { return box->Value().toStdString(); };
    PanelSnapshot panel;
    panel.unitTag = text(ui_->txtUnitTag);
    panel.quantity = text(ui_->txtQty);
    panel.location = text(ui_->txtUnitLoc);
    panel.series = value(ui_->cboSeries);
    panel.range = value(ui_->cboRange);
    panel.unitType = value(ui_->cboUnitType);
    panel.powerSupply = value(ui_->cboPS);
    panel.speed = value(ui_->cboSpeed);
    panel.inlet = value(ui_->cboInlet);
    panel.airFlow = text(ui_->txtAFR);
    panel.altitude = text(ui_->txtAlt);
    panel.esp = text(ui_->txtESP);
    panel.coil = value(ui_->cboCoil);
    panel.hand = value(ui_->cboHand);
    panel.tolerance1 = text(ui_->txtTol1);
    panel.tolerance2 = text(ui_->txtTol2);
    // A partly checked box counts as change-over too.
    panel.changeOver = ui_->chkCoilChange->checkState() != Qt::Unchecked;
    panel.accountFilter = ui_->chkFilter->isChecked();
    // With no button chosen the basis is None, and so are the water sides below.
    panel.basis = ui_->optAFR->isChecked()        ? SelectionBasis::AirFlow
                  : ui_->optTotal->isChecked()    ? SelectionBasis::TotalDuty
                  : ui_->optSensible->isChecked() ? SelectionBasis::SensibleDuty
                                                  : SelectionBasis::None;
    panel.coolingSide = ui_->optWFR->isChecked()   ? WaterSide::WaterFlow
                        : ui_->optLWT->isChecked() ? WaterSide::LeavingWater
                                                   : WaterSide::None;
    panel.heatingSide = ui_->optHWFR->isChecked()   ? WaterSide::WaterFlow
                        : ui_->optHLWT->isChecked() ? WaterSide::LeavingWater
                                                    : WaterSide::None;
    // Filled by position: the order must follow the members of the conditions. Two swapped boxes
    // would still compile, as each is a text. The heating block below keeps the same order.
    panel.cooling = {text(ui_->txtEDB),    text(ui_->txtEWB),    text(ui_->txtLDB), text(ui_->txtLWB),
                     text(ui_->txtTotCap), text(ui_->txtSenCap), text(ui_->txtEWT), text(ui_->txtLWT),
                     text(ui_->txtWFR),    text(ui_->txtWPD)};
    panel.heating = {text(ui_->txtHEDB),    text(ui_->txtHEWB),    text(ui_->txtHLDB), text(ui_->txtHLWB),
                     text(ui_->txtHTotCap), text(ui_->txtHSenCap), text(ui_->txtHEWT), text(ui_->txtHLWT),
                     text(ui_->txtHWFR),    text(ui_->txtHWPD)};
    panel.captions = {ui_->lblAFR->text().toStdString(),  ui_->lblAlt->text().toStdString(),
                      ui_->lblCEAT->text().toStdString(), ui_->lblCTC->text().toStdString(),
                      ui_->lblCWFR->text().toStdString(), ui_->lblCWPD->text().toStdString(),
                      ui_->lblHWPD->text().toStdString(), ui_->lblESP->text().toStdString()};
    return panel;
}

} // namespace selvane::selection
