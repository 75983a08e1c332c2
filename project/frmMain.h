#pragma once

#include <QMainWindow>

class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMenu;

namespace selvane {
struct AppState;
}

namespace selvane::project {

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

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    void CreateSkinMenu(QMenu* menu);
    void FillWindowList();
    void ApplyColorScheme(int scheme);
    void ShowSidebar(bool shown);

    AppState& state_;
    QMdiArea* mdiArea_;
    QDockWidget* sidebar_;
    QLabel* versionPanel_;
    QAction* mnuSS_ = nullptr;
    QMenu* mnuWIN_ = nullptr;
    QMenu* mnuOperate_ = nullptr;
    QList<QAction*> windowList_;
};

} // namespace selvane::project
