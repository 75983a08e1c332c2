#pragma once
// The psychrometric state of a sample of moist air at an altitude, in inch-pound units.

namespace selvane::engine {

// Codes left in AirState::Error; every other member of a failed state is 0.
enum AirStateError : int {
    kAirStateOk = 0,
    kAirNegativeHumidity = 1,    // the humidity ratio from dry and wet bulb is negative
    kAirAboveSaturation = 2,     // the wet bulb found for a relative humidity lies above the dry bulb
    kAirHumidityUnmatched = 3,   // no wet bulb from the dry bulb down to 0 °F matches the humidity
    kAirWetBulbAboveDryBulb = 4, // the given wet bulb lies above the given dry bulb
    // An input that is not a finite number, an altitude without a positive barometric pressure, a
    // saturation term that divides by zero, or a relative-humidity search that reaches its trial bound
    // (dry bulb below 0 °F), a negative relative humidity, or a relative humidity met only with a
    // negative humidity ratio.
    kAirNoSolution = 5,
};

struct AirState {
    double Error = 0;          // 0, or one of AirStateError held as a number
    double Altitude = 0;       // ft
    double DB = 0;             // dry bulb, °F
    double WB = 0;             // wet bulb, °F
    double DewPoint = 0;       // °F
    double Grains = 0;         // humidity ratio, grains per lb of dry air (lb/lb while a state is worked on)
    double RH = 0;             // relative humidity, %
    double Enthalpy = 0;       // Btu per lb of dry air
    double SpecificVolume = 0; // ft³ per lb of dry air
    double Pressure = 0;       // barometric pressure, psia

    bool operator==(const AirState&) const = default;
};

} // namespace selvane::engine
