/*
 * Builds the unit window's controls once, loads them for one project and moves the window in and
 * out of editing. The constructor trims the form to its variant and wires the controls; Load must
 * then succeed before the window is used. Clicks run through ControlEvents into the action
 * methods, which share three pieces of state: the edit mode held jointly with AppState, what the
 * candidate grid's rows stand for, and the unit chosen in the list. Leaving an edit, loading
 * defaults or clearing the grid also resets the meaning of its rows, so that old candidates cannot
 * be stored.
 */
#include "selection/unitwindow/frmFCUSelect.h"

#include "engine/data/EngineeringDatabase.h"
#include "engine/records/RecordFile.h"
#include "engine/records/UnitRecord.h"
#include "platform/desktop/DefaultButton.h"
#include "platform/desktop/FixedGridRows.h"
#include "platform/desktop/GridCell.h"
#include "platform/desktop/NumericKeyDown.h"
#include "platform/runtime/Text.h"
#include "selection/panel/ChoiceLists.h"
#include "selection/search/SearchTypes.h"
#include "selection/store/PrintRefusal.h"
#include "selection/unitwindow/ControlEvents.h"
#include "selection/unitwindow/QtTexts.h"
#include "selection/unitwindow/WindowMessages.h"
#include "session/AppState.h"
#include "ui_frmFCUSelect.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QStyle>

#include <exception>

namespace selvane::selection {

namespace {

// Positions and sizes below are written in twips and divided as whole numbers, which drops the
// remainder: 2900 / 15 gives 193 pixels, not 193.33.
constexpr int kTwipsPerPixel = 15;
// The window's light yellow back colour (&H00C0FFFF).
const QColor kWindowBack(255, 255, 192);
const QColor kWhite(255, 255, 255);

// Rows 0 and 1 of a grid hold headings and captions: shown as fixed rows, not chosen with the candidates.
void MarkFixedRow(QTableWidget* grid, int row) {
    // A cell that was never given a text has no item, and flags and colour belong to the item. One
    // is therefore created where it is absent, and the grid owns it from then on.
    for (int column = 0; column < grid->columnCount(); ++column) {
        QTableWidgetItem* item = grid->item(row, column);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            grid->setItem(row, column, item);
        }
        // Enabled is the only flag left, so the cells are neither selectable nor editable but are
        // still drawn as active.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(QColor(224, 224, 224));
    }
}

} // namespace

// The order matters: setupUi creates the controls, ControlEvents must exist before anything is
// connected through it, and SetUpControls removes the controls the variant lacks before the
// connecting methods look at them. State, variant and messages are kept by reference and must
// outlive the window; the destructor still uses the state.
frmFCUSelect::frmFCUSelect(AppState& state, const UnitWindowVariant& variant, WindowMessages& messages,
                           QWidget* parent)
    : QWidget(parent), state_(state), variant_(variant), messages_(messages), ui_(new Ui::frmFCUSelect),
      events_(nullptr), basisButtons_(nullptr), coolingSideButtons_(nullptr), heatingSideButtons_(nullptr) {
    ui_->setupUi(this);
    // Set after setupUi, so that the variant's form name is the one that stays.
    setObjectName(QString::fromUtf8(variant_.formName));
    events_ = new ControlEvents(this, messages_);
    SetUpControls();
    ConnectInputEvents();
    ConnectChoiceEvents();
    ConnectCoilTabEvents();
    ConnectButtons();
}

// A window unloaded while it adds or edits gives the mode back, as one closed does.
frmFCUSelect::~frmFCUSelect() {
    // A window that was closed first has already been through this in closeEvent, so giving the
    // mode back must bear being done twice.
    ReleaseEditMode();
}

void frmFCUSelect::closeEvent(QCloseEvent* event) {
    ReleaseEditMode();
    QWidget::closeEvent(event);
}

void frmFCUSelect::SetUpControls() {
    setWindowTitle(variant_.hasEditorButtons ? tr("Unit Selection") : tr("Automated Unit Selection"));
    // 815 by 666 pixels with the editor buttons, 815 by 664 without them. The tab control on the
    // next line takes its size from this one, so the two stay in this order.
    setFixedSize(12225 / kTwipsPerPixel, (variant_.hasEditorButtons ? 9990 : 9960) / kTwipsPerPixel);
    ui_->sstFCU->resize(size()); // the tab control fills the window, the shorter multi-unit one too
    QPalette back = palette();
    back.setColor(QPalette::Window, kWindowBack);
    setPalette(back);
    // A child widget does not paint its palette's window colour by itself; without this the back
    // colour would not show inside a parent.
    setAutoFillBackground(true);

    // The basis buttons lie in two frames; the groups keep one button of each group chosen.
    basisButtons_ = new QButtonGroup(this);
    basisButtons_->addButton(ui_->optAFR);
    basisButtons_->addButton(ui_->optTotal);
    basisButtons_->addButton(ui_->optSensible);
    coolingSideButtons_ = new QButtonGroup(this);
    coolingSideButtons_->addButton(ui_->optWFR);
    coolingSideButtons_->addButton(ui_->optLWT);
    heatingSideButtons_ = new QButtonGroup(this);
    heatingSideButtons_->addButton(ui_->optHWFR);
    heatingSideButtons_->addButton(ui_->optHLWT);

    const QStyle* look = style();
    ui_->cmdOptions->setIcon(look->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui_->cmdCalculate->setIcon(look->standardIcon(QStyle::SP_MediaPlay));
    ui_->cmdDefault->setIcon(look->standardIcon(QStyle::SP_BrowserReload));
    ui_->cmdAdd->setIcon(look->standardIcon(QStyle::SP_FileIcon));
    ui_->cmdEdit->setIcon(look->standardIcon(QStyle::SP_FileDialogContentsView));
    ui_->cmdDelete->setIcon(look->standardIcon(QStyle::SP_TrashIcon));
    ui_->cmdPrint->setIcon(look->standardIcon(QStyle::SP_DialogSaveButton));
    ui_->cmdClose->setIcon(look->standardIcon(QStyle::SP_DialogCloseButton));
    ui_->cmdUpdate->setIcon(look->standardIcon(QStyle::SP_DialogApplyButton));
    ui_->cmdClear->setIcon(look->standardIcon(QStyle::SP_DialogResetButton));
    ui_->cmdCancel->setIcon(look->standardIcon(QStyle::SP_DialogCancelButton));
    ui_->Command2->setIcon(look->standardIcon(QStyle::SP_DialogOkButton));
    ui_->Command1->setIcon(look->standardIcon(QStyle::SP_DialogCancelButton));
    ui_->Command1->hide();
    // Has to come before the variant's part below, which may set the Command3 pointer to null.
    ui_->Command3->setIcon(look->standardIcon(QStyle::SP_ArrowRight));

    // The numeric boxes take digits, the point and the editing keys; those holding a whole number (the
    // quantity, the tolerances in percent) no point.
    for (QLineEdit* box :
         {ui_->txtAFR,  ui_->txtAlt,  ui_->txtEDB,    ui_->txtEWB,    ui_->txtESP,  ui_->txtEWT,
          ui_->txtLWT,  ui_->txtWFR,  ui_->txtTotCap, ui_->txtSenCap, ui_->txtWPD,  ui_->txtHEDB,
          ui_->txtLDB,  ui_->txtLWB,  ui_->txtHEWB,   ui_->txtHLDB,   ui_->txtHLWB, ui_->txtHEWT,
          ui_->txtHLWT, ui_->txtHWFR, ui_->txtHWPD}) {
        desktop::InstallNumericKeyFilter(box, true);
    }
    for (QLineEdit* box : {ui_->txtQty, ui_->txtTol1, ui_->txtTol2}) {
        desktop::InstallNumericKeyFilter(box, false);
    }
    // The tag and the identification take no more than the unit file holds of them: what is stored is what
    // they show.
    ui_->txtUnitTag->setMaxLength(static_cast<int>(engine::UnitRecord::kUnitTagWidth));
    ui_->txtUnitLoc->setMaxLength(static_cast<int>(engine::UnitRecord::kLocationWidth));

    // What the variant has and lacks.
    if (variant_.hasQuickSelection) {
        // Deleting a child also takes it out of its parent. The pointer is cleared because ui_
        // would otherwise go on naming a control that is gone.
        delete ui_->cmdNextRow;
        ui_->cmdNextRow = nullptr;
    } else {
        delete ui_->fraQuick;
        ui_->fraQuick = nullptr;
        // Without the quick selection this pointer is null, which ConnectButtons tests before
        // wiring it. The button cmdNextRow takes over the object name, so a lookup by the name
        // Command3 finds cmdNextRow, although the code still reaches it as ui_->cmdNextRow.
        ui_->Command3 = nullptr;
        ui_->cmdNextRow->setObjectName(QStringLiteral("Command3"));
        ui_->fgSelect->setGeometry(5, 5, 795, 628);
    }
    ui_->fraOthers->setVisible(variant_.hasEditorButtons);
    ui_->fraSub->hide();
    for (QWidget* button : {ui_->cmdAdd, ui_->cmdEdit, ui_->cmdDelete, ui_->cmdPrint}) {
        button->setVisible(variant_.hasEditorButtons);
    }
    // Calculate and Default start hidden along with fraSub; SetEditMode(true) brings all three
    // into view.
    ui_->cmdCalculate->hide();
    ui_->cmdDefault->hide();
    LayOutCandidateGrid();
    LayOutUnitList();
}

// Rows 0 and 1 are fixed and candidates start at row 2, a number that ClearModelGrid and
// CutGridToThreeRows also rely on. Changing the count of fixed rows means changing all of these
// together.
void frmFCUSelect::LayOutCandidateGrid() {
    QTableWidget* grid = ui_->fgModel;
    // In twips: 950 becomes 63 pixels. The closing 0 belongs to column 13, which is hidden below
    // and so carries its text unseen.
    static constexpr std::array<int, kGridColumns> kWidthsTwips{500, 600, 600, 900, 950, 950, 950,
                                                                950, 775, 775, 950, 950, 950, 0};
    grid->setColumnCount(static_cast<int>(kGridColumns));
    grid->setRowCount(3);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int column = 0; column < static_cast<int>(kGridColumns); ++column) {
        grid->setColumnWidth(column, kWidthsTwips[column] / kTwipsPerPixel);
        SetGridText(0, column, QString::fromStdString(kGridHeadings[column]));
    }
    grid->setColumnHidden(13, true);
    // Rows 1 and 2 are given empty texts so that their cells have items; the alignment loop that
    // follows uses item() without testing for null.
    for (int row = 1; row < 3; ++row) {
        for (int column = 0; column < static_cast<int>(kGridColumns); ++column) {
            SetGridText(row, column, {});
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            grid->item(row, column)->setTextAlignment(Qt::AlignCenter);
        }
    }
    MarkFixedRow(grid, 0);
    MarkFixedRow(grid, 1);
    desktop::KeepFixedRowsInSight(*grid, 2);
    desktop::FitColumnsToTexts(*grid, 2);
}

void frmFCUSelect::LayOutUnitList() {
    QTableWidget* grid = ui_->fgSelect;
    static constexpr std::array<int, 11> kWidthsTwips{400,  1250, 2150, 650, 600, 600,
                                                      1250, 1650, 800,  750, 800};
    static const std::array<const char*, 11> kHeadings{"S.No.", "Unit Tag", "Location", "Series",
                                                       "Range", "Size.",    "Type",     "Coil",
                                                       "AFR",   "Qty",      "Tot. MLP"};
    grid->setColumnCount(11);
    // Only row 0 receives items here. In the other 39 rows item() returns null until something is
    // written to them.
    grid->setRowCount(40);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int column = 0; column < 11; ++column) {
        grid->setColumnWidth(column, kWidthsTwips[column] / kTwipsPerPixel);
        grid->setItem(0, column, new QTableWidgetItem(QString::fromUtf8(kHeadings[column])));
    }
    for (int column : {0, 3, 9}) {
        grid->item(0, column)->setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    MarkFixedRow(grid, 0);
    desktop::KeepFixedRowsInSight(*grid, 1);
    desktop::FitColumnsToTexts(*grid, 1);
}

void frmFCUSelect::SetGridText(int row, int column, const QString& text) {
    desktop::SetCellText(*ui_->fgModel, row, column, text);
}

// Each list is emptied before it is filled, so a repeated call does not double the entries.
// Supplies and ranges start as those of QBRA; where the series comes from the defaults file, Load
// then asks for the lists of the series it found.
void frmFCUSelect::FillFixedLists() {
    ui_->cboCoil->ClearItems();
    // The constants are passed through data() alone, without a length, so they must end in a null
    // character.
    ui_->cboCoil->AddItems(
        {QString::fromUtf8(kCoolingOnly.data()), QString::fromUtf8(kCoolingAndHeating.data())});
    ui_->cboHand->ClearItems();
    ui_->cboHand->AddItems({QStringLiteral("Left"), QStringLiteral("Right")});
    ui_->cboPS->ClearItems();
    ui_->cboPS->AddItems(ToQt(PowerSupplyItems("QBRA", state_.RegionCode)));
    ui_->cboSeries->ClearItems();
    ui_->cboSeries->AddItems(variant_.seriesFromDefaultsFile ? QStringList{QStringLiteral("QBRA")}
                                                             : ToQt(MultiUnitSeriesItems()));
    ui_->cboRange->ClearItems();
    ui_->cboRange->AddItems(ToQt(*RangeItems("QBRA", variant_)));
    ui_->cboSpeed->ClearItems();
    ui_->cboSpeed->AddItems({QStringLiteral("High"), QStringLiteral("Medium"), QStringLiteral("Low")});
    ui_->cboUnitType->ClearItems();
    ui_->cboUnitType->AddItems(
        {QString::fromUtf8(kStandardType.data()), QString::fromUtf8(kDistrictCoolingType.data())});
}

// The lists are filled before the project's defaults are put into the panel. A refusal returns
// before the project label, the defaults and the limits are set, so a window whose Load gave false
// is only half prepared and must not be shown for work.
bool frmFCUSelect::Load() {
    project_ = state_.ProjectName;
    db::Connection engineering = engine::OpenEngineeringDatabase(state_.ProgramFolder);
    conversions_ = engine::LoadConversionTable(engineering);
    move(2900 / kTwipsPerPixel, 0);
    ui_->fraOption->hide();
    FillFixedLists();
    if (variant_.seriesFromDefaultsFile) {
        if (!LoadSeriesList()) {
            Inform(tr("Please select series in the Project Defaults screen in order to proceed"));
            return false;
        }
        // The first series found becomes the choice, and the supply and range lists follow from
        // it. When its value is empty, the supply list from FillFixedLists stays.
        ui_->cboSeries->SetEntry(0);
        const QString series = ui_->cboSeries->Value();
        if (!series.isEmpty()) {
            LoadPowerSupplyList(series.trimmed());
        }
        LoadRange(ui_->cboSeries->Value());
    }
    ui_->lblProject->setText(QString::fromStdString(project_));
    LoadProjectDefaults();
    LoadLimits();
    EnableCoilInputs(false);
    if (variant_.locksCoolingTabAtLoad) {
        ui_->SSTab1->setTabEnabled(0, false);
    }
    ui_->sstFCU->setCurrentIndex(variant_.opensOnUnitList ? 0 : 1);
    return true;
}

void frmFCUSelect::EnableCoilInputs(bool enabled) {
    ui_->fraCW->setEnabled(enabled);
    ui_->fraHW->setEnabled(enabled);
    ui_->fraCoilHead->setEnabled(enabled);
    ui_->chkCoilChange->setEnabled(enabled);
    // Some variants leave the filter tick alone here. SetEditMode sets it itself, whatever the
    // variant, right after calling this method.
    if (variant_.coilInputsIncludeFilter) {
        ui_->chkFilter->setEnabled(enabled);
    }
}

// Changes only what is shown and enabled; editMode_ and editingUnit_ are the caller's to set.
// While editing, the unit list's tab is locked, so that another unit cannot be opened over the one
// being edited, and fraSub takes the place of fraMain.
void frmFCUSelect::SetEditMode(bool editing) {
    ui_->sstFCU->setTabEnabled(0, !editing);
    EnableCoilInputs(editing);
    ui_->fraUI->setEnabled(editing);
    ui_->chkFilter->setEnabled(editing);
    ui_->fraData->setEnabled(editing);
    ui_->fraMain->setVisible(!editing);
    ui_->fraSub->setVisible(editing);
    ui_->cmdCalculate->setVisible(editing);
    ui_->cmdDefault->setVisible(editing);
}

void frmFCUSelect::EnableTolerance(bool enabled) {
    const std::array<QWidget*, 7> tolerance{
        ui_->lblTolerance,      ui_->lblTolPlus, ui_->lblTolPercent, ui_->lblBelowSpecified,
        ui_->lblAboveSpecified, ui_->txtTol1,    ui_->txtTol2};
    for (QWidget* control : tolerance) {
        control->setEnabled(enabled);
    }
}

void frmFCUSelect::ShowHeatingTabForCoil() {
    ui_->SSTab1->setTabEnabled(
        1, HasHeatingDuty(ui_->cboCoil->Value().toStdString(), ui_->chkCoilChange->isChecked()));
}

// The rows stay, only their texts go. Marking them as Other first means that a double click on an
// emptied row has no candidate behind it.
void frmFCUSelect::ClearModelGrid() {
    gridRows_ = GridRows::Other;
    QTableWidget* grid = ui_->fgModel;
    for (int row = 2; row < grid->rowCount(); ++row) {
        for (int column = 0; column < static_cast<int>(kGridColumns); ++column) {
            SetGridText(row, column, {});
        }
    }
    // Only the current row is turned white again. Its items exist because the loop above has just
    // written to every cell from row 2 on; with no current row the value is -1 and nothing is
    // done.
    const int current = grid->currentRow();
    if (current >= 2) {
        for (int column = 0; column < static_cast<int>(kGridColumns); ++column) {
            grid->item(current, column)->setBackground(kWhite);
        }
    }
}

// Keeps the two fixed rows and row 2, so ten rows lose rows 3 to 9. Row 2 keeps its text, but as
// Other it no longer counts as a candidate or a picked unit.
void frmFCUSelect::CutGridToThreeRows() {
    gridRows_ = GridRows::Other;
    ui_->fgModel->setRowCount(3);
}

void frmFCUSelect::ConnectButtons() {
    events_->OnClick(ui_->cmdAdd, [this] { AddNew(); });
    events_->OnClick(ui_->cmdCalculate, [this] { Execute(); });
    events_->OnClick(ui_->cmdCancel, [this] { Cancel(); });
    events_->OnClick(ui_->cmdDefault, [this] { Defaults(); });
    events_->OnClick(ui_->cmdPrint, [this] { Print(); });
    events_->OnClick(ui_->cmdOptions, [this] { OpenOptions(); });
    events_->OnClick(ui_->Command2, [this] { ConfirmOptions(); });
    // Inside an MDI area the frame has to be closed, not just its content. The frame closes the
    // widget it holds, so closeEvent gives the edit mode back either way.
    events_->OnClick(ui_->cmdClose, [this] {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            frame->close();
        } else {
            close();
        }
    });
    events_->OnClick(ui_->cmdUpdate, [this] { Update(); });
    // Update is the unit editor's default button: Enter in an input box, or in the candidate grid (right
    // after a pick the focus is still there), acts as its click while it shows (while a unit is being added
    // or edited).
    desktop::MakeDefaultButton(*this, *ui_->cmdUpdate, {ui_->fgModel});
    events_->OnClick(ui_->cmdEdit, [this] { Edit(); });
    events_->OnClick(ui_->cmdDelete, [this] { Delete(); });
    events_->OnTabClick(ui_->sstFCU, [this](int previous) { OnMainTabClick(previous); });
    // The clicked row and column are not passed on, because Pick works on the grid's current row.
    connect(ui_->fgModel, &QTableWidget::cellDoubleClicked, this,
            [this] { events_->Run([this] { Pick(); }); });
    // The first click of a double click arrives here before the double click itself, so the
    // handler below already finds the row's unit in chosen_.
    connect(ui_->fgSelect, &QTableWidget::cellClicked, this, [this](int row, int) { ChooseListRow(row); });
    // A double click opens the chosen unit and brings the editor forward with it, reading the unit file once;
    // a unit no longer stored is taken off the list, which stays in front.
    connect(ui_->fgSelect, &QTableWidget::cellDoubleClicked, this, [this] {
        events_->Run([this] {
            // The order of the tests counts: RefusesOpening has to come before OpenChosenUnit,
            // which would otherwise replace the unit being added or edited.
            if (!chosen_ || RefusesOpening() || !OpenChosenUnit()) {
                return;
            }
            BringOpenedUnitForward();
        });
    });
    if (ui_->Command3 != nullptr && variant_.hasQuickSelection) {
        events_->OnClick(ui_->Command3, [this] {
            // Bringing tab 1 forward is what opens the chosen unit here, unlike the double click,
            // which opens it first. When no entry is chosen the tab stays as it is.
            if (ChooseQuickEntry()) {
                ui_->sstFCU->setCurrentIndex(1);
            }
        });
    }
}

// Nothing typed for the unit added or edited stays: the editor shows no unit, as after a unit that is gone,
// and the stored unit is as it was. The mode is left whatever happens: defaults that cannot be read are told
// once the window has left it.
void frmFCUSelect::Cancel() {
    // Comes first, so the mode is free for other windows even if a later step throws.
    ReleaseEditMode();
    ui_->txtUnitTag->setReadOnly(false);
    std::exception_ptr unread;
    try {
        ShowNoUnit();
    } catch (const engine::RecordFileError&) {
        // Held back until the flag, the controls and the grid are reset. Only this kind of error
        // waits; any other exception leaves the method at once, with the mode already given back.
        unread = std::current_exception();
    }
    editingUnit_ = false;
    if (variant_.switchesEditMode) {
        SetEditMode(false);
    }
    CutGridToThreeRows();
    if (unread) {
        std::rethrow_exception(unread);
    }
}

bool frmFCUSelect::TakeEditMode(const std::string& mode) {
    // The selvane:: prefix is needed: inside the class the plain name finds this member and hides
    // the free function. The window's own editMode_ is set only after the program-wide mode was
    // granted, so a refusal leaves both as they were.
    if (!selvane::TakeEditMode(state_, this, mode, variant_.heldModeRefusal)) {
        Inform(QString::fromStdString(EditModeRefusal(state_).value_or(std::string())));
        return false;
    }
    editMode_ = mode;
    return true;
}

void frmFCUSelect::ReleaseEditMode() {
    selvane::ReleaseEditMode(state_, this);
    editMode_.clear();
}

bool frmFCUSelect::RefusesOpening() {
    if (!Editing()) {
        return false;
    }
    // The details tab opens whatever chosen_ names when it comes forward, so the refused choice is
    // dropped lest it be opened later.
    chosen_.reset();
    Inform(QString::fromStdString(EditModeRefusal(state_).value_or(std::string())));
    return true;
}

// Reloads the inputs as well, overwriting what was typed. The grid is cut afterwards because its
// rows were worked out from the inputs just replaced.
void frmFCUSelect::Defaults() {
    LoadProjectDefaults();
    CutGridToThreeRows();
}

void frmFCUSelect::Print() {
    // Set before the check, so the print mode remains Performance even when printing is refused.
    state_.PrintMode = "Performance";
    if (const auto refusal = PrintRefusal(unit_, PickedUnitRated())) {
        Inform(QString::fromStdString(*refusal));
        return;
    }
    // The set-up window is a hook that may be empty, and then nothing happens. It receives this
    // window's own project and unit, not the program's current project.
    if (state_.Windows.ShowPrinterSetUp) {
        state_.Windows.ShowPrinterSetUp(*this, {project_, unit_});
    }
}

// The message is filled by position: text, icon, title, buttons. The empty braces leave the title
// blank, and Inform and Say depend on the same order.
bool frmFCUSelect::Ask(const QString& text, bool withIcon) {
    return messages_.Show(this, {text,
                                 withIcon ? WindowMessage::Icon::Information : WindowMessage::Icon::None,
                                 {},
                                 WindowMessage::Buttons::YesNo});
}

void frmFCUSelect::Inform(const QString& text, const QString& title) {
    messages_.Show(this, {text, WindowMessage::Icon::Information, title, WindowMessage::Buttons::Ok});
}

void frmFCUSelect::Say(const QString& text) {
    messages_.Show(this, {text, WindowMessage::Icon::None, {}, WindowMessage::Buttons::Ok});
}

} // namespace selvane::selection
