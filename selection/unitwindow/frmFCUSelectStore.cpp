// The search of Execute, the pick of a candidate and Update of the unit windows.
#include "selection/unitwindow/frmFCUSelect.h"

#include "engine/messages/CommandMessages.h"
#include "engine/records/ProjectFiles.h"
#include "engine/records/RecordFile.h"
#include "engine/records/StorableText.h"
#include "platform/db/Database.h"
#include "platform/desktop/HighlightNearestRow.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Text.h"
#include "selection/checklist/CheckListBox.h"
#include "selection/options/ModelCode.h"
#include "selection/options/PowerSupply.h"
#include "selection/options/RecordFlags.h"
#include "selection/panel/BoxNumber.h"
#include "selection/panel/ChoiceLists.h"
#include "selection/pricing/KeptPrices.h"
#include "selection/pricing/ModelPrice.h"
#include "selection/pricing/UnitPricing.h"
#include "selection/rating/CatalogueRating.h"
#include "selection/rating/FanCoilRating.h"
#include "selection/search/ModelSearch.h"
#include "selection/store/PickRules.h"
#include "selection/store/RatedFigures.h"
#include "selection/store/SearchAndPick.h"
#include "selection/store/ShowUnitPanel.h"
#include "selection/store/StoredForm.h"
#include "selection/store/UnitStore.h"
#include "selection/store/UpdateChecks.h"
#include "selection/unitwindow/ChoiceBox.h"
#include "selection/unitwindow/ControlEvents.h"
#include "selection/unitwindow/CutOffRecordOffer.h"
#include "selection/unitwindow/WindowMessages.h"
#include "session/AppState.h"
#include "ui_frmFCUSelect.h"

#include <QLineEdit>

#include <exception>

namespace selvane::selection {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
// Rows of the grid after a pick: the headings, the captions, the unit, and empty rows below it.
constexpr int kPickedGridRows = 8;

} // namespace

// The search's and the rating's messages ("Please check the ESP."), each once for the command that gave
// them, naming the sizes and speeds they concern.
void frmFCUSelect::InformOnce(engine::CommandMessages& messages) {
    for (const std::string& text : messages.Take()) {
        Inform(QString::fromStdString(text));
    }
}

RatingData& frmFCUSelect::Rating() {
    if (!ratingData_) {
        ratingData_ = std::make_unique<RatingData>(LoadRatingData(state_.ProgramFolder));
    }
    return *ratingData_;
}

void frmFCUSelect::ShowNotices(const std::vector<Notice>& notices) {
    for (const Notice& notice : notices) {
        messages_.Show(
            this, {QString::fromStdString(notice.text), IconOf(notice.icon), {}, WindowMessage::Buttons::Ok});
    }
}

void frmFCUSelect::ShowGridRow(int row, const GridRow& cells) {
    for (int column = 0; column < static_cast<int>(kGridColumns); ++column) {
        SetGridText(row, column, QString::fromStdString(cells[column]));
    }
    for (int column = 0; column < 3; ++column) {
        ui_->fgModel->item(row, column)->setTextAlignment(Qt::AlignCenter);
    }
}

// Execute after the input check: the filter of the coil calculations, the search of the series shown, the
// candidates in the grid.
void frmFCUSelect::RunSearch() {
    const db::CommandScope command; // one look at the database files for the whole search
    const FilterSetup filter = SetUpFilter(ui_->cboSeries->Value().toStdString(), ui_->chkFilter->isChecked(),
                                           ui_->lstOption->Content());
    aluminumFilterTicked_ = filter.aluminumTicked;
    nylonFilterTicked_ = filter.nylonTicked;

    SearchRequest request{unit_, SearchInputsOf(Snapshot(), filter, variant_, state_.SqPriceWarned)};
    request.window.regionCode = state_.RegionCode;
    engine::CommandMessages notifier;
    const bool catalogue = ui_->cboSeries->Value().trimmed() == QStringLiteral("KRVE");
    const SearchResult result = catalogue ? SearchCatalogueModels(Rating(), notifier, request)
                                          : SearchModels(Rating(), notifier, request);
    InformOnce(notifier);
    ShowNotices(result.notices);
    ApplySearchToUnit(result, unit_);
    state_.SqPriceWarned = result.sqPriceWarned;
    lastSearch_ = request.window;
    lastCoilState_ = result.coilState;
    searchedTicks_ = CountedTicksShown();
    pickedRated_.reset();

    const int candidates = static_cast<int>(result.candidates.size());
    ui_->fgModel->setRowCount(2 + std::max(candidates, 1));
    for (int i = 0; i < candidates; ++i) {
        ShowGridRow(2 + i, result.candidates[i].cells);
    }
    if (candidates > 0) {
        gridRows_ = GridRows::Candidates;
    }
    if (const auto skipped = SkippedSizesMessage(result)) {
        Inform(QString::fromStdString(*skipped));
    }
    ui_->cmdPrint->setEnabled(false);
}

void frmFCUSelect::HighlightNearestCandidate() {
    QTableWidget* grid = ui_->fgModel;
    if (grid->rowCount() <= 3 || grid->item(2, 1) == nullptr ||
        grid->item(2, 1)->text().trimmed().isEmpty()) {
        return;
    }
    if (ui_->optAFR->isChecked()) {
        desktop::HighlightNearestRow(*grid, 3, BoxNumber(ui_->txtAFR->text().toStdString()));
    } else if (ui_->optTotal->isChecked()) {
        desktop::HighlightNearestRow(*grid, 4, BoxNumber(ui_->txtTotCap->text().toStdString()));
    } else if (ui_->optSensible->isChecked()) {
        desktop::HighlightNearestRow(*grid, 5, BoxNumber(ui_->txtSenCap->text().toStdString()));
    }
}

// Rates and prices the unit of a picked row; false when the rating named failures.
bool frmFCUSelect::RateAndPrice(const GridRow& row) {
    const db::CommandScope command; // one look at the database files for the whole pick
    engine::UnitRecord& unit = unit_;
    ClearRatedBlocks(unit);
    const RatingConditions conditions = PickConditions(lastSearch_, lastCoilState_, unit);
    engine::CommandMessages notifier;
    const QString series = ui_->cboSeries->Value();
    const bool single = variant_.hasEditorButtons;
    bool rated = true;
    if (series == QStringLiteral("QBRA") || series == QStringLiteral("QDRU") ||
        series == QStringLiteral("KRVE")) {
        RatingReport report;
        if (series == QStringLiteral("QBRA")) {
            report = RateFanCoil(Rating(), notifier, unit, conditions,
                                 single ? FanCoilWindowOptions::SingleUnitWindow()
                                        : FanCoilWindowOptions::MultiUnitWindow());
        } else if (series == QStringLiteral("QDRU")) {
            report = RateDuctedFanCoil(Rating(), notifier, unit, conditions);
        } else {
            report = RateFromCatalogue(Rating(), notifier, unit, conditions,
                                       single ? KrveCatalogueOptions::RatingSingleUnitWindow()
                                              : KrveCatalogueOptions::RatingMultiUnitWindow());
        }
        InformOnce(notifier);
        if (const auto failures = RatingFailuresMessage(report)) {
            Inform(QString::fromStdString(*failures));
        }
        rated = report.IsRated();
    } else {
        rated = TakeRowFigures(row, unit);
        Inform(QString::fromUtf8(kRowFiguresNote));
    }

    PriceUnit();
    return rated;
}

// Prices the current unit for the installation's region from the panel's choices and ticks, and shows the
// option and special-request totals priced. A region that prices no units keeps the stored prices while the
// unit is still the model they priced, and gives another model none.
void frmFCUSelect::PriceUnit() {
    const CheckList options = ui_->lstOption->Content();
    const CheckList specialRequests = ui_->lstSQ->Content();
    const PriceChoices choices{UnitTypeCode(ui_->cboUnitType->Value().toStdString()),
                               RangeCode(ui_->cboRange->Value().toStdString()),
                               SupplyFrequencyHz(ui_->cboPS->Value().toStdString()), options,
                               specialRequests};
    PriceMessages priceMessages(variant_.hasEditorButtons ? &state_.SqPriceWarned : nullptr);
    if (!PriceUnitForRegion(unit_, choices, state_.RegionCode, connTemp_, state_.ProgramFolder,
                            priceMessages)) {
        KeepPricesOfTheSameModel(unit_, stored_);
    }
    ShowOptionPrices();
    ShowNotices(priceMessages.Notices());
}

void frmFCUSelect::Pick() {
    QTableWidget* grid = ui_->fgModel;
    QPalette colours = grid->palette();
    colours.setColor(QPalette::Highlight, kWhite);
    colours.setColor(QPalette::Text, kBlue);
    colours.setColor(QPalette::HighlightedText, kBlue);
    grid->setPalette(colours);
    if (!Editing()) {
        return;
    }
    const int current = grid->currentRow();
    if (current < 2 || grid->item(current, 1) == nullptr ||
        grid->item(current, 1)->text().trimmed().isEmpty()) {
        return;
    }
    // Only a candidate of the unit's latest Execute, listed on the inputs shown, is picked: not the unit
    // already picked, not a stored unit, which was rated for the inputs it was stored with.
    if (CountedTicksChanged()) {
        MarkInputsChanged();
    }
    if (gridRows_ != GridRows::Candidates) {
        if (gridRows_ == GridRows::Other) {
            Inform(tr("Please re-execute and select a model to proceed"));
        }
        return;
    }
    GridRow row;
    for (int column = 0; column < static_cast<int>(kGridColumns); ++column) {
        const QTableWidgetItem* item = grid->item(current, column);
        row[column] = item != nullptr ? item->text().toStdString() : std::string();
    }
    if (AsksLaminarQuestion(row[13], ui_->cboSeries->Value().toStdString()) &&
        !Ask(tr("Attention : The calculation for this selection is made in Laminar state.\r\nDo you wish to "
                "continue with the selection"))) {
        return;
    }
    engine::UnitRecord& unit = unit_;
    unit.model = rt::Trim(row[1]);
    unit.rows = RowsOfCode(row[2]);
    if (const auto fins = PickedFinsPerInch(ui_->cboCoil->Value().toStdString(), unit.rows)) {
        unit.FPI = *fins;
    }
    pickedRated_ = RateAndPrice(row);

    CutGridToThreeRows();
    grid->setRowCount(kPickedGridRows);
    for (int rowNumber = 2; rowNumber < kPickedGridRows; ++rowNumber) {
        ShowGridRow(rowNumber, {});
    }
    ShowGridRow(2, UnitRow(unit));
    ui_->cmdPrint->setEnabled(true);
    inputsChanged_ = false;
    gridRows_ = GridRows::Picked;
    for (int column = 0; column < static_cast<int>(kGridColumns); ++column) {
        grid->item(2, column)->setBackground(kWhite);
    }
    if (!variant_.hasEditorButtons) {
        bool stored = false;
        try {
            stored = Update();
        } catch (const std::exception& error) {
            ShowNotices({{error.what(), NoticeIcon::Critical}});
        }
        emit PickEnded(stored);
    }
}

bool frmFCUSelect::PickedUnitRated() const {
    return pickedRated_.value_or(HoldsSheetFigures(unit_));
}

std::optional<StoreResult> frmFCUSelect::StoreWithConsent(const engine::ProjectFiles& project) {
    const auto ask = [this](const QString& question) { return Ask(question); };
    std::optional<StoreResult> stored;
    const auto store = [&](const std::optional<engine::RecordBytes>& beganFrom) {
        stored = OverCutOffRecord(project, ask, [&] {
            return StoreUnit(project, unit_, editMode_, rt::Today(), beganFrom, unitOccurrence_,
                             tagSharedWhenOpened_);
        });
        return stored && stored->outcome == StoreOutcome::ChangedMeanwhile ? std::optional(stored->storedNow)
                                                                           : std::nullopt;
    };
    const bool saved = SaveAskingOverChanges(editMode_ == "Edit" ? editBase_ : std::nullopt, store,
                                             [&] { return Ask(QString::fromStdString(stored->message)); });
    return saved ? stored : std::nullopt;
}

bool frmFCUSelect::Update() {
    engine::UnitRecord& unit = unit_;
    const QTableWidget* grid = ui_->fgModel;
    const auto cell = [grid](int row, int column) {
        const QTableWidgetItem* item = row < grid->rowCount() ? grid->item(row, column) : nullptr;
        return item != nullptr ? item->text().toStdString() : std::string();
    };
    const bool single = variant_.hasEditorButtons;
    if (editMode_ != "Add" && editMode_ != "Edit") {
        return false;
    }
    if (const auto notOffered = NotOfferedWhileEditing()) {
        Inform(QString::fromStdString(*notOffered));
        return false;
    }
    if (CountedTicksChanged()) {
        MarkInputsChanged();
    }
    // Candidates listed are those of the inputs shown: a change since their Execute took them away.
    const UpdatePanel panel{editMode_,
                            inputsChanged_ && gridRows_ != GridRows::Candidates,
                            grid->rowCount(),
                            cell(3, 0),
                            cell(2, 3),
                            PickedUnitRated(),
                            ui_->txtUnitTag->text().toStdString(),
                            ui_->txtQty->text().toStdString(),
                            ui_->txtUnitLoc->text().toStdString(),
                            gridRows_ == GridRows::Picked,
                            ui_->cboHand->Value().toStdString()};
    TakeShownIdentification(panel, unit);
    if (const auto refusal = UpdateRefusal(panel, variant_)) {
        ShowNotices({refusal->message});
        if (!refusal->focus.empty()) {
            findChild<QWidget*>(QString::fromStdString(refusal->focus))->setFocus();
        }
        return false;
    }
    unit.qty = StoredQuantity(panel.quantity, variant_);
    ReadOptionFlags(ui_->lstOption->Content(), ui_->lstSQ->Content(),
                    ui_->cboSeries->Value().trimmed().toStdString(), unit);
    // Warned on the options the unit is stored with, ticked or unticked after the pick too.
    if (single) {
        if (const auto warning = CeMarkWarning(unit)) {
            ShowNotices({*warning});
        }
    }
    const ConflictCheck conflicts = CheckOptionConflicts(unit, ui_->cboSeries->Value().toStdString());
    if (conflicts.notice) {
        ShowNotices({*conflicts.notice});
        return false;
    }
    PriceUnit();
    // Composed here in both windows, with the hand and the options read at Update.
    BuildModelCode(unit, state_.RegionCode);
    ui_->lblMLP->setText(QString::fromStdString(UnitPriceCaption(unit)));
    // The picked row shows the price Update gives, as the M.L.P. box does: items ticked after the pick, or a
    // region that prices another model at nothing, change it.
    SetGridText(2, kGridPriceColumn, QString::fromStdString(PriceCell(unit.UnitMLP)));
    unit.AFR = BoxNumber(ui_->txtAFR->text().toStdString());
    unit.Selected = true;
    if (single) {
        if (const auto refusal = InletDuctFlangeRefusal(unit)) {
            ShowNotices({*refusal});
            return false;
        }
    }
    const engine::ProjectFiles project = ProjectFilesOf(state_, project_);
    std::optional<StoreResult> stored;
    try {
        stored = StoreWithConsent(project);
    } catch (const engine::AppendNotUndone& error) {
        // The unit file may hold the unit all the same: the explorer shows what it holds (the unit list is
        // read again when it is shown), and an Update again finds the unit there.
        std::string said = error.what();
        if (const std::string relisted = RelistChangedUnits(); !relisted.empty()) {
            said += " " + relisted;
        }
        ShowNotices({{said, NoticeIcon::Critical}});
        return false;
    }
    if (!stored) {
        return false;
    }
    const StoreResult& result = *stored;
    switch (result.outcome) {
    case StoreOutcome::DuplicateTag:
        Inform(QString::fromStdString(result.message));
        if (single) {
            ui_->txtUnitTag->setFocus();
        }
        return false;
    case StoreOutcome::Unstorable:
        Inform(QString::fromStdString(result.message));
        if (single) {
            (engine::UnstorableText("", unit.unitTag) ? ui_->txtUnitTag : ui_->txtUnitLoc)->setFocus();
        }
        return false;
    case StoreOutcome::RecordGone:
        ForgetGoneUnit(result.message);
        return false;
    case StoreOutcome::SharedTagChanged: {
        // The edit stays on screen, for the engineer to see what was not saved; the lists show the units of
        // the tag as they are now.
        std::string said = result.message;
        RebuildUnitList();
        if (const std::string relisted = RelistChangedUnits(); !relisted.empty()) {
            said += " " + relisted;
        }
        ShowNotices({{said, NoticeIcon::Critical}});
        return false;
    }
    case StoreOutcome::ChangedMeanwhile: // answered in StoreWithConsent
    case StoreOutcome::Stored:
    case StoreOutcome::StoredUndated:
        break;
    }
    const std::string relisted = RelistChangedUnits();
    ui_->txtUnitTag->setReadOnly(false);
    inputsChanged_ = false;
    gridRows_ = GridRows::Other; // the unit stored, no longer one to pick or store
    stored_ = StoredItemsOf(unit);
    editBase_ = StoredForm(unit);
    if (editMode_ == "Add") {
        unitOccurrence_ = 1; // a tag the unit file held already is refused
        tagSharedWhenOpened_ = false;
    } else {
        unitOccurrence_ = result.occurrence; // found again where another copy's deletion moved it
    }
    if (chosen_) {
        // The unit chosen in the list is the unit stored now, which the details tab opens as stored.
        chosen_ = result.listed;
    }
    std::string said = result.outcome == StoreOutcome::Stored ? SavedMessage(unit) : result.message;
    if (const std::string shared = SharedTagMessage(unit, unitOccurrence_, result.unitsOfTag, "changed");
        !shared.empty()) {
        said += (said.ends_with('.') ? " " : ". ") + shared;
    }
    if (!relisted.empty()) {
        said += (said.ends_with('.') ? " " : ". ") + relisted;
    }
    Inform(QString::fromStdString(said));
    ReleaseEditMode();
    editingUnit_ = false;
    if (variant_.switchesEditMode) {
        SetEditMode(false);
    }
    return true;
}

} // namespace selvane::selection
