#pragma once
// The KRVE order sheet: its column headings, the cells of one line (range, size, design, motor, valve
// and carbon-filter codes, quantity, list prices, multiplier, transfer price and sub total, remarks) and
// its two closings, of a full sheet and of the last sheet.

#include "platform/workbook/Picture.h"
#include "platform/workbook/Sheet.h"
#include "reports/ConsolidatedLine.h"

#include <functional>
#include <string>
#include <string_view>

namespace selvane::reports {

// The codes of a KRVE line: the valve (G), the carbon filter (H) and the remarks made of the codes whose
// option row exists ("CF+V3", "V2"; empty when none).
struct KrveLineCodes {
    std::string valve;
    std::string carbonFilter;
    std::string remarks;

    bool operator==(const KrveLineCodes&) const = default;
};

// Whether the KRVE option table holds a row for a code ("CF", "V2", "V3").
using OptionRowExists = std::function<bool(std::string_view code)>;

KrveLineCodes KrveLineCodesOf(const ConsolidatedLine& line, const OptionRowExists& exists);

// "A5" for the 50 Hz supplies "220/240 50 Hz." and "220V/1P/50 Hz.", "A6" for any other.
std::string KrveMotorCode(std::string_view powerSupply);

void WriteKrveHeadings(workbook::Sheet& sheet);

void WriteKrveLine(workbook::Sheet& sheet, std::uint32_t row, int serial, const ConsolidatedLine& line,
                   const KrveLineCodes& codes, float multiplier);

// After the twentieth line of a sheet: "Total Qty", the frames to column W, the picture `hand`.
void CloseFullKrveSheet(workbook::Sheet& sheet, const workbook::Picture& hand);

// Before the next sheet starts, or after the last closing: number formats, unlocked quantities and
// prices, protection.
void ProtectKrveSheet(workbook::Sheet& sheet);

// After the last line: the quantity total and the frames to column Q.
void CloseLastKrveSheet(workbook::Sheet& sheet);

} // namespace selvane::reports
