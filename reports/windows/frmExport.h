#pragma once

#include "reports/schedule/ScheduleChoice.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QToolButton;

namespace selvane {
struct AppState;
}

namespace selvane::reports {

// "Export Data": the choice of the schedule sheet's columns (the specified and
// proposed quantities and an identification column). Export checks the choice,
// writes the schedule sheet of ProjectName into the Reports folder, opens it
// and closes the window; Close leaves without writing.
class frmExport : public QDialog {
    Q_OBJECT

public:
    explicit frmExport(AppState& state, QWidget* parent = nullptr);

    // The choice the ticks make.
    ScheduleChoice Choice() const;

private:
    void Form_Load();
    void Command2_Click();

    AppState& state_;

    QLabel* Image1;
    QLabel* Label1;
    QGroupBox* Frame1;
    QGroupBox* Frame3;
    QListWidget* lstSpecified;
    QGroupBox* Frame2;
    QListWidget* lstProposed;
    QCheckBox* chkIdent;
    QToolButton* Command2;
    QLabel* Label32;
    QToolButton* cmdClose;
    QLabel* Label3;
};

} // namespace selvane::reports
