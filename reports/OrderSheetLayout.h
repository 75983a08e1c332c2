#pragma once
// The fixed parts of an order sheet of every series: column widths, row heights, the header block of
// rows 1 to 3 (title, contract number, project name, currency, both dates) and the merged cells that the
// sheet's tables rest on.

#include "engine/records/ProjectRecord.h"
#include "platform/workbook/Sheet.h"
#include "reports/OrderLineRules.h"

#include <string>

namespace selvane::reports {

// What the header block of every order sheet shows.
struct OrderSheetHeader {
    std::string contractNo;  // the project header's ContractNo, 15 characters as stored
    std::string projectName; // the project header's Name, 30 characters as stored
    double today = 0;        // the date the form is written (a date serial)
};

OrderSheetHeader OrderSheetHeaderOf(const engine::ProjectRecord& project, double today);

// Widths, heights, the header block and, for QBRA and QDRU, the merged cells of the special-request block.
void WriteOrderSheetFrame(workbook::Sheet& sheet, OrderSeries series, const OrderSheetHeader& header);

// Places a picture with its top left corner at (left, top) points from the sheet's top left corner, by the
// sheet's column widths and row heights.
void PlacePicture(workbook::Sheet& sheet, workbook::Picture picture, double leftPoints, double topPoints,
                  double widthPoints, double heightPoints);

} // namespace selvane::reports
