#pragma once
// Enthalpy of air by wet bulb at sea level (a table of the engineering database) and at altitude (cubic
// fits at 1000 to 5000 ft), its inverse, and the altitude factor of air.

#include <array>

namespace selvane::db {
class Connection;
}

namespace selvane::engine {

// The 66 rows of tblEnthalpy in table order (rising wet bulb). A default table holds zeros, as the
// table does before it is loaded. Calculations only read it: WetBulbFromEnthalpy works on a copy of
// the column for its altitude, so one loaded table serves any number of calculations unchanged.
struct EnthalpyTable {
    static constexpr int kRows = 66;
    std::array<double, kRows> wetBulbF{};         // WBT, °F
    std::array<double, kRows> enthalpyBtuPerLb{}; // ent, Btu per lb of dry air at sea level
};

// Reads the first 66 rows of tblEnthalpy of the engineering database. Throws db::DbError naming the
// table when it is missing or holds fewer than 66 rows.
EnthalpyTable LoadEnthalpyTable(db::Connection& engineeringDb);

// Enthalpy (Btu/lb) of air with wet bulb w (°F) at an altitude (ft): the table at 0 ft, linear between
// the table and the fits below 5000 ft, the cubic through the 2000 to 5000 ft fits from 5000 ft on.
// A wet bulb outside the table gives 0 at sea level; a negative altitude gives 0.
double EnthalpyAtAltitude(const EnthalpyTable& table, double wetBulbF, double altitudeFt);

// The table with the order of its wet bulbs checked once, for a calculation that looks enthalpies up many
// times (the capacity iterations of the coils): EnthalpyAt gives what EnthalpyAtAltitude gives.
class EnthalpyLookup {
public:
    explicit EnthalpyLookup(const EnthalpyTable& table);
    double EnthalpyAt(double wetBulbF, double altitudeFt) const;

private:
    const EnthalpyTable& table_;
    bool rising_;
};

// Wet bulb (°F) of air with enthalpy h (Btu/lb) at an altitude (ft): the table's enthalpy column is
// moved to the altitude (in a local copy) and inverted by linear interpolation. An enthalpy outside
// the column, or a negative altitude, gives 0.
double WetBulbFromEnthalpy(const EnthalpyTable& table, double enthalpyBtuPerLb, double altitudeFt);

// Factor of air density at an altitude (ft) relative to sea level: 1.0 at 0 ft, 0.743 at 8000 ft,
// extrapolated by a cubic above 8000 ft; 0 below 0 ft.
double AltitudeFactor(double altitudeFt);

} // namespace selvane::engine
