// The main window's project explorer, project window, New Project and Data Export menu.
#include "project/explorer/frmMenu.h"
#include "project/frmMain.h"
#include "project/import/frmImport.h"
#include "project/window/frmProject.h"
#include "session/AppState.h"

#include <QAction>
#include <QDockWidget>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>
#include <memory>

namespace selvane::project {

frmMenu& frmMain::Explorer() {
    if (explorer_.isNull()) {
        QWidget* place = sidebar_->widget();
        explorer_ = new frmMenu(state_, *this, place);
        place->layout()->addWidget(explorer_);
        // After setFixedWidth, minimumWidth() is the width set before, so the place can grow but
        // not shrink: from 191, names needing 210 make it 210, while names needing 180 leave it at
        // 191.
        place->setFixedWidth(std::max(place->minimumWidth(), explorer_->WidthForNames()));
        explorer_->show();
    }
    return *explorer_;
}

frmProject* frmMain::ProjectWindow() const {
    return projectWindow_.isNull() ? nullptr : qobject_cast<frmProject*>(projectWindow_->widget());
}

frmProject* frmMain::ShowProjectWindow(bool newProject) {
    // A loaded window is returned as it is and newProject has no effect on it, which is why
    // NewProject unloads the window first.
    if (frmProject* loaded = ProjectWindow()) {
        projectWindow_->show();
        return loaded;
    }
    // Until the window is in a frame, the unique_ptr owns it and deletes it on the early return.
    auto window = std::make_unique<frmProject>(
        state_, *this, newProject ? frmProject::Opening::NewProject : frmProject::Opening::OnProject);
    if (!window->Loaded()) {
        return nullptr; // its message has been shown; no window shows the project empty
    }
    projectWindow_ = mdiArea_->addSubWindow(window.get());
    projectWindow_->setObjectName(QStringLiteral("frmProjectFrame"));
    projectWindow_->move(0, 0);
    projectWindow_->show();
    // The frame has owned the window since addSubWindow, so the pointer gives it up here instead
    // of deleting it.
    return window.release();
}

void frmMain::UnloadProjectWindow() {
    if (!projectWindow_.isNull()) {
        QMdiSubWindow* window = projectWindow_;
        // Cleared before close(), so that ProjectWindow() already returns nullptr to code that
        // runs during the closing.
        projectWindow_ = nullptr;
        window->close();
    }
}

void frmMain::NewProject() {
    // A false result means that a unit window was kept; the current project then stays open
    // untouched.
    if (state_.Windows.CloseUnitWindows && !state_.Windows.CloseUnitWindows(*this, "A new project")) {
        return;
    }
    UnloadProjectWindow();
    if (frmProject* window = ShowProjectWindow(true)) {
        window->SelectTab(0);
    }
}

void frmMain::ShowImportWindow() {
    frmImport window(state_, this);
    window.exec();
}

void frmMain::SetNewProjectEnabled(bool enabled) {
    mnuCu_->setEnabled(enabled);
}

void frmMain::ShowDataExportMenu() {
    mnuExport_->menuAction()->setVisible(true);
    mnuExport_->menuAction()->setEnabled(true);
}

void frmMain::SubWindowActivated(QMdiSubWindow* window) {
    // The null test matters: with no active window and no project window both pointers are null
    // and would compare equal.
    mnuExport_->menuAction()->setEnabled(window != nullptr && window == projectWindow_);
}

// A Data Export item: ReportName, then the report chooser, which works on the current project. The
// project window is shown again when the chooser has closed.
void frmMain::ExportReport(const char* reportName, bool hideProjectWindow) {
    // A guarded copy, since the window may be closed or replaced while the chooser runs; it is
    // shown again only if it is still the current one.
    QPointer<QMdiSubWindow> project = projectWindow_;
    const bool hidden = hideProjectWindow && !project.isNull() && project->isVisible();
    if (hidden) {
        project->hide();
    }
    state_.ReportName = reportName;
    if (state_.Windows.ShowReportChooser) {
        state_.Windows.ShowReportChooser(*this);
    }
    if (hidden && !project.isNull() && project == projectWindow_) {
        project->show();
    }
}

} // namespace selvane::project
