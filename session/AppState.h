#pragma once

// WindowHooks.h first: moc, which reads this header for the window tests, fails on <chrono> (LockWait.h)
// when it is the first standard header it meets.
#include "session/WindowHooks.h"

#include "session/EditModeHolder.h"

#include "engine/records/LockWait.h"
#include "engine/records/ProjectFiles.h"
#include "engine/settings/ColorSchemes.h"
#include "engine/settings/UserSettings.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace selvane {

// The program-wide state that connects the windows. One instance lives in main() and every window gets it
// by reference; nothing reaches it through a global.
struct AppState {
    // Where the program runs: the folder of the executable (databases, projects/) and the settings file.
    std::filesystem::path ProgramFolder;
    std::filesystem::path SettingsFile;

    // Current project: the base name of all of its files in the projects folder.
    std::string ProjectName;
    // How the windows' changes of a project wait for another copy of the program that holds the project's
    // lock (a wait cursor, then a question), set at start-up; none: the plain wait of tools and tests.
    std::shared_ptr<const engine::LockWait> ProjectLockWait;
    // "Add", "Edit" or empty: held by the one window that adds or edits (the project window, a unit window or
    // the automated selection's walk, each of which keeps its own project and unit), which alone gives it
    // back; the other windows and the explorer are refused meanwhile. Both are written only through
    // session/EditModeHolder.h.
    std::string EditMode;
    EditModeHolder EditModeHeldBy;
    // "E", "U", "G", "R", "S", or empty when the installation's region is not known; set once at start-up.
    std::string RegionCode;
    // Report asked for from a menu: "OrderForm", "PriceForm", "PriceBreakUpME" or "Export".
    std::string ReportName;
    // The job the printer set-up dialog runs: "Performance", "Project" (every performance sheet of the
    // project) or "Controls"; emptied after a job.
    std::string PrintMode;
    // The automated selection: the chosen input sheet, and the project's temperature and ESP captions.
    std::string InputSheetPath;
    std::string ProjectTempUnit;
    std::string ProjectEspUnit;

    // The flags the printer set-up dialog sets for the performance data sheet: list prices, the input data
    // block, the colour logo. Integers holding -1 (set) or 0, as the program-wide flags always were.
    std::int16_t PrintMLP = 0;
    std::int16_t PrintInputData = 0;
    std::int16_t ColorPrinting = -1;
    // The missing special-request price message was shown: it shows once until the single-unit window's
    // Add New or Edit clears this, whichever window or order form asked for the price.
    bool SqPriceWarned = false;

    // ColorScheme, SidebarShown and SettingsSpare, read at start-up and written at shut-down.
    engine::UserSettings Settings;
    // The four system colours found at start-up, and those last applied by a colour scheme.
    engine::SystemColors SavedSysColors{};
    engine::SystemColors SchemeColors{};

    // The windows of other parts of the program, as the explorer and the project window open them.
    WindowHooks Windows;
};

// The files of the project `name` in the program's projects folder, locked with the windows' wait.
inline engine::ProjectFiles ProjectFilesOf(const AppState& state, std::string_view name) {
    return engine::ProjectFiles(engine::ProjectsFolder(state.ProgramFolder), name, state.ProjectLockWait);
}

} // namespace selvane
