#pragma once
// The finish of a QBRA or QDRU order sheet: the totals row 26 with its frames and the signature picture,
// then the column formats, the editable quantities, the QDRU note of the last sheet and the protection.

#include "platform/workbook/Picture.h"
#include "platform/workbook/Sheet.h"
#include "reports/OrderLineRules.h"

namespace selvane::reports {

// Where the signature and stamp picture stands on every order sheet that carries one, in points.
inline constexpr double kHandLeft = 0;
inline constexpr double kHandTop = 725;
inline constexpr double kHandWidth = 240;
inline constexpr double kHandHeight = 90;

// The totals row, the frames of the tables and the picture `hand`. Once per sheet.
void WriteOrderSheetTotals(workbook::Sheet& sheet, OrderSeries series, const workbook::Picture& hand);

// Number formats, the unlocked quantities J6:K25, the QDRU note on the last sheet, protection without a
// password. Once per sheet, after its totals.
void CloseOrderSheet(workbook::Sheet& sheet, OrderSeries series, bool lastSheet);

// The thin continuous lines of the order sheets: inside lines and outlines.
void InsideLines(workbook::Sheet& sheet, std::string_view range, unsigned edges);
void Outline(workbook::Sheet& sheet, std::string_view range);

} // namespace selvane::reports
