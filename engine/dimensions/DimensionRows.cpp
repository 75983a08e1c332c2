/*
 * Turns a unit's option flags into a row key and reads the matching row of a dimension table. The
 * flags, taken from a record or through two lookups by number, collapse into one of four option
 * codes. A finder puts that code into a query with the size and the range or type, and RowNumber
 * reads cells of the recordset it returns. QBRA and QDRU share the query and the option rule,
 * while KRVE is found by range and size alone.
 */
#include "engine/dimensions/DimensionRows.h"

#include "engine/records/TypeCode.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <string>

namespace selvane::engine {

namespace {

// Width additions of a CB unit, mm.
constexpr double kFlangeWithFilterMm = 42.0;
constexpr double kFlangeMm = 25.0;
constexpr double kFilterMm = 17.0;

std::string_view OptionRow(bool drainPan, bool terminalBox) {
    if (terminalBox) {
        return drainPan ? "ET" : "T";
    }
    return drainPan ? "E" : "S";
}

// Table and column names go into the SQL text because a parameter can only stand for a value; they
// are literals supplied by the finders below. Key, size and option are bound as parameters. Only
// the size is trimmed here, so the key and the option must arrive without outer blanks.
db::Recordset FindDimensionRow(db::Connection& connection, std::string_view table, std::string_view keyColumn,
                               std::string_view key, std::string_view size, std::string_view optionRow) {
    db::Recordset rows;
    db::OpenRecordset(rows, connection,
                      "Select * From " + std::string(table) + " where " + std::string(keyColumn) +
                          " = ? and Size = ? and option = ?",
                      {db::Value(key), db::Value(rt::Trim(size)), db::Value(optionRow)});
    return rows;
}

// The position of flag `number` in its array (Opt1 and sq1 first).
std::size_t Index(int number) {
    return static_cast<std::size_t>(number - 1);
}

// Checks for an open recordset and a current row before touching a cell, so a lookup that found
// nothing reads as no number.
template <typename Column> std::optional<double> NumberOf(const db::Recordset& rows, Column column) {
    if (!rows.IsOpen() || rows.IsEOF()) {
        return std::nullopt;
    }
    const db::Value& cell = rows.Field(column);
    if (cell.IsNull()) {
        return std::nullopt;
    }
    return cell.IsText() ? rt::ParseNumber(cell.AsText()) : std::optional(cell.AsDouble());
}

// The returned function holds a reference to the unit and must not outlive it. Numbers start at 1:
// opt(3) reads element 2 of the array.
FlagByNumber OptionFlag(const UnitRecord& unit) {
    return [&unit](int number) { return static_cast<bool>(unit.Opt.at(Index(number))); };
}

FlagByNumber RequestFlag(const UnitRecord& unit) {
    return [&unit](int number) { return static_cast<bool>(unit.sq.at(Index(number))); };
}

} // namespace

QbraDimensionFlags QbraDimensionFlagsOf(const FlagByNumber& opt, const FlagByNumber& sq) {
    return {.extendedDrainPan = opt(1),
            .filterRail = opt(3),
            .aluminiumFilter = opt(4),
            .inletDuctFlange = sq(5),
            .extraTerminalBox = sq(14),
            .extendedStainlessDrainPan = sq(17),
            .nylonFilter = opt(2)};
}

QdruDimensionFlags QdruDimensionFlagsOf(const FlagByNumber& opt, const FlagByNumber& sq) {
    return {.extendedDrainPan = opt(1), .heater50Hz = sq(4), .heater60Hz = sq(5), .stainlessDrainPan = sq(7)};
}

QbraDimensionFlags QbraDimensionFlagsOf(const UnitRecord& unit) {
    return QbraDimensionFlagsOf(OptionFlag(unit), RequestFlag(unit));
}

QdruDimensionFlags QdruDimensionFlagsOf(const UnitRecord& unit) {
    return QdruDimensionFlagsOf(OptionFlag(unit), RequestFlag(unit));
}

std::string_view QbraOptionRow(const QbraDimensionFlags& flags) {
    return OptionRow(flags.extendedDrainPan || flags.extendedStainlessDrainPan, flags.extraTerminalBox);
}

std::string_view QdruOptionRow(const QdruDimensionFlags& flags) {
    return OptionRow(flags.extendedDrainPan || flags.stainlessDrainPan, flags.heater50Hz || flags.heater60Hz);
}

std::string QbraDimensionRange(std::string_view range) {
    const std::string code = rt::Trim(range);
    return code == "VE" ? "CE" : code;
}

double QbraWidthAllowanceMm(std::string_view range, const QbraDimensionFlags& flags) {
    if (rt::Trim(range) != "CB") {
        return 0.0;
    }
    // Rail and aluminium media count as one filter: both together still add 17, or 42 with the
    // flange (25 + 17). A nylon filter adds nothing to the width.
    const bool filter = flags.filterRail || flags.aluminiumFilter;
    if (flags.inletDuctFlange) {
        return filter ? kFlangeWithFilterMm : kFlangeMm;
    }
    return filter ? kFilterMm : 0.0;
}

db::Recordset FindQbraDimensionRow(db::Connection& productDb, std::string_view range, std::string_view size,
                                   std::string_view optionRow) {
    return FindDimensionRow(productDb, "dimensionqbra", "range", QbraDimensionRange(range), size, optionRow);
}

db::Recordset FindQdruDimensionRow(db::Connection& productDb, std::string_view unitType,
                                   std::string_view size, std::string_view optionRow) {
    // A type for which TypeCodeOf yields no code falls back to the "ST" rows.
    return FindDimensionRow(productDb, "dimensionqdru", "type", TypeCodeOf(unitType).value_or("ST"), size,
                            optionRow);
}

db::Recordset FindKrveDimensionRow(db::Connection& productDb, std::string_view range, std::string_view size) {
    db::Recordset rows;
    db::OpenRecordset(rows, productDb, "Select * From dimensionkrve where range = ? and Size = ?",
                      {db::Value(rt::Trim(range)), db::Value(rt::Trim(size))});
    return rows;
}

std::optional<double> RowNumber(const db::Recordset& rows, int position) {
    return NumberOf(rows, position);
}

std::optional<double> RowNumber(const db::Recordset& rows, std::string_view column) {
    return NumberOf(rows, column);
}

} // namespace selvane::engine
