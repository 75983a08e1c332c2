#pragma once
// How the program puts its windows together, in one place for main() and for the tests that drive the
// program's windows as the engineer does.

class QApplication;

namespace selvane {
struct AppState;
}

namespace selvane::selection {
class WindowMessages;
}

namespace selvane {

// Sets every window hook of `state` (unit windows, automated selection, reports, controls, container,
// printer set-up, catalogue and sound sheet generators) and the behaviour every window shares: a clicked
// button takes the focus. The unit windows show their messages through `unitWindowMessages`, which must
// outlive them.
void InstallProgramWindows(QApplication& application, AppState& state,
                           selection::WindowMessages& unitWindowMessages);

} // namespace selvane
