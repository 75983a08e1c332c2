#pragma once
// How the project window opens the controls window: the hook AppState::Windows.ShowControls.

namespace selvane {
struct AppState;
}

namespace selvane::accessories {

// Sets AppState::Windows.ShowControls: the controls window opens on ProjectName inside the caller's
// multiple-document area; while it is open, showing it again brings it forward without reloading it.
void InstallControlsWindowHooks(AppState& state);

} // namespace selvane::accessories
