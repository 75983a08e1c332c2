#pragma once

#include <optional>
#include <string_view>

namespace selvane::workbook {

// The number that a typed text stands for, as the spreadsheet reads a typed entry: blanks around it are
// ignored, an optional sign, digits (groups of three may be separated by ","), an optional decimal part
// after ".", an optional exponent ("1.5E3"). Nothing for any other text ("SQ", "12-03-2025", "1,2", "").
std::optional<double> TypedNumber(std::string_view text);

} // namespace selvane::workbook
