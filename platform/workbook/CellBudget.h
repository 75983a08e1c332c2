#pragma once
// The bound on the cells a workbook read may make: one count for all its sheets, every cell of a merged
// area included, so that a small file cannot make millions of them.

#include <cstdint>
#include <string>

namespace selvane::workbook {

class CellBudget {
public:
    // Beyond this many cells a workbook is no input sheet and no template of ours.
    static constexpr std::uint64_t kMaxCells = 500'000;

    // `workbook` names the file in the message: "The workbook "…"".
    explicit CellBudget(std::string workbook) : workbook_(std::move(workbook)) {}

    // Counts `cells` more; throws WorkbookError when the workbook would hold more than kMaxCells.
    void Take(std::uint64_t cells);

private:
    std::string workbook_;
    std::uint64_t taken_ = 0;
};

} // namespace selvane::workbook
