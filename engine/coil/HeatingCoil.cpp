#include "engine/coil/HeatingCoil.h"

#include "engine/air/MoistAirState.h"
#include "engine/coil/CoilCorrelations.h"
#include "engine/coil/CoilFailure.h"
#include "engine/coil/CoilFormulas.h"
#include "engine/coil/CoilPressureDrops.h"

#include <cmath>

namespace selvane::engine {

namespace {

double RowFactor(int rows) {
    switch (rows) {
    case 1:
        return 0.7;
    case 3:
        return 0.85;
    case 4:
        return 0.88;
    default:
        return 1;
    }
}

// Leaving dry bulb of air heated by `capacity` Btu/h.
double LeavingDryBulbForHeat(const CoilResult& out, double capacity) {
    return Divide(Divide(Divide(capacity, out.AirFlow), out.DensityFactor), 1.085) + out.AirIn.DB;
}

// Leaving water (°F) and water flow (US gpm) that carry `heat` Btu/h; the water flow basis overrides the
// leaving water basis.
struct WaterSide {
    double lwt = 0;
    double flow = 0;
};
WaterSide WaterSideForHeat(const CoilInput& in, const CoilResult& out, double heat) {
    WaterSide water;
    if (in.LWT != 0) {
        water.lwt = in.LWT;
        water.flow = WaterFlow(heat, out.EWT - in.LWT);
    }
    if (in.FlowRate != 0) {
        water.flow = in.FlowRate;
        water.lwt = in.EWT - WaterTempDiff(heat, water.flow);
    }
    return water;
}

// Rows the heat `heat` (Btu/h, before the row and coating factors) needs: Int(heat / (face area x U x
// LMTD)) with the air leaving and the water side at that heat, the balance the capacity iteration solves
// for. The rated capacity is the iteration's heat derated by those factors; testing it against U and LMTD
// re-evaluated at its own, lower, leaving air would find a coil short of its own rows (a 4-row coil always
// counts 2), so the check undoes the factors first.
double RowsForHeat(const CoilInput& in, const CoilResult& out, double heat) {
    const WaterSide water = WaterSideForHeat(in, out, heat);
    const double lmtd = LogMeanTempDiff(water.lwt, out.EWT, LeavingDryBulbForHeat(out, heat), out.AirIn.DB);
    const double u = HeatingUFactor(out.FaceVelocity, WaterVelocity(water.flow, out.Circuits, out.Tube),
                                    out.FPI, out.Tube);
    return std::floor(Divide(heat, out.FaceArea * u * lmtd));
}

} // namespace

double HeatingCapacity(const CoilInput& in, const CoilResult& out) {
    constexpr int kMaxPasses = 1000;
    const double edb = out.AirIn.DB;
    double t = out.EWT + 2; // trial leaving air temperature, °F
    double step = 5;
    double qa = 0; // air-side heat, Btu/h
    double qc = 0; // heat the coil transfers, Btu/h
    // U varies only through the water velocity: the passes do no text work.
    const HeatingUCurve uCurve(out.FaceVelocity, out.FPI, out.Tube);
    const double velocityPerGpm = VelocityPerGpm(out.Tube);
    bool converged = false;
    for (int pass = 0; pass < kMaxPasses && !converged; ++pass) {
        t -= step;
        qa = SensibleHeat(t, edb, out.AirFlow, out.DensityFactor);
        const WaterSide water = WaterSideForHeat(in, out, qa);
        const double u = uCurve.At(WaterVelocity(water.flow, out.Circuits, velocityPerGpm));
        // A ratio of 1, or one that is not positive (the leaving water at or below the entering air), has
        // no logarithmic mean: the pass keeps the coil heat of the previous pass.
        const double r = Divide(water.lwt - edb, out.EWT - t);
        if (r != 1 && r > 0)
            qc = Finite(out.Rows * u * out.FaceArea * ((water.lwt - edb) - (out.EWT - t)) / Log(r));
        if (qc > qa) { // overshoot: step back and halve the step
            t += step;
            step /= 2;
            if (step < 0.00001)
                converged = true;
        }
        if (std::fabs(qa - qc) < 1)
            converged = true;
    }
    if (!converged)
        throw CoilFailure(kCoilNotConverged);
    return Finite(qa) * RowFactor(in.Rows) * CoatingFactor(in.Coating);
}

void HeatingInit(const CoilInput& in, CoilResult& out) {
    const double q = in.TargetCapacity != 0 ? in.TargetCapacity : HeatingCapacity(in, out);
    out.TotCap = q;
    out.AirOut.DB = LeavingDryBulbForHeat(out, q);
}

void HeatingCoilCore(const CoilEnvironment& env, CoilInput& in, CoilResult& out) {
    out.Error = kCoilOk;
    try {
        HeatingInit(in, out);
        // The coil's own capacity sees the same inputs at every step of the core: evaluated once (by
        // HeatingInit when no target is set), it serves here and in the capacity check below.
        const double capacity = in.TargetCapacity != 0 ? HeatingCapacity(in, out) : out.TotCap;
        out.Capacity = capacity;
        if (out.AirOut.DB == 0)
            throw CoilFailure(kCoilNoLeavingState);

        // Water side; the water flow basis overrides the leaving water basis. WaterRise holds the drop.
        if (in.LWT != 0) {
            out.LWT = in.LWT;
            out.WaterRise = out.EWT - in.LWT;
            out.FlowRate = WaterFlow(out.TotCap, out.WaterRise);
        }
        if (in.FlowRate != 0) {
            out.FlowRate = in.FlowRate;
            out.WaterRise = WaterTempDiff(out.TotCap, out.FlowRate);
            out.LWT = in.EWT - out.WaterRise;
        }

        out.TubeVelocity = WaterVelocity(out.FlowRate, out.Circuits, out.Tube);
        if (out.TubeVelocity > 12 || out.TubeVelocity < 0.1)
            throw CoilFailure(kCoilWaterVelocity);

        const double waterFactor = out.Rows == 3 ? WaterPDFactor(env.factors, in, false) : 1;
        out.WPD = HeatingWaterPD(out.FinHeight, out.FinLength, out.Rows, ToInteger(out.Circuits),
                                 out.TubeVelocity, out.EWT, out.WaterRise, out.Tube, in.Size, waterFactor);
        if (out.WPD > out.MaxWPD)
            throw CoilFailure(kCoilWaterPressureDrop);

        out.U = HeatingUFactor(out.FaceVelocity, out.TubeVelocity, out.FPI, out.Tube);
        const double ldb = LeavingDryBulbForHeat(out, out.TotCap);
        out.AirOut.DB = ldb;
        const double edb = out.AirIn.DB;
        out.LMTD = LogMeanTempDiff(out.LWT, out.EWT, ldb, edb); // (LWT - EDB) against (EWT - LDB)

        // Rows the duty needs against the rows the coil has.
        const double heat = Divide(out.TotCap, RowFactor(in.Rows) * CoatingFactor(in.Coating));
        if (std::fabs(RowsForHeat(in, out, heat) - out.Rows) >= 2)
            throw CoilFailure(kCoilRows);

        out.Capacity = capacity;
        if (out.TotCap > out.Capacity)
            throw CoilFailure(kCoilCapacityExceeded);
        out.AirPD = CoilAirPressureDrop(out.Rows, out.FPI, out.FaceVelocity, out.Tube);

        // Leaving air: heated at the entering moisture.
        out.AirIn = PsychroState(env.enthalpy, out.AirIn.DB, out.AirIn.WB, 0, 0, out.Altitude);
        out.AirOut = PsychroState(env.enthalpy, ldb, 0, 0, out.AirIn.Grains, out.Altitude);
        if (out.AirOut.Error != 0)
            throw CoilFailure(kCoilNoLeavingState);
        out.AirOut.Grains = out.AirIn.Grains;
    } catch (const CoilFailure& failure) {
        out.Error = failure.Error();
    }
}

} // namespace selvane::engine
