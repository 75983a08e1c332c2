#pragma once
// Small formulas shared by the cooling and heating coil calculations (and, TotalHeat, by the catalogue
// pages). Inch-pound units: °F, cfm, Btu/h, Btu/lb, US gpm, ft/s.

#include "engine/air/EnthalpyTable.h"

#include <string>

namespace selvane::engine {

// Sensible heat of air cooled from t1 to t2: cfm x 1.085 x density factor x (t1 - t2), Btu/h.
double SensibleHeat(double t1, double t2, double airFlow, double densityFactor);

// Total heat of air going from enthalpy h1 to h2: cfm x 4.5 x density factor x (h1 - h2), Btu/h.
double TotalHeat(double airFlow, double h1, double h2, double densityFactor);

// Water temperature difference for a capacity at a water flow: Q / 500 / flow, °F.
double WaterTempDiff(double capacity, double waterFlow);

// Water flow, US gpm: Q / 500 / difference for a nonzero capacity; for a zero capacity the flow that gives
// `velocity` (ft/s) in `circuits` tubes ("3/8": / 3.394, "5/8": / 1.162, other tubes 0).
double WaterFlow(double capacity, double difference, double velocity, double circuits,
                 const std::string& tube);
// The same for a nonzero capacity; 0 for a zero capacity.
double WaterFlow(double capacity, double difference);

// Water velocity in the tubes, ft/s: flow x 3.394 / circuits ("3/8"), x 1.162 / circuits ("5/8"), 0 for
// other tubes.
double WaterVelocity(double waterFlow, double circuits, const std::string& tube);
// The factor of the tube (3.394, 1.162 or 0), and the water velocity with it, for the iterations that
// leave the tube text out of their passes.
double VelocityPerGpm(const std::string& tube);
double WaterVelocity(double waterFlow, double circuits, double velocityPerGpm);

// Log-mean temperature difference ((a - d) - (b - c)) / ln((a - d) / (b - c)), °F.
double LogMeanTempDiff(double a, double b, double c, double d);

// rows x U x face area x LMTD x wet factor, Btu/h.
double CoilHeatTransfer(double u, int rows, double wetFactor, double faceArea, double lmtd);

// Leaving dry bulb, °F: EDB - S / (cfm x 1.085 x density factor) for a nonzero sensible capacity S,
// else (EDB - EWB) x bypass factor + LWB.
double LeavingDryBulb(double sensible, double airFlow, double edb, double ewb, double lwb,
                      double bypassFactor, double densityFactor);

// Leaving wet bulb, °F: for a nonzero capacity Q the wet bulb at the enthalpy hIn - Q / 4.5 / cfm / density
// factor at `altitude` ft; for Q = 0 it is t - (a - b) x f.
double LeavingWetBulb(const EnthalpyTable& table, double capacity, double airFlow, double enteringEnthalpy,
                      double a, double b, double t, double f, double densityFactor, double altitude);

// Capacity factor of a fin coating: "Blue" 0.98, "Gold" and "Black" 0.97, "Copper" 1.03, other texts 1.
double CoatingFactor(const std::string& coating);

// Humidity ratio (lb/lb) of air at dry bulb t (°F) and enthalpy h (Btu/lb): (h - 0.24 t) / (0.444 t +
// 1061.2), held in single precision.
float HumidityRatio(double t, double h);

// Dry bulb (°F) at which air of enthalpy h holds less moisture than `reference` lb/lb: from `start` upwards
// in steps of 0.02 °F, all in single precision. Throws CoilFailure(kCoilNotConverged) after 50000 steps (1000
// °F), which only a reference that is not a number or lies below any reachable ratio can need.
float LeavingTempForHumidity(float start, float enthalpy, float reference);

} // namespace selvane::engine
