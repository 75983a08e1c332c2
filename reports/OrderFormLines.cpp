/*
 * Fills the unit table of an order sheet: one function lays down headings, merges and styles, the
 * other writes one table row per call. A row mixes stored values with formulas. The quantity goes
 * to J or K, L adds the two, R multiplies the price in P by the multiplier in Q, and S multiplies
 * R by L, so a quantity edited in the sheet carries through to the sub total. P is a plain number
 * summed here from the three list-price texts, so it does not follow later edits of M, N or O.
 */
#include "reports/OrderFormLines.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "reports/ReportCells.h"

#include <array>

namespace selvane::reports {
namespace {

using workbook::FormatChange;
using workbook::HorizontalAlignment;
using workbook::ParseAddress;
using workbook::VerticalAlignment;

// One heading with its wording for both table variants; `cells` drives the merge as well as the
// place of the text.
struct Heading {
    const char* cells; // the cell and the range it is merged over
    const char* qbra;
    const char* qdru;
};

constexpr std::array<Heading, 20> kHeadings = {{
    {"A4:A5", "S.No.", "S.No."},
    {"B4:B5", "Series", "Series"},
    {"C4:C5", "Model", "Model"},
    {"D4:D5", "Standard (ST) / District Cooling (DC)", "Standard (ST) / District Cooling (DC)"},
    {"E4:E5", "Type CB/CE/VC/VE", "Type CB"},
    {"F4:F5", "Rows 3/4/A", "Rows 3/4/A/B"},
    {"G4:G5", "Drain Pan X/E", "Drain Pan X/E"},
    {"H4:H5", "Filter G1/F1/G2/F2", "Filter F2"},
    {"I4:I5", "Motor A5/A6/B5/B6", "Motor B5/B6"},
    {"J4:L4", "Quantity", "Quantity"},
    {"J5", "L", "L"},
    {"K5", "R", "R"},
    {"L5", "Total", "Total"},
    {"M4:M5", "Basic MLP / Each USD", "Basic MLP / Each USD"},
    {"N4:N5", "Option Only MLP/ Each USD", "Option Only MLP/ Each USD"},
    {"O4:O5", "Total MLP for SQs", "Total MLP for SQs"},
    {"P4:P5", "Unit Total MLP USD", "Unit Total MLP USD"},
    {"Q4:Q5", "Multiplier", "Multiplier"},
    {"R4:R5", "Transfert Price / Each USD", "Transfert Price / Each USD"},
    {"S4:S5", "Sub Total USD", "Sub Total USD"},
}};

} // namespace

double ListPriceValue(std::string_view priceText) { return rt::Val(priceText); }

void WriteOrderLineHeadings(workbook::Sheet& sheet, OrderSeries series) {
    const bool qbra = series == OrderSeries::QBRA;
    for (const Heading& heading : kHeadings) {
        const workbook::CellRange range = workbook::ParseRange(heading.cells);
        // J5, K5 and L5 are single cells below the merged J4:L4, so their first and last addresses
        // are equal and no merge is made.
        if (range.first != range.last) {
            sheet.Merge(range);
        }
        sheet.SetText(range.first, qbra ? heading.qbra : heading.qdru);
    }
    sheet.Merge("T4:W5");
    sheet.SetText(ParseAddress("T4"), "Options BreakUP");
    for (std::uint32_t row = 6; row <= 25; ++row) {
        sheet.Merge("T" + std::to_string(row) + ":W" + std::to_string(row));
    }
    sheet.Format("A4:W5", FormatChange{.fontSize = 9, .bold = true, .horizontal = HorizontalAlignment::Center,
                                       .vertical = VerticalAlignment::Center, .wrap = true});
    // The small font reaches down to the totals row 26, while the centring below stops at row 25
    // and column L.
    sheet.Format("A6:W26", FormatChange{.fontSize = 8});
    sheet.Format("A6:L25", FormatChange{.horizontal = HorizontalAlignment::Center,
                                        .vertical = VerticalAlignment::Center});
}

void WriteOrderLine(workbook::Sheet& sheet, OrderSeries series, std::uint32_t row, int serial,
                    const ConsolidatedLine& line, const OrderLineCodes& codes, float multiplier) {
    const std::string r = std::to_string(row);
    const auto at = [&r](const char* column) { return ParseAddress(column + r); };
    sheet.SetNumber(at("A"), serial);
    sheet.SetText(at("B"), SeriesCode(series));
    sheet.SetText(at("C"), line.model);
    sheet.SetText(at("D"), line.Type);
    sheet.SetText(at("E"), line.range);
    sheet.SetText(at("F"), line.rows);
    sheet.SetText(at("G"), codes.drainPan);
    sheet.SetText(at("H"), codes.filter);
    sheet.SetText(at("I"), codes.motor);

    // The hand is compared after trimming and with exact case. Any other text leaves both J and K
    // unwritten by this call, and the row is still completed.
    const std::string hand = rt::Trim(line.Hand);
    if (hand == "Left") {
        sheet.SetNumber(at("J"), line.qty);
    } else if (hand == "Right") {
        sheet.SetNumber(at("K"), line.qty);
    }
    sheet.SetFormula(at("L"), "=sum(J" + r + ",K" + r + ")");

    EnterPriceText(sheet, at("M"), line.UnitMLP);
    EnterPriceText(sheet, at("N"), line.OptMLP);
    EnterPriceText(sheet, at("O"), line.SQMlp);
    // A text without a leading number adds 0: "120", "SQ" and "30" give 150.
    sheet.SetNumber(at("P"),
                    ListPriceValue(line.UnitMLP) + ListPriceValue(line.OptMLP) + ListPriceValue(line.SQMlp));
    sheet.SetSingle(at("Q"), multiplier);
    sheet.SetFormula(at("R"), "= P" + r + "* Q" + r);
    sheet.SetFormula(at("S"), "= L" + r + "* R" + r);
    sheet.SetText(at("T"), codes.breakUp);
}

} // namespace selvane::reports
