#pragma once
// Hot-water heating coil (the one-row heating coil, or the cooling coil run on hot water): heating
// capacity, leaving air, water flow or leaving water, water velocity and pressure drops, LMTD. Dry air:
// the moisture of the air is unchanged. CalcHeatingCoil (CoilEntry.h) prepares CoilResult and runs the core.

#include "engine/coil/CoilEnvironment.h"
#include "engine/coil/CoilRecords.h"

namespace selvane::engine {

// Rates the coil into `out` (air flow, face area and velocity, circuits and entering air already set).
// Leaves the error code in out.Error; members of steps after an error keep their earlier values.
void HeatingCoilCore(const CoilEnvironment& env, CoilInput& in, CoilResult& out);

// The working capacity out.TotCap (in.TargetCapacity, else the coil's own) and the leaving dry bulb.
void HeatingInit(const CoilInput& in, CoilResult& out);

// The coil's heating capacity, Btu/h: iteration on the leaving air temperature until air-side and coil
// heat agree within 1 Btu/h, times the row factor and the coating factor. Throws
// CoilFailure(kCoilNotConverged) when the iteration reaches its pass limit.
double HeatingCapacity(const CoilInput& in, const CoilResult& out);

} // namespace selvane::engine
