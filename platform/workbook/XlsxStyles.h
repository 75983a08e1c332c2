#pragma once
// The cell formats of an .xlsx file: its styles part (number formats, fonts, fills, borders and the cell
// formats built of them) with the colours of its theme.

#include "platform/workbook/CellFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::workbook {

class ReadBudget;
class ZipPackage;

class XlsxStyles {
public:
    // Reads the styles and theme parts (either may be missing: the defaults stand in), their records taken
    // from `budget`.
    XlsxStyles(ZipPackage& package, const std::string& stylesPart, const std::string& themePart,
               std::string_view file, ReadBudget& budget);

    // The cell format of style index `s` of a cell (0 and an index past the end: the default format).
    const CellFormat& Format(std::size_t index) const;

private:
    std::vector<CellFormat> formats_;
};

} // namespace selvane::workbook
