/*
 * Builds the schedule workbook of one project and saves it. ScheduleWorkbook reads the defaults
 * record for the display units, makes the column plan from them, writes the headings, then reads
 * the unit file and writes the rows under the same plan. Damage found in either file is collected
 * as a notice and the work goes on with the records that were read. ExportScheduleSheet wraps this
 * in one database command scope and adds the save.
 */
#include "reports/schedule/ScheduleExport.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/db/Database.h"
#include "reports/schedule/ScheduleMeasures.h"
#include "reports/schedule/ScheduleSheet.h"

namespace selvane::reports {

ReportWorkbook ScheduleWorkbook(const std::filesystem::path& programFolder, std::string_view projectName,
                                const ScheduleChoice& choice, std::vector<std::string>& notices) {
    const engine::ProjectFiles project(engine::ProjectsFolder(programFolder), projectName);
    const engine::RecordRead<engine::DefaultsRecord> defaults = engine::ReadDefaultsRecord(project);
    if (!defaults.damage.empty()) {
        notices.push_back(defaults.damage);
    }
    ReportWorkbook report = NewReportWorkbook(setups::kScheduleSheet, programFolder);
    workbook::Sheet& sheet = report.ActiveSheet();
    // Headings and rows must get this same plan, since both take their column numbers from it.
    const std::vector<ScheduleColumn> plan = ScheduleColumnPlan(choice, defaults.record.unit);
    WriteScheduleHeadings(sheet, plan, projectName);

    const engine::UnitFileContents units = engine::ReadUnitFile(project);
    if (!units.damagedTailMessage.empty()) {
        notices.push_back(units.damagedTailMessage);
    }
    // The picture is passed as a callback so that it is fetched only if the rows call for it. The
    // callback refers to the local `report`, so it must not be kept beyond this call.
    WriteScheduleRows(
        sheet, plan, units.records, ProductMeasures(programFolder),
        [&report]() -> const workbook::Picture& { return report.ProgramPicture(kNotesPanelFile); });
    return report;
}

WrittenSchedule ExportScheduleSheet(const std::filesystem::path& programFolder, std::string_view projectName,
                                    const ScheduleChoice& choice) {
    // Declared first so that it outlives the building and the saving below.
    const db::CommandScope command; // one look at the database files for the whole report
    WrittenSchedule written;
    const ReportWorkbook report = ScheduleWorkbook(programFolder, projectName, choice, written.notices);
    written.file = report.Save(projectName);
    return written;
}

} // namespace selvane::reports
