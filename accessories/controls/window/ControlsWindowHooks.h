#pragma once
// How the project window opens the controls window: the hook AppState::Windows.ShowControls.

namespace selvane {
struct AppState;
}

namespace selvane::accessories {

// Sets AppState::Windows.ShowControls: the controls window opens on ProjectName inside the caller's
// multiple-document area. While it is open on ProjectName, showing it again brings it forward without
// reloading it; open on another project, it gives way to a window on ProjectName (asking first about
// lines it has not saved) or, when the engineer keeps it, comes forward as it is. A window whose project's
// saved lines cannot be read does not open (frmControls::Load says why), and a window open meanwhile stays.
void InstallControlsWindowHooks(AppState& state);

} // namespace selvane::accessories
