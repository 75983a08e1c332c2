#pragma once
// How a QBRA or QDRU unit finds its row in the dimension tables of the product database: the option row
// its flags choose, the rows of its range or type, and the width a CB unit gains from its fittings. The
// schedule sheet and the performance data sheet choose the row the same way; the finders take the option
// row as it stands, since other reports key the tables their own way.

#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"

#include <functional>
#include <string>
#include <string_view>

namespace selvane::engine {

// The QBRA flags that choose the dimension row and widen a CB unit.
struct QbraDimensionFlags {
    bool extendedDrainPan = false;          // Opt1
    bool filterRail = false;                // Opt3, 27 mm filter rail
    bool aluminiumFilter = false;           // Opt4, 25 mm aluminium filter with rail
    bool inletDuctFlange = false;           // sq5
    bool extraTerminalBox = false;          // sq14
    bool extendedStainlessDrainPan = false; // sq17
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

// Positions (from 0) of the net and gross weight of a QBRA unit in DimensionQBRA: a cooling-only coil
// ("CC") of 3 rows, of any other number of rows, or a unit with a heating coil.
struct WeightPositions {
    int net = 0;
    int gross = 0;
};
WeightPositions QbraWeightPositions(std::string_view coilType, int rows);

} // namespace selvane::engine
