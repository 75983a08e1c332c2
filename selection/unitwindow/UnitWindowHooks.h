#pragma once
// How the rest of the program opens the single-unit window: the hooks of AppState::Windows that the project
// explorer calls ("Units Selection" of a project).

namespace selvane {
struct AppState;
}

namespace selvane::selection {

class WindowMessages;

// Sets AppState::Windows.ShowUnitWindow, LoadUnitData, UnloadUnitWindow, UnitWindowPriceWarned and
// CloseUnitWindows (both unit windows of the caller's main window, the multi-unit one included). The window
// opens afresh on
// ProjectName inside the caller's multiple-document area (a window of its own without one), without close,
// minimise or maximise buttons, on "Unit Details"; a project whose defaults name no series gets its message
// and no window. A unit node loads the window when it is not loaded on ProjectName and opens its unit.
// `messages` shows the windows' message boxes and must outlive them.
void InstallUnitWindowHooks(AppState& state, WindowMessages& messages);

} // namespace selvane::selection
