/*
 * Prepares one performance sheet job and hands its drawing to RunPrintJob. The project record is
 * read before the job starts, so a failed read stops it before anything is drawn, and every
 * drawing pass uses the same record.
 */
#include "printing/sheet/PrintPerformance.h"

#include "platform/db/Database.h"
#include "platform/workbook/Reports.h"
#include "printing/printclass/PrintFailure.h"
#include "printing/sheet/SheetContext.h"

#include "engine/records/ProjectFileAccess.h"
#include "engine/records/RecordFile.h"
#include "session/AppState.h"
#include "session/PrintSubject.h"

namespace selvane::printing {

void PrintPerformance(const AppState& state, const PrintSubject& subject, const PrintDevices& devices) {
    const db::CommandScope command; // one look at the database files for the whole page
    engine::ProjectRecord SheetProject;
    try {
        SheetProject =
            engine::ReadProjectRecord(
                engine::ProjectFiles(engine::ProjectsFolder(state.ProgramFolder), subject.projectName))
                .record;
    } catch (const std::exception& error) {
        // Only the read is translated here; exceptions from the job itself pass through unchanged.
        throw PrintFailure(std::string("The project header could not be read: ") + error.what());
    }
    const DocumentName name{subject.projectName, "Performance Data Sheet",
                            engine::TextAsShown(subject.unit.unitTag),
                            workbook::ReportsFolder(state.ProgramFolder)};
    RunPrintJob(devices, name, [&](clsPrintPreview& PrintJob) {
        // Built inside the callback so that each pass starts with a fresh context. Blocks change
        // YOffset as they draw, and a context kept from the preview would carry those shifts into
        // the printed page.
        SheetContext sheet(PrintJob, state, subject, SheetProject);
        DrawPerformanceSheet(sheet);
    });
}

SheetContext::SheetContext(clsPrintPreview& job, const AppState& state, const PrintSubject& subject,
                           const engine::ProjectRecord& project)
    : PrintJob(job), CurrentUnit(subject.unit), SheetProject(project), ProjectName(subject.projectName),
      ProgramFolder(state.ProgramFolder), RegionCode(state.RegionCode), PrintMLP(state.PrintMLP != 0),
      PrintInputData(state.PrintInputData != 0), ColorPrinting(state.ColorPrinting != 0) {}

} // namespace selvane::printing
