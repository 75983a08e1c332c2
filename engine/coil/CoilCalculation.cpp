/*
 * Fetches a fan's air flow for a coil input, handing GetFanData the shared database and message
 * receiver and discarding its other results.
 */
#include "engine/coil/CoilCalculation.h"

#include "engine/fan/FanData.h"

namespace selvane::engine {

double CoilCalculation::FanAirFlow(CoilInput& in, int rows, bool standardMotor, double pressurePa) {
    return GetFanData(environment_.engineering, in.Series, in.Size, rows, in.Speed, standardMotor, pressurePa,
                      in.Range, environment_.messages)
        .airflow;
}

} // namespace selvane::engine
