#pragma once
// The moist-air state from the dry bulb and one of wet bulb, humidity or relative humidity.

#include "engine/air/AirState.h"
#include "engine/air/EnthalpyTable.h"

namespace selvane::engine {

// The state of air at an altitude from its dry bulb (°F) and the first given one of wet bulb (°F),
// humidity (grains per lb) or relative humidity (%); a zero input counts as not given. The enthalpy
// comes from `table`. A failed state has Error set and every other member 0 (codes in AirState.h).
AirState PsychroState(const EnthalpyTable& table, double dryBulbF, double wetBulbF,
                      double relativeHumidityPct, double grains, double altitudeFt);

// Wet bulb (°F) of air at a dry bulb (°F) and relative humidity (%) at an altitude (ft), as found by the
// relative-humidity search, also when it ends above the dry bulb or stops at its trial bound. 0 for a
// dry bulb of 0, a negative relative humidity or an input that is not a finite number.
double WetBulbTemperature(double dryBulbF, double relativeHumidityPct, double altitudeFt);

// WetBulbTemperature with the number of saturation-pressure evaluations its search made (the figure the
// benchmark holds the search to).
struct WetBulbSearch {
    double wetBulbF = 0;
    int satPressureEvaluations = 0;
};
WetBulbSearch SearchWetBulbFromRH(double dryBulbF, double relativeHumidityPct, double altitudeFt);

// The three routines that complete a working state in place. Each expects Altitude, DB and Pressure set,
// and WB, Grains (as W in lb/lb) or RH respectively; each sets Error on failure.
void StateFromWetBulb(const EnthalpyTable& table, AirState& state);
void StateFromHumidity(const EnthalpyTable& table, AirState& state);
void StateFromRH(const EnthalpyTable& table, AirState& state);

} // namespace selvane::engine
