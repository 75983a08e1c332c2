#pragma once
// The unit selection window: frmFCUSelect, where the engineer selects, lists, shows, edits and deletes the
// units of a project, and frmFCUMulti, which proposes a unit for each row of an input sheet. One class
// serves both; UnitWindowVariant names every difference. Each window works on the project that was current
// when it loaded and keeps the unit it shows as its own record: its Print, Delete and Update act on that
// unit alone, whatever the other window shows or whichever project is current meanwhile. The controls carry
// their names as object names; the decisions (lists, limits, checks, copies) come from the input panel core.

#include "engine/conversion/UnitConversion.h"
#include "engine/records/DefaultsRecord.h"
#include "engine/records/ListedUnit.h"
#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"
#include "selection/Notice.h"
#include "selection/panel/NotApplicableNames.h"
#include "selection/panel/PanelSnapshot.h"
#include "selection/panel/UnitWindowVariant.h"
#include "selection/panel/WindowLimits.h"
#include "selection/pricing/StoredItemsBook.h"
#include "selection/rating/RatingData.h"
#include "selection/search/SearchTypes.h"
#include "selection/store/SearchedItems.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QButtonGroup;
class QCloseEvent;
class QLineEdit;

namespace Ui {
class frmFCUSelect;
}

namespace selvane {
struct AppState;
}

namespace selvane::engine {
class CommandMessages;
class ProjectFiles;
}

namespace selvane::selection {

class CheckList;
class ControlEvents;
class WindowMessages;
struct ListedUnitFound;
struct PanelAssignment;
struct StoreResult;
struct UnitListRow;

class frmFCUSelect : public QWidget {
    Q_OBJECT

public:
    frmFCUSelect(AppState& state, const UnitWindowVariant& variant, WindowMessages& messages,
                 QWidget* parent = nullptr);
    ~frmFCUSelect() override;

    const UnitWindowVariant& Variant() const { return variant_; }

    // The window's load on the current project. False when it refuses to open: the single-unit window for a
    // project whose defaults name no series (its message has been shown).
    bool Load();

    // Record 1 of the project's defaults into the panel; with `fillInputs` false (the multi-unit window's
    // row import) only the unit system, flags, ticks, price labels and grid rows are renewed.
    void LoadProjectDefaults(bool fillInputs = true);

    // The buttons.
    void AddNew();
    void Execute();
    void Cancel();
    void Defaults();
    void Print();
    void OpenOptions();
    // The options frame's O.K.; false when the KRVE valve check refused.
    bool ConfirmOptions();
    // The double-click on a candidate of fgModel (its current row). The multi-unit window's pick stores the
    // unit at once and then raises PickEnded.
    void Pick();
    // True when the unit was stored.
    bool Update();
    void Edit();
    void Delete();
    // Opens the unit a node of the project explorer names in the editor (FindListedUnit); shows no unit when
    // the unit file no longer holds it, which the explorer tells.
    void LoadUnitData(const engine::ListedUnit& unit);

    // Window state the other parts of the program read.
    // The project the window loaded on, and the unit it shows (being added or edited, picked, or stored; an
    // empty record when it shows none).
    const std::string& Project() const { return project_; }
    const engine::UnitRecord& Unit() const { return unit_; }
    bool EditingUnit() const { return editingUnit_; }
    bool InputsChanged() const { return inputsChanged_; }
    // The tag of the unit chosen in the list ("" when none is).
    std::string ChosenTag() const { return chosen_ ? chosen_->tag : std::string(); }
    const WindowLimits& Limits() const { return limits_; }
    bool AluminumFilterTicked() const { return aluminumFilterTicked_; }
    bool NylonFilterTicked() const { return nylonFilterTicked_; }
    const engine::DefaultsRecord& WindowDefaults() const { return windowDefaults_; }

    // The basis and water-side buttons as the window's set-up chooses them (StartingOptions).
    void ChooseStartingOptions();

    // The panel as plain values.
    PanelSnapshot Snapshot() const;
    // Empties the candidate rows of fgModel and takes the highlight away (ClearModelGrid).
    void ClearModelGrid();
    // The window's unit, as read from the unit file, into the editor (ShowUnit); an Edit begins from it.
    void ShowUnit();
    // Ends the Add or Edit the window holds, giving the program-wide EditMode back; nothing else changes
    // (the multi-unit window's closing ends its walk's Add so).
    void ReleaseEditMode();

protected:
    void closeEvent(QCloseEvent* event) override;

signals:
    // The multi-unit window's pick has ended with its Update: `stored` tells whether the unit was stored
    // (not when Update refused it or its write failed, which has been told).
    void PickEnded(bool stored);

private:
    // What the rows of the candidate grid are to a pick and to Update.
    enum class GridRows {
        Other,      // nothing to pick or store: no rows, a stored unit, or rows of inputs changed since
        Candidates, // the candidates the unit's latest Execute listed on the inputs shown
        Picked,     // the unit picked from them, rated and priced on the inputs shown
    };

    // The window's control of that name and kind, looked up once and then kept: the panel's assignments
    // name their controls, and a walk assigns them for every row.
    template <typename T> T* Named(const QString& name) {
        QPointer<QObject>& kept = named_[name];
        if (qobject_cast<T*>(kept.data()) == nullptr) {
            kept = findChild<T*>(name);
        }
        return static_cast<T*>(kept.data());
    }

    void SetUpControls();
    void ConnectInputEvents();
    void ConnectChoiceEvents();
    void ConnectCoilTabEvents();
    void ConnectButtons();

    // Set-up and modes.
    void LayOutCandidateGrid();
    void LayOutUnitList();
    void FillFixedLists();
    bool LoadSeriesList();
    void LoadLimits();
    void EnableCoilInputs(bool enabled);
    void SetEditMode(bool editing);
    // Add New and Edit: the window takes the program-wide EditMode ("Add" or "Edit"). False, with the
    // explorer's message, while another window adds or edits: one unit is added or edited at a time.
    bool TakeEditMode(const std::string& mode);
    // Opening the unit chosen in the list while the window adds or edits (only the multi-unit window's list
    // stays open then, during a walk): refused with the explorer's message, the choice forgotten; true then.
    bool RefusesOpening();
    void EnableTolerance(bool enabled);
    // The heating tab offered while the coil type and change-over shown give the unit a heating duty.
    void ShowHeatingTabForCoil();
    void CutGridToThreeRows();
    void SetGridText(int row, int column, const QString& text);

    // Input boxes.
    bool Editing() const;
    void MarkInputsChanged();
    // Takes away the candidates listed, or the unit picked, so that none of them is picked or stored.
    void DropCandidates();
    void ClearGridIfInputsChanged();
    void RecomputeWetBulbBand();
    void TakeWetBulbBandShown();
    void ShowLimitsTip(QLineEdit* box, TipBox tip);

    // Choices.
    void LoadRange(const QString& series);
    void LoadPowerSupplyList(const QString& series);
    // Refills the lists for the range and supply shown and ticks the unit's flags on them; while a unit is
    // added or edited, what they no longer offer is kept to be named at Execute, as dropped by `cause`.
    void ReloadOptionLists(DropCause cause);
    // Fills the lists for the range and supply shown; with `newUnitMark`, a QDRU unit being added gets its
    // CE mark ticked.
    void FillOptionLists(bool newUnitMark = true);
    void TakeNewUnitCeMark();
    void TickNewUnitCeMark();
    void TickUnitChoices();
    void ShowUnitChoices();
    void TickEditedUnitChoices();
    void OnPowerSupplyChange();
    void OnRangeChange();
    void OnSeriesChange();
    void OnUnitTypeChange();
    void OnUnitTypeClick();
    void OnUnitTypeValidate();
    void OnCoilTypeChange();
    void OnChangeOverClick();

    // Coil tabs, basis buttons and the options frame.
    void OnCoilTabClick(int previousTab);
    void ShowSpeedPerformance(bool heating);
    void ChooseOption(const QString& button);
    void ColourTargets(QLineEdit* chosen, std::initializer_list<QLineEdit*> others);
    void OnWaterFlowBasisClick();
    void OnOptionTick(int position);
    void ShowOptionPrices();
    void OnSpecialRequestTick(int position);
    // The counted items (SearchedItems) ticked on the lists now.
    CountedTicks CountedTicksShown() const;
    // Candidates or a picked unit are shown, and the lists' counted ticks differ from those of their search.
    bool CountedTicksChanged() const;
    // After a tick of a counted item: marks the inputs unless the candidates or the unit picked are still
    // those of the counted ticks shown. Ticks while the options frame is open are judged at its O.K.
    void MarkIfCountedTicksChanged();
    void JudgePendingCountedTick();
    void SetGridColours(const QColor& text, const QColor& selectedText, const QColor& selectionBack);

    // Search, pick, store and the unit list.
    RatingData& Rating();
    void RunSearch();
    void HighlightNearestCandidate();
    bool RateAndPrice(const GridRow& row);
    void PriceUnit();
    void ShowNotices(const std::vector<Notice>& notices);
    void InformOnce(engine::CommandMessages& messages);
    bool PickedUnitRated() const;
    // Stores the window's unit by its mode (StoreUnit): over a cut-off record at the end of the unit file,
    // and over a change another copy of the program made to the unit since its Edit began, only when the
    // engineer agrees; nothing when not (nothing is written then, and the window stays as it is).
    std::optional<StoreResult> StoreWithConsent(const engine::ProjectFiles& project);
    // While a unit is added or edited: what the lists do not offer of its supply and range, named (a stored
    // unit was stored by an installation of another region, a new one took the defaults of a project made
    // there); nothing when both are offered or when not adding or editing.
    std::optional<std::string> NotOfferedWhileEditing() const;
    // While a stored unit is edited: the lists lack its supply or range, and show its choices as stored.
    bool StoredChoicesNotOffered() const;
    void OnMainTabClick(int previousTab);
    void RebuildUnitList();
    // The list just rebuilt of `rows` highlights the unit chosen (chosen_) where it lists it, which is then
    // chosen as that row holds it; else nothing is highlighted or chosen (another copy of the program changed
    // or deleted the unit since it was chosen).
    void HighlightChosenUnit(const std::vector<UnitListRow>& rows);
    // The unit list's row `row` chosen (a click): the unit it lists, none for a row that lists none.
    void ChooseListRow(int row);
    // The quick selection's entry chosen; false when none is.
    bool ChooseQuickEntry();
    // Reads the unit that a list names (FindListedUnit) into the window's unit and shows it, or, when it is
    // not found, shows no unit, so that nothing of the unit shown before stays and Edit and Delete find
    // nothing to act on. A unit whose tag is all blanks is not opened, and the editor stays as it was.
    ListedUnitFound OpenUnit(const engine::ListedUnit& listed);
    // Opens the unit chosen in the list (chosen_); false, once the engineer is told why, when it is not
    // opened.
    bool OpenChosenUnit();
    // Brings the editor forward with the unit just opened, without opening the unit chosen in the list.
    void BringOpenedUnitForward();
    // The editor without a unit: the project defaults with the tag, quantity and location boxes and row 2
    // of the grid empty, the price at 0.00 and the window's unit an empty record.
    void ShowNoUnit();
    // The window's unit is no longer in the unit file (another copy of the program deleted it), or no longer
    // in its place among the units of its tag: its Add or Edit ends as Cancel ends it, the editor shows no
    // unit, `message` is told, and the list and the explorer are listed anew.
    void ForgetGoneUnit(const std::string& message, NoticeIcon icon = NoticeIcon::Information);
    // Tells the other windows that the project's units changed; a change made is not undone by lists that
    // cannot be read again: why is returned for the change's message ("" when they were read).
    std::string RelistChangedUnits();
    // Edit and Delete of a unit the unit file no longer holds: ForgetGoneUnit; none then. A project whose
    // header file is gone is told as gone (TellsProjectGone) and no unit of it is said deleted; none then
    // too. One of several units of its tag is found by its stored form among them (FindShownUnit), and its
    // place taken as found; when none has that form, nobody can tell whether it was changed or deleted, and
    // ForgetGoneUnit says so, with what was not done (`refused`, as SharedTagChangedMessage ends). A unit
    // whose tag is all blanks, which nothing in the unit file names, is told so (kNoTagMessage); none then.
    // Else the number of units that carry its tag, its own among them.
    std::optional<std::size_t> UnitStillStored(std::string_view refused);
    // True, once the engineer is told, when the header file of the window's project is gone (deleted, or on
    // a share no longer mounted): what was to be done (`outcome`, as engine::ProjectGoneMessage ends) is not.
    bool TellsProjectGone(std::string_view outcome);
    void ShowGridRow(int row, const GridRow& cells);

    // Defaults and messages.
    void ApplyAssignment(const PanelAssignment& assignment);
    void ApplyCaptions(const PanelCaptions& captions);
    bool Ask(const QString& text, bool withIcon = true);
    void Inform(const QString& text, const QString& title = {});
    void Say(const QString& text); // a plain box: no icon
    std::optional<engine::DefaultsRecord> ReadDefaults() const;

    AppState& state_;
    const UnitWindowVariant& variant_;
    std::string project_;     // the project the window loaded on
    engine::UnitRecord unit_; // the unit the window shows
    // The stored unit the window shows or edits, as it was stored: its prices and what they priced, which a
    // region that prices no units keeps for it (KeepPricesOfTheSameModel); none for a new unit.
    std::optional<StoredItems> stored_;
    // The stored unit the window shows, in its stored form (StoredForm) as it was read from the unit file or
    // as the window last stored it: what an Edit begins from, which Update finds unchanged unless another
    // copy of the program changed the unit meanwhile. None while the window shows no stored unit.
    std::optional<engine::RecordBytes> editBase_;
    // Which of the records of its tag the stored unit shown is (engine::TagOccurrences): what Update and
    // Delete change where the unit file holds several units of that tag. 1 for any other unit.
    std::size_t unitOccurrence_ = 1;
    bool tagSharedWhenOpened_ = false; // several units carried its tag when the window opened it
    std::string editMode_; // "Add", "Edit" or empty: the window's own mode, mirrored in AppState::EditMode
    WindowMessages& messages_;
    std::unique_ptr<Ui::frmFCUSelect> ui_;
    ControlEvents* events_;
    QButtonGroup* basisButtons_;
    QButtonGroup* coolingSideButtons_;
    QButtonGroup* heatingSideButtons_;

    engine::ConversionTable conversions_;
    std::unique_ptr<RatingData> ratingData_; // loaded at the first search
    SearchWindowInputs lastSearch_;          // what the last search ran with; the pick rates with it
    SearchCoilState lastCoilState_;
    CountedTicks searchedTicks_;      // the counted items ticked when the last search ran
    bool countedTickPending_ = false; // a counted tick not judged yet
    std::optional<bool> pickedRated_; // after a pick: whether the unit was rated; unset for a stored unit
    bool bringingOpenedUnit_ = false; // BringOpenedUnitForward is under way
    db::Connection connTemp_;
    WindowLimits limits_;
    engine::DefaultsRecord windowDefaults_;
    NotApplicableNames notApplicable_; // of the unit being added or edited
    bool editingUnit_ = false;
    bool inputsChanged_ = false;
    GridRows gridRows_ = GridRows::Other;
    // The unit chosen in the list, which the details tab opens when it comes forward; none when the row
    // chosen lists none, or when nothing is chosen (see HighlightChosenUnit). A unit the window stores is the
    // unit chosen, where one was; a Delete leaves none.
    std::optional<engine::ListedUnit> chosen_;
    bool aluminumFilterTicked_ = false;
    bool nylonFilterTicked_ = false;
    QHash<QString, QPointer<QObject>> named_;
};

} // namespace selvane::selection
