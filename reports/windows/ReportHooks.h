#pragma once
// How the project window and the main window start the reports: the hooks of AppState::Windows for the
// report unit chooser and the project reports.

namespace selvane {
struct AppState;
}

class QWidget;

namespace selvane::reports {

// Opens the report unit chooser modally on ProjectName for ReportName, and returns when it has closed.
void ShowReportChooser(AppState& state, QWidget& caller);

// "Price Summary": writes the price summary of ProjectName into the Reports folder and opens it. A report
// that cannot be written is told in a message box; no file is left behind.
void WritePriceSummary(AppState& state, QWidget& caller);

// Sets AppState::Windows.ShowReportChooser and WriteProjectReport (the reports built so far).
void InstallReportHooks(AppState& state);

} // namespace selvane::reports
