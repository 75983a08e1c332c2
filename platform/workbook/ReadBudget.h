#pragma once
// The bounds on what a workbook read may make and scan, counted over all its sheets together: sheets,
// cells (every cell of a merged area included), the characters of formulas (those a shared formula gives
// its cells included), the characters of the texts the cells hold (a shared text once for every cell that
// shows it), the shared texts, the formats, fonts, fills and borders of the styles, and the records read to
// find them all: the BIFF records of an .xls stream, or the elements, attributes and texts of the .xlsx
// parts, counted before a part is parsed. The cells of an .xlsx workbook are counted so too, those of all
// its sheets before one is parsed. So a small file can make neither millions of cells nor gigabytes of
// formulas or texts, and a file of empty records or empty texts costs no more time and memory than a file
// of real ones.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace selvane::workbook {

class ReadBudget {
public:
    // Beyond these a workbook is no input sheet and no template of ours.
    static constexpr std::uint64_t kMaxSheets = 1'000;
    static constexpr std::uint64_t kMaxCells = 500'000;
    static constexpr std::uint64_t kMaxFormulaBytes = 32ull << 20;
    // Some 64 characters a cell over the largest sheet taken; a cell holds 32,767 at most in a spreadsheet
    // program.
    static constexpr std::uint64_t kMaxTextBytes = 32ull << 20;
    // A shared text is shown by one cell at least.
    static constexpr std::uint64_t kMaxSharedTexts = kMaxCells;
    // A spreadsheet program makes 64,000 cell formats at most; number formats, fonts, fills and borders
    // are fewer.
    static constexpr std::uint64_t kMaxStyles = 4 * 65'536;
    // The largest input sheet taken (500,000 cells), as a spreadsheet program saves it, is read from some
    // 3 million records: a number cell takes five (its element, address, style, value and the value's text).
    static constexpr std::uint64_t kMaxRecords = 4'000'000;

    // `workbook` names the file in the messages: "The workbook "…"".
    explicit ReadBudget(std::string workbook) : workbook_(std::move(workbook)) {}

    // Each counts what the workbook makes or holds; throws WorkbookError when it would be more than its
    // bound.
    void TakeSheet() { Take(kSheets, 1); }
    void TakeCells(std::uint64_t cells) { Take(kCells, cells); }
    void TakeFormula(std::uint64_t bytes) { Take(kFormulaBytes, bytes); }
    // The bytes of the text a cell holds: of a text value or an error code, its own or a shared one.
    void TakeText(std::uint64_t bytes) { Take(kTextBytes, bytes); }
    void TakeSharedText() { Take(kSharedTexts, 1); }
    void TakeStyle() { Take(kStyles, 1); }
    void TakeRecords(std::uint64_t records) { Take(kRecords, records); }

private:
    enum Bound : std::size_t {
        kSheets,
        kCells,
        kFormulaBytes,
        kTextBytes,
        kSharedTexts,
        kStyles,
        kRecords,
        kBounds
    };
    static constexpr std::array<std::uint64_t, kBounds> kMost = {
        kMaxSheets, kMaxCells, kMaxFormulaBytes, kMaxTextBytes, kMaxSharedTexts, kMaxStyles, kMaxRecords};

    void Take(Bound bound, std::uint64_t count) {
        if (count > kMost[bound] - taken_[bound]) {
            Refuse(bound);
        }
        taken_[bound] += count;
    }
    // Throws the WorkbookError that names the workbook and what it holds too much of.
    [[noreturn]] void Refuse(Bound bound) const;

    std::string workbook_;
    std::array<std::uint64_t, kBounds> taken_{};
};

} // namespace selvane::workbook
