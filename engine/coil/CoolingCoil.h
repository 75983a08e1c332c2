#pragma once
// Chilled-water cooling coil: total and sensible capacity, leaving air, water flow or leaving water,
// water velocity and pressure drops. CalcCoolingCoil (CoilEntry.h) prepares CoilResult and runs the core.

#include "engine/coil/CoilEnvironment.h"
#include "engine/coil/CoilRecords.h"

namespace selvane::engine {

// Rates the coil into `out` (air flow, face area and velocity, circuits and entering air already set).
// Leaves the error code in out.Error; members of steps after an error keep their earlier values.
void CoolingCoilCore(const CoilEnvironment& env, CoilInput& in, CoilResult& out);

// The working total capacity out.TotCap and leaving wet bulb out.AirOut.WB from the first target set
// (capacity, leaving wet bulb, sensible capacity), else from the coil's own capacity.
void CoolingInit(const CoilEnvironment& env, CoilInput& in, CoilResult& out);

// The coil's own capacity at the conditions, Btu/h: iteration on the coil-leaving dry bulb until air-side
// and coil heat agree within 1 Btu/h, then the QBRA/QDRU catalogue factor and the coating factor.
// Throws CoilFailure(kCoilNotConverged) when the iteration reaches its pass limit.
double CoolingCapacity(const CoilEnvironment& env, CoilInput& in, const CoilResult& out);

// Total capacity that meets in.TargetSensible; sets out.Error = 10 and returns 0 when no leaving wet bulb
// is found.
double TotalForSensible(const CoilEnvironment& env, const CoilInput& in, CoilResult& out);

} // namespace selvane::engine
