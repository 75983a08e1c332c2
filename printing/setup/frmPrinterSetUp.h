#pragma once

#include "session/PrintSubject.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace selvane {
struct AppState;
}

namespace selvane::printing {

class Printer;
class PreviewHost;

// "Printer Setup": the engineer picks a printer (an installed one or "PDF file") and its options; "Preview"
// runs the job the calling window named in PrintMode ("Performance", "Project", "Controls") on the project
// and unit it named (its PrintSubject), then the
// dialog empties PrintMode and closes. "Cancel" closes it without a job. The printer's choices stay for
// the rest of the run. The stored settings "Printer" and "Copies" (section "Options") are read, never
// written. The list shows the printers as the printing system gave them last, and asks it again when the
// engineer opens the list; no question waits for the printing system longer than kAnswerWait, and a
// printing system that did not answer in time is said so under the printer. The window selects its options
// from the printer; the layout's own selections choose nothing.
class frmPrinterSetUp : public QDialog {
    Q_OBJECT

public:
    frmPrinterSetUp(AppState& state, PrintSubject subject, Printer& printer, PreviewHost& preview,
                    QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load();
    void Activate();
    void ListPrinters();
    void ChoosePrinter(int index);
    void ShowPrintingSystem();
    void ChooseOrientation(int index);
    void ChooseColor(int index);
    void ChooseQuality(int index);
    void CopiesChanged(const QString& text);
    void UpdatePictures();
    void RunJob();

    AppState& state_;
    const PrintSubject subject_;
    Printer& printer_;
    PreviewHost& preview_;
    bool loaded_ = false;
    QString savedPrinter_;

    QComboBox* cboPrinter;
    QLineEdit* txtDriver;
    QLineEdit* txtPort;
    QLabel* lblPrintingSystem;
    std::array<QRadioButton*, 2> optOrien{};
    std::array<QRadioButton*, 3> optDuplex{};
    std::array<QRadioButton*, 3> optQuality{};
    std::array<QRadioButton*, 2> optColor{};
    QLabel* imgOrientation;
    QLabel* imgDuplex;
    QLabel* imgQuality;
    QLineEdit* txtCopies;
    QScrollBar* VScroll;
    QCheckBox* chkInput;
    QCheckBox* chkMLP;
    QPushButton* cmdPrint;
    QPushButton* cmdQuit;
    QPushButton* cmdPrintProperties;
    QPushButton* cmdPreview;
    QFrame* FraMsg;
};

// Opens "Printer Setup" modally on the program's printer and preview window for the job in
// state.PrintMode on `subject`: the one call through which the unit windows, the project window and the
// controls window print.
void ShowPrinterSetUp(AppState& state, const PrintSubject& subject, QWidget* parent);

} // namespace selvane::printing
