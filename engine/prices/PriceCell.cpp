/*
 * Reads single prices from the current row of a recordset, by column name or by position, and maps
 * a series and size code to the position that the second kind of read takes. Both reads test the
 * recordset's state before touching a field and pass the cell through PriceOf, so a Null cell and
 * an absent column look alike to the caller. Nothing is kept between calls.
 */
#include "engine/prices/PriceCell.h"

#include "platform/runtime/Text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace selvane::engine {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return rt::AsciiLower(x) == rt::AsciiLower(y); });
}

std::optional<float> PriceOf(const db::Value& cell) {
    if (cell.IsNull()) {
        return std::nullopt;
    }
    return static_cast<float>(cell.AsDouble());
}

using SizeColumn = std::pair<std::string_view, int>;

constexpr std::array<SizeColumn, 10> kQbraColumns = {{
    {"02", 3},
    {"03", 4},
    {"04", 5},
    {"05", 6},
    {"06", 7},
    {"07", 8},
    {"08", 9},
    {"10", 10},
    {"12", 11},
    {"14", 12},
}};

// A code found in both tables has the same position in each, such as "08" at 9, but "02" to "07"
// have no entry here.
constexpr std::array<SizeColumn, 7> kQdruZoltColumns = {{
    {"08", 9},
    {"10", 10},
    {"12", 11},
    {"14", 12},
    {"16", 13},
    {"18", 14},
    {"20", 15},
}};

template <std::size_t N>
std::optional<int> PositionIn(const std::array<SizeColumn, N>& columns, std::string_view size) {
    for (const auto& [code, position] : columns) {
        if (code == size) {
            return position;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<float> PriceInColumn(const db::Recordset& rows, std::string_view column) {
    if (!rows.IsOpen() || rows.IsEOF() || rows.IsBOF()) {
        return std::nullopt;
    }
    // The first matching column wins, even when its cell is Null. Only the requested name is
    // trimmed, so a field name with outer blanks does not match.
    for (int position = 0; position < rows.FieldCount(); ++position) {
        if (SameName(rows.FieldName(position), rt::Trim(column))) {
            return PriceOf(rows.Field(position));
        }
    }
    return std::nullopt;
}

std::optional<float> PriceAtPosition(const db::Recordset& rows, int position) {
    if (!rows.IsOpen() || rows.IsEOF() || rows.IsBOF() || position < 0 || position >= rows.FieldCount()) {
        return std::nullopt;
    }
    return PriceOf(rows.Field(position));
}

std::optional<int> OptionPricePosition(std::string_view series, std::string_view size) {
    // Case counts here, unlike in column names: "qbra" gets no position.
    const std::string code = rt::Trim(series);
    const std::string sizeCode = rt::Trim(size);
    if (code == "QBRA") {
        return PositionIn(kQbraColumns, sizeCode);
    }
    if (code == "QDRU" || code == "ZOLT") {
        return PositionIn(kQdruZoltColumns, sizeCode);
    }
    return std::nullopt;
}

} // namespace selvane::engine
