#pragma once

#include <exception>
#include <utility>

class QWidget;

namespace selvane::desktop {

// Shows an error that ended a window event in a message box with the application title.
void ReportEventError(QWidget* window, const char* what) noexcept;

// Runs one window event. An exception that leaves it is caught here, at the event boundary, and shown;
// the program, its windows and the engineer's project stay as they are.
template <typename Event> void GuardEvent(QWidget* window, Event&& event) noexcept {
    try {
        std::forward<Event>(event)();
    } catch (const std::exception& error) {
        ReportEventError(window, error.what());
    } catch (...) {
        ReportEventError(window, "An unexpected error occurred.");
    }
}

} // namespace selvane::desktop
