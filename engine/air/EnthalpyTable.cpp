#include "engine/air/EnthalpyTable.h"

#include "engine/numeric/Interpolation.h"

namespace selvane::engine {

namespace {

// Fits of enthalpy (Btu/lb) by wet bulb w (°F) at altitude: f(w) = a w³ − b w² + c w − d.
struct EnthalpyFit {
    double a, b, c, d;
    double operator()(double w) const { return a * w * w * w - b * w * w + c * w - d; }
};
constexpr std::array<EnthalpyFit, 5> kFits = {{
    {7.662119e-05, 0.005844135, 0.5732992, 3.011538}, // 1000 ft
    {7.922295e-05, 0.005988304, 0.5804742, 3.017609}, // 2000 ft
    {8.315477e-05, 0.006355497, 0.6006165, 3.261353}, // 3000 ft
    {8.698169e-05, 0.006687103, 0.6182866, 3.437669}, // 4000 ft
    {9.099016e-05, 0.007026969, 0.6362738, 3.622749}, // 5000 ft
}};
constexpr double kFitSpacingFt = 1000.0;
constexpr double kHighestFitFt = 5000.0;
constexpr std::array<double, 6> kFitAltitudesFt = {0, 1000, 2000, 3000, 4000, 5000};
constexpr std::array<double, 4> kUpperFitAltitudesFt = {2000, 3000, 4000, 5000};

// Altitude factor of air (density relative to sea level).
constexpr std::array<double, 12> kFactorAltitudesFt = {0,    500,  1000, 1500, 2000, 2500,
                                                       3000, 4000, 5000, 6000, 7000, 8000};
constexpr std::array<double, 12> kAltitudeFactors = {1.0,   0.982, 0.965, 0.947, 0.93,  0.912,
                                                     0.895, 0.864, 0.832, 0.802, 0.771, 0.743};
constexpr double kHighestFactorAltitudeFt = 8000.0;

// The cubic through the 2000 to 5000 ft fits at altitude A, for A of 5000 ft and above.
double UpperFitAtAltitude(double w, double altitudeFt) {
    return Lagrange4({kFits[1](w), kFits[2](w), kFits[3](w), kFits[4](w)}, kUpperFitAltitudesFt, altitudeFt);
}

// The enthalpy at altitude A of a wet bulb w whose sea-level enthalpy is e, as the table column is moved
// to an altitude: linear within the 1000 ft step that holds A, the upper cubic above 5000 ft.
double EnthalpyColumnAtAltitude(double w, double e, double altitudeFt) {
    if (altitudeFt > kHighestFitFt) {
        return UpperFitAtAltitude(w, altitudeFt);
    }
    // Step k runs from k·1000 to (k+1)·1000 ft; its lower end is the sea-level value for k = 0.
    int k = 0;
    while (k < 4 && altitudeFt > (k + 1) * kFitSpacingFt) {
        ++k;
    }
    const double lower = k == 0 ? e : kFits[k - 1](w);
    const double upper = kFits[k](w);
    const std::array<double, 2> values = {lower, upper};
    const std::array<double, 2> altitudes = {k * kFitSpacingFt, (k + 1) * kFitSpacingFt};
    return LinearInterp(values, altitudes, altitudeFt);
}

// The enthalpy at an altitude below 5000 ft of a wet bulb whose enthalpy at sea level is `seaLevel`: linear
// between the table and the fits.
double EnthalpyFromSeaLevel(double seaLevel, double wetBulbF, double altitudeFt) {
    if (altitudeFt == 0.0) {
        return seaLevel;
    }
    std::array<double, 6> values = {seaLevel};
    for (std::size_t i = 0; i < kFits.size(); ++i) {
        values[i + 1] = kFits[i](wetBulbF);
    }
    return LinearInterp(values, kFitAltitudesFt, altitudeFt);
}

} // namespace

double EnthalpyAtAltitude(const EnthalpyTable& table, double wetBulbF, double altitudeFt) {
    if (altitudeFt >= kHighestFitFt) {
        return UpperFitAtAltitude(wetBulbF, altitudeFt);
    }
    return EnthalpyFromSeaLevel(LinearInterp(table.enthalpyBtuPerLb, table.wetBulbF, wetBulbF), wetBulbF,
                                altitudeFt);
}

EnthalpyLookup::EnthalpyLookup(const EnthalpyTable& table)
    : table_(table), rising_(StrictlyRising(table.wetBulbF)) {}

double EnthalpyLookup::EnthalpyAt(double wetBulbF, double altitudeFt) const {
    if (altitudeFt >= kHighestFitFt) {
        return UpperFitAtAltitude(wetBulbF, altitudeFt);
    }
    const double seaLevel = rising_ ? LinearInterpRising(table_.enthalpyBtuPerLb, table_.wetBulbF, wetBulbF)
                                    : LinearInterp(table_.enthalpyBtuPerLb, table_.wetBulbF, wetBulbF);
    return EnthalpyFromSeaLevel(seaLevel, wetBulbF, altitudeFt);
}

double WetBulbFromEnthalpy(const EnthalpyTable& table, double enthalpyBtuPerLb, double altitudeFt) {
    if (altitudeFt < 0.0) {
        return 0.0; // no fit below sea level; the column would collapse to zeros
    }
    std::array<double, EnthalpyTable::kRows> column = table.enthalpyBtuPerLb;
    if (altitudeFt != 0.0) {
        for (int i = 0; i < EnthalpyTable::kRows; ++i) {
            column[i] = EnthalpyColumnAtAltitude(table.wetBulbF[i], column[i], altitudeFt);
        }
    }
    return LinearInterp(table.wetBulbF, column, enthalpyBtuPerLb);
}

double AltitudeFactor(double altitudeFt) {
    if (altitudeFt <= kHighestFactorAltitudeFt) {
        return LinearInterp(kAltitudeFactors, kFactorAltitudesFt, altitudeFt);
    }
    return Lagrange4(
        {kAltitudeFactors[8], kAltitudeFactors[9], kAltitudeFactors[10], kAltitudeFactors[11]},
        {kFactorAltitudesFt[8], kFactorAltitudesFt[9], kFactorAltitudesFt[10], kFactorAltitudesFt[11]},
        altitudeFt);
}

} // namespace selvane::engine
