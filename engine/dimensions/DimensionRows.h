#pragma once
// How a unit finds its row in the dimension tables of the product database: for QBRA and QDRU the option
// row its flags choose, the rows of its range or type, and the width a CB unit gains from its fittings; for
// KRVE the row of its range and size. The schedule sheet, the label summary and the performance data sheet
// choose the row the same way; the QBRA and QDRU finders take the option row as it stands, since other
// reports key the tables their own way.

#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::engine {

// The QBRA flags that choose the dimension row, widen a CB unit and add the weight of filter media.
struct QbraDimensionFlags {
    bool extendedDrainPan = false;          // Opt1
    bool filterRail = false;                // Opt3, 27 mm filter rail
    bool aluminiumFilter = false;           // Opt4, 25 mm aluminium filter media with rail
    bool inletDuctFlange = false;           // sq5
    bool extraTerminalBox = false;          // sq14
    bool extendedStainlessDrainPan = false; // sq17
    bool nylonFilter = false;               // Opt2, 6 mm nylon filter media with rail
};

// The QDRU flags that choose the dimension row.
struct QdruDimensionFlags {
    bool extendedDrainPan = false;  // Opt1
    bool heater50Hz = false;        // sq4, heater element 220 V 50 Hz with terminal box
    bool heater60Hz = false;        // sq5, heater element 220 V 60 Hz with terminal box
    bool stainlessDrainPan = false; // sq7
};

// Whether the flag of a number is set: Opt1 is opt(1), sq14 is sq(14).
using FlagByNumber = std::function<bool(int number)>;

// The flags read by their numbers, for a holder of a unit's flags other than its record (an order line).
QbraDimensionFlags QbraDimensionFlagsOf(const FlagByNumber& opt, const FlagByNumber& sq);
QdruDimensionFlags QdruDimensionFlagsOf(const FlagByNumber& opt, const FlagByNumber& sq);

QbraDimensionFlags QbraDimensionFlagsOf(const UnitRecord& unit);
QdruDimensionFlags QdruDimensionFlagsOf(const UnitRecord& unit);

// The option row of the unit: "S" standard, "E" extended (or stainless) drain pan, "T" terminal box
// (QBRA: the extra terminal box for the heater; QDRU: a heater with its terminal box), "ET" both.
std::string_view QbraOptionRow(const QbraDimensionFlags& flags);
std::string_view QdruOptionRow(const QdruDimensionFlags& flags);

// The range whose rows a QBRA unit reads: "VE" units measure as "CE", every other range as itself
// (outer blanks removed).
std::string QbraDimensionRange(std::string_view range);

// Millimetres added to the width of a QBRA unit: range CB only, 25 for the inlet duct flange, 17 for a
// filter rail (27 mm rail or 25 mm aluminium media), 42 for both; 0 for every other range.
double QbraWidthAllowanceMm(std::string_view range, const QbraDimensionFlags& flags);

// The first row, in table order, of DimensionQBRA for the range's rows (VE reads CE), the size and the
// option row, current in the returned recordset; the recordset is at its end when there is none.
db::Recordset FindQbraDimensionRow(db::Connection& productDb, std::string_view range, std::string_view size,
                                   std::string_view optionRow);

// The same in DimensionQDRU: the "DC" rows for the unit type "DC", the "ST" rows for every other type.
db::Recordset FindQdruDimensionRow(db::Connection& productDb, std::string_view unitType,
                                   std::string_view size, std::string_view optionRow);

// The row of DimensionKRVE for the range and size, current in the returned recordset; the recordset is at
// its end when there is none.
db::Recordset FindKrveDimensionRow(db::Connection& productDb, std::string_view range, std::string_view size);

// A value of the current row, by position or by column name, as a number: a text only when it is one
// number as a whole; none when the recordset stands on no row or the value is empty. Throws db::DbError for
// a column the table does not have.
std::optional<double> RowNumber(const db::Recordset& rows, int position);
std::optional<double> RowNumber(const db::Recordset& rows, std::string_view column);

} // namespace selvane::engine
