/*
 * Builds a report's file name from the project and report names, makes the Reports folder and
 * hands both to the writer of a new workbook or of a copy. The two SaveReport overloads differ
 * only in that last step.
 */
#include "platform/workbook/Reports.h"

#include "platform/runtime/Text.h"
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/XlsxWriter.h"

namespace selvane::workbook {

namespace fs = std::filesystem;

namespace {

// A name as part of a file name: without blanks at its ends, each character a file name cannot hold
// (control characters and < > : " / \ | ? *) turned into "_".
std::string FileNamePart(std::string_view name, std::string_view what) {
    // Trimming comes first, so a name of blanks alone counts as empty and is refused.
    std::string part = rt::Trim(name);
    if (part.empty()) {
        throw WorkbookError("A report file needs a " + std::string(what) + " name.");
    }
    for (char& c : part) {
        // The cast keeps bytes of 0x80 and above, as in UTF-8 letters, from comparing as negative
        // and being replaced as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F ||
            std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    return part;
}

} // namespace

fs::path ReportsFolder(const fs::path& programFolder) {
    return programFolder / "Reports";
}

std::string ReportFileStem(std::string_view projectName, std::string_view reportName) {
    return FileNamePart(projectName, "project") + " " + FileNamePart(reportName, "report");
}

namespace {

// The Reports folder, made when missing.
fs::path MadeReportsFolder(const fs::path& programFolder) {
    const fs::path folder = ReportsFolder(programFolder);
    std::error_code error;
    fs::create_directories(folder, error);
    // A folder that exists already is no error here; the second test makes sure that the path
    // really is a folder.
    if (error || !fs::is_directory(folder)) {
        throw WorkbookError("The folder \"" + folder.string() + "\" for the reports cannot be made" +
                            (error ? ": " + error.message() : std::string()) + ".");
    }
    return folder;
}

} // namespace

fs::path SaveReport(const Workbook& workbook, const fs::path& programFolder, std::string_view projectName,
                    std::string_view reportName) {
    // The stem is made before the folder, so an empty name throws without leaving a new Reports
    // folder behind.
    const std::string stem = ReportFileStem(projectName, reportName);
    return SaveXlsxAsNew(workbook, MadeReportsFolder(programFolder), stem);
}

fs::path SaveReport(const WorkbookCopy& copy, const fs::path& programFolder, std::string_view projectName,
                    std::string_view reportName) {
    const std::string stem = ReportFileStem(projectName, reportName);
    return copy.SaveAsNew(MadeReportsFolder(programFolder), stem);
}

} // namespace selvane::workbook
