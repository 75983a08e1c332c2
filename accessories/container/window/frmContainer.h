#pragma once

#include "accessories/container/ContainerCount.h"

#include <QDialog>

#include <string>

class QLabel;
class QTableWidget;

namespace selvane {
struct AppState;
}

namespace selvane::accessories {

// The containerisation window of a QBRA project: the project's units by kind and size, largest quantity
// first, with the pack length and width of one unit, and the estimated number of containers. Everything
// is worked out once while it opens; Export writes the count to a workbook, Close (its only way out)
// closes it. Not modal, on top of the main
// window, without a task-bar entry of its own.
class frmContainer : public QDialog {
    Q_OBJECT

public:
    frmContainer(AppState& state, QWidget* parent);

    // Opens the window on the current project, shows it centred on the screen, then tells what the count
    // had to tell (missing pack sizes, a damaged unit file, kinds too long for a container). A window
    // already open closes first: there is one at a time, and it counts the project it names.
    static frmContainer* Open(AppState& state, QWidget& caller);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void Load();
    void FillGrid();
    void cmdPrint_Click();
    void cmdClose_Click();

    AppState& state_;
    // The project counted; the window's title names it and Export writes its sheet.
    std::string project_;
    ContainerCount count_;
    bool closing_ = false;

    QTableWidget* fgContain_ = nullptr;
    QLabel* lblContain_ = nullptr;
};

} // namespace selvane::accessories
