#pragma once
// How the project window and the main window start the reports: the hooks of AppState::Windows for the
// report unit chooser and the project reports.

namespace selvane {
struct AppState;
enum class ProjectReport;
} // namespace selvane

class QWidget;

namespace selvane::reports {

// Opens the report unit chooser modally on ProjectName for ReportName, and returns when it has closed.
void ShowReportChooser(AppState& state, QWidget& caller);

// "Price Summary": writes the price summary of ProjectName into the Reports folder and opens it. A report
// that cannot be written is told in a message box; no file is left behind.
void WritePriceSummary(AppState& state, QWidget& caller);

// "Schedule Sheet": opens "Export Data" modally on ProjectName, and returns when it has closed.
void ShowScheduleExport(AppState& state, QWidget& caller);

// "Price Break-Up": writes the break-up of the procedure the region and series chose into the Reports
// folder, tells what there is to tell (prices missing, units of other series) and opens it. A break-up that
// cannot be written (its template missing) is told in a message box; no file is left behind.
void WritePriceBreakUp(AppState& state, QWidget& caller, ProjectReport report);

// Sets AppState::Windows.ShowScheduleExport, ShowReportChooser and WriteProjectReport.
void InstallReportHooks(AppState& state);

} // namespace selvane::reports
