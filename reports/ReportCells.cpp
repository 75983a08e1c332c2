/*
 * Gives record texts the form cells take: StoredText brings a member to its stored width, and
 * EnterPriceText makes a number cell only when the text reads as a number.
 */
#include "reports/ReportCells.h"

#include "engine/records/FixedText.h"
#include "engine/records/RecordCodec.h"
#include "platform/workbook/TypedEntry.h"

namespace selvane::reports {

std::string StoredText(std::string_view member, std::size_t width) {
    return engine::AsStored(engine::TextUpToZeroByte(member), width);
}

void EnterPriceText(workbook::Sheet& sheet, workbook::CellAddress cell, std::string_view text) {
    if (const std::optional<double> number = workbook::TypedNumber(text)) {
        sheet.SetNumber(cell, *number);
    } else {
        sheet.SetText(cell, text);
    }
}

} // namespace selvane::reports
