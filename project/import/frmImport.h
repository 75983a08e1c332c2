#pragma once

#include <QDialog>

class QCheckBox;
class QListWidget;

namespace selvane {
struct AppState;
}

namespace selvane::project {

// The project upgrade window "Import Project", shown modally from the main window: it lists the projects
// whose header carries no version (lstProject), and Import (Command3) upgrades the chosen one with the
// steps ticked ("Implement New Prices" chkPrice, "Upgrade Performance [CE/VC/VE]" chkPerformance), shows
// what came of it and lists the projects again; a unit file that ends in a cut-off record is offered to be
// set aside first, as the unit windows offer it. Close (cmdClose) unloads it.
class frmImport : public QDialog {
    Q_OBJECT

public:
    frmImport(AppState& state, QWidget* parent = nullptr);

private:
    void ListProjects();
    void Command3_Click();

    AppState& state_;
    QListWidget* lstProject_;
    QListWidget* flProjects_;
    QCheckBox* chkPrice_;
    QCheckBox* chkPerformance_;
};

} // namespace selvane::project
