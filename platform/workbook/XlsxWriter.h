#pragma once

#include "platform/workbook/Workbook.h"

#include <filesystem>
#include <string_view>

namespace selvane::workbook {

// Saves a workbook as an .xlsx file, its formulas computed first so that viewers that do not calculate
// still show their values. The file is written under a temporary name in the same folder and takes its
// name only when it is complete: a failed write (folder missing or not writable, disk full) throws
// WorkbookError saying so and leaves no file under the name, and an earlier file of that name intact.

// Saves at `file`, replacing a file of that name, but never the file the workbook was read from (an
// engineer's input sheet): that throws WorkbookError.
void SaveXlsx(const Workbook& workbook, const std::filesystem::path& file);

// Saves in `folder` under a name no file has yet: `stem` + ".xlsx", else `stem` + " (2).xlsx",
// " (3)", and so on. Returns the path written. Never replaces a file, even one that appears meanwhile.
std::filesystem::path SaveXlsxAsNew(const Workbook& workbook, const std::filesystem::path& folder,
                                    std::string_view stem);

} // namespace selvane::workbook
