// The unit list of the unit windows, opening a stored unit (ShowUnit, LoadUnitData), Edit and Delete.
#include "selection/unitwindow/frmFCUSelect.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/desktop/GridCell.h"
#include "platform/runtime/Text.h"
#include "selection/FixedText.h"
#include "selection/options/OptionLists.h"
#include "selection/options/PowerSupply.h"
#include "selection/panel/ChoiceLists.h"
#include "selection/panel/DefaultsPanel.h"
#include "selection/pricing/UnitPricing.h"
#include "selection/store/OfferedChoices.h"
#include "selection/store/ShowUnitPanel.h"
#include "selection/store/StoredForm.h"
#include "selection/store/UnitStore.h"
#include "selection/unitwindow/ChoiceBox.h"
#include "selection/unitwindow/ControlEvents.h"
#include "selection/unitwindow/CutOffRecordOffer.h"
#include "session/AppState.h"
#include "ui_frmFCUSelect.h"

#include <QLineEdit>

#include <exception>

namespace selvane::selection {

namespace {

constexpr int kUnitListTab = 0;
constexpr int kUnitDetailsTab = 1;
constexpr int kShownGridRows = 8;
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
// One brush each for the texts of the unit list: its items share it instead of holding a copy each.
const QBrush kBlackText(QColor(0, 0, 0));
const QBrush kBlueText(kBlue);
// The data of a row's tag cell and of a quick-selection entry of a unit whose tag several units carry: the
// engine::ListedUnit it lists. Those of a tag that is its own hold none.
constexpr int kListedRole = Qt::UserRole;

} // namespace

void frmFCUSelect::OnMainTabClick(int previousTab) {
    if (previousTab == kUnitDetailsTab) {
        // The list of a project that is gone stays as it was read: none of its units is said gone.
        if (!TellsProjectGone("the list of its units was not read again")) {
            RebuildUnitList();
        }
        return;
    }
    // Refused while a unit is added or edited, the editor stays forward with that unit.
    if (!bringingOpenedUnit_ && chosen_ && !RefusesOpening() && !OpenChosenUnit()) {
        ui_->sstFCU->setCurrentIndex(kUnitListTab);
    }
}

namespace {

// The unit a row's tag cell or a quick-selection entry lists, of its tag shown and the data it holds.
engine::ListedUnit ListedIn(const QString& tag, const QVariant& data) {
    return data.isValid() ? data.value<engine::ListedUnit>() : engine::ListedUnit{tag.toStdString()};
}

// What a row's tag cell or a quick-selection entry holds of the unit of a shared tag that `row` lists.
QVariant ListedData(const UnitListRow& row) {
    return QVariant::fromValue(ListedUnitOf(row));
}

// Makes a row's tag cell hold what it lists of a unit of a shared tag: only there, so that a list whose tags
// are each their own (nearly every list) sets no data but the texts; a cell reused from a list before loses
// what it held there.
void HoldListed(QTableWidgetItem& tag, const UnitListRow& row) {
    if (row.tagShared) {
        tag.setData(kListedRole, ListedData(row));
    } else if (tag.data(kListedRole).isValid()) {
        tag.setData(kListedRole, QVariant());
    }
}

} // namespace

// The rows keep their items from one listing to the next: what the list showed and still holds is left
// as it is, so listing the units again after one of them changed costs little whatever their number.
void frmFCUSelect::RebuildUnitList() {
    if (ui_->fraQuick != nullptr) {
        ui_->fraQuick->setEnabled(false);
    }
    QTableWidget* list = ui_->fgSelect;
    std::vector<UnitListRow> rows;
    if (!rt::Trim(project_).empty()) {
        rows = UnitListRows(ProjectFilesOf(state_, project_));
    }
    list->setRowCount(static_cast<int>(rows.size()) + 2);
    QStringList tags;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        for (int column = 0; column < list->columnCount(); ++column) {
            QTableWidgetItem& item =
                desktop::SetCellText(*list, row, column, QString::fromStdString(rows[i].cells[column]));
            if (variant_.hasQuickSelection) {
                item.setForeground(rows[i].selected ? kBlackText : kBlueText);
            }
        }
        HoldListed(*list->item(row, 1), rows[i]);
        tags << QString::fromStdString(rows[i].cells[1]);
    }
    for (int column = 0; column < list->columnCount(); ++column) {
        desktop::SetCellText(*list, list->rowCount() - 1, column, {}).setData(Qt::ForegroundRole, QVariant());
    }
    HoldListed(*list->item(list->rowCount() - 1, 1), UnitListRow{});
    HighlightChosenUnit(rows);
    if (rt::Trim(project_).empty()) {
        return;
    }
    if (ui_->fraQuick != nullptr) {
        ui_->cboUnitTag->ClearItems();
        ui_->cboUnitTag->AddItems(tags);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].tagShared) { // the entries are new: they hold none
                ui_->cboUnitTag->setItemData(static_cast<int>(i), ListedData(rows[i]), kListedRole);
            }
        }
        ui_->fraQuick->setEnabled(true);
    }
    QPalette back = list->palette();
    back.setColor(QPalette::Base, kWhite);
    list->setPalette(back);
}

void frmFCUSelect::HighlightChosenUnit(const std::vector<UnitListRow>& rows) {
    QTableWidget* list = ui_->fgSelect;
    const std::optional<std::size_t> row = chosen_ ? RowListing(rows, *chosen_) : std::nullopt;
    if (!row) {
        chosen_.reset();
        list->setCurrentItem(nullptr);
        list->clearSelection();
        return;
    }
    chosen_ = ListedUnitOf(rows[*row]);
    list->setCurrentCell(static_cast<int>(*row) + 1, 1);
}

void frmFCUSelect::ChooseListRow(int row) {
    const QTableWidget* list = ui_->fgSelect;
    const QTableWidgetItem* tag = list->item(row, 1);
    // The last row is the blank one below the units.
    if (tag == nullptr || row < 1 || row >= list->rowCount() - 1) {
        chosen_.reset();
        return;
    }
    chosen_ = ListedIn(tag->text(), tag->data(kListedRole));
}

bool frmFCUSelect::ChooseQuickEntry() {
    const int entry = ui_->cboUnitTag->currentIndex();
    if (entry < 0) {
        return false;
    }
    chosen_ = ListedIn(ui_->cboUnitTag->itemText(entry), ui_->cboUnitTag->itemData(entry, kListedRole));
    return true;
}

ListedUnitFound frmFCUSelect::OpenUnit(const engine::ListedUnit& listed) {
    ListedUnitFound found = FindListedUnit(ProjectFilesOf(state_, project_), listed);
    switch (found.state) {
    case ListedUnitState::Found:
        unit_ = std::move(found.unit);
        unitOccurrence_ = found.occurrence;
        tagSharedWhenOpened_ = found.unitsOfTag > 1 || listed.listedAs.has_value();
        ShowUnit();
        break;
    case ListedUnitState::NoTag:
        break;
    case ListedUnitState::Gone:
    case ListedUnitState::SharedTagChanged:
        ShowNoUnit();
        break;
    }
    return found;
}

// The inputs are the project defaults, as when the window opens. Defaults that cannot be read are told once
// nothing of the unit shown before stays.
void frmFCUSelect::ShowNoUnit() {
    std::exception_ptr unread;
    try {
        LoadProjectDefaults();
    } catch (const engine::RecordFileError&) {
        unread = std::current_exception();
    }
    notApplicable_.Clear();
    unit_ = engine::UnitRecord{};
    unitOccurrence_ = 1;
    tagSharedWhenOpened_ = false;
    stored_.reset();
    editBase_.reset();
    pickedRated_.reset();
    for (QLineEdit* box : {ui_->txtUnitTag, ui_->txtQty, ui_->txtUnitLoc}) {
        box->clear();
    }
    ui_->lblMLP->setText(QStringLiteral("0.00"));
    for (int column = 0; column < static_cast<int>(kGridColumns); ++column) {
        SetGridText(2, column, {});
    }
    if (unread) {
        std::rethrow_exception(unread);
    }
}

// A unit that the unit file no longer holds (another copy of the program deleted it) is said to be gone, as
// the explorer says it, and the list and the explorer drop it. One of several of its tag that none of them is
// any more is said so, and the lists are read again; one found elsewhere among them is opened there, and the
// lists are read again too. Of a project whose header file is gone nothing is opened and no unit is said
// gone.
bool frmFCUSelect::OpenChosenUnit() {
    if (TellsProjectGone("nothing was opened")) {
        return false;
    }
    const engine::ListedUnit chosen = *chosen_;
    const ListedUnitFound found = OpenUnit(chosen);
    switch (found.state) {
    case ListedUnitState::Found:
        if (found.occurrence != chosen.occurrence) {
            chosen_->occurrence = found.occurrence; // where the list read again shows it
            RebuildUnitList();
            if (const std::string relisted = RelistChangedUnits(); !relisted.empty()) {
                Inform(QString::fromStdString(relisted));
            }
        }
        return true;
    case ListedUnitState::NoTag:
        Inform(QString::fromLatin1(kNoTagMessage));
        return false;
    case ListedUnitState::Gone:
        chosen_.reset();
        ForgetGoneUnit(TakenOffListMessage(chosen.tag, project_));
        return false;
    case ListedUnitState::SharedTagChanged:
        chosen_.reset();
        ForgetGoneUnit(ListedUnitChangedMessage(chosen.tag), NoticeIcon::Critical);
        return false;
    }
    return false;
}

std::string frmFCUSelect::RelistChangedUnits() {
    if (!state_.Windows.UnitsChanged) {
        return {};
    }
    try {
        state_.Windows.UnitsChanged(project_);
    } catch (const std::exception& error) {
        return std::string("The lists of units could not be read again: ") + error.what();
    }
    return {};
}

void frmFCUSelect::ForgetGoneUnit(const std::string& message, NoticeIcon icon) {
    if (editMode_.empty()) {
        ShowNoUnit();
    } else {
        Cancel();
    }
    ShowNotices({{message, icon}});
    RebuildUnitList();
    if (state_.Windows.UnitsChanged) {
        state_.Windows.UnitsChanged(project_);
    }
}

std::optional<std::size_t> frmFCUSelect::UnitStillStored(std::string_view refused) {
    if (TellsProjectGone("nothing was changed")) {
        return std::nullopt;
    }
    if (engine::TextAsShown(unit_.unitTag).empty()) {
        Inform(QString::fromLatin1(kNoTagMessage)); // nothing names it in the unit file
        return std::nullopt;
    }
    const ShownUnitPlace place = FindShownUnit(ProjectFilesOf(state_, project_), unit_, unitOccurrence_,
                                               editBase_ ? *editBase_ : StoredForm(unit_));
    if (place.unitsOfTag == 0) {
        ForgetGoneUnit(TakenOffListMessage(unit_.unitTag, project_));
        return std::nullopt;
    }
    if (place.occurrence && *place.occurrence != unitOccurrence_) {
        // Moved by another copy's deletion of an earlier unit of the tag: the lists show it where it is now.
        unitOccurrence_ = *place.occurrence;
        RebuildUnitList();
        if (const std::string relisted = RelistChangedUnits(); !relisted.empty()) {
            Inform(QString::fromStdString(relisted));
        }
    } else if (!place.occurrence && (place.unitsOfTag > 1 || tagSharedWhenOpened_ || !place.formAtPlace)) {
        // The record of its place is another unit of the tag, or this one changed: nobody can tell which.
        ForgetGoneUnit(SharedTagChangedMessage(unit_, refused), NoticeIcon::Critical);
        return std::nullopt;
    }
    return place.unitsOfTag;
}

bool frmFCUSelect::TellsProjectGone(std::string_view outcome) {
    if (rt::Trim(project_).empty()) {
        return false;
    }
    const engine::ProjectFiles project = ProjectFilesOf(state_, project_);
    if (!engine::HeaderFileGone(project)) {
        return false;
    }
    Inform(QString::fromStdString(engine::ProjectGoneMessage(project, outcome)));
    return true;
}

void frmFCUSelect::LoadUnitData(const engine::ListedUnit& unit) {
    if (rt::Trim(unit.tag).empty()) {
        return;
    }
    OpenUnit(unit);
    BringOpenedUnitForward();
}

void frmFCUSelect::BringOpenedUnitForward() {
    bringingOpenedUnit_ = true;
    ui_->sstFCU->setCurrentIndex(kUnitDetailsTab);
    bringingOpenedUnit_ = false;
}

void frmFCUSelect::ShowUnit() {
    // The unit as read. Filling the lists and boxes below raises the range and supply handling, which
    // refills the option lists and names the unit's options anew for the range and supply they pass
    // through: the unit keeps the range and options it was stored with, whatever this region's lists offer,
    // and showing it names nothing as not applicable (nor keeps what the unit shown before had dropped).
    editBase_ = StoredForm(unit_);
    engine::UnitRecord unit = unit_;
    if (engine::TextAsShown(unit.Speed) == "mid") {
        unit.Speed = "Medium";
    }
    const std::vector<PanelAssignment> assignments = ShowUnitAssignments(unit, variant_);
    QPalette colours = ui_->fgModel->palette();
    colours.setColor(QPalette::Highlight, kWhite);
    colours.setColor(QPalette::HighlightedText, kBlue);
    ui_->fgModel->setPalette(colours);
    // The lists of the unit's own series, so that the range and supply entries chosen are that series'.
    const QString series = QString::fromStdString(engine::TextAsShown(unit.series));
    if (variant_.seriesFromDefaultsFile) {
        LoadPowerSupplyList(series);
    }
    LoadRange(series);
    for (const PanelAssignment& assignment : assignments) {
        ApplyAssignment(assignment);
    }
    // A range code that the list lacks shows as it stands, not as the entry the list had chosen.
    const QString range = QString::fromStdString(engine::TextAsShown(unit.range));
    if (!range.isEmpty() &&
        QString::fromStdString(RangeCode(ui_->cboRange->Value().toStdString())) != range) {
        ui_->cboRange->SetValue(range);
    }
    unit_ = unit;
    notApplicable_.Clear();
    stored_ = StoredItemsOf(unit_);
    ShowUnitChoices();
    const PanelCaptions captions = ShownUnitCaptions(unit.unit);
    ui_->lblAlt->setText(QString::fromStdString(captions.altitude));
    ui_->lblAFR->setText(QString::fromStdString(captions.airFlow));
    ui_->lblCWFR->setText(QString::fromStdString(captions.waterFlow));
    ui_->lblESP->setText(QString::fromStdString(captions.esp));
    ui_->lblCWPD->setText(QString::fromStdString(captions.pressureDrop));
    ui_->lblCEAT->setText(QString::fromStdString(captions.temperature));
    ui_->lblCTC->setText(QString::fromStdString(captions.capacity));
    CutGridToThreeRows();
    ui_->fgModel->setRowCount(kShownGridRows);
    for (int row = 3; row < kShownGridRows; ++row) {
        ShowGridRow(row, {});
    }
    ShowGridRow(2, UnitRow(unit));
    ui_->cmdPrint->setEnabled(true);
    ui_->lblMLP->setText(QString::fromStdString(UnitPriceCaption(unit)));
    ShowOptionPrices();
    pickedRated_.reset();
    // The boxes set above raise no change where they already showed the unit's coil and change-over.
    ShowHeatingTabForCoil();
}

void frmFCUSelect::Edit() {
    const QTableWidgetItem* size = ui_->fgModel->item(2, 1);
    if (size == nullptr || size->text().trimmed().isEmpty()) {
        return;
    }
    const std::optional<std::size_t> unitsOfTag =
        UnitStillStored("it was not opened for Edit. Please open it again from the list");
    if (!unitsOfTag) {
        return;
    }
    // Defaults that cannot be read refuse the Edit before anything changes, as they refuse Add New: their
    // tolerances stand in below.
    const std::optional<engine::DefaultsRecord> defaults = ReadDefaults();
    if (!TakeEditMode("Edit")) {
        return;
    }
    const QString series = ui_->cboSeries->Value();
    if (series == QStringLiteral("QBRA") || series == QStringLiteral("QDRU")) {
        nylonFilterTicked_ = false;
        aluminumFilterTicked_ = false;
    }
    MarkInputsChanged();
    notApplicable_.Clear();
    editingUnit_ = true;
    SetEditMode(true);
    // The record keeps no tolerances: the defaults' stand in, so that Execute does not search a band of 0.
    if (defaults && HasUnitSystem(*defaults)) {
        for (QLineEdit* box : {ui_->txtTol1, ui_->txtTol2}) {
            if (box->text().trimmed().isEmpty()) {
                box->setText(QString::number(box == ui_->txtTol1 ? defaults->tol1 : defaults->tol2));
            }
        }
    }
    if (SupplyFrequencyHz(ui_->cboPS->Value().toStdString()) != 0) {
        FillOptionLists();
        TickEditedUnitChoices();
    }
    ui_->txtUnitTag->setReadOnly(true);
    ui_->txtQty->setFocus();
    state_.SqPriceWarned = false;
    if (const std::string shared = SharedTagMessage(unit_, unitOccurrence_, *unitsOfTag, "changed");
        !shared.empty()) {
        Inform(QString::fromStdString(shared));
    }
    if (const auto notOffered = NotOfferedWhileEditing()) {
        Inform(QString::fromStdString(*notOffered));
    }
}

std::optional<std::string> frmFCUSelect::NotOfferedWhileEditing() const {
    const bool stored = editMode_ == "Edit";
    if (!stored && editMode_ != "Add") {
        return std::nullopt;
    }
    const auto shown = [](const ChoiceBox* box) {
        ChoiceShown choice{box->Value().toStdString(), {}};
        for (const QString& item : box->Items()) {
            choice.items.push_back(item.toStdString());
        }
        return choice;
    };
    return NotOfferedMessage(ui_->txtUnitTag->text().toStdString(), shown(ui_->cboPS), shown(ui_->cboRange),
                             stored ? EditedUnit::Stored : EditedUnit::New);
}

bool frmFCUSelect::StoredChoicesNotOffered() const {
    return editMode_ == "Edit" && NotOfferedWhileEditing().has_value();
}

void frmFCUSelect::Delete() {
    // A stored unit whose tag is all blanks is told why it stays.
    const bool blankTag = engine::TextAsShown(unit_.unitTag).empty();
    if (!(blankTag && editBase_) && (ui_->txtUnitTag->text().trimmed().isEmpty() || blankTag)) {
        return;
    }
    const std::optional<std::size_t> unitsOfTag =
        UnitStillStored("it was not deleted. Please open it again from the list");
    if (!unitsOfTag) {
        return;
    }
    const std::string tag = ShownPadded(unit_.unitTag, engine::UnitRecord::kUnitTagWidth);
    QString question = tr("Are you sure you want to delete ") + QString::fromStdString(tag);
    if (const std::string shared = SharedTagMessage(unit_, unitOccurrence_, *unitsOfTag, "deleted");
        !shared.empty()) {
        question += QStringLiteral("\r\n") + QString::fromStdString(shared);
    }
    if (!Ask(question, false)) {
        return;
    }
    const engine::ProjectFiles project = ProjectFilesOf(state_, project_);
    // Where several units carry the tag, or did when the unit was opened, the one shown is deleted only while
    // it is still the record of its place.
    const std::optional<engine::RecordBytes> shownAs =
        *unitsOfTag > 1 || tagSharedWhenOpened_ ? editBase_ : std::nullopt;
    std::optional<UnitDeletion> deleted = OverCutOffRecord(
        project, [this](const QString& question) { return Ask(question); },
        [&] { return DeleteUnit(project, unit_, unitOccurrence_, shownAs); });
    if (!deleted) {
        return;
    }
    if (deleted->changedMeanwhile) {
        ForgetGoneUnit(deleted->notice, NoticeIcon::Critical);
        return;
    }
    std::string notice = deleted->notice;
    if (const std::string relisted = RelistChangedUnits(); !relisted.empty()) {
        notice = (notice.empty() ? "Unit Tag " + engine::TextAsShown(unit_.unitTag) + " is deleted." : notice) +
                 " " + relisted;
    }
    if (!notice.empty()) {
        Inform(QString::fromStdString(notice));
    }
    // The details tab keeps the unit shown next: nothing chosen in the list before stays chosen, the unit
    // deleted least of all.
    chosen_.reset();
    if (deleted->next && HoldsUnit(*deleted->next)) {
        unit_ = std::move(*deleted->next);
        unitOccurrence_ = 1; // record 1 is the first of its tag
        tagSharedWhenOpened_ = false;
        ShowUnit();
    } else {
        ShowNoUnit();
    }
    ui_->sstFCU->setCurrentIndex(kUnitListTab);
}

} // namespace selvane::selection
