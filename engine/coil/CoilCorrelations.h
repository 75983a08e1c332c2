#pragma once
// Empirical heat-transfer correlations of the coils: cubic fits in the air face velocity at fixed water
// velocities, tabulated and interpolated, then scaled by tube size, fins per inch, series and fin type.

#include <array>
#include <string>

namespace selvane::engine {

// U against the water velocity of one coil at one face velocity, as the U factor functions below give it:
// the fits in the face velocity are evaluated once, for the capacity iterations that vary only the water
// velocity (ft/s).
class HeatingUCurve {
public:
    HeatingUCurve(double faceVelocity, int fpi, const std::string& tube);
    double At(double waterVelocity) const;

private:
    std::array<double, 9> u_{};
    double fpiFactor_;
};

class CoolingUCurve {
public:
    CoolingUCurve(double faceVelocity, int fpi, const std::string& tube, const std::string& series);
    double At(double waterVelocity) const;

private:
    std::array<double, 14> u_{};
    double fpiFactor_;
};

// Heat transferred in heating per row, per ft² of face area and per °F of LMTD, Btu/h.
// faceVelocity ft/min, waterVelocity ft/s; 0 for an FPI the tube has no factor for.
double HeatingUFactor(double faceVelocity, double waterVelocity, int fpi, const std::string& tube);

// The same in cooling; the QDRU series (trimmed `series`) takes factors of its own.
double CoolingUFactor(double faceVelocity, double waterVelocity, int fpi, const std::string& tube,
                      const std::string& series);

// Wet-coil enhancement factor (1 for a dry coil) from the entering dew point, dry bulb and water, °F.
double WetCoilFactor(double enteringDewPoint, double enteringDryBulb, double enteringWater);

// Bypass factor of a coil of `rows` rows: B1 x (B2/B1)^(rows-1) from the 1- and 2-row fits.
// Throws CoilFailure(kCoilGeometry) for a tube, FPI or row count the fits do not cover
// ("3/8": 8, 10, 11, 12 FPI; "5/8": 8, 10, 12 FPI; 1 to 12 rows).
double CoilBypassFactor(int rows, int fpi, double faceVelocity, const std::string& tube,
                        const std::string& fin);

} // namespace selvane::engine
