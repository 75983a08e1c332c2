#pragma once
// Water and air pressure drops of a coil. The catalogue factor from the Factors table (CoilFactors.h) is
// looked up by the caller and passed in, so these stay pure functions of their arguments.

#include <string>

namespace selvane::engine {

// Water pressure drop of a hot-water coil, ft of water. finHeight and finLength in inches, waterVelocity
// ft/s, enteringWater and waterDrop °F. `catalogueFactor` (the Factors table's WaterPDFactor) applies to a
// 3-row coil only; `size` picks the size factor of 3- and 4-row coils.
double HeatingWaterPD(double finHeight, double finLength, double rows, int circuits, double waterVelocity,
                      double enteringWater, double waterDrop, const std::string& tube,
                      const std::string& size, double catalogueFactor);

// Water pressure drop of a chilled-water coil, ft of water, times `catalogueFactor` (the Factors table's
// WaterPDFactor for QBRA and QDRU, 1 for the other series).
double CoolingWaterPD(double finHeight, double finLength, int rows, double circuits, double waterVelocity,
                      double enteringWater, double waterRise, const std::string& tube,
                      double catalogueFactor);

// Air pressure drop of a coil, in wg, at a face velocity in ft/min.
double CoilAirPressureDrop(int rows, int fpi, double faceVelocity, const std::string& tube);

} // namespace selvane::engine
