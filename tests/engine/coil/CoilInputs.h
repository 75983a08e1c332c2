#pragma once
// The representative coils of the coil tests and benchmarks.

#include "engine/coil/CoilRecords.h"

namespace selvane::engine::fixtures {

// A 3-row QBRA size "08" coil, 12 FPI, 12 in by 24 in face (2 ft²), 6 circuits; 80/67 °F entering air at
// sea level, 45 °F entering water with a 10 °F rise (leaving water basis, as the callers fill it: LWT and
// WaterRise). Range CB without filter: the coil is rated at the air flow put into CoilResult::AirFlow.
inline CoilInput YardstickInput() {
    CoilInput in;
    in.Series = "QBRA";
    in.Range = "CB";
    in.Size = "08";
    in.Speed = "High";
    in.EDB = 80;
    in.EWB = 67;
    in.EWT = 45;
    in.LWT = 55;
    in.WaterRise = 10;
    in.MaxWPD = 60;
    in.FinHeight = 12;
    in.FinLength = 24;
    in.Rows = 3;
    in.FPI = 12;
    in.Circuits = 6;
    return in;
}

// The separate one-row hot-water coil of the same unit (11 FPI, one circuit) at 400 cfm of 70/58 °F air,
// 180 °F water leaving at 160 °F. Range CB without filter: no fan look-up for one row, so the coil is rated
// at In.AirFlow.
inline CoilInput OneRowHeatingInput() {
    CoilInput in = YardstickInput();
    in.EDB = 70;
    in.EWB = 58;
    in.EWT = 180;
    in.LWT = 160;
    in.WaterRise = 0;
    in.Rows = 1;
    in.FPI = 11;
    in.Circuits = 1;
    in.AirFlow = 400;
    return in;
}

} // namespace selvane::engine::fixtures
