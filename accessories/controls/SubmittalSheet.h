#pragma once

#include "accessories/controls/ValveDetails.h"

#include "reports/ReportSetUp.h"

#include <filesystem>
#include <string>
#include <vector>

namespace selvane::accessories {

// The valve submittal sheet of the valve details rows as the window shows them: a new report workbook
// with one protected sheet "Summary" under the company logo, the headings in row 4 and a row per details
// row from row 5 (columns A to L, the window's columns 0 to 11), then the grid's empty last row, the block
// framed and columns B to K fitted to their texts. The pressure drops are headed "PD [<caption>]" with
// the caption the window shows them under (PressureDropCaption). Cells that hold a number are numbers;
// tags, part numbers and types stay texts. Throws reports::ReportError when the logo is missing.
reports::ReportWorkbook ValveSubmittalSheet(const std::vector<ValveRow>& rows,
                                            const std::string& pressureDropCaption,
                                            const std::filesystem::path& programFolder);

} // namespace selvane::accessories
