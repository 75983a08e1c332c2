#pragma once
// Property relations of moist air in inch-pound units (°F, psia, lb of water per lb of dry air).

namespace selvane::engine {

inline constexpr double kMolarMassRatioWaterAir = 0.62198; // humidity ratio from vapour pressure
inline constexpr double kGrainsPerPound = 7000.0;
inline constexpr double kRankineOffset = 459.67; // °F to °R

// Saturation pressure of water vapour, psia, at t °F: over ice below 32 °F, over liquid water from
// 32 °F on (ASHRAE Fundamentals ch. 1, eqs. 5 and 6 in inch-pound units).
double SatPressure(double tF);

// The same saturation pressure with its slope d pws / dt (psia per °F), the derivative of the same relation,
// for the searches that step by Newton's method.
struct SatPressureSlope {
    double pws = 0;
    double slope = 0;
};
SatPressureSlope SatPressureWithSlope(double tF);

// Barometric pressure of the standard atmosphere, psia, at an altitude in ft.
double BarometricPressure(double altitudeFt);

// Specific volume of moist air, ft³ per lb of dry air, from dry bulb (°F), humidity ratio (lb/lb) and
// pressure (psia): the ideal-gas relation with the vapour term 1.6078 W.
double SpecificVolume(double tF, double w, double pPsia);

// Dew point, °F, from dry and wet bulb (°F): linear interpolation at the wet bulb between ten cubic
// curves of dew point by dry bulb at wet bulbs 50, 55, ... 95 °F; 0 outside 50 to 95 °F.
double DewPoint(double dryBulbF, double wetBulbF);

// Humidity ratio (lb/lb) of air of the given dry and wet bulb at pressure p (the psychrometric
// wet-bulb equation, ASHRAE Fundamentals ch. 1 eq. 35), with the saturation pressure at the wet bulb
// that it used. A dry bulb not above the wet bulb gives the saturation ratio at the wet bulb.
// `w` is not finite when the saturation pressure at the wet bulb reaches the barometric pressure.
struct WetBulbHumidity {
    double w = 0;
    double satPressureAtWetBulb = 0;
};
WetBulbHumidity HumidityRatioFromWetBulb(double dryBulbF, double wetBulbF, double pPsia);
// The same with the saturation pressure at the wet bulb already known.
WetBulbHumidity HumidityRatioFromWetBulb(double dryBulbF, double wetBulbF, double pPsia, double pwsAtWetBulb);
// dW/dWB of that relation at the wet bulb (lb/lb per °F), from the humidity ratio w it gave there and the
// saturation pressure at the wet bulb with its slope.
double HumidityRatioSlope(double dryBulbF, double wetBulbF, double pPsia, double w,
                          const SatPressureSlope& pws);

} // namespace selvane::engine
