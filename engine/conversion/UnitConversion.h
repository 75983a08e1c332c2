#pragma once
// Conversion of a value between two unit captions ("cfm", "L/s", "°F", "Ft", ...) through the conversion
// table tblConv of the engineering database, with fixed formulas for the two temperature scales.

#include <string>
#include <string_view>
#include <vector>

namespace selvane::db {
class Connection;
}

namespace selvane::engine {

// The rows of tblConv in table order: a value in `to` equals the value in `from` times `multiplier`.
// Each ordered pair has a row of its own; a multiplier is never inverted. The program never writes the
// table, so one loaded copy serves every conversion of a run.
struct ConversionRow {
    std::string from;
    std::string to;
    double multiplier = 0;
};
using ConversionTable = std::vector<ConversionRow>;

// Reads tblConv whole. Throws db::DbError naming the table when it is missing.
ConversionTable LoadConversionTable(db::Connection& engineeringDb);

// Converts `value` from one caption to another. Captions are trimmed of blanks; equal captions (letter
// case included: "Ft" and "ft" differ) return the value unchanged. Otherwise the first row, in table
// order, whose `from` matches the source caption without regard to letter case and whose `to` equals
// the target caption exactly gives value × multiplier; from "°F" the result is (value − 32) / 1.8 and
// from "°C" value × 1.8 + 32 instead (the row must still exist). A pair without a row gives 0; when
// `pairFound` is given it is set to whether the pair was converted, so a caller can tell a missing pair
// from a true 0.
double UnitConvert(const ConversionTable& table, double value, std::string_view fromCaption,
                   std::string_view toCaption, bool* pairFound = nullptr);

} // namespace selvane::engine
