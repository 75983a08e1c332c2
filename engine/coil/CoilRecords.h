#pragma once
// The two records through which a coil calculation takes its input and hands back its result.
// All values are inch-pound: °F, cfm, Btu/h, US gpm, ft of water (water pressure drop), in wg (coil air
// pressure drop), inches (coil dimensions), ft² (face area), ft/min (face velocity), ft/s (water velocity),
// ft (altitude); the external static pressure and the filter pressure drop are in Pa.

#include "engine/air/AirState.h"

#include <string>

namespace selvane::engine {

// Error codes left in CoilResult::Error; 0 is success.
enum CoilError : int {
    kCoilOk = 0,
    kCoilWaterVelocity = 5,      // water velocity in the tubes above 12 ft/s or below 0.1 ft/s
    kCoilLeavingDryBelowWet = 6, // leaving dry bulb below the leaving wet bulb
    kCoilCapacityExceeded = 7,   // working capacity above the coil's own capacity at the conditions
    kCoilCircuits = 8,           // circuits not a whole number, odd tube passes, or no circuits at all
    kCoilNoLeavingState = 10,    // no leaving wet bulb (cooling) or dry bulb (heating) could be found
    kCoilWaterPressureDrop = 12, // water pressure drop above MaxWPD
    kCoilRows = 13,              // the heating duty needs 2 rows more or fewer than the coil has
    // Values for which the calculation is undefined, and iterations that do not settle:
    kCoilNotConverged = 20, // an iteration reached its pass limit
    kCoilNumeric = 21,      // a division by zero, logarithm of a non-positive number or non-finite value
    kCoilMissingData = 22,  // the fan tables or the Factors table hold no row for the coil's unit
    kCoilEnteringAir = 23,  // the entering air state could not be computed (wet bulb above dry bulb, ...)
    kCoilGeometry = 24,     // rows, fins per inch or tube for which the correlations have no fit
};

// Short English description of an error code, for the windows and for messages naming a failed pass.
const char* CoilErrorText(int error);

// What the caller fills before a calculation. Members a caller does not set keep the neutral values below
// (no target, no filter, no coating); the calculation itself writes back AirFlow, FilterDrop,
// HumidityIn, HumidityOut and, through the Factors look-ups, Range ("CB" for QBRA) and Speed ("mid").
struct CoilInput {
    std::string Reference;           // copied into CoilResult::Reference
    std::string Series;              // "QBRA", "QDRU", "KRVE", "ZOLT" (compared trimmed)
    std::string Design = "Standard"; // "Standard" or "DC"
    std::string Range;               // "CB", "CE", "VC", "VE"; KRVE "CC", "HW", "FM", "CM"
    bool StandardMotor = true;       // fan data of unit type "STANDARD" (true) or "DC" (false)
    std::string Size;                // two-digit size code
    std::string Speed;               // "High", "Medium" or "Low"
    int Spare = 0;                   // not read by the calculations
    double ESP = 0;                  // external static pressure, Pa
    double TargetCapacity = 0;       // Btu/h; 0 = rate the coil
    double TargetSensible = 0;       // Btu/h; 0 = none
    double EDB = 0;                  // entering dry bulb, °F
    double EWB = 0;                  // entering wet bulb, °F
    double RH = 0;                   // entering relative humidity, %; used only when EWB is 0
    double TargetLWB = 0;            // required leaving wet bulb, °F; 0 = none
    double EWT = 0;                  // entering water, °F
    double LWT = 0;                  // leaving water, °F; 0 when the water flow is given
    double WaterRise = 0;            // LWT - EWT, °F; 0 when the water flow is given
    double FlowRate = 0;             // water flow, US gpm; 0 when the leaving water temperature is given
    std::string Fluid = "Water";
    std::string Tube = "3/8";          // "3/8" or "5/8"
    std::string Fin = "Plain-3/8";     // "Plain-3/8", "WL-HiX-3/8", "WL-Plain-3/8"
    double Altitude = 0;               // ft
    double MaxWPD = 0;                 // largest allowed water pressure drop, ft of water
    double AirFlow = 0;                // cfm; heating input; the fan air flow after either calculation
    double FinHeight = 0;              // in
    double FinLength = 0;              // in
    int Rows = 0;                      // 1 to 12
    int FPI = 0;                       // fins per inch
    std::string Circuiting = "Custom"; // "1/4", "Half", "3/4", "Full", "1 1/2", "Double", "Custom"
    double Circuits = 0;               // circuits for "Custom"; 0 switches on the circuit check
    std::string FilterMedia;           // "Nylon", "Aluminum"; anything else means no filter
    std::string Coating;               // "Blue", "Gold", "Black", "Copper"; anything else no factor
    bool AccountFilter = false;        // add the filter pressure drop of FilterMedia to the fan pressure
    double FilterDrop = 0;             // written back: filter pressure drop of the last fan look-up, Pa
    float HumidityIn = 0;              // written back by cooling: humidity ratio of the entering air, lb/lb
    float HumidityOut = 0;             // written back by cooling: humidity ratio of the leaving air, lb/lb
};

// What a calculation fills. A member the calculation does not reach keeps the value it held before.
struct CoilResult {
    int Error = kCoilOk;
    std::string Reference;
    std::string Series; // set by callers
    std::string Size;
    std::string Speed; // set by callers
    int Spare = 0;     // set by callers
    bool StandardMotor = true;
    double ESP = 0;      // set by callers, Pa
    double Capacity = 0; // the coil's own capacity at the conditions, Btu/h
    double TotCap = 0;   // working total (cooling) or heating capacity, Btu/h
    double SenCap = 0;   // sensible capacity, Btu/h
    double AirFlow = 0;  // cfm through the coil; the cooling caller sets it before the call
    double DensityFactor = 0;
    double FaceVelocity = 0; // ft/min
    double AirPD = 0;        // coil air pressure drop, in wg
    AirState AirIn;
    AirState AirOut;
    double EWT = 0;
    double LWT = 0;
    double WaterRise = 0; // cooling LWT - EWT, heating EWT - LWT, °F
    double FlowRate = 0;  // US gpm
    double WPD = 0;       // ft of water
    double MaxWPD = 0;
    double TubeVelocity = 0; // ft/s
    double U = 0;            // heat transferred per row, ft² face and °F, Btu/h
    double BypassFactor = 0;
    double LMTD = 0; // heating, °F
    double WetFactor = 0;
    std::string Fluid;
    std::string Tube;
    std::string Fin;
    double FinHeight = 0;
    double FinLength = 0;
    double FaceArea = 0; // ft²
    int Rows = 0;
    int FPI = 0;
    std::string Circuiting;
    double Circuits = 0;
    double TubesPerCircuit = 0;
    double Altitude = 0;
};

} // namespace selvane::engine
