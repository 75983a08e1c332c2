/*
 * Lays out a KRVE order sheet: a two-row heading, twenty line rows (6 to 25) and a total row 26.
 * The form writer calls the headings first, then works out the codes of a line and passes them to
 * the row writer, which places them without checking them again. Nothing is kept between calls
 * except what is already in the sheet, so the order of calls matters. A last sheet of exactly
 * twenty lines gets both closings, the full one first, and protection comes after them.
 */
#include "reports/OrderFormKRVE.h"

#include "engine/records/TypeCode.h"
#include "platform/runtime/Text.h"
#include "reports/OrderFormLines.h"
#include "reports/OrderSheetFinish.h"
#include "reports/OrderSheetLayout.h"
#include "reports/ReportCells.h"

#include <array>

namespace selvane::reports {
namespace {

using workbook::FormatChange;
using workbook::HorizontalAlignment;
using workbook::ParseAddress;
using workbook::VerticalAlignment;

// Each heading spans rows 4 and 5. An empty text still merges its cells but writes nothing into
// them.
constexpr std::array<std::pair<const char*, const char*>, 18> kHeadings = {{
    {"A4:A5", "S.No."},
    {"B4:B5", "Series"},
    {"C4:C5", "Range CC/HW/FM/CM"},
    {"D4:D5", "Model"},
    {"E4:E5", "Standard (ST) / District Cooling (DC)"},
    {"F4:F5", "Motor A5/A6"},
    {"G4:G5", "Valve 2 Way/3 Way"},
    {"H4:H5", "Carbon Filter"},
    {"I4:I5", "Quantity"},
    {"J4:J5", "Basic MLP / Each USD"},
    {"K4:K5", "Option Only MLP/ Each USD"},
    {"L4:L5", "Unit Total MLP USD"},
    {"M4:M5", "Multiplier"},
    {"N4:N5", "Transfert Price / Each USD"},
    {"O4:O5", "Sub Total USD"},
    {"P4:Q5", "Addidtional Remarks"},
    {"R4:R5", ""},
    {"S4:S5", ""},
}};

} // namespace

// The valve and filter codes come from the line's flags alone; `exists` decides only what the
// remarks repeat. A high-wall line with options 1 and 3 set gets "CF" and "V3", and the remarks
// "CF+V3" when both rows exist.
KrveLineCodes KrveLineCodesOf(const ConsolidatedLine& line, const OptionRowExists& exists) {
    KrveLineCodes codes;
    // In the high-wall range the first option is the carbon filter and the valves move up one flag.
    const bool highWall = rt::Trim(line.range) == "HW";
    const bool carbonFilter = highWall && line.Opt(1);
    // The two-way valve wins when both valve flags are set, so a line carries one valve code at
    // most.
    const bool twoWay = highWall ? line.Opt(2) : line.Opt(1);
    const bool threeWay = highWall ? line.Opt(3) && !line.Opt(2) : line.Opt(2) && !line.Opt(1);
    if (carbonFilter) {
        codes.carbonFilter = "CF";
        if (exists("CF")) {
            codes.remarks = "CF+";
        }
    }
    const char* valve = twoWay ? "V2" : threeWay ? "V3" : nullptr;
    if (valve != nullptr) {
        codes.valve = valve;
        if (exists(valve)) {
            codes.remarks += valve;
        }
    }
    return codes;
}

// The match is exact after trimming, so an empty text or one spaced differently gives "A6".
std::string KrveMotorCode(std::string_view powerSupply) {
    const std::string supply = rt::Trim(powerSupply);
    return supply == "220/240 50 Hz." || supply == "220V/1P/50 Hz." ? "A5" : "A6";
}

void WriteKrveHeadings(workbook::Sheet& sheet) {
    for (const auto& [cells, text] : kHeadings) {
        const workbook::CellRange range = workbook::ParseRange(cells);
        sheet.Merge(range);
        if (*text != '\0') {
            sheet.SetText(range.first, text);
        }
    }
    // Remarks take two columns, as their heading P4:Q5 does, so each of the twenty line rows needs
    // its own merge.
    for (std::uint32_t row = 6; row <= 25; ++row) {
        sheet.Merge("P" + std::to_string(row) + ":Q" + std::to_string(row));
    }
    sheet.Format("A4:W5", FormatChange{.fontSize = 9, .bold = true, .horizontal = HorizontalAlignment::Center,
                                       .vertical = VerticalAlignment::Center, .wrap = true});
    sheet.Format("A6:W26", FormatChange{.fontSize = 8});
    // Centring stops at column L; the multiplier, the prices after it and the remarks keep their
    // own alignment.
    sheet.Format("A6:L25", FormatChange{.horizontal = HorizontalAlignment::Center,
                                        .vertical = VerticalAlignment::Center});
}

void WriteKrveLine(workbook::Sheet& sheet, std::uint32_t row, int serial, const ConsolidatedLine& line,
                   const KrveLineCodes& codes, float multiplier) {
    const std::string r = std::to_string(row);
    const auto at = [&r](const char* column) { return ParseAddress(column + r); };
    sheet.SetNumber(at("A"), serial);
    sheet.SetText(at("B"), "KRVE");
    sheet.SetText(at("C"), line.range);
    sheet.SetText(at("D"), line.model);
    // A type without a code is shown as "DC".
    sheet.SetText(at("E"), engine::TypeCodeOf(line.Type).value_or("DC"));
    sheet.SetText(at("F"), KrveMotorCode(line.ps));
    sheet.SetText(at("G"), codes.valve);
    sheet.SetText(at("H"), codes.carbonFilter);
    sheet.SetNumber(at("I"), line.qty);
    EnterPriceText(sheet, at("J"), line.UnitMLP);
    EnterPriceText(sheet, at("K"), line.OptMLP);
    // The special-request price has no column of its own and shows only within this total. The
    // total is a number fixed when the line is written, not a formula over J and K.
    sheet.SetNumber(at("L"),
                    ListPriceValue(line.UnitMLP) + ListPriceValue(line.OptMLP) + ListPriceValue(line.SQMlp));
    sheet.SetSingle(at("M"), multiplier);
    // N and O are formulas: a total of 1000 at multiplier 0.5 gives 500 each, and a quantity of 3
    // then gives 1500.
    sheet.SetFormula(at("N"), "= L" + r + "* M" + r);
    sheet.SetFormula(at("O"), "= I" + r + "* N" + r);
    if (!codes.remarks.empty()) {
        sheet.SetText(at("P"), "   " + rt::RTrim(codes.remarks));
    }
}

void CloseFullKrveSheet(workbook::Sheet& sheet, const workbook::Picture& hand) {
    sheet.Format("I26:S26", FormatChange{.bold = true});
    sheet.SetText(ParseAddress("I26"), "Total Qty");
    InsideLines(sheet, "A4:S25", workbook::kInsideHorizontal);
    InsideLines(sheet, "I26:M26", workbook::kInsideVertical);
    InsideLines(sheet, "R26:S26", workbook::kInsideVertical);
    InsideLines(sheet, "A4:W25", workbook::kInside);
    InsideLines(sheet, "A28:W49", workbook::kInside);
    for (const char* box : {"A4:W5", "A4:W25", "A26:S26", "A28:W49", "G51:W56"}) {
        Outline(sheet, box);
    }
    PlacePicture(sheet, hand, kHandLeft, kHandTop, kHandWidth, kHandHeight);
    // Unlocking has no effect until the sheet is protected; ProtectKrveSheet extends it to column
    // K.
    sheet.Format("I6:J25", FormatChange{.locked = false});
}

void ProtectKrveSheet(workbook::Sheet& sheet) {
    sheet.FormatColumns("R:S", FormatChange{.numberFormat = "0.00"});
    // The quantities stay editable on every sheet, so that an edited quantity recomputes its sub total.
    sheet.Format("I6:K25", FormatChange{.locked = false});
    sheet.Protect();
}

void CloseLastKrveSheet(workbook::Sheet& sheet) {
    sheet.Format("I25:S26", FormatChange{.bold = true});
    sheet.SetText(ParseAddress("H26"), "Total Qty");
    // The sum covers all twenty rows however many are filled, since empty cells add nothing. On a
    // full sheet it replaces the "Total Qty" that CloseFullKrveSheet put in I26, which is why the
    // label now stands in H26.
    sheet.SetFormula(ParseAddress("I26"), "=sum(i6:i25)");
    InsideLines(sheet, "A4:Q24", workbook::kInsideHorizontal);
    InsideLines(sheet, "A4:Q25", workbook::kInsideVertical);
    for (const char* box : {"A4:Q5", "A4:Q25", "A24:Q24"}) {
        Outline(sheet, box);
    }
}

} // namespace selvane::reports
