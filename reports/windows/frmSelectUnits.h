#pragma once

#include "reports/ReportUnitChooser.h"

#include <QDialog>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace selvane {
struct AppState;
}

namespace selvane::reports {

// The report unit chooser: a line with a tick per unit of the current project; Export writes the ticks
// the engineer changed into the units' Selected flags (the others stay as stored, also when another copy
// of the program changed them meanwhile), Close leaves without writing. For ReportName "OrderForm" it also
// shows the order-form multiplier. The button of the project's default series shows which order form Export
// starts.
class frmSelectUnits : public QDialog {
    Q_OBJECT

public:
    explicit frmSelectUnits(AppState& state, QWidget* parent = nullptr);

    // Fills lstUnit from the unit file, each line ticked as its unit's Selected flag.
    void Loaddata();
    // Writes each tick the engineer changed into the Selected flag of its unit (SaveChooserTicks).
    void UpdateData();

private:
    void Load();
    void FitListWidth();
    void cmdSelectAll_Click();
    void cmdExport_Click();
    // The order form's part of Export, after the ticks are saved: true when the window may close.
    bool ExportOrderForm();

    AppState& state_;
    std::vector<ChooserLine> lines_;

    QLabel* Image1;
    QLabel* Label1;
    QLabel* lblMultiplier;
    QLineEdit* txtMultiplier;
    QRadioButton* Option1; // QBRA
    QRadioButton* Option2; // QDRU
    QRadioButton* Option3; // ZOLT
    QRadioButton* Option4; // KRVE
    QListWidget* lstUnit;
    QPushButton* cmdSelectAll;
    QPushButton* cmdExport;
    QPushButton* cmdClose;
};

} // namespace selvane::reports
