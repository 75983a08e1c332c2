/*
 * Lets one window at a time hold the add or edit mode, known by its address; the mode text and its
 * holder change together.
 */
#include "session/EditModeHolder.h"

#include "session/AppState.h"

namespace selvane {

std::string CancelToProceed(const std::string& mode) {
    return "Please cancel the " + mode + " Mode to proceed";
}

bool TakeEditMode(AppState& state, const void* window, const std::string& mode, std::string refusal) {
    // The holder itself may take the mode again, which replaces both mode and refusal text.
    if (state.EditModeHeldBy.window != nullptr && state.EditModeHeldBy.window != window) {
        return false;
    }
    state.EditMode = mode;
    state.EditModeHeldBy = {window, refusal.empty() ? CancelToProceed(mode) : std::move(refusal)};
    return true;
}

void ReleaseEditMode(AppState& state, const void* window) {
    if (window == nullptr || state.EditModeHeldBy.window != window) {
        return;
    }
    state.EditMode.clear();
    state.EditModeHeldBy = {};
}

bool HoldsEditMode(const AppState& state, const void* window) {
    // Without the null test, a null window would count as the holder whenever the mode is free.
    return window != nullptr && state.EditModeHeldBy.window == window;
}

std::optional<std::string> EditModeRefusal(const AppState& state) {
    if (state.EditModeHeldBy.window == nullptr) {
        return std::nullopt;
    }
    return state.EditModeHeldBy.refusal;
}

} // namespace selvane
