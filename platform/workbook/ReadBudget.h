#pragma once
// The bounds on what a workbook read may make, counted over all its sheets together: sheets, cells (every
// cell of a merged area included) and the characters of formulas (those a shared formula gives its cells
// included), so that a small file cannot make millions of cells or gigabytes of formulas.

#include <cstdint>
#include <string>

namespace selvane::workbook {

class ReadBudget {
public:
    // Beyond these a workbook is no input sheet and no template of ours.
    static constexpr std::uint64_t kMaxSheets = 1'000;
    static constexpr std::uint64_t kMaxCells = 500'000;
    static constexpr std::uint64_t kMaxFormulaBytes = 32ull << 20;

    // `workbook` names the file in the messages: "The workbook "…"".
    explicit ReadBudget(std::string workbook) : workbook_(std::move(workbook)) {}

    // Each counts what the workbook makes; throws WorkbookError when it would make more than its bound.
    void TakeSheet();
    void TakeCells(std::uint64_t cells);
    void TakeFormula(std::uint64_t bytes);

private:
    std::string workbook_;
    std::uint64_t sheets_ = 0;
    std::uint64_t cells_ = 0;
    std::uint64_t formulaBytes_ = 0;
};

} // namespace selvane::workbook
