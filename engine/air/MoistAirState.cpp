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
constexpr double kRhSearchStartStepF = 20.0;  // the relative-humidity search starts at DB + 20 − 20 °F
constexpr double kRhTolerancePct = 0.0005;    // relative humidity the search must meet
// The relative-humidity search reaches no higher than 60 °F above its first trial (its upward steps of 20,
// 10, 5, ... °F add up to that) and no lower than 0 °F.
constexpr double kRhSearchReachF = 60.0;
// The wet bulb found is the root of the relative humidity to within this (°F), or where the relative
// humidity meets the wanted one to within this (%): far inside the search's tolerance.
constexpr double kRhRootWidthF = 1e-9;
constexpr double kRhRootResidualPct = 1e-9;
// Bounds on the searches: Newton's method meets the root within a few trials and bisection halves the
// bracket at worst; the humidity search's 0.1 °F steps run from the dry bulb down to 0 °F.
constexpr int kMaxRhTrials = 200;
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

// One trial of the relative-humidity search at wet bulb wb: its humidity ratio and relative humidity (%),
// and the slope of the relative humidity against the wet bulb (% per °F) for Newton's method.
struct RhTrial {
    double wb = 0;
    double w = 0;
    double rh = 0;
    double slope = 0;
};

// The trials of one search at a dry bulb and pressure, counting the saturation-pressure evaluations (the
// one at the dry bulb is shared with the first trial when that is at the dry bulb).
class RhSearch {
public:
    RhSearch(double dryBulbF, double pPsia) : db_(dryBulbF), p_(pPsia) {}

    RhTrial At(double wb) {
        ++evaluations_;
        const auto [pws, dPws] = SatPressureWithSlope(wb);
        if (!dryBulbKnown_) {
            dryBulbKnown_ = true;
            if (wb == db_) {
                pwsAtDryBulb_ = pws; // the same evaluation serves both
            } else {
                ++evaluations_;
                pwsAtDryBulb_ = SatPressure(db_);
            }
        }
        const double w = HumidityRatioFromWetBulb(db_, wb, p_, pws).w;
        // Below freezing the vapour pressure follows from the depression, otherwise from W; the slope is
        // the derivative of the same expressions.
        double pw = 0;
        double dPw = 0;
        if (db_ < 32.0) {
            pw = pws - (db_ - wb) * p_ * kIcePsychrometerCoefficient;
            dPw = dPws + p_ * kIcePsychrometerCoefficient;
        } else {
            pw = p_ * w / (w + kMolarMassRatioWaterAir);
            dPw = p_ * kMolarMassRatioWaterAir /
                  ((w + kMolarMassRatioWaterAir) * (w + kMolarMassRatioWaterAir)) *
                  HumidityRatioSlope(db_, wb, p_, w, {pws, dPws});
        }
        return {wb, w, 100.0 * pw / pwsAtDryBulb_, 100.0 * dPw / pwsAtDryBulb_};
    }

    int Evaluations() const { return evaluations_; }

private:
    double db_;
    double p_;
    double pwsAtDryBulb_ = 0;
    bool dryBulbKnown_ = false;
    int evaluations_ = 0;
};

// The relative-humidity search: the wet bulb at which the relative humidity of air at the dry bulb is the
// wanted one. Its first trial is the dry bulb (or 0 °F); when that trial misses, the root is found by
// Newton's method kept inside the bracket from 0 °F to the trial, or from the trial to 60 °F above it,
// falling back to bisection; the search's tolerance is met when the root lies in that reach, as the
// search by halving steps met it, and not otherwise. Leaves WB and W (in Grains) of the last trial; returns
// the error code and counts the saturation-pressure evaluations in `evaluations`.
AirStateError SearchWetBulbForRH(AirState& state, int& evaluations) {
    evaluations = 0;
    if (state.RH < 0.0) {
        return kAirNoSolution; // the search would end on a negative humidity ratio
    }
    RhSearch search(state.DB, state.Pressure);
    const auto finish = [&](const RhTrial& trial) {
        state.WB = trial.wb;
        state.Grains = trial.w;
        evaluations = search.Evaluations();
        if (!std::isfinite(trial.rh)) {
            return kAirNoSolution;
        }
        if (!(std::fabs(trial.rh - state.RH) <= kRhTolerancePct)) {
            return kAirNoSolution; // the root lies outside the reach of the search
        }
        if (trial.wb > state.DB) {
            return kAirAboveSaturation;
        }
        return trial.w < 0.0 ? kAirNoSolution : kAirStateOk;
    };

    double first = state.DB + kRhSearchStartStepF;
    first -= kRhSearchStartStepF;
    first = std::max(first, 0.0);
    RhTrial x = search.At(first);
    if (!std::isfinite(x.rh) || std::fabs(x.rh - state.RH) <= kRhTolerancePct) {
        return finish(x);
    }
    // The bracket: the relative humidity rises with the wet bulb. The end away from the first trial is
    // evaluated only when a step would leave the bracket.
    const bool below = x.rh > state.RH;
    double lo = below ? 0.0 : first;
    double hi = below ? first : first + kRhSearchReachF;
    bool farEndKnown = false;
    for (int trial = 0; trial < kMaxRhTrials; ++trial) {
        const double residual = x.rh - state.RH;
        if (std::fabs(residual) <= kRhRootResidualPct || hi - lo <= kRhRootWidthF) {
            break;
        }
        double next = x.wb - residual / x.slope;
        if (!(next > lo && next < hi)) {
            next = farEndKnown ? 0.5 * (lo + hi) : (below ? lo : hi);
        }
        const RhTrial y = search.At(next);
        if (!std::isfinite(y.rh)) {
            return finish(y);
        }
        if (next == (below ? lo : hi)) {
            farEndKnown = true;
            // The root lies beyond the reach: the search ends at the end of its reach, unmatched.
            if (below ? y.rh > state.RH : y.rh < state.RH) {
                return finish(y);
            }
        }
        if (y.rh > state.RH) {
            hi = next;
            farEndKnown = farEndKnown || !below;
        } else {
            lo = next;
            farEndKnown = farEndKnown || below;
        }
        x = y;
    }
    return finish(x);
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
    int evaluations = 0;
    if (const AirStateError error = SearchWetBulbForRH(state, evaluations); error != kAirStateOk) {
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

WetBulbSearch SearchWetBulbFromRH(double dryBulbF, double relativeHumidityPct, double altitudeFt) {
    AirState work;
    work.DB = dryBulbF;
    work.RH = relativeHumidityPct;
    work.Altitude = altitudeFt;
    work.Pressure = BarometricPressure(altitudeFt);
    if (!AllFinite(work) || !(work.Pressure > 0.0) || dryBulbF == 0.0) {
        return {};
    }
    WetBulbSearch search;
    SearchWetBulbForRH(work, search.satPressureEvaluations);
    search.wetBulbF = work.WB;
    return search;
}

double WetBulbTemperature(double dryBulbF, double relativeHumidityPct, double altitudeFt) {
    return SearchWetBulbFromRH(dryBulbF, relativeHumidityPct, altitudeFt).wetBulbF;
}

} // namespace selvane::engine
