#pragma once

#include "engine/settings/UserSettings.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

#include <optional>

class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMenu;

namespace selvane {
struct AppState;
}

namespace selvane::project {

class frmMenu;
class frmProject;

// The program's one multiple-document main window. Its load reads the per-user settings, saves the
// system colours and applies the chosen colour scheme, shows itself maximised and, when SidebarShown is
// "True", the project explorer. Closing it closes the child windows, writes the settings, gives the
// system colours back and ends the program. The menu controls carry their names (mnuFi, mnuCu, ...).
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(AppState& state, QWidget* parent = nullptr);

    // The multiple-document area in which the other windows open.
    QMdiArea* ChildArea() const { return mdiArea_; }
    // The side bar that holds the project explorer.
    QDockWidget* SidebarDock() const { return sidebar_; }
    // The hidden "&Operate" menu that the multi-unit window pops up over its unit grid.
    QMenu* OperateMenu() const { return mnuOperate_; }

    // The project explorer in the side bar; loaded when first needed, also while the side bar is hidden.
    frmMenu& Explorer();
    // The project window when it is loaded (one instance), else nullptr.
    frmProject* ProjectWindow() const;
    // Loads the project window (its load reads the current project, or starts a new project) and shows it;
    // the loaded one when there is one. None when the current project could not be read (frmProject::Loaded):
    // the reason has been told and no window is shown.
    frmProject* ShowProjectWindow(bool newProject = false);
    // Closes the project window when it is loaded.
    void UnloadProjectWindow();
    // New Project (mnuCu): the project window opens freshly in Add mode on the project details.
    void NewProject();
    // Import Project (mnuImport, Ctrl+I): the project upgrade window, modally.
    void ShowImportWindow();
    // The project window's editing layout disables New Project.
    void SetNewProjectEnabled(bool enabled);
    // Data Export (mnuExport): shown once a project window has loaded, enabled while it is the active
    // window.
    void ShowDataExportMenu();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    void CreateSkinMenu(QMenu* menu);
    void FillWindowList();
    void ApplyColorScheme(int scheme);
    void ShowSidebar(bool shown);
    void ExportReport(const char* reportName, bool hideProjectWindow);
    void SubWindowActivated(QMdiSubWindow* window);

    AppState& state_;
    QMdiArea* mdiArea_;
    QDockWidget* sidebar_;
    QLabel* versionPanel_;
    QAction* mnuSS_ = nullptr;
    QAction* mnuCu_ = nullptr;
    QMenu* mnuExport_ = nullptr;
    QPointer<frmMenu> explorer_;
    QPointer<QMdiSubWindow> projectWindow_;
    QMenu* mnuWIN_ = nullptr;
    QMenu* mnuOperate_ = nullptr;
    QList<QAction*> windowList_;
    std::optional<engine::UserSettings> unreadSettings_; // the settings used when the file could not be read
};

} // namespace selvane::project
