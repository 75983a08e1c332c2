/*
 * Adds each batch of cells to a running total, comparing it with what is left so that huge counts
 * cannot overflow.
 */
#include "platform/workbook/CellBudget.h"

#include "platform/workbook/WorkbookError.h"

namespace selvane::workbook {

void CellBudget::Take(std::uint64_t cells) {
    if (cells > kMaxCells - taken_) {
        throw WorkbookError(workbook_ + " is too large to read: its sheets hold more than " +
                            std::to_string(kMaxCells) + " cells (merged cells counted).");
    }
    taken_ += cells;
}

} // namespace selvane::workbook
