#pragma once

class QString;

namespace selvane::desktop {

// True when a window of that name (object name, compared exactly) is loaded: a top-level window, shown or
// hidden, or a window inside the main window's multiple-document area.
bool IsFormLoaded(const QString& formName);

} // namespace selvane::desktop
