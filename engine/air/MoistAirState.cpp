#include "engine/air/MoistAirState.h"

#include "engine/air/Psychrometrics.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace selvane::engine {

namespace {

// Below freezing the vapour pressure follows from the wet-bulb depression (psychrometer relation),
// 0.0005704 per °C of depression, taken per °F.
constexpr double kIcePsychrometerCoefficient = 0.0005704 / 1.8;

constexpr double kHumidityStepF = 0.1;        // resolution of the humidity search
constexpr double kHumidityTolerance = 0.0005; // lb/lb above saturation still accepted
constexpr double kRhSearchStartStepF = 20.0;  // first step of the relative-humidity search
constexpr double kRhTolerancePct = 0.0005;    // relative humidity the search must meet
// Bounds on the searches. The relative-humidity search meets its tolerance within about fifty trials
// for any dry bulb of the program's range; the humidity search's 0.1 °F steps run from the dry bulb down
// to 0 °F.
constexpr int kMaxRhTrials = 1000;
constexpr int kMaxHumidityTrials = 20000;

// Vapour pressure (psia) of air of known dry bulb, wet bulb and humidity ratio.
double VapourPressure(double dryBulbF, double wetBulbF, double w, double pwsAtWetBulb, double pPsia) {
    if (dryBulbF <= wetBulbF) {
        return pwsAtWetBulb;
    }
    if (dryBulbF <= 32.0) {
        return pwsAtWetBulb - (dryBulbF - wetBulbF) * pPsia * kIcePsychrometerCoefficient;
    }
    return pPsia * w / (w + kMolarMassRatioWaterAir);
}

void Fail(AirState& state, AirStateError code) {
    state.Error = code;
}

// The relative-humidity search: steps the wet bulb down from the dry bulb, going back and halving the
// step each time a trial falls below the wanted relative humidity, until the trial's relative humidity
// meets it. Leaves WB and W (in Grains) of the last trial. Returns the error code.
AirStateError SearchWetBulbForRH(AirState& state) {
    if (state.RH < 0.0) {
        return kAirNoSolution; // the search would end on a negative humidity ratio
    }
    const double db = state.DB;
    const double p = state.Pressure;
    const double pwsAtDryBulb = SatPressure(db);
    double wb = db + kRhSearchStartStepF;
    double step = kRhSearchStartStepF;
    for (int trial = 0; trial < kMaxRhTrials; ++trial) {
        wb -= step;
        if (wb < 0.0) {
            wb = 0.0;
        }
        const auto [w, pws] = HumidityRatioFromWetBulb(db, wb, p);
        state.WB = wb;
        state.Grains = w;
        const double pw = db < 32.0 ? pws - (db - wb) * p * kIcePsychrometerCoefficient
                                    : p * w / (w + kMolarMassRatioWaterAir);
        const double rh = 100.0 * pw / pwsAtDryBulb;
        if (!std::isfinite(rh)) {
            return kAirNoSolution;
        }
        if (std::fabs(rh - state.RH) <= kRhTolerancePct) {
            if (wb > db) {
                return kAirAboveSaturation;
            }
            return w < 0.0 ? kAirNoSolution : kAirStateOk;
        }
        if (rh < state.RH) {
            wb += 2.0 * step;
            step /= 2.0;
        }
    }
    return kAirNoSolution;
}

// The humidity search: the first of DB, DB − 0.1, DB − 0.2, ... °F, down to 0 °F, whose humidity ratio
// does not exceed w. The ratio rises with the wet bulb, so that step is bracketed between one whose ratio
// lies above w and one whose does not, and the bracket is narrowed by interpolation (the Illinois rule,
// bisection when a step gains too little) until the two are neighbours: a few trials instead of one per
// step. Returns the step's wet bulb and trial, or none when no step down to 0 °F holds little enough.
struct HumidityStep {
    double wb = 0;
    WetBulbHumidity trial;
};

std::optional<HumidityStep> FirstStepNotAbove(double db, double w, double p) {
    const auto wetBulbOf = [db](long step) { return db - kHumidityStepF * static_cast<double>(step); };
    const WetBulbHumidity first = HumidityRatioFromWetBulb(db, db, p);
    if (!(first.w > w)) {
        return HumidityStep{db, first};
    }
    long hi = std::min(static_cast<long>(std::floor(db / kHumidityStepF)) + 1,
                       static_cast<long>(kMaxHumidityTrials) - 1);
    while (hi > 0 && wetBulbOf(hi) < 0.0) {
        --hi;
    }
    if (hi <= 0) {
        return std::nullopt;
    }
    WetBulbHumidity high = HumidityRatioFromWetBulb(db, wetBulbOf(hi), p);
    if (high.w > w) {
        return std::nullopt;
    }
    long lo = 0;
    double excessLo = first.w - w; // > 0
    double excessHi = high.w - w;  // <= 0
    int lastSide = 0;
    bool bisect = false;
    while (hi - lo > 1) {
        const long width = hi - lo;
        long step = lo + width / 2;
        if (!bisect && excessLo - excessHi > 0.0) {
            step = lo + std::lround(static_cast<double>(width) * excessLo / (excessLo - excessHi));
        }
        step = std::clamp(step, lo + 1, hi - 1);
        const WetBulbHumidity trial = HumidityRatioFromWetBulb(db, wetBulbOf(step), p);
        if (trial.w > w) {
            lo = step;
            excessLo = trial.w - w;
            if (lastSide < 0) {
                excessHi /= 2; // Illinois: the end kept twice weighs less
            }
            lastSide = -1;
        } else {
            hi = step;
            high = trial;
            excessHi = trial.w - w;
            if (lastSide > 0) {
                excessLo /= 2;
            }
            lastSide = 1;
        }
        bisect = !bisect && 2 * (hi - lo) > width;
    }
    return HumidityStep{wetBulbOf(hi), high};
}

bool AllFinite(const AirState& s) {
    for (double v : {s.Error, s.Altitude, s.DB, s.WB, s.DewPoint, s.Grains, s.RH, s.Enthalpy,
                     s.SpecificVolume, s.Pressure}) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

AirState FailedState(double code) {
    AirState failed;
    failed.Error = code;
    return failed;
}

} // namespace

void StateFromWetBulb(const EnthalpyTable& table, AirState& state) {
    const auto [w, pws] = HumidityRatioFromWetBulb(state.DB, state.WB, state.Pressure);
    state.Grains = w;
    if (!std::isfinite(w)) {
        return Fail(state, kAirNoSolution);
    }
    if (w < 0.0) {
        return Fail(state, kAirNegativeHumidity);
    }
    state.Enthalpy = EnthalpyAtAltitude(table, state.WB, state.Altitude);
    state.SpecificVolume = SpecificVolume(state.DB, w, state.Pressure);
    state.RH = 100.0 * VapourPressure(state.DB, state.WB, w, pws, state.Pressure) / SatPressure(state.DB);
}

void StateFromHumidity(const EnthalpyTable& table, AirState& state) {
    const double w = state.Grains;
    state.SpecificVolume = SpecificVolume(state.DB, w, state.Pressure);
    if (state.DB < 0.0) {
        return Fail(state, kAirHumidityUnmatched);
    }
    const std::optional<HumidityStep> found = FirstStepNotAbove(state.DB, w, state.Pressure);
    if (!found) {
        return Fail(state, kAirHumidityUnmatched);
    }
    const auto& [wb, trial] = *found;
    if (!std::isfinite(trial.w)) {
        return Fail(state, kAirNoSolution);
    }
    if (std::fabs(trial.w - w) > kHumidityTolerance) {
        return Fail(state, kAirHumidityUnmatched);
    }
    state.WB = wb;
    state.RH = 100.0 * VapourPressure(state.DB, wb, w, trial.satPressureAtWetBulb, state.Pressure) /
               SatPressure(state.DB);
    state.Enthalpy = EnthalpyAtAltitude(table, wb, state.Altitude);
}

void StateFromRH(const EnthalpyTable& table, AirState& state) {
    if (state.DB == 0.0) {
        return;
    }
    if (const AirStateError error = SearchWetBulbForRH(state); error != kAirStateOk) {
        return Fail(state, error);
    }
    state.Enthalpy = EnthalpyAtAltitude(table, state.WB, state.Altitude);
    state.SpecificVolume = SpecificVolume(state.DB, state.Grains, state.Pressure);
}

AirState PsychroState(const EnthalpyTable& table, double dryBulbF, double wetBulbF,
                      double relativeHumidityPct, double grains, double altitudeFt) {
    AirState work;
    work.Altitude = altitudeFt;
    work.DB = dryBulbF;
    work.WB = wetBulbF;
    work.RH = relativeHumidityPct;
    work.Grains = grains / kGrainsPerPound;
    work.Pressure = BarometricPressure(altitudeFt);
    if (!AllFinite(work) || !(work.Pressure > 0.0)) {
        return FailedState(kAirNoSolution);
    }
    if (wetBulbF > dryBulbF) {
        return FailedState(kAirWetBulbAboveDryBulb);
    }
    if (wetBulbF != 0.0) {
        StateFromWetBulb(table, work);
    } else if (grains != 0.0) {
        StateFromHumidity(table, work);
    } else if (relativeHumidityPct != 0.0) {
        StateFromRH(table, work);
    }
    if (work.Error != 0.0) {
        return FailedState(work.Error);
    }
    AirState result = work;
    result.DewPoint = DewPoint(work.DB, work.WB);
    result.Grains = work.Grains * kGrainsPerPound;
    if (!AllFinite(result)) {
        return FailedState(kAirNoSolution);
    }
    return result;
}

double WetBulbTemperature(double dryBulbF, double relativeHumidityPct, double altitudeFt) {
    AirState work;
    work.DB = dryBulbF;
    work.RH = relativeHumidityPct;
    work.Altitude = altitudeFt;
    work.Pressure = BarometricPressure(altitudeFt);
    if (!AllFinite(work) || !(work.Pressure > 0.0) || dryBulbF == 0.0) {
        return 0.0;
    }
    SearchWetBulbForRH(work);
    return work.WB;
}

} // namespace selvane::engine
