#pragma once

namespace selvane {
struct AppState;
}

namespace selvane::accessories {

// Sets the project window's hook that opens the containerisation window (WindowHooks::ShowContainer).
void InstallContainerHooks(AppState& state);

} // namespace selvane::accessories
