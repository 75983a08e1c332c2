/*
 * Reads the coil geometry of a unit size from the engineering database, with one look-up by series
 * and one by KRVE range. Both choose the table by motor design, take the first row that matches
 * and return nothing when there is none, which callers must check.
 */
#include "selection/rating/CoilGeometry.h"

#include "platform/runtime/Text.h"

#include <string>

namespace selvane::selection {

std::optional<CoilGeometry> FindCoilGeometry(db::Connection& engineering, bool districtCooling,
                                             std::string_view series, std::string_view size) {
    // A table name cannot be bound as a parameter, so it comes from two literals; series and size
    // are bound.
    const std::string table = districtCooling ? "fcudc" : "fcustandard";
    db::Recordset rows;
    rows.Open(engineering, "select * from " + table + " where series = ? and Size = ?",
              {rt::Trim(series), rt::Trim(size)});
    if (rows.IsEOF())
        return std::nullopt;
    // Fields are read by position out of "select *", so a change in the table's column order would
    // silently change the geometry.
    return CoilGeometry{rows.Field(1).AsDouble(), rows.Field(2).AsDouble(), rows.Field(6).AsDouble(),
                        rows.Field(7).AsDouble(), rows.Field(8).AsDouble(), 0};
}

std::optional<CoilGeometry> FindKrveCoilGeometry(db::Connection& engineering, bool districtCooling,
                                                 std::string_view range, std::string_view size) {
    const std::string table = districtCooling ? "KDC" : "KStandard";
    db::Recordset rows;
    rows.Open(engineering, "select * from " + table + " where rang = ? and size = ?",
              {rt::Trim(range), rt::Trim(size)});
    if (rows.IsEOF())
        return std::nullopt;
    // The KRVE tables hold one circuits figure, which fills two members of the geometry.
    const double circuits = rows.Field(4).AsDouble();
    return CoilGeometry{rows.Field(2).AsDouble(),
                        rows.Field(3).AsDouble(),
                        circuits,
                        circuits,
                        0,
                        static_cast<int>(rows.Field(5).AsInt())};
}

} // namespace selvane::selection
