// The commands of the project window on the whole project: the export list, Container, Controls, printing
// every performance sheet and the automated selection ("Import"). Each prepares the program-wide state and
// opens the window or report of another part through its hook.
#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/Text.h"
#include "project/Messages.h"
#include "project/frmMain.h"
#include "project/window/InputSheetFolder.h"
#include "project/window/ProjectCommands.h"
#include "project/window/ProjectDefaultsPage.h"
#include "project/window/frmProject.h"
#include "session/AppState.h"
#include "ui_frmProject.h"

#include <QFileDialog>

namespace selvane::project {

namespace {

// The place of the CE mark option in the QDRU option list.
constexpr int kCeMarkIndex = 3;

// Runs a command's window or report through its hook; a command whose hook the program has not set says
// so rather than ending without a word.
template <typename Hook, typename... Args> void Call(QWidget& caller, const Hook& hook, Args&&... args) {
    if (hook) {
        hook(caller, std::forward<Args>(args)...);
    } else {
        Message(&caller, QStringLiteral("This command is not available in this version of the program."),
                QMessageBox::Information);
    }
}

// The input sheet the user picks, or nothing. The dialog is gone when this returns: the check that follows
// may close the project window, and with it every child still alive.
QString ChooseInputSheet(QWidget& parent) {
    QFileDialog CD(&parent, QString(), InputSheetStartFolder(),
                   QStringLiteral("Excel sheets (*.xls *.xlsx);;All files (*)"));
    CD.setObjectName(QStringLiteral("CD"));
    CD.setOption(QFileDialog::DontUseNativeDialog);
    CD.setFileMode(QFileDialog::ExistingFile);
    return CD.exec() == QDialog::Accepted ? CD.selectedFiles().value(0) : QString();
}

} // namespace

void frmProject::PrepareCommands() {
    ui_->lblPrint->setText(QStringLiteral("Export"));
    main_.ShowDataExportMenu();
    ui_->lstExport->clear();
    for (const std::string_view item : kExportItems) {
        ui_->lstExport->addItem(Text(item));
    }
    if (state_.RegionCode == "E") {
        ui_->cmdOptions->hide();
        ui_->Label15->hide();
    }
}

std::string frmProject::SeriesText() const {
    return defaults_->SeriesText();
}

// The list opens right of the export button, over Container and Controls.
void frmProject::cmdExport_Click() {
    QListWidget* list = ui_->lstExport;
    const QPoint place = ui_->fraOthers->mapTo(list->parentWidget(), QPoint(0, 0));
    const int height = list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth();
    list->setGeometry(place.x(), place.y() + ui_->fraOthers->height() - height, list->sizeHint().width(),
                      height);
    list->show();
    list->raise();
}

void frmProject::lstExport_Click(QListWidgetItem* item) {
    const int choice = ui_->lstExport->row(item);
    ui_->lstExport->hide();
    RunHidden([this, choice] {
        switch (choice) {
        case 0: // Schedule Sheet
            Call(*this, state_.Windows.ShowScheduleExport);
            break;
        case 1: // Price Summary
            Call(*this, state_.Windows.WriteProjectReport, ProjectReport::PriceForm);
            break;
        case 2: // Price Break-Up
            Call(*this, state_.Windows.WriteProjectReport,
                 PriceBreakUpProcedure(state_.RegionCode, SeriesText()));
            break;
        case 3: // Order Form
            state_.ReportName = "OrderForm";
            Call(*this, state_.Windows.ShowReportChooser);
            break;
        default: // Exit
            break;
        }
    });
}

// Container: in a QBRA project the project window closes and the containerisation window opens; in another
// the window stays and says what the command is for.
void frmProject::cmdCalculate_Click() {
    OpenSideTool("Container", state_.Windows.ShowContainer);
}

// Controls: the same with the controls and valves window.
void frmProject::cmdOptions_Click() {
    OpenSideTool("Controls", state_.Windows.ShowControls);
}

void frmProject::OpenSideTool(const char* command, const std::function<void(QWidget&)>& window) {
    const std::string series = SeriesText();
    if (!OpensSideTools(series)) {
        Message(this, Text(SideToolSeriesMessage(command, series)), QMessageBox::Information);
        return;
    }
    Unload();
    Call(main_, window);
}

void frmProject::cmdPrint_Click() {
    if (Message(this,
                QStringLiteral(
                    "This will print All Performance Sheets in this project, Do you want to continue?"),
                QMessageBox::Information, {}, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    state_.PrintMode = "Project";
    Call(*this, state_.Windows.ShowPrinterSetUp, PrintSubject{shownProject_, {}});
}

// Import: the automated selection of units from an Excel input sheet.
void frmProject::Command3_Click() {
    const std::string series = SeriesText();
    if (!OffersAutomatedSelection(series)) {
        return;
    }
    if (rt::Trim(series) == "QDRU") {
        const QListWidgetItem* ceMark = ui_->lstOption->item(kCeMarkIndex);
        if (ceMark == nullptr || ceMark->checkState() != Qt::Checked) {
            Message(this, QStringLiteral("CE Mark is not selected for this project"));
        }
    }
    Message(this, QStringLiteral("Selection will be made for %1 Series").arg(Text(series)),
            QMessageBox::Information, QStringLiteral("Message"));

    const QString chosen = ChooseInputSheet(*this);
    state_.InputSheetPath = chosen.toStdString();
    if (rt::Trim(state_.InputSheetPath).empty()) {
        Message(this, QStringLiteral("Please select an Excel sheet to proceed"), QMessageBox::Information);
        return;
    }
    RememberInputSheetFolder(chosen);

    const engine::RecordRead<engine::DefaultsRecord> defaults = engine::ReadDefaultsRecord(
        engine::ProjectFiles(engine::ProjectsFolder(state_.ProgramFolder), shownProject_));
    if (!defaults.damage.empty()) {
        Message(this, Text(defaults.damage), QMessageBox::Warning);
    }
    state_.ProjectTempUnit = engine::TextUpToZeroByte(defaults.record.unit.Temp);
    state_.ProjectEspUnit = engine::TextUpToZeroByte(defaults.record.unit.esp);
    RunHidden([this] { Call(*this, state_.Windows.ShowInputSheetCheck); });
}

} // namespace selvane::project
