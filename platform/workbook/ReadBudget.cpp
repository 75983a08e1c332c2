/*
 * Words the refusal of a workbook that goes over one of its bounds, with the allowed number taken
 * from the same table that Take checks against.
 */
#include "platform/workbook/ReadBudget.h"

#include "platform/workbook/WorkbookError.h"

namespace selvane::workbook {

// The entries of kWords stand in the order of Bound, which indexes them; a new bound needs its
// words at the same place.
void ReadBudget::Refuse(Bound bound) const {
    // What each bound says of the workbook, around the number it allows.
    static constexpr std::array<std::pair<const char*, const char*>, kBounds> kWords = {{
        {"it holds more than ", " sheets"},
        {"its sheets hold more than ", " cells (merged cells counted)"},
        {"its formulas hold more than ", " MB of text"},
        {"its cells hold more than ", " MB of text"},
        {"it holds more than ", " different texts"},
        {"its styles hold more than ", " formats, fonts, fills and borders"},
        {"it holds more than ", " records"},
    }};
    const bool megabytes = bound == kFormulaBytes || bound == kTextBytes;
    // Byte bounds are told in megabytes: 32 << 20 shifted back by 20 bits reads "32".
    const std::uint64_t most = megabytes ? kMost[bound] >> 20 : kMost[bound];
    throw WorkbookError(workbook_ + " is too large to read: " + kWords[bound].first + std::to_string(most) +
                        kWords[bound].second + ".");
}

} // namespace selvane::workbook
