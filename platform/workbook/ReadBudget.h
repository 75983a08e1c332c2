#pragma once
// The bounds on what a workbook read may make and scan, counted over all its sheets together: sheets,
// cells (every cell of a merged area included), the characters of formulas (those a shared formula gives
// its cells included), the shared texts, the formats, fonts, fills and borders of the styles, and the
// records read to find them all: the BIFF records of an .xls
// stream, or the elements, attributes and texts of the .xlsx parts, counted before a part is parsed. So a
// small file can make neither millions of cells nor gigabytes of formulas, and a file of empty records or
// empty texts costs no more time and memory than a file of real ones.

#include <cstdint>
#include <string>

namespace selvane::workbook {

class ReadBudget {
public:
    // Beyond these a workbook is no input sheet and no template of ours.
    static constexpr std::uint64_t kMaxSheets = 1'000;
    static constexpr std::uint64_t kMaxCells = 500'000;
    static constexpr std::uint64_t kMaxFormulaBytes = 32ull << 20;
    // A shared text is shown by one cell at least.
    static constexpr std::uint64_t kMaxSharedTexts = kMaxCells;
    // A spreadsheet program makes 64,000 cell formats at most; number formats, fonts, fills and borders
    // are fewer.
    static constexpr std::uint64_t kMaxStyles = 4 * 65'536;
    // The largest input sheet taken (500,000 cells) is read from some 2.5 million records; one cell takes up
    // to 8 (a formula cell with its attributes, value and text).
    static constexpr std::uint64_t kMaxRecords = 4'000'000;

    // `workbook` names the file in the messages: "The workbook "…"".
    explicit ReadBudget(std::string workbook) : workbook_(std::move(workbook)) {}

    // Each counts what the workbook makes or holds; throws WorkbookError when it would be more than its
    // bound.
    void TakeSheet() {
        if (!Add(sheets_, 1, kMaxSheets)) {
            TooManySheets();
        }
    }
    void TakeCells(std::uint64_t cells) {
        if (!Add(cells_, cells, kMaxCells)) {
            TooManyCells();
        }
    }
    void TakeFormula(std::uint64_t bytes) {
        if (!Add(formulaBytes_, bytes, kMaxFormulaBytes)) {
            TooMuchFormula();
        }
    }
    void TakeSharedText() {
        if (!Add(sharedTexts_, 1, kMaxSharedTexts)) {
            TooManySharedTexts();
        }
    }
    void TakeStyle() {
        if (!Add(styles_, 1, kMaxStyles)) {
            TooManyStyles();
        }
    }
    void TakeRecords(std::uint64_t records) {
        if (!Add(records_, records, kMaxRecords)) {
            TooManyRecords();
        }
    }

private:
    // Adds `count` to `taken` when the sum stays within `most`.
    static bool Add(std::uint64_t& taken, std::uint64_t count, std::uint64_t most) {
        if (count > most - taken) {
            return false;
        }
        taken += count;
        return true;
    }
    // Each throws the WorkbookError that names the workbook and what it holds too much of.
    [[noreturn]] void TooManySheets() const;
    [[noreturn]] void TooManyCells() const;
    [[noreturn]] void TooMuchFormula() const;
    [[noreturn]] void TooManySharedTexts() const;
    [[noreturn]] void TooManyStyles() const;
    [[noreturn]] void TooManyRecords() const;
    [[noreturn]] void Refuse(const std::string& what) const;

    std::string workbook_;
    std::uint64_t sheets_ = 0;
    std::uint64_t cells_ = 0;
    std::uint64_t formulaBytes_ = 0;
    std::uint64_t sharedTexts_ = 0;
    std::uint64_t styles_ = 0;
    std::uint64_t records_ = 0;
};

} // namespace selvane::workbook
