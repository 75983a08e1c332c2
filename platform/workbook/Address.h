#pragma once
// Cell addresses as the reports write them: "A1", "B2:C5" (letters in either case, "$" ignored), or a
// row and column number, both counted from 1.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace selvane::workbook {

inline constexpr std::uint32_t kMaxRows = 1048576;
inline constexpr std::uint32_t kMaxColumns = 16384;

struct CellAddress {
    std::uint32_t row = 1;
    std::uint32_t column = 1;

    auto operator<=>(const CellAddress&) const = default;
};

// A rectangle of cells; `first` is its top left and `last` its bottom right corner.
struct CellRange {
    CellAddress first;
    CellAddress last;

    bool operator==(const CellRange&) const = default;

    std::uint32_t Rows() const { return last.row - first.row + 1; }
    std::uint32_t Columns() const { return last.column - first.column + 1; }
    bool Contains(CellAddress cell) const {
        return cell.row >= first.row && cell.row <= last.row && cell.column >= first.column &&
               cell.column <= last.column;
    }
    bool Intersects(const CellRange& other) const {
        return first.row <= other.last.row && other.first.row <= last.row &&
               first.column <= other.last.column && other.first.column <= last.column;
    }
};

// A range from two corners given in any order. Throws WorkbookError when a row or column is outside the
// sheet (rows 1 to 1048576, columns 1 to 16384).
CellAddress MakeAddress(std::uint32_t row, std::uint32_t column);
CellRange MakeRange(CellAddress a, CellAddress b);

// "A" → 1, "Z" → 26, "AA" → 27 (either case); throws WorkbookError for anything else.
std::uint32_t ColumnNumber(std::string_view letters);
// 1 → "A", 28 → "AB".
std::string ColumnLetters(std::uint32_t column);

// "B2" (or "b2", "$B$2"). Throws WorkbookError naming the text when it is not a cell address.
CellAddress ParseAddress(std::string_view text);
// "B2:C5" (corners in either order, blanks around them allowed: "m3: p6") or a single cell "B2". Throws
// WorkbookError.
CellRange ParseRange(std::string_view text);

// Whole columns: "C:C", "A:T", or a single "C". Gives the first and last column number.
struct ColumnSpan {
    std::uint32_t first = 1;
    std::uint32_t last = 1;
};
ColumnSpan ParseColumns(std::string_view text);

// "B2" and "B2:C5" (a one-cell range is written as its cell).
std::string FormatAddress(CellAddress cell);
std::string FormatRange(const CellRange& range);

} // namespace selvane::workbook
