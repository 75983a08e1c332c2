/*
 * Runs the project window: it shows one project's header, switches between a browsing and an
 * editing layout, and saves or deletes the project. The header last shown or saved is held in
 * record_, its comparison bytes in editBase_ and its name in shownProject_, which stays empty
 * while a new project is unsaved. Loading fills these from the file; Update works on a copy and
 * replaces them once the file is written. Add and Edit need the edit mode kept in AppState, which
 * Update, Cancel and closing give back.
 */
#include "project/window/frmProject.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/desktop/EventGuard.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Text.h"
#include "project/Messages.h"
#include "project/explorer/frmMenu.h"
#include "project/frmMain.h"
#include "project/window/ProjectDefaultsPage.h"
#include "project/window/ProjectDeletion.h"
#include "project/window/RemarksValidator.h"
#include "selection/store/StoredForm.h"
#include "session/AppState.h"
#include "session/ProgramVersion.h"
#include "ui_frmProject.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

namespace selvane::project {

namespace {

// These are positions in sstProject, so a change of the tab order in the form has to be followed
// here.
constexpr int kDetailsTab = 0;
constexpr int kDefaultsTab = 1;

QString BoxText(const QLineEdit* box) {
    return box->text();
}

} // namespace

frmProject::frmProject(AppState& state, frmMain& main, Opening opening, QWidget* parent)
    : QWidget(parent), state_(state), main_(main), ui_(std::make_unique<Ui::frmProject>()) {
    ui_->setupUi(this);
    const struct {
        QToolButton* button;
        QStyle::StandardPixmap icon;
    } pictures[] = {
        {ui_->cmdExport, QStyle::SP_DialogSaveButton},
        {ui_->cmdCalculate, QStyle::SP_DirIcon},
        {ui_->cmdOptions, QStyle::SP_ComputerIcon},
        {ui_->Command3, QStyle::SP_DialogOpenButton},
        {ui_->cmdEdit, QStyle::SP_FileDialogDetailedView},
        {ui_->cmdPrint, QStyle::SP_FileIcon},
        {ui_->cmdDelete, QStyle::SP_TrashIcon},
        {ui_->cmdClose, QStyle::SP_DialogCloseButton},
        {ui_->cmdUpdate, QStyle::SP_DialogApplyButton},
        {ui_->cmdClear, QStyle::SP_DialogResetButton},
        {ui_->cmdCancel, QStyle::SP_DialogCancelButton},
        {ui_->Command2, QStyle::SP_DialogSaveButton},
        {ui_->Command1, QStyle::SP_DialogCancelButton},
    };
    for (const auto& picture : pictures) {
        picture.button->setIcon(style()->standardIcon(picture.icon));
    }
    // The page asks for the project name through a callback, so it gets the name of the project
    // shown at that moment and not the one at construction. It has to exist before Connect,
    // because the tab handler calls it.
    defaults_ = new ProjectDefaultsPage(
        state_, *ui_, *this, [this] { return shownProject_; }, [this] { SetProjectBrowseMode(true); },
        [this] { SelectTab(kDetailsTab); });
    Connect();

    // Load, in this order. The window's place beside the explorer is the main window's.
    SetProjectBrowseMode(true);
    desktop::GuardEvent(this, [this] { defaults_->FillSeriesList(); });
    ui_->fraOthers->setVisible(true);
    // When the edit mode is refused, `adding` is false and an opening for a new project goes on
    // like any other, with the project named in the state.
    const bool adding = opening == Opening::NewProject && TakeEditMode(state_, this, "Add");
    // Without a project name in the state nothing is loaded and the window still opens, its
    // commands disabled because shownProject_ is empty. Only a load that was tried and failed
    // marks the window as not loaded.
    if (!rt::Trim(state_.ProjectName).empty() && !adding && !GetData()) {
        loaded_ = false; // not to be shown (frmMain::ShowProjectWindow)
        return;
    }
    if (adding) {
        ui_->Command3->hide();
        ui_->Label6->hide();
        ClearProjectFields();
        SetProjectBrowseMode(false);
        defaults_->FillDefaultCombos();
    }
    PrepareCommands();
    UpdateCommandState();
}

frmProject::~frmProject() = default;

// `button` must really be a QToolButton, since the cast is not checked at run time. The handler is
// captured by value because the click comes long after this call has returned.
void frmProject::OnClick(QWidget* button, void (frmProject::*handler)()) {
    connect(static_cast<QToolButton*>(button), &QToolButton::clicked, this,
            [this, handler] { desktop::GuardEvent(this, [this, handler] { (this->*handler)(); }); });
}

void frmProject::Connect() {
    OnClick(ui_->cmdUpdate, &frmProject::cmdUpdate_Click);
    OnClick(ui_->cmdEdit, &frmProject::cmdEdit_Click);
    OnClick(ui_->cmdCancel, &frmProject::cmdCancel_Click);
    OnClick(ui_->cmdClear, &frmProject::cmdClear_Click);
    OnClick(ui_->cmdDelete, &frmProject::cmdDelete_Click);
    OnClick(ui_->cmdClose, &frmProject::Unload);
    OnClick(ui_->cmdExport, &frmProject::cmdExport_Click);
    OnClick(ui_->cmdCalculate, &frmProject::cmdCalculate_Click);
    OnClick(ui_->cmdOptions, &frmProject::cmdOptions_Click);
    OnClick(ui_->cmdPrint, &frmProject::cmdPrint_Click);
    OnClick(ui_->Command3, &frmProject::Command3_Click);
    connect(ui_->lstExport, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        desktop::GuardEvent(this, [this, item] { lstExport_Click(item); });
    });
    connect(ui_->sstProject, &QTabWidget::currentChanged, this,
            [this](int index) { desktop::GuardEvent(this, [this, index] { sstProject_Click(index); }); });
    // The remarks box holds what the record keeps, behind the blank it shows them behind while that is there.
    ui_->txtRem->setValidator(new RemarksValidator(ui_->txtRem));
    // Enter in a header box acts as Update, the default button of the editing layout.
    for (QLineEdit* box : ui_->fraProject->findChildren<QLineEdit*>()) {
        connect(box, &QLineEdit::returnPressed, this, [this] {
            if (!browse_) {
                desktop::GuardEvent(this, [this] { cmdUpdate_Click(); });
            }
        });
    }
}

HeaderBoxes frmProject::Boxes() const {
    HeaderBoxes boxes;
    boxes.txtProj = BoxText(ui_->txtProj).toStdString();
    boxes.txtLoc = BoxText(ui_->txtLoc).toStdString();
    boxes.txtEngr = BoxText(ui_->txtEngr).toStdString();
    boxes.txtContract = BoxText(ui_->txtContract).toStdString();
    boxes.txtSold = BoxText(ui_->txtSold).toStdString();
    boxes.txtStatus = BoxText(ui_->txtStatus).toStdString();
    boxes.txtCPO = BoxText(ui_->txtCPO).toStdString();
    boxes.txtYCN = BoxText(ui_->txtYCN).toStdString();
    boxes.txtDate = BoxText(ui_->txtDate).toStdString();
    boxes.txtRDate = BoxText(ui_->txtRDate).toStdString();
    boxes.txtRem = BoxText(ui_->txtRem).toStdString();
    return boxes;
}

void frmProject::PutBoxes(const HeaderBoxes& boxes) {
    ui_->txtProj->setText(Text(boxes.txtProj));
    ui_->txtLoc->setText(Text(boxes.txtLoc));
    ui_->txtEngr->setText(Text(boxes.txtEngr));
    ui_->txtContract->setText(Text(boxes.txtContract));
    ui_->txtSold->setText(Text(boxes.txtSold));
    ui_->txtStatus->setText(Text(boxes.txtStatus));
    ui_->txtCPO->setText(Text(boxes.txtCPO));
    ui_->txtYCN->setText(Text(boxes.txtYCN));
    ui_->txtDate->setText(Text(boxes.txtDate));
    ui_->txtRDate->setText(Text(boxes.txtRDate));
    ui_->txtRem->setText(Text(boxes.txtRem));
}

void frmProject::ShowProjectRecord() {
    PutBoxes(selvane::project::ShowProjectRecord(record_));
}

void frmProject::ClearProjectFields() {
    PutBoxes(ClearedHeaderBoxes(rt::Today()));
}

// `shown` turns true only when ShowData returns true, so a load broken off by an exception leaves
// it false and counts as failed.
bool frmProject::GetData() {
    bool shown = false;
    desktop::GuardEvent(this, [this, &shown] { shown = ShowData(); });
    return shown;
}

bool frmProject::ShowData() {
    const std::string name = rt::Trim(state_.ProjectName);
    if (name.empty()) {
        Message(this, QStringLiteral("Please select a project from Project Explorer"),
                QMessageBox::Information);
        return false;
    }
    const engine::ProjectFiles files(engine::ProjectsFolder(state_.ProgramFolder), name);
    // Read before any member changes: if the read throws, record_, editBase_ and shownProject_
    // still belong together and describe what was shown before.
    const engine::RecordRead<engine::ProjectRecord> header = ReadProjectHeader(files);
    ShowProject(name, header.record);
    // Damage does not stop the load. The header is already in the boxes when the warning appears,
    // so the engineer can see what could be read.
    if (!header.damage.empty()) {
        Message(this, Text(header.damage), QMessageBox::Warning);
    }
    defaults_->FillDefaultCombos();
    defaults_->LoadDefaultsPage();
    defaults_->ReloadOptionLists(true);
    return true;
}

// The three members have to change together: a base taken from another header would make the next
// save find a change that nobody made. The two calls at the end read record_ and shownProject_, so
// they come after the assignments.
void frmProject::ShowProject(const std::string& name, const engine::ProjectRecord& record) {
    record_ = record;
    editBase_ = HeaderEditBase(record_);
    shownProject_ = name;
    ShowProjectRecord();
    UpdateCommandState();
}

// browse_ is set first because UpdateCommandState, called at the end, reads it. The explorer tree
// and New Project are disabled in the editing layout, so no other project can be picked there
// while the boxes hold unsaved text; closeEvent gives them back if the window closes in that
// layout.
void frmProject::SetProjectBrowseMode(bool browse) {
    browse_ = browse;
    ui_->fraMain->setVisible(browse);
    ui_->fraProject->setEnabled(!browse);
    ui_->fraSub->setVisible(!browse);
    main_.Explorer().tvExplorer()->setEnabled(browse);
    main_.SetNewProjectEnabled(browse);
    ui_->fraOthers->setVisible(browse);
    ui_->cmdExport->setVisible(browse);
    ui_->lblPrint->setVisible(browse);
    UpdateCommandState();
}

// The commands work on the project shown: without one (a new project not yet saved) they stay disabled,
// and so does choosing the defaults tab. The editing layout blocks choosing the defaults tab too; code may
// still select it.
void frmProject::UpdateCommandState() {
    const bool shows = !shownProject_.empty();
    for (QWidget* command : {static_cast<QWidget*>(ui_->cmdEdit), static_cast<QWidget*>(ui_->cmdPrint),
                             static_cast<QWidget*>(ui_->cmdDelete), static_cast<QWidget*>(ui_->cmdExport),
                             static_cast<QWidget*>(ui_->cmdCalculate), static_cast<QWidget*>(ui_->cmdOptions),
                             static_cast<QWidget*>(ui_->Command3)}) {
        command->setEnabled(shows);
    }
    // The name can be typed only while no saved project is shown; a later change of it would be
    // lost, as SaveProjectHeader writes the stored name.
    ui_->txtProj->setEnabled(!shows);
    const bool defaultsChoosable = browse_ && shows;
    // Only the colour changes here. The tab itself stays enabled, and sstProject_Click turns back
    // a choice of it that is not allowed.
    ui_->sstProject->tabBar()->setTabTextColor(
        kDefaultsTab, defaultsChoosable ? palette().color(QPalette::Active, QPalette::WindowText)
                                        : palette().color(QPalette::Disabled, QPalette::WindowText));
}

// The flag works because currentChanged is emitted inside setCurrentIndex, so sstProject_Click has
// run before the flag is cleared. For a tab that is already current no signal comes, and the
// handler does not run.
void frmProject::SelectTab(int index) {
    selectingTabByCode_ = true;
    ui_->sstProject->setCurrentIndex(index);
    selectingTabByCode_ = false;
}

void frmProject::sstProject_Click(int index) {
    const bool defaultsChoosable = browse_ && !shownProject_.empty();
    if (index == kDefaultsTab && !defaultsChoosable && !selectingTabByCode_) {
        // The tab has already switched when the signal arrives, so refusing it means switching
        // back. Without the blocker that would enter this handler again and call TabSwitched for a
        // switch that was refused.
        const QSignalBlocker blocker(ui_->sstProject);
        ui_->sstProject->setCurrentIndex(shownTab_);
        return;
    }
    const int previous = shownTab_;
    shownTab_ = index;
    defaults_->TabSwitched(previous);
}

// Both tests are needed: the mode's text lies in the shared state, so "Add" there does not by
// itself say that this window is the one adding.
bool frmProject::AddingProject() const {
    return HoldsEditMode(state_, this) && state_.EditMode == "Add";
}

// A refused name, a text that cannot be stored, a failed write and a declined overwrite all return
// early, before the edit mode is released and without touching the box texts, so the engineer can
// correct them and press Update again.
void frmProject::cmdUpdate_Click() {
    const bool adding = AddingProject();
    const std::filesystem::path folder = engine::ProjectsFolder(state_.ProgramFolder);
    std::string name = shownProject_;
    if (adding) {
        if (const auto refusal = NewProjectNameRefusal(ui_->txtProj->text().toStdString(), folder)) {
            Message(this, Text(refusal->text), QMessageBox::Information, Text(refusal->title));
            ui_->txtProj->setFocus();
            return;
        }
        name = rt::Trim(ui_->txtProj->text().toStdString());
    } else if (name.empty()) {
        return;
    }

    if (const auto refusal = UnstorableHeaderText(Boxes())) {
        Message(this, Text(refusal->text), QMessageBox::Information);
        if (auto* box = findChild<QLineEdit*>(QString::fromStdString(refusal->box))) {
            box->setFocus();
        }
        return;
    }
    // The boxes are read into a copy. If the save fails or is declined, record_ is still the
    // header that Cancel puts back into the boxes.
    engine::ProjectRecord record = record_;
    ReadProjectFields(Boxes(), record);
    StampProjectRecord(record, adding, rt::Today(), VersionDigits(CurrentVersion()));
    try {
        const engine::ProjectFiles files = ProjectFilesOf(state_, name);
        if (adding) {
            engine::WriteProjectRecord(files, record, engine::ProjectPresence::New);
        } else if (!SaveShownHeader(files, record)) {
            return;
        }
    } catch (const engine::RecordFileError& error) {
        Message(this, QStringLiteral("The project header was not saved. %1").arg(Text(error.what())),
                QMessageBox::Warning);
        return;
    }
    // From here on the file is written. For an existing project `record` has also taken the stored
    // name, day, version and the newer revision date from SaveProjectHeader, so record_ matches
    // the file and the new base fits the next save.
    shownProject_ = name;
    record_ = record;
    editBase_ = HeaderEditBase(record_);
    frmMenu& explorer = main_.Explorer();
    if (adding) {
        state_.ProjectName = name;
        explorer.AddProjectBranch(name);
    }
    explorer.RefreshFileList();
    UpdateCommandState();

    if (adding) {
        ui_->Command3->show();
        ui_->Label6->show();
        Message(this, QStringLiteral("Please proceed to Project Defaults Selection Tab"));
        // In the editing layout a click on this tab would be turned back; the flag that SelectTab
        // sets lets it through.
        SelectTab(kDefaultsTab);
    }
    ui_->fraOthers->setVisible(true);
    // Given back last, so the refresh of the explorer and the switch of the tab above still run
    // while this window holds the edit mode.
    ReleaseEditMode(state_, this);
}

// The first callback tries the save and returns the stored header's bytes if they differ from
// `beganFrom`; the second asks the engineer. The project's lock is not held while the question is
// open, since each SaveProjectHeader call takes and drops its own, so a repeated save has to
// compare again.
bool frmProject::SaveShownHeader(const engine::ProjectFiles& files, engine::ProjectRecord& record) {
    return selection::SaveAskingOverChanges(
        editBase_,
        [&](const engine::RecordBytes& beganFrom) { return SaveProjectHeader(files, record, beganFrom); },
        [&] {
            return Message(this, Text(HeaderChangedMessage(files.Name())), QMessageBox::Question, {},
                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        });
}

// The header is not read again here. The Edit starts from the record and the base of the last load
// or save, so a change another copy made since then comes up only at Update, as the question
// whether to save over it.
void frmProject::cmdEdit_Click() {
    if (shownProject_.empty()) {
        return;
    }
    if (!TakeEditMode(state_, this, "Edit")) {
        Message(this, Text(EditModeRefusal(state_).value_or(std::string())), QMessageBox::Information);
        return;
    }
    SetProjectBrowseMode(false);
    ui_->txtLoc->setFocus();
}

// Nothing is read from the file: the boxes go back to record_, which typing and failed saves leave
// alone.
void frmProject::cmdCancel_Click() {
    ui_->Command3->hide();
    ui_->Label6->hide();
    ShowProjectRecord();
    SetProjectBrowseMode(true);
    ReleaseEditMode(state_, this);
}

// The name and the day the project was made come back from record_, as an Edit does not change
// them, while the revision date shows today. Only the boxes are cleared, so Cancel can still bring
// the old texts back.
void frmProject::cmdClear_Click() {
    HeaderBoxes boxes = ClearedHeaderBoxes(rt::Today());
    boxes.txtProj = engine::TextAsShown(record_.Name);
    boxes.txtDate = HeaderDateText(record_.Dated);
    PutBoxes(boxes);
}

void frmProject::cmdDelete_Click() {
    if (shownProject_.empty()) {
        return;
    }
    // The name is padded with blanks up to kMaxNameLength; leftJustified does not cut a longer
    // one.
    const QString question =
        QStringLiteral("Are you sure you want to delete the project ") +
        Text(shownProject_).leftJustified(static_cast<int>(engine::ProjectFiles::kMaxNameLength));
    if (Message(this, question, QMessageBox::Information, QStringLiteral("FCU Selection"),
                QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        return;
    }
    ProjectDeletion deletion;
    try {
        deletion = DeleteProjectFiles(ProjectFilesOf(state_, shownProject_));
    } catch (const engine::RecordFileError& error) {
        Message(
            this,
            QStringLiteral("The project %1 was not deleted. %2").arg(Text(shownProject_), Text(error.what())),
            QMessageBox::Warning);
        return;
    }
    // Files left behind do not keep the project once its header is gone: after the warning it
    // still leaves the explorer and the window closes. Only a header that could not be removed
    // ends the command early.
    if (!deletion.Complete()) {
        Message(this, Text(DeletionFailureMessage(shownProject_, deletion)), QMessageBox::Warning);
    }
    if (!deletion.headerRemoved) {
        return; // the project is whole and stays
    }
    main_.Explorer().RemoveItem(shownProject_);
    Unload();
}

// Inside the MDI area the subwindow around this widget is what has to be hidden, shown or closed,
// or its empty frame would stay on screen. Without such a parent the widget is its own frame.
QWidget* frmProject::Frame() {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    return frame != nullptr ? static_cast<QWidget*>(frame) : this;
}

// The command may close this window from inside a modal message of its own; the deferred delete of the
// window can then run in that message's event loop (Qt 6.7 and later), so after the command nothing of the
// window is touched unless it still exists.
void frmProject::RunHidden(const std::function<void()>& command) {
    const QPointer<frmProject> self(this);
    Frame()->hide();
    command();
    // A window that is closed but not yet deleted still has a valid pointer, so closing_ is tested
    // too; otherwise its frame would be shown again.
    if (self != nullptr && !closing_) {
        Frame()->show();
    }
}

void frmProject::Unload() {
    if (main_.ProjectWindow() == this) {
        main_.UnloadProjectWindow();
    } else {
        Frame()->close();
    }
}

// Closing the window ends the Add or Edit it began and gives the explorer and New Project back.
void frmProject::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        // Set before the calls below, so a further close event finds the work already taken and is
        // simply accepted.
        closing_ = true;
        ReleaseEditMode(state_, this);
        // The browsing layout leaves the explorer and New Project enabled, so only a close during
        // editing has to give them back.
        if (!browse_) {
            main_.Explorer().tvExplorer()->setEnabled(true);
            main_.SetNewProjectEnabled(true);
        }
    }
    event->accept();
}

} // namespace selvane::project
