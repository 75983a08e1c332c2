#pragma once
// Our report templates in the program folder. The reports name them as the spreadsheet's templates
// ("cbcw.xlt", "PriceBreakUp.xlt"); each is an .xlsx workbook of that base name ("cbcw.xlsx").

#include "platform/workbook/Workbook.h"

#include <filesystem>
#include <string_view>

namespace selvane::workbook {

// The file of a template named as the reports name it: "<base name>.xlsx" in the program folder, its
// name matched without regard to case (a folder in front of the name, "\\cbhwd.xlt", is passed over). Throws
// WorkbookError naming the file looked for ("cbhwd.xlsx") and the folder when it is missing.
std::filesystem::path TemplateFile(const std::filesystem::path& programFolder, std::string_view templateName);

// A new workbook made from a template, as the spreadsheet opens a template: its sheets with their values,
// styles, merged areas, widths, pictures and page set-up, bound to no file (saving it never touches the
// template). Throws WorkbookError when the template is missing or cannot be read.
Workbook OpenTemplate(const std::filesystem::path& programFolder, std::string_view templateName);

} // namespace selvane::workbook
