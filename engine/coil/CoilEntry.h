#pragma once
// The two entry points of the coil calculations. Each prepares `out` from `in` (entering air, geometry,
// face area and velocity), settles the air flow from the fan data at the external static pressure plus the
// filter pressure drop, works out and checks the circuits, and runs the cooling or heating core.
//
// Before the call: the caller loads the tables of the environment (CoilEnvironment.h), fills `in`, sets
// out.AirFlow (cooling: the unit's air flow at its speed) or in.AirFlow (heating), and sets `ok` to true.
// After the call out.Error holds 0 or the error code; `ok` is set to false when it is not 0 and is never set
// to true here. The calculation writes back in.AirFlow (the fan air flow), in.FilterDrop, for cooling
// in.HumidityIn and in.HumidityOut, and through the Factors look-ups in.Range ("CB" for QBRA) and in.Speed
// ("Medium" becomes "mid"); callers set Range and Speed again before each calculation.

#include "engine/coil/CoilEnvironment.h"
#include "engine/coil/CoilRecords.h"

namespace selvane::engine {

void CalcCoolingCoil(const CoilEnvironment& env, CoilInput& in, CoilResult& out, bool& ok);
void CalcHeatingCoil(const CoilEnvironment& env, CoilInput& in, CoilResult& out, bool& ok);

// Pressure drop (Pa) of the air filter at air flow `airFlow` (cfm) through `faceArea` ft²: the face
// velocity in m/s, halved, to the power 1.8, times the media factor (24 nylon, 10 aluminium).
double FilterPressureDrop(double airFlow, double faceArea, double mediaFactor);

} // namespace selvane::engine
