/*
 * Estimates what the water and the air lose in passing through a coil. Both water functions take
 * the mean water temperature, interpolate a viscosity factor from their own table, feed it to
 * FrictionAndHeader and scale the sum by catalogue factors; heating also adds a velocity term and
 * a size factor. The air side is independent of this: a drop per row fitted to face velocity,
 * corrected for fin spacing and multiplied by the rows.
 */
#include "engine/coil/CoilPressureDrops.h"

#include "engine/coil/CoilFailure.h"
#include "engine/numeric/Interpolation.h"

#include <array>
#include <cmath>

namespace selvane::engine {

namespace {

// Viscosity factors of the water pressure drop by mean water temperature (°F).
constexpr std::array<double, 18> kHotWaterTemps = {40,  45,  50,  55,  60,  70,  80,  100, 120,
                                                   140, 150, 160, 170, 180, 190, 200, 210, 220};
// Paired by index with the temperatures above, so entries must be added or removed in both arrays
// together. The factor is 1 at 60 °F and falls as the water warms.
constexpr std::array<double, 18> kHotWaterViscosity = {1.06, 1.05, 1.03, 1.02, 1,    0.98, 0.95, 0.88, 0.84,
                                                       0.8,  0.78, 0.77, 0.75, 0.74, 0.73, 0.71, 0.7,  0.69};
constexpr std::array<double, 8> kChilledWaterTemps = {40, 45, 50, 55, 60, 65, 70, 75};
constexpr std::array<double, 8> kChilledWaterViscosity = {1.08, 1.06, 1.04, 1.02, 1, 0.98, 0.96, 0.94};

// Friction in the tubes plus the header term, ft of water, for a coil of fin height h and finned length l
// (inches), n rows, c circuits, water velocity v (ft/s) and viscosity factor f. Tubes other than "3/8"
// and "5/8" get neither term.
double FrictionAndHeader(double h, double l, double n, double c, double v, double f,
                         const std::string& tube) {
    if (tube == "3/8") {
        // Tube length one circuit runs through: h = 10, l = 36, n = 3 and c = 5 give (3 + 1.25 +
        // 1.667) x 6 = 35.5 ft. Zero circuits throw in Divide.
        const double lengthPerCircuit = (l / 12 + 1.25 + 2 * h / 12) * Divide(n * h, c); // ft
        const double friction = std::pow(v, 1.9) * 0.0115 * lengthPerCircuit * f;
        // Uses the flow of the whole coil, so it grows with the circuits while friction shrinks;
        // viscosity does not enter.
        const double header = std::pow(c * v / 3.394, 0.96) * 0.195; // water flow (US gpm) ^ 0.96
        return friction + header;
    }
    if (tube == "5/8") {
        const double lengthPerCircuit = (l / 12 + 1.75) * Divide(n * h, c * 1.5);
        const double friction = std::pow(v, 1.762) * 0.01239 * lengthPerCircuit * f;
        // Unlike the "3/8" header term, this depends on velocity alone, not on the number of
        // circuits.
        const double header = std::pow(v, 2.082) * 0.1674;
        return friction + header;
    }
    return 0;
}

double SizeFactor(double rows, const std::string& size) {
    static constexpr std::array<const char*, 10> sizes = {"02", "03", "04", "05", "06",
                                                          "07", "08", "10", "12", "14"};
    static constexpr std::array<double, 10> threeRows = {1.11, 1.06, 0.91, 0.9,  0.9,
                                                         0.75, 0.75, 0.6,  0.55, 0.55};
    static constexpr std::array<double, 10> fourRows = {1.15, 1.07, 0.92, 0.9,  0.9,
                                                        0.75, 0.75, 0.6,  0.55, 0.55};
    // Past this guard rows is exactly 3 or 4, which lets the choice below treat anything but 3 as
    // 4.
    if (rows != 3 && rows != 4)
        return 1;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Compared as text, so "2" does not match "02" and gets the neutral factor 1.
        if (size == sizes[i])
            return rows == 3 ? threeRows[i] : fourRows[i];
    }
    return 1;
}

} // namespace

double HeatingWaterPD(double finHeight, double finLength, double rows, int circuits, double waterVelocity,
                      double enteringWater, double waterDrop, const std::string& tube,
                      const std::string& size, double catalogueFactor) {
    // The water cools on its way, hence minus half the drop: entering at 180 °F with a 20 °F drop
    // means 170 °F and a factor of 0.75.
    const double meanWater = enteringWater - waterDrop / 2;
    const double viscosity = LinearInterp(kHotWaterViscosity, kHotWaterTemps, meanWater);
    // The last term is added whatever the tube, so a tube without friction and header terms still
    // gets a drop here.
    double wpd = FrictionAndHeader(finHeight, finLength, rows, circuits, waterVelocity, viscosity, tube) +
                 0.063697523 * std::pow(waterVelocity, 1.7416136);
    // On a 3-row coil this combines with the size factor: size "02" is scaled by catalogueFactor x
    // 1.11, a 4-row one by 1.15 alone.
    if (rows == 3)
        wpd *= catalogueFactor;
    return Finite(wpd * SizeFactor(rows, size));
}

double CoolingWaterPD(double finHeight, double finLength, int rows, double circuits, double waterVelocity,
                      double enteringWater, double waterRise, const std::string& tube,
                      double catalogueFactor) {
    // Chilled water warms up, hence plus half the rise: 45 °F with a 10 °F rise means 50 °F and a
    // factor of 1.04.
    const double meanWater = enteringWater + waterRise / 2;
    const double viscosity = LinearInterp(kChilledWaterViscosity, kChilledWaterTemps, meanWater);
    return Finite(FrictionAndHeader(finHeight, finLength, rows, circuits, waterVelocity, viscosity, tube) *
                  catalogueFactor);
}

double CoilAirPressureDrop(int rows, int fpi, double faceVelocity, const std::string& tube) {
    const double v = faceVelocity;
    // Any tube text other than "3/8" takes the power law. At 500 ft/min the cubic gives about
    // 0.050 in wg per row and the power law about 0.085.
    double perRow = tube == "3/8"
                        ? -3.881068e-11 * v * v * v + 1.929963e-07 * v * v + 1.22248e-05 * v + 0.0004395582
                        : 2.06e-06 * std::pow(v, 1.71);
    // Other fin counts keep the base value. Three rows of "3/8" tube at 12 fins per inch and 500
    // ft/min come to 3 x 0.050 x 1.41 x 1.3, about 0.27 in wg.
    if (fpi == 10)
        perRow *= 1.2;
    else if (fpi == 11)
        perRow *= 1.3;
    else if (fpi == 12)
        perRow *= 1.41;
    return rows * perRow * 1.3;
}

} // namespace selvane::engine
