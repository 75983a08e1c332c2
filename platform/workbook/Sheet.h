#pragma once
// One worksheet of an in-memory workbook: cells with their values and formats, merged areas, column
// widths and row heights, pictures, page set-up, protection and whether the window shows gridlines.

#include "platform/workbook/Address.h"
#include "platform/workbook/CellFormat.h"
#include "platform/workbook/ColumnRuns.h"
#include "platform/workbook/DateFormat.h"
#include "platform/workbook/MergedAreas.h"
#include "platform/workbook/PageSetup.h"
#include "platform/workbook/Picture.h"
#include "platform/workbook/Value.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::workbook {

// One cell. A formula cell holds its formula text without the leading "=", as the file held it when read
// ("Data!A2") or in the file's form when set here (NormaliseFormula), and, as its value, the result that the
// workbook last computed or that the file held. A formula read from a file that held no result for it (one
// written by a program that computes none) has the result this layer computes; where it cannot compute one,
// its value is empty and `resultMissing` says that it is not known.
struct Cell {
    Value value;
    std::string formula;
    CellFormat format;
    bool resultMissing = false;

    bool IsFormula() const { return !formula.empty(); }
};

// Width of a column in characters of the standard font (0: hidden); a column without an entry has the
// default width.
inline constexpr double kDefaultColumnWidth = 8.43;
inline constexpr double kDefaultRowHeight = 15; // points

// The cell edges that Sheet::SetBorders draws over a range.
enum BorderEdges : unsigned {
    kEdgeLeft = 1,
    kEdgeTop = 2,
    kEdgeRight = 4,
    kEdgeBottom = 8,
    kInsideVertical = 16,
    kInsideHorizontal = 32,
    kAround = kEdgeLeft | kEdgeTop | kEdgeRight | kEdgeBottom,
    kInside = kInsideVertical | kInsideHorizontal,
    kGrid = kAround | kInside,
};

class Sheet {
public:
    explicit Sheet(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // Where the sheet was read from ("" for a new sheet): named by the messages of RequireNumber.
    const std::string& Origin() const { return origin_; }
    void SetOrigin(std::string origin) { origin_ = std::move(origin); }
    // The date system of the sheet's workbook, by which its day numbers are dates (DateShown).
    DateSystem Dates() const { return dates_; }
    void SetDateSystem(DateSystem dates) { dates_ = dates; }

    // --- Values -----------------------------------------------------------------------------------
    // Typed entry, as a person types into a cell: "" empties the cell, a leading "=" makes a formula,
    // a text that reads as a number ("0.0", " 1200 ", "1,250.5", "-3E2") becomes that number, any other
    // text ("SQ", "12-03-2025", "   ") stays text. Throws WorkbookError for a formula that is not one.
    void Enter(CellAddress cell, std::string_view typed);
    // The same entry in every cell of a range ("B2" or "B2:C5").
    void Enter(std::string_view cells, std::string_view typed);

    void SetNumber(CellAddress cell, double number);
    // A single-precision number, written as its shortest decimal that reads back as the same single
    // (45.3f is 45.3, not 45.29999924). SetNumber takes a single the same way, so that no single reaches a
    // cell widened.
    void SetSingle(CellAddress cell, float number);
    template <std::same_as<float> Single> void SetNumber(CellAddress cell, Single number) {
        SetSingle(cell, number);
    }
    // A text as it stands, also when it reads as a number ("" empties the cell).
    void SetText(CellAddress cell, std::string_view text);
    void SetBoolean(CellAddress cell, bool truth);
    // A formula ("=sum(J6,K6)", "= P6* Q6"): stored in the file's form ("SUM(J6,K6)", "P6*Q6"); its
    // value is computed by Recalculate.
    void SetFormula(CellAddress cell, std::string_view formula);
    void SetValue(CellAddress cell, const Value& value);
    // Empties a cell; its format stays.
    void ClearValue(CellAddress cell);

    // The value a cell shows (a formula's result); empty for a cell never written.
    Value ValueAt(CellAddress cell) const;
    Value ValueAt(std::string_view address) const { return ValueAt(ParseAddress(address)); }
    // The number a cell holds. Throws WorkbookError naming the sheet's origin, the sheet and the cell,
    // and what the cell holds instead, when it holds anything but a number (text, nothing, ...).
    double RequireNumber(CellAddress cell) const;

    // The cell, or nothing when it has never been written or formatted.
    const Cell* Find(CellAddress cell) const;
    // The cell, created with the column's format when it does not exist yet.
    Cell& At(CellAddress cell);
    const std::map<CellAddress, Cell>& Cells() const { return cells_; }

    // Computes the values of the formulas (sums, + - * / of cells and numbers). A formula this layer
    // cannot compute keeps the value it has (as read from a file); the cells of a circular reference
    // read each other's values as they are when the circle closes.
    void Recalculate();
    // The values Recalculate gives the formula cells, leaving the sheet as it is.
    std::map<CellAddress, Value> FormulaValues() const;
    // Computes the formulas whose result is missing (Cell::resultMissing) where this layer can: those that
    // read no result that is missing and not computed. The others stay as they are. `cellsWalked` counts the
    // cells that sums walk, over every sheet of a workbook; past its bound the formulas left stay missing.
    void ComputeMissingResults(std::uint64_t& cellsWalked);

    // --- Formats ----------------------------------------------------------------------------------
    // Changes the given properties of every cell of the range; the other properties stay.
    void Format(const CellRange& range, const FormatChange& change);
    void Format(std::string_view range, const FormatChange& change) { Format(ParseRange(range), change); }
    // Draws the given edges over the range with one line style and colour (BorderStyle::None removes
    // them). An edge is shared by two cells: both take it, so the sheet never holds two different lines
    // on one edge.
    void SetBorders(const CellRange& range, unsigned edges, Border border);
    void SetBorders(std::string_view range, unsigned edges, Border border) {
        SetBorders(ParseRange(range), edges, border);
    }
    // The format of a cell, or of the cell a write would create there.
    CellFormat FormatAt(CellAddress cell) const;

    // --- Merged areas -----------------------------------------------------------------------------
    // Merges a range into one area that shows the value of its top left cell; the values of its other
    // cells are emptied, and those of its cells that did not exist take the top left cell's format.
    // Merging over areas merged before takes them in (the area grows to hold them).
    void Merge(const CellRange& range);
    void Merge(std::string_view range) { Merge(ParseRange(range)); }
    void Unmerge(const CellRange& range);
    // Records a merged area as a file gives it: its cells are those the file holds (none is made or
    // emptied). The area meets no other one; a single cell is no area.
    void AddMergedArea(const CellRange& area);
    const std::vector<CellRange>& Merges() const { return merges_.All(); }
    // The merged area holding a cell, if any.
    std::optional<CellRange> MergedAreaOf(CellAddress cell) const;
    // The merged areas that share a cell with a range.
    std::vector<CellRange> MergedAreasMeeting(const CellRange& range) const { return merges_.Meeting(range); }

    // --- Columns and rows -------------------------------------------------------------------------
    void SetColumnWidth(ColumnSpan columns, double characters); // 0 hides the columns
    void SetColumnWidth(std::string_view columns, double characters) {
        SetColumnWidth(ParseColumns(columns), characters);
    }
    double ColumnWidth(std::uint32_t column) const; // 0 for a hidden column
    // Formats whole columns: the cells already in them and the cells created in them later.
    void FormatColumns(ColumnSpan columns, const FormatChange& change);
    void FormatColumns(std::string_view columns, const FormatChange& change) {
        FormatColumns(ParseColumns(columns), change);
    }
    // Fits the columns to their contents: the width of each is estimated from the longest text that one
    // of its cells shows (merged cells do not count); a column without contents gets the default width.
    void AutofitColumns(ColumnSpan columns);
    void AutofitColumns(std::string_view columns) { AutofitColumns(ParseColumns(columns)); }
    const ColumnRuns& Columns() const { return columns_; }
    // Gives columns a whole format as it stands (as read from a file); their cells keep theirs.
    void SetColumnFormat(ColumnSpan columns, const CellFormat& format);

    void SetRowHeight(std::uint32_t firstRow, std::uint32_t lastRow, double points);
    void SetRowHeight(std::uint32_t row, double points) { SetRowHeight(row, row, points); }
    double RowHeight(std::uint32_t row) const;
    // The rows whose height is not the default one.
    const std::map<std::uint32_t, double>& RowHeights() const { return rowHeights_; }
    // The range of the sheet's filter (its heading row first), as read from a file; nothing without one.
    // The rows of the range that the filter hides are hidden rows (height 0).
    const std::optional<CellRange>& FilterRange() const { return filterRange_; }
    void SetFilterRange(std::optional<CellRange> range) { filterRange_ = range; }

    // The block of filled cells around a cell, as the spreadsheet's current region: grown from the cell
    // while a cell next to the block (diagonals included) holds a value. A lone cell is its own region.
    CellRange CurrentRegion(CellAddress cell) const;

    // --- Pictures, page, window, protection -------------------------------------------------------
    void AddPicture(Picture picture);
    const std::vector<Picture>& Pictures() const { return pictures_; }
    // The top left corner of a picture in points from the sheet's top left corner, by the column
    // widths and row heights of the sheet.
    std::pair<double, double> PicturePosition(const Picture& picture) const;

    PageSetup& Page() { return page_; }
    const PageSetup& Page() const { return page_; }

    bool ShowGridlines() const { return showGridlines_; }
    void SetShowGridlines(bool show) { showGridlines_ = show; }

    // Protects the sheet with the spreadsheet's default protection (contents, pictures and scenarios),
    // with or without a password.
    void Protect(std::string_view password = "");
    void SetProtection(const SheetProtection& protection) { protection_ = protection; }
    const SheetProtection& Protection() const { return protection_; }

private:
    friend class Workbook;
    void SetEdge(CellAddress cell, int side, const Border& border);

    std::string name_;
    std::string origin_;
    DateSystem dates_ = DateSystem::From1900;
    std::map<CellAddress, Cell> cells_;
    ColumnRuns columns_;
    std::map<std::uint32_t, double> rowHeights_;
    std::optional<CellRange> filterRange_;
    MergedAreas merges_;
    std::vector<Picture> pictures_;
    PageSetup page_;
    SheetProtection protection_;
    bool showGridlines_ = true;
};

} // namespace selvane::workbook
