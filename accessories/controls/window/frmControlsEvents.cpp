// The controls window's actions: load, Select, Update, Clear, Print and Export. Each gathers the window's
// controls into plain values, calls the controls core and shows what it returns.
#include "accessories/controls/window/frmControls.h"

#include "accessories/controls/SubmittalSheet.h"
#include "accessories/controls/ValveSelection.h"
#include "accessories/controls/ValveSummary.h"
#include "accessories/controls/window/GridCells.h"
#include "engine/records/FilesReplacedTogether.h"

#include "platform/desktop/FixedGridRows.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/OpenDocument.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "selection/store/StoredForm.h"
#include "session/AppState.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <filesystem>

namespace selvane::accessories {

namespace {

// Where the window stands in the main window when it loads: left 2950, top 10 twips.
const QPoint kPlace(197, 1);

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += (joined.empty() ? "" : "\n") + text;
    }
    return joined;
}

} // namespace

engine::ProjectFiles frmControls::Project() const {
    return ProjectFilesOf(state_, project_);
}

void frmControls::Tell(const std::string& text, bool warning) {
    // While the window loads it is not shown yet: its messages stand over the window it was opened from.
    QWidget* over = isVisible() ? this : QApplication::activeWindow();
    desktop::ShowMessageBox(over, warning ? QMessageBox::Warning : QMessageBox::Information, Text(text));
}

bool frmControls::Load() {
    project_ = rt::Trim(state_.ProjectName);
    lblProject->setText(Text(project_));
    move(kPlace);
    cbovType->addItems({QStringLiteral("2 - Way"), QStringLiteral("3 - Way")});
    cbovType->setCurrentIndex(0);
    cboAct->addItems({QStringLiteral("On-Off"), QStringLiteral("Modulating")});
    cboAct->setCurrentIndex(0);
    fgSummary->setRowCount(2);
    InitSummaryGrid();
    fgSpare->setRowCount(2);
    InitSpareGrid();
    fgDetails->setRowCount(3);
    InitDetailsGrid();
    desktop::KeepFixedRowsInSight(*fgSummary, 1);
    desktop::KeepFixedRowsInSight(*fgSpare, 1);
    desktop::KeepFixedRowsInSight(*fgDetails, 2);
    desktop::FitColumnsToTexts(*fgSummary, 1);
    desktop::FitColumnsToTexts(*fgSpare, 1);
    desktop::FitColumnsToTexts(*fgDetails, 2);
    ShowThermostats(EmptyThermostatLines());
    stControl->setCurrentIndex(0);
    Option1->setChecked(true);

    // LoadControlSelections: the project's saved lines; reading creates no file.
    try {
        const LoadedSelections loaded = LoadControlSelections(Project());
        ShowSummary(loaded.selections.summary, loaded.selections.actuator);
        ShowPartLines(*fgSpare, loaded.selections.spares);
        ShowThermostats(loaded.selections.thermostats);
        ShowValveRows(loaded.selections.valves);
        ShowPressureDropCaption(loaded.pressureDropCaption);
        savedForm_ = loaded.storedForm;
        if (!loaded.notes.empty()) {
            Tell(Joined(loaded.notes));
        }
    } catch (const std::exception& error) {
        Tell("The saved controls of project " + project_ +
             " could not be read, so the controls window was not opened; they stay as they are.\n\n" +
             error.what());
        return false;
    }
    FillPartsCombo();
    ShowControlPrices();
    saved_ = Selections();
    setFixedSize(OpeningSize());
    return true;
}

bool frmControls::HasUnsavedChanges() const {
    return Selections() != saved_;
}

bool frmControls::GiveWayTo(const std::string& nextProject) {
    if (!HasUnsavedChanges()) {
        return true;
    }
    QMessageBox* question =
        desktop::CreateMessageBox(this, QMessageBox::Question,
                                  Text("The controls of project " + project_ +
                                       " hold changes that are not saved. Save them before the "
                                       "controls of project " +
                                       rt::Trim(nextProject) + " open?"));
    question->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const int answer = question->exec();
    if (answer == QMessageBox::Yes) {
        return SaveSelections();
    }
    return answer == QMessageBox::No;
}

ThermostatLines frmControls::ShownThermostats() const {
    ThermostatLines lines = EmptyThermostatLines();
    for (std::size_t i = 0; i < kThermostatLines; ++i) {
        lines[i].quantity = txtqty[i]->text().toStdString();
        lines[i].unitMLP = lblUnitMLP[i]->text().toStdString();
        lines[i].total = lblTotal[i]->text().toStdString();
    }
    return lines;
}

void frmControls::ShowThermostats(const ThermostatLines& lines) {
    for (std::size_t i = 0; i < kThermostatLines; ++i) {
        lblModel[i]->setText(Text(lines[i].model));
        lblDescription[i]->setText(Text(lines[i].description));
        txtqty[i]->setText(Text(lines[i].quantity));
        lblUnitMLP[i]->setText(Text(lines[i].unitMLP));
        lblTotal[i]->setText(Text(lines[i].total));
    }
}

void frmControls::ShowControlPrices() {
    ThermostatLines lines = ShownThermostats();
    const std::string unpriced = PriceThermostatLinesFrom(lines, state_.ProgramFolder);
    ShowThermostats(lines);
    lblGrandTotal->setText(Text(GrandTotalText(lines)));
    if (!unpriced.empty()) {
        Tell(unpriced);
    }
}

void frmControls::FillPartsCombo() {
    cboParts->clear();
    for (int row = 1; row < fgSummary->rowCount(); ++row) {
        const std::string partNo = CellText(*fgSummary, row, 0);
        if (!rt::Trim(partNo).empty()) {
            cboParts->addItem(Text(partNo));
        }
    }
}

ControlsSelections frmControls::Selections() const {
    ControlsSelections selections;
    const auto line = [](const QTableWidget& grid, int row) -> PartLine {
        return {CellText(grid, row, 0), CellText(grid, row, 1), CellText(grid, row, 2),
                CellText(grid, row, 3)};
    };
    const auto lines = [&line](const QTableWidget& grid) {
        std::vector<PartLine> read;
        for (int row = 1; row < grid.rowCount() - 1; ++row) {
            read.push_back(line(grid, row));
        }
        return read;
    };
    selections.summary = lines(*fgSummary);
    // The summary's last row holds the actuator line when a Select or the saved lines put one there, and is
    // empty otherwise.
    if (const PartLine last = line(*fgSummary, fgSummary->rowCount() - 1);
        !rt::Trim(last.partNo + last.quantity + last.unitMLP + last.totalMLP).empty()) {
        selections.actuator = last;
    }
    selections.spares = lines(*fgSpare);
    selections.thermostats = ShownThermostats();
    selections.valves = ShownValveRows();
    return selections;
}

// Select: a valve and actuator for every unit of the project, their summary and its total. The valve
// database is opened before anything is cleared, so a failure leaves the grids as they were.
void frmControls::Command2_Click() {
    const ValveChoice choice{cbovType->currentText().toStdString(), cboAct->currentText().toStdString()};
    ValveSelection selection;
    try {
        selection = SelectProjectValves(Project(), state_.ProgramFolder, choice);
    } catch (const std::exception& error) {
        Tell(std::string("The valves could not be selected: ") + error.what());
        return;
    }
    fgSummary->clearContents();
    fgSummary->setRowCount(2);
    InitSummaryGrid();
    ShowValveRows(selection.rows);
    ShowPressureDropCaption(selection.pressureDropCaption);
    std::vector<PartLine> lines = SummarizeValves(selection.rows, choice.actuatorType);
    const double total = ValveSelectionTotal(lines);
    const PartLine actuator = lines.back();
    lines.pop_back();
    ShowSummary(lines, actuator);
    lblTotSelect->setText(Text(rt::CStr(total)));
    FillPartsCombo();
    if (!selection.notes.empty()) {
        Tell("Look at these units:\n" + Joined(selection.notes));
    }
}

// Update: the thermostat prices again, then both files of the project. A quantity that cannot be saved as
// shown refuses the whole Update before anything is priced, so no line shows the price of another number
// than its own; a failed write keeps the old files.
void frmControls::cmdUpdate_Click() {
    SaveSelections();
}

bool frmControls::SaveSelections() {
    if (const std::string refusal = QuantityRefusal(Selections()); !refusal.empty()) {
        Tell(refusal);
        return false;
    }
    ShowControlPrices();
    const ControlsSelections selections = Selections();
    // The project's lock refuses a project deleted while its window stayed open, and makes no file. No lock
    // is held while the question is open.
    try {
        if (!selection::SaveAskingOverChanges(
                savedForm_,
                [&](const engine::RecordBytes& beganFrom) {
                    return SaveControlSelections(Project(), selections, {}, beganFrom);
                },
                [&] {
                    return desktop::ShowMessageBox(this, QMessageBox::Question,
                                                   Text(ControlsChangedMessage(project_)),
                                                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
                })) {
            return false;
        }
    } catch (const engine::ChangeLeftStaged& error) {
        // The next read or save finishes this save: the files then hold these lines.
        savedForm_ = StoredFormOf(selections);
        Tell(std::string("The valve selections were not saved completely. ") + error.what());
        return false;
    } catch (const std::exception& error) {
        Tell(std::string("The valve selections were not saved; the saved files are unchanged. ") +
             error.what());
        return false;
    }
    saved_ = selections;
    savedForm_ = StoredFormOf(selections);
    Tell("Valve selections are saved.", false);
    return true;
}

// Clear: the thermostat lines and the grand total; nothing else.
void frmControls::cmdClear_Click() {
    for (std::size_t i = 0; i < kThermostatLines; ++i) {
        txtqty[i]->clear();
        lblUnitMLP[i]->clear();
        lblTotal[i]->clear();
    }
    lblGrandTotal->clear();
}

// Print: the controls price sheet of this window's project, of the lines as last saved. A project deleted
// while the window stayed open has no sheet: that is said, and the printer set-up does not open.
void frmControls::cmdPrint_Click() {
    state_.PrintMode = "Controls";
    if (!state_.Windows.ShowPrinterSetUp) {
        return;
    }
    if (engine::HeaderFileGone(Project())) {
        Tell(ProjectGoneMessage(project_, "the controls price sheet was not printed"));
        return;
    }
    state_.Windows.ShowPrinterSetUp(*this, {project_, {}});
}

// Export: the valve submittal sheet of the details rows as shown, written to the Reports folder and opened.
// A project deleted while the window stayed open has no sheet, as it has no price sheet: that is said, and
// nothing is written.
void frmControls::cmdExport_Click() {
    if (!Option1->isChecked()) {
        return;
    }
    desktop::ClearWrittenDocument();
    if (engine::HeaderFileGone(Project())) {
        Tell(ProjectGoneMessage(project_, "the valve submittal sheet was not written"));
        return;
    }
    const std::filesystem::path file =
        ValveSubmittalSheet(ShownValveRows(), ShownPressureDropCaption(), state_.ProgramFolder)
            .Save(project_);
    if (!desktop::OpenDocument(file)) {
        Tell("The valve submittal sheet was written to \"" + file.string() + "\".", false);
    }
}

} // namespace selvane::accessories
