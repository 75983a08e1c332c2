#pragma once
// The containerisation sheet: the counted kinds of a project with their size, quantity and pack length
// and width, under a title block with the project's name.

#include "accessories/container/ContainerKinds.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace selvane::accessories {

// Writes the sheet "Containerization", the first of the three sheets of a new report workbook: the logo,
// " PROJECT NAME : " and the project name padded to 30 characters in D1, the title in D2, the headings in
// rows 4 and 5 and one row per kind from row 6, in the order of `rows`; A1:E6 bold and blue. Saves it into
// the Reports folder as "<project> Containerization Sheet.xlsx" (never over an existing file) and returns
// the path written. Throws reports::ReportError when the logo is missing or the file cannot be written;
// nothing is left behind then.
std::filesystem::path ExportContainerSheet(const std::filesystem::path& programFolder,
                                           std::string_view projectName, const std::vector<KindRow>& rows);

} // namespace selvane::accessories
