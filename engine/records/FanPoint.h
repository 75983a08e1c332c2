#pragma once

#include "engine/records/RecordCodec.h"

namespace selvane::engine {

// A fan operating point: the unit's fan in the unit record and the result of the fan data look-up.
// 24 bytes in the unit file.
struct FanPoint {
    double airflow = 0.0; // cfm
    double kW = 0.0;      // fan power input in watts (the name is the stored member's)
    double rpm = 0.0;

    friend bool operator==(const FanPoint&, const FanPoint&) = default;
};

template <typename Io, RecordRef<FanPoint> R> constexpr void Fields(Io& io, R& r) {
    io.Double(r.airflow);
    io.Double(r.kW);
    io.Double(r.rpm);
}

SELVANE_RECORD_LAYOUT(FanPoint, 24);

} // namespace selvane::engine
