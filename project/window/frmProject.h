#pragma once

#include "engine/records/ProjectRecord.h"
#include "project/window/ProjectHeader.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QListWidgetItem;

namespace Ui {
class frmProject;
}

namespace selvane {
struct AppState;
}

namespace selvane::project {

class frmMain;
class ProjectDefaultsPage;

// The project window: tab 0 "Project Details" (the project header and the commands on the whole project),
// tab 1 "Project Default Settings". It opens in the browse layout on the project named by ProjectName, or
// for a new project in the editing layout, holding the program-wide Add. It acts only on the project it
// shows: ProjectName changes when a new project's name has been accepted and saved, never before. Its Add or
// Edit is its own (session/EditModeHolder.h): its Edit is refused while another window adds or edits, and
// its Update, Cancel and closing end only its own.
class frmProject : public QWidget {
    Q_OBJECT

public:
    enum class Opening { OnProject, NewProject };

    frmProject(AppState& state, frmMain& main, Opening opening = Opening::OnProject,
               QWidget* parent = nullptr);
    ~frmProject() override;

    // Reads the project named by ProjectName and shows it. False when it could not (a file that cannot be
    // read): the reason is told, and the window, which shows none of the project or part of it, is to be
    // closed, as no project is shown empty or in part.
    bool GetData();
    // False when the window opened on a project it could not read (GetData): it is not to be shown.
    bool Loaded() const { return loaded_; }
    // Browse layout (True) or editing layout (False).
    void SetProjectBrowseMode(bool browse);
    // Selects a tab from code (a new project's Update selects the defaults tab in the editing layout).
    void SelectTab(int index);

    // The project the window shows; "" when it shows none (a new project not yet saved).
    const std::string& ShownProject() const { return shownProject_; }
    const engine::ProjectRecord& Record() const { return record_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // GetData, whose errors leave it.
    bool ShowData();
    // Header (tab 0).
    HeaderBoxes Boxes() const;
    void PutBoxes(const HeaderBoxes& boxes);
    void ShowProjectRecord();
    void ClearProjectFields();
    void ShowProject(const std::string& name, const engine::ProjectRecord& record);
    void UpdateCommandState();
    void cmdUpdate_Click();
    // Update of the header of the project shown (SaveProjectHeader): over a change made to what the Edit
    // changes since the Edit began only when the engineer agrees. False when not (nothing is written).
    bool SaveShownHeader(const engine::ProjectFiles& files, engine::ProjectRecord& record);
    void cmdEdit_Click();
    void cmdCancel_Click();
    void cmdClear_Click();
    void cmdDelete_Click();
    void sstProject_Click(int index);

    // Commands on the whole project (frmProjectCommands.cpp).
    void PrepareCommands();
    void cmdExport_Click();
    void lstExport_Click(QListWidgetItem* item);
    void cmdCalculate_Click();
    void cmdOptions_Click();
    void OpenSideTool(const char* command, const std::function<void(QWidget&)>& window);
    void cmdPrint_Click();
    void Command3_Click();
    std::string SeriesText() const;
    // The window as the main window holds it (its frame in the multiple-document area).
    QWidget* Frame();
    // Hides the window while another part's window or report runs, and shows it again after, unless that
    // part closed it meanwhile.
    void RunHidden(const std::function<void()>& command);
    void Unload();
    // The window holds the program-wide Add: a new project, not saved yet.
    bool AddingProject() const;

    void Connect();
    void OnClick(QWidget* button, void (frmProject::*handler)());

    AppState& state_;
    frmMain& main_;
    std::unique_ptr<Ui::frmProject> ui_;
    ProjectDefaultsPage* defaults_ = nullptr;
    engine::ProjectRecord record_;
    // record_ as read or last stored, as an Edit compares it (HeaderEditBase).
    engine::RecordBytes editBase_;
    std::string shownProject_;
    bool loaded_ = true;
    bool browse_ = true;
    bool closing_ = false;
    bool selectingTabByCode_ = false;
    int shownTab_ = 0;
};

} // namespace selvane::project
