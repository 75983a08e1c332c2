#include "engine/coil/CoolingCoil.h"

#include "engine/air/MoistAirState.h"
#include "engine/coil/CoilCorrelations.h"
#include "engine/coil/CoilFailure.h"
#include "engine/coil/CoilFormulas.h"
#include "engine/coil/CoilPressureDrops.h"
#include "platform/runtime/Text.h"

#include <cmath>

namespace selvane::engine {

namespace {

// No target is set: CoolingInit rates the coil at its own capacity.
bool RatesOwnCapacity(const CoilInput& in) {
    return in.TargetCapacity == 0 && in.TargetLWB == 0 && in.TargetSensible == 0;
}

bool TakesCatalogueFactors(const CoilInput& in) {
    const std::string series = rt::Trim(in.Series);
    return series == "QBRA" || series == "QDRU";
}

// Leaving wet bulb for a total capacity, from the entering enthalpy.
double LeavingWetBulbForCapacity(const CoilEnvironment& env, const CoilResult& out, double capacity) {
    return LeavingWetBulb(env.enthalpy, capacity, out.AirFlow, out.AirIn.Enthalpy, 0, 0, 0, 0,
                          out.DensityFactor, out.Altitude);
}

// The leaving air state at dry bulb `db` and wet bulb `wb`; a state the moist-air routines cannot form
// ends the calculation with error 10.
AirState LeavingState(const CoilEnvironment& env, double db, double wb, double altitude) {
    const AirState state = PsychroState(env.enthalpy, db, wb, 0, 0, altitude);
    if (state.Error != 0)
        throw CoilFailure(kCoilNoLeavingState);
    return state;
}

} // namespace

double CoolingCapacity(const CoilEnvironment& env, CoilInput& in, const CoilResult& out) {
    constexpr int kMaxPasses = 1000;
    const double edb = out.AirIn.DB;
    double t = out.EWT * 1.05 - 1; // trial coil-leaving dry bulb, °F
    double step = 5;
    double qt = 0;   // air-side total heat, Btu/h
    double qc = 0;   // heat the coil transfers, Btu/h
    double lwt = 0;  // leaving water, °F
    double flow = 0; // water flow, US gpm
    // The bypass and wet-coil factors do not depend on the trial temperature.
    const double bf = CoilBypassFactor(out.Rows, out.FPI, out.FaceVelocity, out.Tube, out.Fin);
    const double wetCoil = WetCoilFactor(out.AirIn.DewPoint, edb, out.EWT);
    // Nor does U but through the water velocity: the passes do no text work.
    const CoolingUCurve uCurve(out.FaceVelocity, out.FPI, out.Tube, in.Series);
    const double velocityPerGpm = VelocityPerGpm(out.Tube);
    const EnthalpyLookup enthalpy(env.enthalpy);
    bool converged = false;
    for (int pass = 0; pass < kMaxPasses && !converged; ++pass) {
        t += step;
        const double lwb = LeavingWetBulb(env.enthalpy, 0, out.AirFlow, out.AirIn.Enthalpy, edb, out.AirIn.WB,
                                          t, bf, out.DensityFactor, out.Altitude);
        const double hOut = enthalpy.EnthalpyAt(lwb, out.Altitude);
        qt = TotalHeat(out.AirFlow, out.AirIn.Enthalpy, hOut, out.DensityFactor);
        const double qs = SensibleHeat(edb, t, out.AirFlow, out.DensityFactor);
        double wet = wetCoil;
        if (qs > qt) { // dry coil
            qt = qs;
            wet = 1;
        }
        // Water side for qt, in the order of the core (a later basis overrides an earlier one).
        if (in.LWT != 0) {
            lwt = in.LWT;
            flow = WaterFlow(qt, lwt - out.EWT);
        }
        if (in.WaterRise != 0) {
            lwt = out.EWT + in.WaterRise;
            flow = WaterFlow(qt, in.WaterRise);
        }
        if (in.FlowRate != 0) {
            flow = in.FlowRate;
            lwt = in.EWT + WaterTempDiff(qt, flow);
        }
        const double u = uCurve.At(WaterVelocity(flow, out.Circuits, velocityPerGpm));
        if (lwt + 2 > edb) // the water may not leave warmer than 2 °F below the entering air
            lwt = edb - 2;
        if (Divide(edb - lwt, t - out.EWT) != 1)
            qc = Finite(
                CoilHeatTransfer(u, out.Rows, wet, out.FaceArea, LogMeanTempDiff(edb, t, out.EWT, lwt)));
        if (qc > qt) { // overshoot: step back and halve the step
            t -= step;
            step /= 2;
            if (step < 0.00001)
                converged = true;
        }
        if (std::fabs(qt - qc) < 1)
            converged = true;
    }
    if (!converged)
        throw CoilFailure(kCoilNotConverged);
    double capacity = Finite(qt);
    if (TakesCatalogueFactors(in))
        capacity *= CoolingCapacityFactor(env.factors, in);
    return capacity * CoatingFactor(in.Coating);
}

double TotalForSensible(const CoilEnvironment& env, const CoilInput& in, CoilResult& out) {
    constexpr int kMaxPasses = 1000;
    const double edb = out.AirIn.DB;
    double q = in.TargetSensible;
    double step = 1000;
    double lwb = LeavingWetBulbForCapacity(env, out, q);
    const double bf = CoilBypassFactor(out.Rows, out.FPI, out.FaceVelocity, out.Tube, out.Fin);
    for (int pass = 0; pass < kMaxPasses && lwb != 0; ++pass) {
        const double ldb = LeavingDryBulb(0, out.AirFlow, edb, out.AirIn.WB, lwb, bf, out.DensityFactor);
        double qs = SensibleHeat(edb, ldb, out.AirFlow, out.DensityFactor);
        if (qs > q)
            qs = q;
        if (qs > in.TargetSensible) {
            q -= step;
            step /= 2;
        }
        if (step < 0.1 || std::fabs(qs - in.TargetSensible) < 0.01)
            return q;
        q += step;
        lwb = LeavingWetBulbForCapacity(env, out, q);
    }
    if (lwb != 0)
        throw CoilFailure(kCoilNotConverged);
    out.Error = kCoilNoLeavingState;
    return 0;
}

void CoolingInit(const CoilEnvironment& env, CoilInput& in, CoilResult& out) {
    if (in.TargetCapacity != 0) {
        out.TotCap = in.TargetCapacity;
    } else if (in.TargetLWB != 0) {
        out.AirOut.WB = in.TargetLWB;
        out.AirOut.Enthalpy = EnthalpyAtAltitude(env.enthalpy, out.AirOut.WB, out.Altitude);
        out.TotCap = TotalHeat(out.AirFlow, out.AirIn.Enthalpy, out.AirOut.Enthalpy, out.DensityFactor);
        return;
    } else if (in.TargetSensible != 0) {
        out.TotCap = TotalForSensible(env, in, out);
    } else {
        out.Capacity = CoolingCapacity(env, in, out);
        out.TotCap = out.Capacity;
    }
    out.AirOut.WB = LeavingWetBulbForCapacity(env, out, out.TotCap);
}

void CoolingCoilCore(const CoilEnvironment& env, CoilInput& in, CoilResult& out) {
    out.Error = kCoilOk;
    try {
        CoolingInit(env, in, out);
        // The coil's own capacity sees the same inputs at every step of the core: evaluated once (by
        // CoolingInit when it rates the coil), it serves here and in the capacity check at the end.
        const double capacity = RatesOwnCapacity(in) ? out.Capacity : CoolingCapacity(env, in, out);
        out.Capacity = capacity;
        if (out.AirOut.WB == 0)
            throw CoilFailure(kCoilNoLeavingState);

        // Water side; a later basis overrides an earlier one.
        if (in.LWT != 0) {
            out.LWT = in.LWT;
            out.WaterRise = in.LWT - out.EWT;
            out.FlowRate = WaterFlow(out.TotCap, out.WaterRise);
        }
        if (in.WaterRise != 0) {
            out.WaterRise = in.WaterRise;
            out.LWT = in.WaterRise + out.EWT;
            out.FlowRate = WaterFlow(out.TotCap, out.WaterRise);
        }
        if (in.FlowRate != 0) {
            out.FlowRate = in.FlowRate;
            out.WaterRise = WaterTempDiff(out.TotCap, out.FlowRate);
            out.LWT = in.EWT + out.WaterRise;
        }

        out.TubeVelocity = WaterVelocity(out.FlowRate, out.Circuits, out.Tube);
        if (out.TubeVelocity > 12 || out.TubeVelocity < 0.1)
            throw CoilFailure(kCoilWaterVelocity);

        const double waterFactor =
            TakesCatalogueFactors(in) ? WaterPDFactor(env.factors, in, out.Rows == 3 && in.FPI == 11) : 1;
        out.WPD = CoolingWaterPD(out.FinHeight, out.FinLength, out.Rows, out.Circuits, out.TubeVelocity,
                                 out.EWT, out.WaterRise, out.Tube, waterFactor);
        if (out.WPD > out.MaxWPD)
            throw CoilFailure(kCoilWaterPressureDrop);

        out.U = CoolingUFactor(out.FaceVelocity, out.TubeVelocity, out.FPI, out.Tube, in.Series);
        out.BypassFactor = CoilBypassFactor(out.Rows, out.FPI, out.FaceVelocity, out.Tube, out.Fin);

        double ldb = (out.AirIn.DB - out.AirIn.WB) * out.BypassFactor + out.AirOut.WB;
        out.AirOut.DB = ldb;
        // The leaving air may not be colder than the mean water temperature plus 1.8 °F.
        const double coldest = (out.EWT + out.LWT) / 2 + 1.8;
        if (coldest > ldb) {
            const double sensible = SensibleHeat(out.AirIn.DB, ldb, out.AirFlow, out.DensityFactor);
            ldb = coldest;
            out.WetFactor = WetCoilFactor(out.AirIn.DewPoint, out.AirIn.DB, out.EWT);
            const double ratio = Divide(sensible, out.TotCap); // sensible heat ratio, kept
            out.SenCap = SensibleHeat(out.AirIn.DB, ldb, out.AirFlow, out.DensityFactor);
            out.TotCap = Divide(out.SenCap, ratio);
            out.AirOut.WB = LeavingWetBulbForCapacity(env, out, out.TotCap);
            if (ldb < out.AirOut.WB)
                throw CoilFailure(kCoilLeavingDryBelowWet);
            out.AirOut = LeavingState(env, ldb, out.AirOut.WB, out.Altitude);
        } else {
            out.WetFactor = WetCoilFactor(out.AirIn.DewPoint, out.AirIn.DB, out.EWT);
            if (ldb < out.AirOut.WB)
                throw CoilFailure(kCoilLeavingDryBelowWet);
            out.AirOut = LeavingState(env, ldb, out.AirOut.WB, out.Altitude);
            out.SenCap = SensibleHeat(out.AirIn.DB, ldb, out.AirFlow, out.DensityFactor);
            if (out.SenCap > out.TotCap) { // a dry coil: all of the heat is sensible
                out.SenCap = out.TotCap;
                out.AirOut.DB = LeavingDryBulb(out.SenCap, out.AirFlow, out.AirIn.DB, out.AirIn.WB,
                                               out.AirOut.WB, out.BypassFactor, out.DensityFactor);
                out.WetFactor = 1;
            }
        }

        // The leaving air may not hold more moisture than the entering air: raise its dry bulb until it
        // holds less.
        const float win = HumidityRatio(out.AirIn.DB, out.AirIn.Enthalpy);
        float wout = HumidityRatio(out.AirOut.DB, out.AirOut.Enthalpy);
        if (wout > win) {
            out.AirOut.DB = LeavingTempForHumidity(static_cast<float>(out.AirOut.DB),
                                                   static_cast<float>(out.AirOut.Enthalpy), win);
            wout = HumidityRatio(out.AirOut.DB, out.AirOut.Enthalpy);
            out.SenCap = SensibleHeat(out.AirIn.DB, out.AirOut.DB, out.AirFlow, out.DensityFactor);
            if (out.AirOut.DB < out.AirOut.WB)
                throw CoilFailure(kCoilLeavingDryBelowWet);
        }
        in.HumidityIn = win;
        in.HumidityOut = wout;

        out.Capacity = capacity;
        if (out.TotCap > out.Capacity)
            throw CoilFailure(kCoilCapacityExceeded);
        out.AirPD = CoilAirPressureDrop(out.Rows, out.FPI, out.FaceVelocity, out.Tube);
    } catch (const CoilFailure& failure) {
        out.Error = failure.Error();
    }
}

} // namespace selvane::engine
