#pragma once

#include "engine/records/ListedUnit.h"
#include "session/PrintSubject.h"

#include <cstddef>
#include <functional>
#include <string>

class QWidget;

namespace selvane {

// The report procedures that the project window's export list starts (price summary, price break-ups).
enum class ProjectReport {
    PriceForm,
    PriceBreakUpME,
    PriceBreakUpQDRUME,
    PriceBreakUpKRVEME,
    PriceBreakUpEU,
    PriceBreakUpKRVEEU,
    PriceBreakUpQDRUEU
};

// Windows and report procedures of other parts of the program that the project explorer, the project
// window and the main window's Data Export menu open. The program sets each hook at start-up once its
// window exists; a hook left empty does nothing. A hook gets the window that calls it (inside the main
// window, so `caller.window()` is the main window with its multiple-document area) and reads what it
// needs from AppState: ProjectName, ReportName, PrintMode, InputSheetPath, ProjectTempUnit,
// ProjectEspUnit. The hooks of modal windows return when that window has closed; the project window then
// shows itself again when the command hid it and the hook did not close it.
struct WindowHooks {
    // The single-unit selection window frmFCUSelect.
    // Unloads it when it is loaded.
    std::function<void()> UnloadUnitWindow;
    // Before New Project replaces ProjectName, and before the program ends: closes both unit windows (they
    // work on the current project), asking first when one is adding or editing a unit, whose pick would be
    // lost; `closer` names what closes it ("A new project"). False when the engineer keeps that window.
    std::function<bool(QWidget& caller, const std::string& closer)> CloseUnitWindows;
    // "Units Selection": shows it on ProjectName with tab 1 of sstFCU selected; when the project has no
    // unit to list (`noUnitsListed`), it also shows ProjectName in lblProject, "FCU-1" in txtUnitTag and
    // "0.00" in lblMLP. Its own load refuses a project whose defaults name no series.
    std::function<void(QWidget& caller, bool noUnitsListed)> ShowUnitWindow;
    // A unit node: loads the window when it is not loaded, then LoadUnitData(unit) on ProjectName: the unit
    // the node names (its tag, which of the units of that tag it was when listed, and what it was where
    // several units carried the tag).
    std::function<void(QWidget& caller, const engine::ListedUnit& unit)> LoadUnitData;
    // After units of a project were stored or deleted (in either unit window, by the project upgrade), or
    // found gone from its unit file: the project explorer lists that project's units anew from its unit
    // file, and shows the project first when it did not yet. Set by the main window.
    std::function<void(const std::string& projectName)> UnitsChanged;
    // Its missing-price flag (the price look-up tells a missing price once until Add New or Edit clears it),
    // for the reports that price through it; nullptr when the window is not loaded.
    std::function<bool*()> UnitWindowPriceWarned;

    // Reports: the schedule-sheet export frmExport (modal), the report chooser frmSelectUnits (modal,
    // reads ReportName), and the price summary and break-up workbooks of ProjectName.
    std::function<void(QWidget& caller)> ShowScheduleExport;
    std::function<void(QWidget& caller)> ShowReportChooser;
    std::function<void(QWidget& caller, ProjectReport report)> WriteProjectReport;

    // Side tools of a QBRA project, shown without waiting after the project window was closed.
    std::function<void(QWidget& caller)> ShowContainer; // frmContainer
    std::function<void(QWidget& caller)> ShowControls;  // frmControls

    // The printer set-up dialog frmPrinterSetUp (modal) for the job in PrintMode ("Performance", "Project" to
    // print every sheet, "Controls"), on the project and unit that the calling window shows.
    std::function<void(QWidget& caller, const PrintSubject& subject)> ShowPrinterSetUp;

    // The catalogue generator frmCatalogue (modal), from the main window's Catalogue menu; needs no project.
    std::function<void(QWidget& caller)> ShowCatalogueGenerator;
    // The sound sheet generator frmSoundData, shown without waiting (the main window's hidden Catalogue
    // item).
    std::function<void(QWidget& caller)> ShowSoundSheetGenerator;

    // The input-sheet check frmProgress (modal) of the automated selection, after InputSheetPath,
    // ProjectTempUnit and ProjectEspUnit are set; its Proceed closes the project window.
    std::function<void(QWidget& caller)> ShowInputSheetCheck;
};

} // namespace selvane
