#include "engine/coil/CoilEntry.h"

#include "engine/air/EnthalpyTable.h"
#include "engine/air/MoistAirState.h"
#include "engine/coil/CoilFailure.h"
#include "engine/coil/CoolingCoil.h"
#include "engine/coil/HeatingCoil.h"
#include "engine/fan/FanData.h"
#include "platform/db/Database.h"
#include "platform/runtime/Text.h"

#include <cmath>

namespace selvane::engine {

namespace {

constexpr double kNylonMediaFactor = 24;
constexpr double kAluminumMediaFactor = 10;
constexpr double kMetresPerFoot = 0.3048;

enum class Pass { Cooling, Heating };

// Air flow (cfm) of the fan of in's series, size, speed and range with `rows` coil rows, the motor and a
// pressure in Pa. The look-up turns in.Speed "Medium" into "mid"; a combination the fan tables lack fails
// the calculation.
double FanAirFlow(const CoilEnvironment& env, CoilInput& in, int rows, bool standardMotor,
                  double pressurePa) {
    try {
        return GetFanData(env.fans, in.Series, in.Size, rows, in.Speed, standardMotor, pressurePa, in.Range,
                          env.notifier)
            .airflow;
    } catch (const db::DbError&) {
        throw CoilFailure(kCoilMissingData);
    }
}

// Set-up common to both calculations, up to the face velocity (computed from the air flow before the fan
// look-ups change it).
void PrepareResult(const CoilEnvironment& env, const CoilInput& in, CoilResult& out, Pass pass) {
    out.Reference = in.Reference;
    out.Altitude = in.Altitude;
    out.DensityFactor = AltitudeFactor(out.Altitude);
    if (pass == Pass::Heating)
        out.AirFlow = in.AirFlow;
    out.AirIn = PsychroState(env.enthalpy, in.EDB, in.EWB, in.RH, 0, in.Altitude);
    if (out.AirIn.Error != 0)
        throw CoilFailure(kCoilEnteringAir);
    out.EWT = in.EWT;
    if (pass == Pass::Heating) {
        out.LWT = in.LWT;
        out.FlowRate = in.FlowRate;
    }
    out.Fluid = in.Fluid;
    out.Tube = in.Tube;
    out.Fin = in.Fin;
    out.FinHeight = in.FinHeight;
    out.FinLength = in.FinLength;
    out.Rows = in.Rows;
    out.FPI = in.FPI;
    out.Circuiting = in.Circuiting;
    out.MaxWPD = in.MaxWPD;
    out.FaceArea = out.FinLength * out.FinHeight / 144;
    out.FaceVelocity = Divide(out.AirFlow, out.FaceArea);
}

// Air flow through the coil from the fan data. With a filter the fan works against the ESP plus the
// filter's pressure drop, which itself depends on the air flow: one look-up at the drop of the starting
// air flow, a second at the drop of the first look-up's air flow.
void SettleAirFlow(const CoilEnvironment& env, CoilInput& in, CoilResult& out, Pass pass) {
    const bool rangeCB = rt::Trim(in.Range) == "CB";
    const bool nylon = in.FilterMedia == "Nylon";
    const bool aluminum = in.FilterMedia == "Aluminum";
    // The one-row hot-water coil takes the fan data of the 4-row unit.
    const int rows = pass == Pass::Heating && in.Rows == 1 ? 4 : in.Rows;
    const double mediaFactor = rangeCB && aluminum ? kAluminumMediaFactor : kNylonMediaFactor;
    const auto filterDrop = [&](double airFlow) {
        return FilterPressureDrop(airFlow, out.FaceArea, mediaFactor);
    };

    if (rangeCB && !nylon && !aluminum) { // no filter: one look-up at the ESP
        if (pass == Pass::Heating && in.Rows == 1)
            return;
        const bool motor = pass == Pass::Cooling ? in.StandardMotor : true;
        in.AirFlow = FanAirFlow(env, in, rows, motor, in.ESP);
        return;
    }
    // Cooling of ranges other than CB works against the filter alone; heating always adds the ESP.
    const double esp = pass == Pass::Cooling && !rangeCB ? 0 : in.ESP;
    const bool motor = pass == Pass::Heating && !(rangeCB && nylon) ? true : in.StandardMotor;
    const double firstDrop = filterDrop(out.AirFlow);
    const double firstFlow = FanAirFlow(env, in, rows, motor, esp + firstDrop);
    const double secondDrop = filterDrop(firstFlow);
    const double airFlow = FanAirFlow(env, in, rows, motor, esp + secondDrop);
    in.AirFlow = airFlow;
    out.AirFlow = airFlow;
    if (pass == Pass::Cooling || rangeCB)
        in.FilterDrop = secondDrop;
}

// Circuits and tube passes per circuit from the circuiting; with in.Circuits 0 they must be whole and the
// passes even (error 8).
void SettleCircuits(const CoilInput& in, CoilResult& out) {
    out.Size = in.Size;
    out.StandardMotor = in.StandardMotor;
    const std::string& circuiting = out.Circuiting;
    if (circuiting == "1/4")
        out.Circuits = out.FinHeight / 4;
    else if (circuiting == "Half")
        out.Circuits = out.FinHeight / 2;
    else if (circuiting == "3/4")
        out.Circuits = out.FinHeight * 3 / 4;
    else if (circuiting == "Full")
        out.Circuits = out.FinHeight;
    else if (circuiting == "1 1/2")
        out.Circuits = out.FinHeight * 1.5;
    else if (circuiting == "Double")
        out.Circuits = out.FinHeight * 2;
    else if (circuiting == "Custom")
        out.Circuits = in.Circuits;
    // The fin height in inches counts the tubes in the face of a "3/8" coil; a "5/8" coil has 1/1.5 of them.
    const bool threeEighths = out.Tube == "3/8";
    const bool fiveEighths = out.Tube == "5/8";
    if ((threeEighths || fiveEighths) && out.Circuits == 0) // no circuits to share the tubes
        throw CoilFailure(kCoilCircuits);
    if (fiveEighths) {
        if (circuiting != "Custom")
            out.Circuits = out.Circuits / 1.5;
        out.TubesPerCircuit = Divide(out.FinHeight / 1.5 * out.Rows, out.Circuits);
    } else if (threeEighths) {
        out.TubesPerCircuit = Divide(out.Rows * out.FinHeight, out.Circuits);
    }
    if (in.Circuits == 0) {
        if (out.Circuits != std::floor(out.Circuits))
            throw CoilFailure(kCoilCircuits);
        if (ToInteger(out.TubesPerCircuit) % 2 != 0)
            throw CoilFailure(kCoilCircuits);
    }
}

void Calculate(const CoilEnvironment& env, CoilInput& in, CoilResult& out, bool& ok, Pass pass) {
    out.Error = kCoilOk;
    try {
        PrepareResult(env, in, out, pass);
        SettleAirFlow(env, in, out, pass);
        SettleCircuits(in, out);
    } catch (const CoilFailure& failure) {
        out.Error = failure.Error();
    }
    if (out.Error == kCoilOk) {
        if (pass == Pass::Cooling)
            CoolingCoilCore(env, in, out);
        else
            HeatingCoilCore(env, in, out);
    }
    if (out.Error != kCoilOk)
        ok = false;
}

} // namespace

double FilterPressureDrop(double airFlow, double faceArea, double mediaFactor) {
    const double velocity = Divide(airFlow / 60, faceArea) * kMetresPerFoot; // m/s
    return Finite(std::pow(velocity / 2, 1.8) * mediaFactor);
}

void CalcCoolingCoil(const CoilEnvironment& env, CoilInput& in, CoilResult& out, bool& ok) {
    Calculate(env, in, out, ok, Pass::Cooling);
}

void CalcHeatingCoil(const CoilEnvironment& env, CoilInput& in, CoilResult& out, bool& ok) {
    Calculate(env, in, out, ok, Pass::Heating);
}

} // namespace selvane::engine
