/*
 * Completes an order sheet in two steps: the totals row, frames and picture first, then number
 * formats and protection. The totals are formulas over rows 6 to 25, so they follow the quantities
 * that stay editable in J and K. Both border helpers draw with the same thin line and differ only
 * in the edges they set.
 */
#include "reports/OrderSheetFinish.h"

#include "reports/OrderSheetLayout.h"

namespace selvane::reports {
namespace {

using workbook::Border;
using workbook::BorderStyle;
using workbook::FormatChange;
using workbook::ParseAddress;

constexpr Border kThin{BorderStyle::Thin, {}};

} // namespace

void InsideLines(workbook::Sheet& sheet, std::string_view range, unsigned edges) {
    sheet.SetBorders(range, edges, kThin);
}

void Outline(workbook::Sheet& sheet, std::string_view range) { sheet.SetBorders(range, workbook::kAround, kThin); }

void WriteOrderSheetTotals(workbook::Sheet& sheet, OrderSeries series, const workbook::Picture& hand) {
    sheet.Format("I26:S26", FormatChange{.bold = true});
    sheet.SetText(ParseAddress("I26"), "Total Qty");
    sheet.SetFormula(ParseAddress("J26"), "=sum(j6:j25)");
    sheet.SetFormula(ParseAddress("K26"), "=sum(k6:k25)");
    sheet.SetFormula(ParseAddress("L26"), "=sum(l6:l25)");
    sheet.SetText(ParseAddress("N26"), "Total Ex-work Pellandor Factory (USD)");
    sheet.SetFormula(ParseAddress("S26"), "=sum(s6:s25)");

    const bool qbra = series == OrderSeries::QBRA;
    // The special-request block is narrower on QDRU: it ends at column O, where QBRA runs on to W.
    // The frame from row 51 follows the same widths.
    const char* block = qbra ? "A28:W49" : "A28:O49";
    InsideLines(sheet, "A4:W25", workbook::kInsideHorizontal);
    InsideLines(sheet, "I26:M26", workbook::kInsideVertical);
    InsideLines(sheet, "R26:S26", workbook::kInsideVertical);
    InsideLines(sheet, block, workbook::kInside);
    InsideLines(sheet, "A4:W25", workbook::kInsideVertical);
    Outline(sheet, "A4:W5");
    Outline(sheet, "A4:W25");
    Outline(sheet, "A26:S26");
    Outline(sheet, block);
    Outline(sheet, qbra ? "G51:W56" : "G51:O56");

    PlacePicture(sheet, hand, kHandLeft, kHandTop, kHandWidth, kHandHeight);
    sheet.Format("J6:K25", FormatChange{.locked = false});
}

void CloseOrderSheet(workbook::Sheet& sheet, OrderSeries series, bool lastSheet) {
    // A QBRA sheet passed as the last one still takes the ordinary path and gets no note.
    const bool lastQdru = lastSheet && series == OrderSeries::QDRU;
    sheet.FormatColumns(lastQdru ? "N:O" : "R:S", FormatChange{.numberFormat = "0.00"});
    // In a protected sheet cells are locked unless marked otherwise, so without this the
    // quantities could not be typed in.
    sheet.Format("J6:K25", FormatChange{.locked = false});
    if (lastQdru) {
        sheet.SetText(ParseAddress("A60"),
                      " Note : Following continuous improvement,data is subjected to change without prior notice");
    }
    // Protection comes last, after the formats and the note have been written.
    sheet.Protect();
}

} // namespace selvane::reports
