#pragma once
// How the reports enter the values of the unit records into cells.

#include "platform/workbook/Sheet.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace selvane::reports {

// A fixed-width text member of a record as a report shows it: as stored, padded with blanks to its width;
// a text never written (zero bytes) shows up to its first zero byte.
std::string StoredText(std::string_view member, std::size_t width);

// A list-price text of a unit ("1200      ", "SQ"): the number it reads as in full (blanks around it
// ignored, "." as the decimal sign), else the text as stored, trailing blanks included. Never a formula,
// whatever the text begins with.
void EnterPriceText(workbook::Sheet& sheet, workbook::CellAddress cell, std::string_view text);

} // namespace selvane::reports
