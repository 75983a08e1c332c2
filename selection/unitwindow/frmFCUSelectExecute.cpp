// Add New and Execute of the unit windows, up to the check of the inputs.
#include "selection/unitwindow/frmFCUSelect.h"

#include "engine/records/RecordFile.h"
#include "selection/ProductDatabase.h"
#include "selection/checklist/CheckListBox.h"
#include "selection/limits/SeriesLimits.h"
#include "selection/options/RecordFlags.h"
#include "selection/panel/BoxNumber.h"
#include "selection/panel/DefaultsPanel.h"
#include "selection/panel/ExecuteQuestions.h"
#include "selection/panel/ValidateInput.h"
#include "selection/pricing/TempConnection.h"
#include "selection/unitwindow/ChoiceBox.h"
#include "selection/unitwindow/WindowMessages.h"
#include "session/AppState.h"
#include "ui_frmFCUSelect.h"

#include <QLineEdit>

namespace selvane::selection {

namespace {

// The selection back colour of the candidate grid during a search (&HC0FFFF).
const QColor kSearchSelectionBack(255, 255, 192);

CheckList Unticked(CheckList list) {
    for (std::size_t position = 0; position < list.Count(); ++position) {
        list.SetChecked(position, false);
    }
    return list;
}

} // namespace

void frmFCUSelect::AddNew() {
    // No unit is begun in a project that is gone, nor on defaults that cannot be read (the message names the
    // file): both refuse the new unit before anything changes.
    if (TellsProjectGone("nothing was changed")) {
        return;
    }
    const std::optional<engine::DefaultsRecord> defaults = ReadDefaults();
    if (!TakeEditMode("Add")) {
        return;
    }
    notApplicable_.Clear();
    // The new unit starts from the defaults' options only: nothing of the unit shown before is ticked or
    // flagged, so no reload re-ticks its options and only defaults can be named as not applicable.
    if (defaults && HasUnitSystem(*defaults)) {
        StoreFlags(unit_, FlagsOf(*defaults));
        unit_.range = defaults->range; // the range the option flags are named by
    }
    ui_->lstOption->ApplyTicks(Unticked(ui_->lstOption->Content()));
    ui_->lstSQ->ApplyTicks(Unticked(ui_->lstSQ->Content()));
    try {
        LoadProjectDefaults();
    } catch (const engine::RecordFileError&) {
        // Read a moment ago and not now: the window goes back to showing no unit.
        Cancel();
        throw;
    }
    editingUnit_ = true;
    if (variant_.switchesEditMode) {
        SetEditMode(true);
    }
    unit_.UnitMLP = "0";
    unit_.OptMLP = "0";
    unit_.SQMlp = "0";
    stored_.reset();
    ui_->lblMLPOption->clear();
    ui_->lblMLPSQ->clear();
    if (variant_.addNewAlwaysSetsQuantity || BoxNumber(ui_->txtQty->text().toStdString()) == 0) {
        ui_->txtQty->setText(QStringLiteral("1"));
    }
    if (!variant_.addNewFocusAndMarks) {
        return;
    }
    ui_->txtUnitTag->setFocus();
    state_.SqPriceWarned = false;
    if (ui_->cboSeries->Value().trimmed() == QStringLiteral("QDRU")) {
        TickNewUnitCeMark();
    }
}

void frmFCUSelect::Execute() {
    // The candidates of an earlier Execute, or the unit picked from them, go whatever this one comes to: an
    // Execute that lists nothing leaves nothing to pick or store.
    if (const auto notOffered = NotOfferedWhileEditing()) {
        DropCandidates();
        Inform(QString::fromStdString(*notOffered));
        return;
    }
    ui_->SSTab1->setCurrentIndex(0);
    QPalette colours = ui_->fgModel->palette();
    colours.setColor(QPalette::Highlight, kSearchSelectionBack);
    ui_->fgModel->setPalette(colours);

    const PanelSnapshot asked = Snapshot();
    if (const auto question = MissingValuesQuestion(asked);
        question && !Ask(QString::fromStdString(*question))) {
        DropCandidates();
        return;
    }
    for (const std::string& notApplicable : notApplicable_.Messages(
             asked.range, asked.powerSupply, ui_->lstOption->Content(), ui_->lstSQ->Content())) {
        Inform(QString::fromStdString(notApplicable));
    }
    notApplicable_.Clear();
    CutGridToThreeRows();
    for (int column = 0; column < static_cast<int>(kGridColumns); ++column) {
        SetGridText(2, column, {});
    }
    ConfirmOptions();

    std::optional<StoredLimits> krveWetBulbRow;
    if (ui_->cboSeries->Value() == QStringLiteral("KRVE")) {
        NewTempConnection(connTemp_, state_.ProgramFolder);
        const SeriesLimits krve = LoadSeriesLimits(connTemp_, "KRVE");
        if (const StoredLimits* row = krve.Find("EWBT")) {
            krveWetBulbRow = *row;
        }
        connTemp_.Close();
    }
    TakeWetBulbBandShown();
    const ValidationOutcome outcome = ValidateInput(Snapshot(), limits_, krveWetBulbRow, conversions_, unit_);
    for (const PanelEffect& effect : outcome.effects) {
        if (effect.kind == PanelEffect::Kind::Message) {
            const bool plain = effect.message.icon == NoticeIcon::None;
            messages_.Show(this, {QString::fromStdString(effect.message.text),
                                  plain ? WindowMessage::Icon::None : WindowMessage::Icon::Information,
                                  {},
                                  WindowMessage::Buttons::Ok});
        } else {
            findChild<QLineEdit*>(QString::fromStdString(effect.box))
                ->setText(QString::fromStdString(effect.text));
        }
    }
    if (!outcome.focus.empty()) {
        findChild<QWidget*>(QString::fromStdString(outcome.focus))->setFocus();
    }
    // The candidates' text, also in the selected row, whose pale back would swallow the usual white.
    colours = ui_->fgModel->palette();
    colours.setColor(QPalette::Text, palette().color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::HighlightedText, palette().color(QPalette::Active, QPalette::Highlight));
    ui_->fgModel->setPalette(colours);
    if (outcome.passed) {
        unit_ = outcome.unit;
        RunSearch();
    }
    HighlightNearestCandidate();
}

} // namespace selvane::selection
