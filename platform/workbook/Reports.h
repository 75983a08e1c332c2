#pragma once
// Where report workbooks go: the Reports folder beside the projects folder, one file per report, named
// after the project and the report, never over an existing file.

#include "platform/workbook/Workbook.h"
#include "platform/workbook/WorkbookCopy.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace selvane::workbook {

// The Reports folder of a program folder (beside its projects folder).
std::filesystem::path ReportsFolder(const std::filesystem::path& programFolder);

// The base name of a report's file: the project name and the report name, each without blanks at its
// ends, joined by a blank ("Tower A Order Form"); a character that a file name cannot hold (a control
// character or < > : " / \ | ? *) becomes "_". Throws WorkbookError for an empty name.
std::string ReportFileStem(std::string_view projectName, std::string_view reportName);

// Saves a report workbook as "<stem>.xlsx" in the Reports folder, which is made when missing; when a
// file of that name exists already, as "<stem> (2).xlsx", "<stem> (3).xlsx", and so on. Returns the path
// written. Throws WorkbookError when the folder cannot be made or the workbook cannot be written, leaving
// no file behind.
std::filesystem::path SaveReport(const Workbook& workbook, const std::filesystem::path& programFolder,
                                 std::string_view projectName, std::string_view reportName);

// Saves the copy of an engineer's workbook in the Reports folder as a report is saved.
std::filesystem::path SaveReport(const WorkbookCopy& copy, const std::filesystem::path& programFolder,
                                 std::string_view projectName, std::string_view reportName);

} // namespace selvane::workbook
