#pragma once
// The program-wide Add or Edit (AppState::EditMode) has one holder: the window that took it, which alone
// gives it back. While it is held, every other window that would add or edit, and the project explorer, is
// refused with the text the holder gave: what ends its Add or Edit.

#include <optional>
#include <string>

namespace selvane {

struct AppState;

// Who holds AppState::EditMode; written only by the functions below.
struct EditModeHolder {
    const void* window = nullptr; // the window that took the mode; none while the mode is empty
    std::string refusal;          // what the other windows are answered meanwhile
};

// The refusal of a window whose Add or Edit ends with its Cancel: "Please cancel the Add Mode to proceed".
std::string CancelToProceed(const std::string& mode);

// `window` takes the mode ("Add" or "Edit"), or changes the mode it holds; the others are answered `refusal`
// meanwhile (CancelToProceed(mode) when it is empty). False, and nothing changes, while another window
// holds the mode.
bool TakeEditMode(AppState& state, const void* window, const std::string& mode, std::string refusal = {});

// `window` gives the mode back; nothing changes when another window holds it, or none does.
void ReleaseEditMode(AppState& state, const void* window);

bool HoldsEditMode(const AppState& state, const void* window);

// What a window that would add or edit, or the explorer, is answered while a window holds the mode; none
// while no window does.
std::optional<std::string> EditModeRefusal(const AppState& state);

} // namespace selvane
