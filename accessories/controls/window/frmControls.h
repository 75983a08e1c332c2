#pragma once

#include "accessories/controls/ControlsSelections.h"

#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace selvane {
struct AppState;
}

namespace selvane::accessories {

// "Controls": the control valves of a QBRA project's units by Kv and authority, their summary by part
// number with the actuator line, the spare lines and six priced thermostat lines. Update keeps the window's
// lines with the project (.ctl, .val), Print previews the controls price sheet of what was saved, Export
// writes the valve submittal sheet. Controls carry the names the engineer's documentation uses.
// The window belongs to the project it was loaded for: it shows that project's name, and Select, Update,
// Print and Export work on that project whatever project is current meanwhile; once that project is
// deleted, Update, Print and Export refuse.
class frmControls : public QWidget {
    Q_OBJECT

public:
    explicit frmControls(AppState& state, QWidget* parent = nullptr);

    // Loads the window on the current project (ProjectName): places it, fills its lists and grids and reads
    // the project's saved lines back, then prices the thermostat lines. What a damaged file lacks is said.
    // False, once said, when the saved lines cannot be read at all (the project's lock not had, a file that
    // cannot be read): the window is then not to be shown, since its Update would write over the saved lines
    // it never read.
    bool Load();

    // Sizes the window so that its frame in the main window's area measures the form's 12165 x 9930
    // twips, or more where the texts need more room; called once the window shows in its frame.
    void FitFrame();

    // The project the window was loaded for.
    const std::string& LoadedProject() const { return project_; }

    // Whether the window's lines differ from those it loaded or last saved.
    bool HasUnsavedChanges() const;

    // Whether the window may close so that the controls of `nextProject` open in its place. Unsaved lines
    // are asked about first: Yes saves them (a save that fails or is refused keeps the window), No drops
    // them, Cancel keeps the window.
    bool GiveWayTo(const std::string& nextProject);

private:
    void BuildWindow();
    // The window's fixed size before it has a frame: the form's size, or more where the texts need more
    // room.
    QSize OpeningSize() const;
    QWidget* BuildSummaryTab();
    QWidget* BuildDetailsTab();
    QWidget* BuildFrame();
    QLayout* BuildCommandRow();

    void InitSummaryGrid();
    void InitSpareGrid();
    void InitDetailsGrid();

    // Event handlers.
    void Command2_Click(); // Select
    void cmdUpdate_Click();
    // Update's work: true when both files were written. Files that another copy of the program saved since
    // the window showed them are saved over only when the engineer agrees; No saves nothing and keeps the
    // window's lines.
    bool SaveSelections();
    void cmdClear_Click();
    void cmdPrint_Click();
    void cmdExport_Click();

    // The window's content as the core takes it, and back.
    ControlsSelections Selections() const;
    ThermostatLines ShownThermostats() const;
    void ShowThermostats(const ThermostatLines& lines);
    void ShowPartLines(QTableWidget& grid, const std::vector<PartLine>& lines);
    // The valve summary: its valve lines, then the actuator line in its last row (empty when there is none).
    void ShowSummary(const std::vector<PartLine>& lines, const std::optional<PartLine>& actuator);
    void ShowValveRows(const std::vector<ValveRow>& rows);
    std::vector<ValveRow> ShownValveRows() const;
    // The caption in the units row of the details' pressure-drop column, as the core named it.
    void ShowPressureDropCaption(const std::string& caption);
    std::string ShownPressureDropCaption() const;
    // ShowControlPrices: prices the lines from the controls table and shows the grand total.
    void ShowControlPrices();
    void FillPartsCombo();

    void Tell(const std::string& text, bool warning = true);

    AppState& state_;
    std::string project_;
    // The lines as loaded or last saved, against which unsaved changes are told.
    ControlsSelections saved_;
    // The files' stored form as loaded or last saved, against which a save tells another copy's change.
    engine::RecordBytes savedForm_;
    engine::ProjectFiles Project() const;

    QLabel* lblProject = nullptr;
    QTabWidget* stControl = nullptr;
    QComboBox* cbovType = nullptr;
    QComboBox* cboPressure = nullptr;
    QComboBox* cboAct = nullptr;
    QComboBox* cboParts = nullptr;
    QTableWidget* fgSummary = nullptr;
    QTableWidget* fgSpare = nullptr;
    QTableWidget* fgDetails = nullptr;
    QLabel* lblTotSelect = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* lblGrandTotal = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    std::array<QLabel*, kThermostatLines> lblModel{};
    std::array<QLabel*, kThermostatLines> lblDescription{};
    std::array<QLineEdit*, kThermostatLines> txtqty{};
    std::array<QLabel*, kThermostatLines> lblUnitMLP{};
    std::array<QLabel*, kThermostatLines> lblTotal{};
};

} // namespace selvane::accessories
