#pragma once
// What one coil calculation reads besides its two records: the enthalpy table its caller loaded (read,
// never changed), the engineering database FCU.dta (fan data and Factors) and the receiver of the fan
// look-up's "Please check the ESP." message. The Factors row is read once per calculation.

#include "engine/air/EnthalpyTable.h"
#include "engine/coil/CoilFactors.h"
#include "engine/fan/FanData.h"

namespace selvane::db {
class Connection;
}

namespace selvane::engine {

struct CoilEnvironment {
    const EnthalpyTable& enthalpy;
    db::Connection& engineering; // FCU.dta, open
    FanMessages& messages;
};

// The working context of one calculation: the environment plus what is read from the database once.
class CoilCalculation {
public:
    explicit CoilCalculation(const CoilEnvironment& environment)
        : environment_(environment), factors_(environment.engineering) {}

    const EnthalpyTable& Enthalpy() const { return environment_.enthalpy; }
    CoilFactors& Factors() { return factors_; }
    // Air flow (cfm) of the fan of in's series, size, speed and range at `rows`, motor and `pressurePa`.
    // The look-up may turn in.Speed "Medium" into "mid".
    double FanAirFlow(CoilInput& in, int rows, bool standardMotor, double pressurePa);

private:
    const CoilEnvironment& environment_;
    CoilFactors factors_;
};

} // namespace selvane::engine
