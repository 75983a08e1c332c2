#pragma once
// How the project window's "Import" reaches the automated selection: the hook of AppState::Windows that
// shows the input sheet check and, on "Proceed", the multi-unit window.

namespace selvane {
struct AppState;
}

namespace selvane::selection {

class WindowMessages;

// Sets AppState::Windows.ShowInputSheetCheck. The check window opens modally over the caller's main window;
// "Cancel" returns to the caller (the project window, which shows itself again); "Proceed" closes the
// project window, says that the selections are to be verified and shows frmFCUMulti inside the main
// window's multiple-document area. `messages` shows the windows' message boxes and must outlive them.
void InstallAutomatedSelectionHooks(AppState& state, WindowMessages& messages);

} // namespace selvane::selection
