#include "engine/air/Psychrometrics.h"

#include "engine/numeric/Interpolation.h"

#include <array>
#include <cmath>

namespace selvane::engine {

namespace {

// Saturation pressure over ice, -148 to 32 °F.
constexpr double kC1 = -10214.16462, kC2 = -4.89350301, kC3 = -0.00537657944, kC4 = 1.92023769e-07,
                 kC5 = 3.55758316e-10, kC6 = -9.03446883e-14, kC7 = 4.1635019;
// Saturation pressure over liquid water, 32 to 392 °F.
constexpr double kC8 = -10440.397, kC9 = -11.29465, kC10 = -0.027022355, kC11 = 1.289036e-05,
                 kC12 = -2.4780681e-09, kC13 = 6.5459678807;

constexpr double kSeaLevelPressurePsia = 14.696;
constexpr double kAltitudeScaleFt = 145450.0;
constexpr double kPressureExponent = 5.2561;

constexpr double kGasConstantOverMolarMassAir = 1545.32 / 28.9645; // ft·lbf / (lb·°R)
constexpr double kSpecificVolumeVapourTerm = 1.6078;
constexpr double kSquareInchesPerSquareFoot = 144.0;

// Terms of the psychrometric wet-bulb equation (Btu/lb and Btu/(lb·°F)).
constexpr double kLatentHeatTerm = 1093.0;
constexpr double kWetBulbSensibleTerm = 0.556;
constexpr double kDryBulbVapourTerm = 0.444;
constexpr double kDryAirSpecificHeat = 0.24;

// Dew-point curves d(DB) = a DB³ + b DB² + c DB + k at the wet bulbs 50, 55, ... 95 °F.
struct DewPointCurve {
    double a, b, c, k;
};
constexpr std::array<double, 10> kDewPointWetBulbs = {50, 55, 60, 65, 70, 75, 80, 85, 90, 95};
constexpr std::array<DewPointCurve, 10> kDewPointCurves = {{
    {-0.002666675, 0.4500014, -26.28341, 572.5015},
    {-0.001499991, 0.2799982, -18.11239, 453.7476},
    {-0.0001333365, 0.02000069, -1.536716, 109.0012},
    {-0.0001833341, 0.03575018, -2.825431, 147.9566},
    {-4.444458e-05, 0.006888928, -0.742226, 103.4446},
    {-7.555635e-05, 0.01795578, -1.815688, 142.0507},
    {1.904741e-05, -0.007999949, 0.6280913, 71.2001},
    {1.666322e-05, -0.006748969, 0.529481, 78.52212},
    {2.285326e-05, -0.00885589, 0.8332952, 70.07613},
    {-0.0004000012, 0.1380004, -15.94004, 706.8015},
}};

// ln pws of the relation over ice (below 32 °F) or over water, T = t + 459.67 °R.
double LnSatPressure(double tF, double t) {
    if (tF < 32.0) {
        return kC1 / t + kC2 + kC3 * t + kC4 * t * t + kC5 * t * t * t + kC6 * t * t * t * t +
               kC7 * std::log(t);
    }
    return kC8 / t + kC9 + kC10 * t + kC11 * t * t + kC12 * t * t * t + kC13 * std::log(t);
}

} // namespace

double SatPressure(double tF) {
    return std::exp(LnSatPressure(tF, tF + kRankineOffset));
}

SatPressureSlope SatPressureWithSlope(double tF) {
    const double t = tF + kRankineOffset;
    const double pws = std::exp(LnSatPressure(tF, t));
    // d(ln pws)/dT of the same polynomial in T, T in °R (a step of 1 °R is a step of 1 °F).
    const double dLn =
        tF < 32.0 ? -kC1 / (t * t) + kC3 + 2 * kC4 * t + 3 * kC5 * t * t + 4 * kC6 * t * t * t + kC7 / t
                  : -kC8 / (t * t) + kC10 + 2 * kC11 * t + 3 * kC12 * t * t + kC13 / t;
    return {pws, pws * dLn};
}

double BarometricPressure(double altitudeFt) {
    return kSeaLevelPressurePsia * std::pow(1.0 - altitudeFt / kAltitudeScaleFt, kPressureExponent);
}

double SpecificVolume(double tF, double w, double pPsia) {
    return (1.0 + kSpecificVolumeVapourTerm * w) * (tF + kRankineOffset) * kGasConstantOverMolarMassAir /
           (pPsia * kSquareInchesPerSquareFoot);
}

double DewPoint(double dryBulbF, double wetBulbF) {
    std::array<double, 10> dewPoints{};
    for (std::size_t i = 0; i < kDewPointCurves.size(); ++i) {
        const auto& [a, b, c, k] = kDewPointCurves[i];
        dewPoints[i] = a * dryBulbF * dryBulbF * dryBulbF + b * dryBulbF * dryBulbF + c * dryBulbF + k;
    }
    return LinearInterp(dewPoints, kDewPointWetBulbs, wetBulbF);
}

WetBulbHumidity HumidityRatioFromWetBulb(double dryBulbF, double wetBulbF, double pPsia) {
    return HumidityRatioFromWetBulb(dryBulbF, wetBulbF, pPsia, SatPressure(wetBulbF));
}

WetBulbHumidity HumidityRatioFromWetBulb(double dryBulbF, double wetBulbF, double pPsia, double pws) {
    const double ws = kMolarMassRatioWaterAir * pws / (pPsia - pws);
    double w = ws;
    if (dryBulbF > wetBulbF) {
        w = ((kLatentHeatTerm - kWetBulbSensibleTerm * wetBulbF) * ws -
             kDryAirSpecificHeat * (dryBulbF - wetBulbF)) /
            (kLatentHeatTerm + kDryBulbVapourTerm * dryBulbF - wetBulbF);
    }
    return {w, pws};
}

double HumidityRatioSlope(double dryBulbF, double wetBulbF, double pPsia, double w,
                          const SatPressureSlope& pws) {
    const double p = pPsia - pws.pws;
    const double dWs = kMolarMassRatioWaterAir * pPsia / (p * p) * pws.slope;
    if (!(dryBulbF > wetBulbF)) {
        return dWs;
    }
    // W = N / D with N = (1093 − 0.556 WB) Ws − 0.24 (DB − WB) and D = 1093 + 0.444 DB − WB, so that
    // dW/dWB = (N' D + N) / D² = (N' + W) / D.
    const double ws = kMolarMassRatioWaterAir * pws.pws / p;
    const double dN = -kWetBulbSensibleTerm * ws + (kLatentHeatTerm - kWetBulbSensibleTerm * wetBulbF) * dWs +
                      kDryAirSpecificHeat;
    return (dN + w) / (kLatentHeatTerm + kDryBulbVapourTerm * dryBulbF - wetBulbF);
}

} // namespace selvane::engine
