#pragma once
// The schedule sheet of a project as the Export of "Export Data" writes it: a
// new report workbook with its sheet "Schedule", the headings of the choice in
// the project's display units, a row per selected unit and the finish, saved
// into the Reports folder.

#include "reports/ReportSetUp.h"
#include "reports/schedule/ScheduleChoice.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::reports {

// The workbook of a project's schedule sheet, not saved; what the engineer
// should know of the project's files (a damaged defaults or unit file) goes
// into `notices`. A missing defaults or unit file counts as empty and is not
// created. Throws ReportError when the logo or the notes panel is missing.
ReportWorkbook ScheduleWorkbook(const std::filesystem::path& programFolder, std::string_view projectName,
                                const ScheduleChoice& choice, std::vector<std::string>& notices);

struct WrittenSchedule {
    std::filesystem::path file;
    std::vector<std::string> notices;
};

// Writes the schedule sheet into the Reports folder, never over an existing
// file. Throws ReportError saying what failed; no file is written then.
WrittenSchedule ExportScheduleSheet(const std::filesystem::path& programFolder, std::string_view projectName,
                                    const ScheduleChoice& choice);

} // namespace selvane::reports
