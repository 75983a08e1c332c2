#pragma once

#include <QIcon>
#include <QWidget>

#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace selvane {
struct AppState;
}

namespace selvane::project {

class frmMain;

// The project explorer "Project Explorer" in the main window's side bar: a tree with the root
// "FCU Projects", one branch per project of the projects folder ("Project Details", "Units Selection" and
// the project's selected units under it). A click opens the project window, the unit selection window or
// a unit; while a window holds EditMode every click is refused, with that window's text, and a click under a
// project whose header file is gone says so and opens nothing.
class frmMenu : public QWidget {
    Q_OBJECT

public:
    frmMenu(AppState& state, frmMain& main, QWidget* parent = nullptr);

    QTreeWidget* tvExplorer() const { return tvExplorer_; }
    // The width at which "Units Selection" and a project name of 30 characters show whole, beside the
    // vertical scroll bar of a long list.
    int WidthForNames() const { return widthForNames_; }

    // Builds the whole tree from the file list.
    void fillTreeView(QTreeWidget* sTV);
    // Reads the projects folder again into the file list (the tree keeps its nodes).
    void RefreshFileList();
    // Adds the branch of a project saved for the first time, with a key of its own.
    void AddProjectBranch(const std::string& projectName);
    // Removes the branch of a deleted project (its project node and everything below it).
    void RemoveItem(const std::string& projectName);
    // Lists the units of the project anew under its "Units Selection", as its unit file holds them now
    // (after a unit was stored or deleted, a project imported); the branch stays expanded or collapsed as it
    // was. A project of the projects folder that the tree does not show yet gets its branch first.
    void RelistUnits(const std::string& projectName);

private:
    void tvExplorer_NodeClick(QTreeWidgetItem* node);
    // True, once the engineer is told, when the project's header file is gone.
    bool TellsProjectGone(const std::string& projectName);
    void OpenProjectDetails(const std::string& projectName);
    void OpenUnitsSelection(QTreeWidgetItem* node);
    void OpenUnit(QTreeWidgetItem* node);
    // The node of the project of that name (blanks at both ends removed), or nullptr.
    QTreeWidgetItem* ProjectNode(const std::string& projectName) const;
    // ProjectName names the project and the project window is closed, as Units Selection leaves them.
    void SwitchToProject(const std::string& projectName);
    // The units of the node's project, read from its unit file, as the node's children.
    void ListUnits(QTreeWidgetItem* unitsSelection);
    // A node of that key, text and icon, in no tree yet.
    QTreeWidgetItem* MakeNode(const std::string& key, const QString& text, int icon) const;
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const std::string& key, const QString& text, int icon);
    bool IsKeyUsed(const std::string& key) const;

    AppState& state_;
    frmMain& main_;
    QTreeWidget* tvExplorer_;
    int widthForNames_ = 0;
    std::vector<std::string> filProject_; // the project names of the projects folder
    std::vector<QIcon> icons_;             // the nodes' icons by kind, shared by the nodes
};

} // namespace selvane::project
