#pragma once
// Exit's key (Ctrl+E) ends the program from every window that is not under a modal dialog, also while a
// text box has the focus: under X11's key bindings a box claims Ctrl+E as "end of line" before any menu
// shortcut is looked up.

class QAction;

namespace selvane::project {

// Makes `exit`'s shortcut reach it from every window of the program and keeps the windows' controls from
// claiming it; the action stays the owner of the filter that does so. Other keys stay with the controls,
// and under a modal dialog (where Exit cannot be reached) a box still takes Ctrl+E as its own key.
void ReachExitFromEveryWindow(QAction& exit);

} // namespace selvane::project
