#pragma once
// The input sheet check window: it checks the engineer's input sheet against the limits of the project's
// series on the fifth tick of its timer, shows the rows passing on the Tavrel bar, writes the marked copy
// into Reports and lets the engineer proceed to the automated selection or cancel.

#include <QDialog>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace tavrel {
class XP_ProgressBar;
}

namespace selvane {
struct AppState;
}

namespace selvane::workbook {
class WorkbookCopy;
}

namespace selvane::selection {

class WindowMessages;

class frmProgress : public QDialog {
    Q_OBJECT

public:
    // Reads InputSheetPath, ProjectName and ProjectTempUnit of `state` when the check runs. The timer runs
    // from here on.
    frmProgress(AppState& state, WindowMessages& messages, QWidget* parent = nullptr);
    ~frmProgress() override;

    // The tick of Timer1: raises the bar by one; at 10 the check runs, once.
    void Timer1_Timer();
    // The check: limits, workbook, marks, the marked copy in Reports, the closing message. True when the
    // engineer may proceed.
    bool ValidateInputSheet();

    // The engineer chose "Proceed" (the dialog was accepted through it).
    bool Proceeded() const { return proceeded_; }
    bool SheetChecked() const { return sheetChecked_; }
    // The engineer's workbook as read, with the check's marks and quantities: the copy the walk goes on in.
    // Nothing before the check or when the file could not be read.
    std::shared_ptr<workbook::WorkbookCopy> CheckedWorkbook() const { return workbook_; }

public slots:
    // Cancel, Escape and the frame's close: the check window closes without proceeding.
    void reject() override;

private:
    void SetUpControls();
    void SetBar(int value);
    int BarValue() const;
    bool Fail(const QString& text);

    AppState& state_;
    WindowMessages& messages_;
    QFrame* fraProgressBar_;
    QLabel* lblWait_;
    tavrel::XP_ProgressBar* Tavrel_;
    QPushButton* Command1_;
    QPushButton* Command2_;
    QTimer* Timer1_;
    bool sheetChecked_ = false;
    bool proceeded_ = false;
    std::shared_ptr<workbook::WorkbookCopy> workbook_;
};

} // namespace selvane::selection
