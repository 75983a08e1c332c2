/*
 * Holds the editing and reading of one sheet: values, formats, merged areas, columns and rows,
 * pictures and protection. The cells are a sparse ordered map. Setting a value or a format goes
 * through At, which makes a missing cell with the format of its column, while reading goes through
 * Find and makes nothing. A formula that is set has an empty value until Recalculate fills it in.
 * Formats live in the cells and in the columns, and a cell that exists answers for itself.
 */
#include "platform/workbook/Sheet.h"

#include "platform/runtime/NumberText.h"
#include "platform/workbook/Formula.h"
#include "platform/workbook/ImageInfo.h"
#include "platform/workbook/TypedEntry.h"
#include "platform/workbook/WorkbookError.h"

#include <cmath>

namespace selvane::workbook {

namespace {

// A cell holds at most this many characters in the file format.
constexpr std::size_t kMaxTextLength = 32767;

std::string CellName(const Sheet& sheet, CellAddress cell) {
    return "cell " + FormatAddress(cell) + " of sheet \"" + sheet.Name() + "\"";
}

// Formatting a range creates every cell of it; a range beyond this is a mistake of the caller (whole
// columns are formatted with FormatColumns).
constexpr std::uint64_t kMaxCellsPerRange = 2'000'000;

// The cast makes the product 64 bits wide: 1,048,576 rows by 16,384 columns are 2^34 cells, which
// 32 bits would wrap to 0 and let through.
void CheckRangeSize(const CellRange& range) {
    if (static_cast<std::uint64_t>(range.Rows()) * range.Columns() > kMaxCellsPerRange) {
        throw WorkbookError("The range " + FormatRange(range) + " is too large to go through cell by cell.");
    }
}

} // namespace

// --- Values -----------------------------------------------------------------------------------------

void Sheet::Enter(CellAddress cell, std::string_view typed) {
    // The empty entry is handled first because front() needs at least one character. After that a
    // leading "=" decides for a formula, and text is what remains when TypedNumber finds no
    // number.
    if (typed.empty()) {
        ClearValue(cell);
    } else if (typed.front() == '=') {
        SetFormula(cell, typed);
    } else if (const std::optional<double> number = TypedNumber(typed)) {
        SetNumber(cell, *number);
    } else {
        SetText(cell, typed);
    }
}

// Each cell gets the same entry as if typed there on its own. References in a formula do not
// shift: "=A1" entered in B1:B3 reads A1 in all three cells.
void Sheet::Enter(std::string_view cells, std::string_view typed) {
    const CellRange range = ParseRange(cells);
    CheckRangeSize(range);
    for (std::uint32_t r = range.first.row; r <= range.last.row; ++r) {
        for (std::uint32_t c = range.first.column; c <= range.last.column; ++c) {
            Enter(CellAddress{r, c}, typed);
        }
    }
}

void Sheet::SetNumber(CellAddress cell, double number) {
    // Refused before the cell is touched, so it keeps what it held and no cell is made.
    if (!std::isfinite(number)) {
        throw WorkbookError("The " + CellName(*this, cell) + " cannot hold a number that is not finite.");
    }
    SetValue(cell, Value::Number(number));
}

void Sheet::SetSingle(CellAddress cell, float number) {
    if (!std::isfinite(number)) {
        throw WorkbookError("The " + CellName(*this, cell) + " cannot hold a number that is not finite.");
    }
    SetValue(cell, Value::Number(number));
}

void Sheet::SetText(CellAddress cell, std::string_view text) {
    // Empty text is the same as no value, and clearing does not make a cell that was missing.
    if (text.empty()) {
        ClearValue(cell);
        return;
    }
    if (text.size() > kMaxTextLength) {
        throw WorkbookError("The text for " + CellName(*this, cell) + " is longer than a cell can hold.");
    }
    SetValue(cell, Value::Text(std::string(text)));
}

void Sheet::SetBoolean(CellAddress cell, bool truth) {
    SetValue(cell, Value::Boolean(truth));
}

void Sheet::SetFormula(CellAddress cell, std::string_view formula) {
    // The formula is normalised before At is called, so if that throws, no cell has been made or
    // changed.
    std::string normalised = NormaliseFormula(formula);
    Cell& target = At(cell);
    target.formula = std::move(normalised);
    // The old value belongs to the old content. With resultMissing off as well,
    // ComputeMissingResults passes this cell by and Recalculate is what gives it a result.
    target.value = Value();
    target.resultMissing = false;
}

void Sheet::SetValue(CellAddress cell, const Value& value) {
    Cell& target = At(cell);
    // The formula has to go with the old value; if it stayed, the next Recalculate would overwrite
    // the value set here.
    target.formula.clear();
    target.value = value;
    target.resultMissing = false;
}

// Empties the content but keeps the cell and its format. A cell that does not exist stays that
// way.
void Sheet::ClearValue(CellAddress cell) {
    if (auto it = cells_.find(cell); it != cells_.end()) {
        it->second.formula.clear();
        it->second.value = Value();
        it->second.resultMissing = false;
    }
}

Value Sheet::ValueAt(CellAddress cell) const {
    const Cell* found = Find(cell);
    return found != nullptr ? found->value : Value();
}

// An empty cell does not count as 0: it throws like text, a truth value or an error, and the
// message says what was found and, when origin_ is set, where the sheet came from.
double Sheet::RequireNumber(CellAddress cell) const {
    const Value value = ValueAt(cell);
    if (const std::optional<double> number = value.Number()) {
        return *number;
    }
    std::string holds;
    switch (value.Kind()) {
    case ValueKind::Empty:
        holds = "nothing";
        break;
    case ValueKind::Text:
        holds = "the text \"" + value.Text() + "\"";
        break;
    case ValueKind::Boolean:
        holds = "the truth value " + value.ToText();
        break;
    case ValueKind::Error:
        holds = "the error " + value.Text();
        break;
    case ValueKind::Number:
        break;
    }
    const std::string where = origin_.empty() ? "" : " in \"" + origin_ + "\"";
    throw WorkbookError("The " + CellName(*this, cell) + where + " holds " + holds +
                        " where a number is expected.");
}

// The pointer stays good while other cells are added, since a map does not move its entries; it
// ends when this cell is erased. Null means that the cell does not exist.
const Cell* Sheet::Find(CellAddress cell) const {
    const auto it = cells_.find(cell);
    return it != cells_.end() ? &it->second : nullptr;
}

// Gives the cell to write to, making it when missing. Callers that must not make cells use Find or
// look in cells_ themselves.
Cell& Sheet::At(CellAddress cell) {
    const CellAddress checked = MakeAddress(cell.row, cell.column);
    auto it = cells_.find(checked);
    if (it == cells_.end()) {
        Cell created;
        // The format is asked for before the cell is inserted. Afterwards FormatAt would find the
        // new cell itself and give back its plain format instead of the column's.
        created.format = FormatAt(checked);
        it = cells_.emplace(checked, std::move(created)).first;
    }
    return it->second;
}

// --- Formats ----------------------------------------------------------------------------------------

namespace {

enum Side { kLeft, kTop, kRight, kBottom };

// A side other than the first three is taken as the bottom.
Border& SideOf(CellFormat& format, int side) {
    switch (side) {
    case kLeft:
        return format.borders.left;
    case kTop:
        return format.borders.top;
    case kRight:
        return format.borders.right;
    default:
        return format.borders.bottom;
    }
}

} // namespace

// Makes the cells of the range that are missing, and the change is laid over the format each one
// has, or takes from its column.
void Sheet::Format(const CellRange& range, const FormatChange& change) {
    CheckRangeSize(range);
    for (std::uint32_t r = range.first.row; r <= range.last.row; ++r) {
        for (std::uint32_t c = range.first.column; c <= range.last.column; ++c) {
            change.ApplyTo(At(CellAddress{r, c}).format);
        }
    }
}

// Two neighbours share one edge: the right side of B2 is the left side of C2. Writing both keeps
// them from disagreeing about the line between them.
void Sheet::SetEdge(CellAddress cell, int side, const Border& border) {
    SideOf(At(cell).format, side) = border;
    // The cell on the other side of the edge takes the same line when it exists.
    CellAddress neighbour = cell;
    int facing = 0;
    switch (side) {
    case kLeft:
        // The first column has no neighbour on its left, and 1 - 1 would give a column 0. The
        // first row is treated alike below.
        if (cell.column == 1) {
            return;
        }
        --neighbour.column;
        facing = kRight;
        break;
    case kRight:
        ++neighbour.column;
        facing = kLeft;
        break;
    case kTop:
        if (cell.row == 1) {
            return;
        }
        --neighbour.row;
        facing = kBottom;
        break;
    default:
        ++neighbour.row;
        facing = kTop;
        break;
    }
    // A missing neighbour is not made just to carry the line.
    if (auto it = cells_.find(neighbour); it != cells_.end()) {
        SideOf(it->second.format, facing) = border;
    }
}

// Each bit of `edges` is handled by itself, so outer and inside lines can be set together or in
// separate calls. Cells are made only along the lines that are drawn.
void Sheet::SetBorders(const CellRange& range, unsigned edges, Border border) {
    CheckRangeSize(range);
    const auto [r1, c1] = range.first;
    const auto [r2, c2] = range.last;
    for (std::uint32_t r = r1; r <= r2; ++r) {
        if ((edges & kEdgeLeft) != 0) {
            SetEdge(CellAddress{r, c1}, kLeft, border);
        }
        if ((edges & kEdgeRight) != 0) {
            SetEdge(CellAddress{r, c2}, kRight, border);
        }
        // Runs to the column before the last, as inside lines lie between columns: B2:D2 has two,
        // B|C and C|D. A range one column wide has none.
        for (std::uint32_t c = c1; (edges & kInsideVertical) != 0 && c < c2; ++c) {
            SetEdge(CellAddress{r, c}, kRight, border);
            // Set from this side too, because SetEdge writes to a neighbour only when it exists;
            // this call makes the cell.
            SetEdge(CellAddress{r, c + 1}, kLeft, border);
        }
    }
    for (std::uint32_t c = c1; c <= c2; ++c) {
        if ((edges & kEdgeTop) != 0) {
            SetEdge(CellAddress{r1, c}, kTop, border);
        }
        if ((edges & kEdgeBottom) != 0) {
            SetEdge(CellAddress{r2, c}, kBottom, border);
        }
        for (std::uint32_t r = r1; (edges & kInsideHorizontal) != 0 && r < r2; ++r) {
            SetEdge(CellAddress{r, c}, kBottom, border);
            SetEdge(CellAddress{r + 1, c}, kTop, border);
        }
    }
}

// The cell's own format wins, then that of its column, then the default one. At relies on this
// order for new cells.
CellFormat Sheet::FormatAt(CellAddress cell) const {
    if (const Cell* found = Find(cell)) {
        return found->format;
    }
    if (const ColumnInfo* column = columns_.Find(cell.column); column != nullptr && column->format) {
        return *column->format;
    }
    return CellFormat{};
}

// --- Merged areas -----------------------------------------------------------------------------------

void Sheet::Merge(const CellRange& requested) {
    // Merging happens in four steps: the area grows over the merged areas it meets, its first
    // content moves to the top left cell, its missing cells are made, and the area is recorded.
    CellRange area = MakeRange(requested.first, requested.last);
    CheckRangeSize(area);
    // Growing can reach further areas, so the search repeats until none is met. With B1:B3 and
    // A3:A4 merged, a request for A1:B1 grows to A1:B3, then meets A3:A4 and ends as A1:B4. Each
    // round removes what it met, so the loop ends.
    for (std::vector<CellRange> met = merges_.Meeting(area); !met.empty(); met = merges_.Meeting(area)) {
        for (const CellRange& merged : met) {
            merges_.Remove(merged);
            area = CellRange{CellAddress{std::min(area.first.row, merged.first.row),
                                         std::min(area.first.column, merged.first.column)},
                             CellAddress{std::max(area.last.row, merged.last.row),
                                         std::max(area.last.column, merged.last.column)}};
        }
    }
    // A single cell is no merged area. One that lay in an existing area has grown to that area by
    // now and goes on.
    if (area.first == area.last) {
        return;
    }
    // The area shows the upper-left-most value; the other cells are emptied.
    std::optional<Cell> kept;
    for (std::uint32_t r = area.first.row; r <= area.last.row; ++r) {
        // Jumps to the first existing cell of the row within the area, so missing cells cost
        // nothing here.
        for (auto it = cells_.lower_bound(CellAddress{r, area.first.column});
             it != cells_.end() && it->first.row == r && it->first.column <= area.last.column; ++it) {
            if (it->second.value.IsEmpty() && !it->second.IsFormula()) {
                continue;
            }
            // Cells are met row by row from the top, each from left to right, so content in B1 is
            // kept over content in A2. A formula counts as content even while its value is empty.
            if (!kept) {
                kept = it->second;
            }
            it->second.value = Value();
            it->second.formula.clear();
        }
    }
    // The top left cell may be missing or have just been emptied. It takes the kept value and
    // formula but keeps its own format, not that of the cell they came from.
    Cell& topLeft = At(area.first);
    if (kept) {
        topLeft.value = kept->value;
        topLeft.formula = kept->formula;
    }
    // Cells of the area that did not exist take the format of the top left one, as the file gives them.
    const CellFormat format = topLeft.format;
    for (std::uint32_t r = area.first.row; r <= area.last.row; ++r) {
        for (std::uint32_t c = area.first.column; c <= area.last.column; ++c) {
            const CellAddress address{r, c};
            // The position found by lower_bound doubles as the insertion hint. Cells that exist
            // keep their own formats.
            if (const auto it = cells_.lower_bound(address); it == cells_.end() || it->first != address) {
                Cell made;
                made.format = format;
                cells_.emplace_hint(it, address, std::move(made));
            }
        }
    }
    // Add needs an area that meets no other, which holds only after the loop above has removed
    // those it met.
    merges_.Add(area);
}

// Records an area without touching cells: nothing is emptied, made or joined, so the caller must
// bring an area that meets none of the others. A single cell is passed over.
void Sheet::AddMergedArea(const CellRange& area) {
    if (!(area.first == area.last)) {
        merges_.Add(MakeRange(area.first, area.last));
    }
}

// An area that the range only touches is removed whole: with A1:B2 merged, unmerging B2 alone
// frees all four cells. Meeting returns a list of its own, so removing does not disturb the loop.
// The cells keep their content and formats.
void Sheet::Unmerge(const CellRange& range) {
    for (const CellRange& merged : merges_.Meeting(range)) {
        merges_.Remove(merged);
    }
}

std::optional<CellRange> Sheet::MergedAreaOf(CellAddress cell) const {
    return merges_.AreaOf(cell);
}

// --- Columns and rows -------------------------------------------------------------------------------

void Sheet::SetColumnWidth(ColumnSpan columns, double characters) {
    // Written as a negated "inside" test so that NaN, for which every comparison is false, is
    // refused too. A width of 0 is allowed.
    if (!(characters >= 0 && characters <= 255)) {
        throw WorkbookError("A column width of " + rt::CStr(characters) + " characters is outside 0 to 255.");
    }
    const CellRange checked = MakeRange(CellAddress{1, columns.first}, CellAddress{1, columns.last});
    columns_.Change(checked.first.column, checked.last.column,
                    [&](ColumnInfo& info) { info.width = characters; });
}

// Replaces the columns' format and leaves existing cells as they are; it shows in cells that are
// made later. FormatColumns is the one that changes both.
void Sheet::SetColumnFormat(ColumnSpan columns, const CellFormat& format) {
    const CellRange checked = MakeRange(CellAddress{1, columns.first}, CellAddress{1, columns.last});
    columns_.Change(checked.first.column, checked.last.column,
                    [&](ColumnInfo& info) { info.format = format; });
}

double Sheet::ColumnWidth(std::uint32_t column) const {
    const ColumnInfo* info = columns_.Find(column);
    // An entry can exist for its format alone, without a width, and then the default width holds.
    return info != nullptr && info->width ? *info->width : kDefaultColumnWidth;
}

void Sheet::FormatColumns(ColumnSpan columns, const FormatChange& change) {
    const CellRange checked = MakeRange(CellAddress{1, columns.first}, CellAddress{1, columns.last});
    columns_.Change(checked.first.column, checked.last.column, [&](ColumnInfo& info) {
        // The change is laid over the format each column has, so columns that differ stay
        // different in whatever the change does not set.
        CellFormat format = info.format.value_or(CellFormat{});
        change.ApplyTo(format);
        info.format = format;
    });
    // Existing cells carry their own format, which FormatAt prefers to the column's, so they need
    // the change as well.
    for (auto& [address, cell] : cells_) {
        if (address.column >= columns.first && address.column <= columns.last) {
            change.ApplyTo(cell.format);
        }
    }
}

void Sheet::SetRowHeight(std::uint32_t firstRow, std::uint32_t lastRow, double points) {
    if (!(points >= 0 && points <= 409)) {
        throw WorkbookError("A row height of " + rt::CStr(points) + " points is outside 0 to 409.");
    }
    // The two rows may come in either order.
    for (std::uint32_t r = std::min(firstRow, lastRow); r <= std::max(firstRow, lastRow); ++r) {
        if (points == kDefaultRowHeight) {
            rowHeights_.erase(MakeAddress(r, 1).row); // the default height needs no entry
        } else {
            rowHeights_[MakeAddress(r, 1).row] = points;
        }
    }
}

double Sheet::RowHeight(std::uint32_t row) const {
    const auto it = rowHeights_.find(row);
    return it != rowHeights_.end() ? it->second : kDefaultRowHeight;
}

// Grows from the cell to the block of filled cells around it, one row or column a side in each
// round, until the ring around the block is empty. An empty cell with empty neighbours gives back
// just itself.
CellRange Sheet::CurrentRegion(CellAddress cell) const {
    auto holdsValue = [&](std::uint32_t r, std::uint32_t c) {
        // The ring reaches row or column 0 at the sheet's edge and one past the last at the other
        // end. Those places count as empty, which also stops the growth there.
        if (r < 1 || c < 1 || r > kMaxRows || c > kMaxColumns) {
            return false;
        }
        const Cell* found = Find(CellAddress{r, c});
        return found != nullptr && (!found->value.IsEmpty() || found->IsFormula());
    };
    CellRange region{cell, cell};
    bool grown = true;
    while (grown) {
        grown = false;
        // The bounds are copied so that all four sides are judged against the same block before
        // any of them moves.
        const std::uint32_t top = region.first.row;
        const std::uint32_t left = region.first.column;
        const std::uint32_t bottom = region.last.row;
        const std::uint32_t right = region.last.column;
        bool up = false;
        bool down = false;
        bool toLeft = false;
        bool toRight = false;
        // The ring includes its corners, so cells that touch diagonally belong together: from B2,
        // a value in C3 sets both down and toRight, and the region becomes B2:C3.
        for (std::uint32_t c = left - 1; c <= right + 1; ++c) {
            up = up || holdsValue(top - 1, c);
            down = down || holdsValue(bottom + 1, c);
        }
        for (std::uint32_t r = top - 1; r <= bottom + 1; ++r) {
            toLeft = toLeft || holdsValue(r, left - 1);
            toRight = toRight || holdsValue(r, right + 1);
        }
        if (up) {
            --region.first.row;
        }
        if (down) {
            ++region.last.row;
        }
        if (toLeft) {
            --region.first.column;
        }
        if (toRight) {
            ++region.last.column;
        }
        grown = up || down || toLeft || toRight;
    }
    return region;
}

// --- Pictures and protection ------------------------------------------------------------------------

void Sheet::AddPicture(Picture picture) {
    // The bytes are checked here as well, since a Picture can be filled by a caller without
    // LoadPicture. The picture is added only after every check, so a refused one leaves the sheet
    // unchanged.
    if (!ReadImageInfo(picture.data)) {
        throw WorkbookError("The picture \"" + picture.fileName +
                            "\" is no picture a workbook can hold (PNG, JPEG, BMP or GIF).");
    }
    // The negated form refuses NaN too. Offsets may be 0, sizes may not.
    if (!(picture.width > 0 && picture.height > 0 && picture.offsetX >= 0 && picture.offsetY >= 0)) {
        throw WorkbookError("The picture \"" + picture.fileName +
                            "\" needs a size and a place on the sheet.");
    }
    picture.anchor = MakeAddress(picture.anchor.row, picture.anchor.column);
    pictures_.push_back(std::move(picture));
}

void Sheet::Protect(std::string_view password) {
    // An empty password still protects the sheet, with hash 0 for no password. Objects and
    // scenarios are protected too, and any earlier protection is replaced.
    protection_ = SheetProtection{true, SheetPasswordHash(password), true, true};
}

} // namespace selvane::workbook
