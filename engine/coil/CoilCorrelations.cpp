/*
 * Evaluates fitted curves of coil performance: U in heating and cooling, a wet-coil multiplier and
 * a bypass factor. For U, a curve object evaluates the cubic fits once at its face velocity and
 * scales each point by a multiplier for its water velocity. At then interpolates over the water
 * velocity and applies the FPI factor, and the free U functions build such an object for a single
 * query. An FPI without a U factor yields 0, whereas the bypass function throws for geometry it
 * has no fits for.
 */
#include "engine/coil/CoilCorrelations.h"

#include "engine/coil/CoilFailure.h"
#include "engine/coil/CoilRecords.h"
#include "engine/numeric/Interpolation.h"
#include "platform/runtime/Text.h"

#include <array>
#include <cmath>

namespace selvane::engine {

namespace {

// Coefficients are listed from the highest power down, so the brace lists below read a3, a2, a1,
// a0. The argument is not clamped, so a velocity outside the fitted range simply follows the
// cubic.
struct Cubic {
    double a3, a2, a1, a0;
    double operator()(double v) const { return a3 * v * v * v + a2 * v * v + a1 * v + a0; }
};

// Base fits of U against the face velocity, one per water velocity. Set A (1, 2, 3, 4, 6, 8, 11 ft/s) serves
// face velocities above 350 ft/min, set B (0.1, 1, 2, 3, 4, 6, 8, 11, 15 ft/s) those up to 350 ft/min.
constexpr std::array<Cubic, 7> kSetA = {{
    {5.71e-08, -0.0001565081, 0.1847301, 55.35712},
    {1.818989e-12, -3.72529e-09, 0.08999824, 102},
    {-1.666631e-07, 0.0002000108, 0.02166939, 123},
    {0, 1.117587e-08, 0.09999848, 123.001},
    {8.333373e-07, -0.001450006, 0.9366703, -22},
    {1.666704e-07, -0.0002999976, 0.2783394, 110},
    {-4.999984e-07, 0.0008499977, -0.379999, 241.9999},
}};
// Entry i belongs to kWaterVelocities[i], so the two arrays must keep the same order and length.
constexpr std::array<Cubic, 9> kSetB = {{
    {7.799827e-08, -5.459879e-05, 0.09228475, 44.12251},
    {6.219361e-07, -0.0005020223, 0.2146218, 63.0032},
    {4.99007e-07, -0.0003493064, 0.1585943, 99.3861},
    {9.398718e-07, -0.0006579089, 0.2480292, 101.4265},
    {1.818989e-09, -1.274748e-06, 0.1002871, 122.9795},
    {-2.061788e-06, 0.00144325, -0.164731, 133.1951},
    {8.150928e-07, -0.0005705657, 0.2483775, 125.8302},
    {1.020839e-06, -0.0007812538, 0.2574488, 153.5155},
    {8.933202e-07, -0.0006919908, 0.2173646, 175.9501},
}};

// F at the water velocities 0.1, 1, 2, 3, 4, 6, 8, 11, 15 ft/s for face velocity v. Set A has no fits at
// 0.1 and 15 ft/s and extends its ends linearly.
std::array<double, 9> BaseFits(double v) {
    std::array<double, 9> f{};
    if (v > 350) {
        // Set A starts at 1 ft/s, which is slot 1 of the result; slots 0 and 8 are derived
        // afterwards from their neighbours.
        for (std::size_t i = 0; i < kSetA.size(); ++i)
            f[i + 1] = kSetA[i](v);
        // At 500 ft/min f[1] is about 115.7 and f[2] about 147.0, so f[0] becomes 2 x 115.7 -
        // 147.0, about 84.5.
        f[0] = 2 * f[1] - f[2];
        f[8] = 2 * f[7] - f[6];
    } else {
        for (std::size_t i = 0; i < kSetB.size(); ++i)
            f[i] = kSetB[i](v);
    }
    return f;
}

// Water velocities of the fits (rising: the curves below look them up by bisection).
constexpr std::array<double, 9> kWaterVelocities = {0.1, 1, 2, 3, 4, 6, 8, 11, 15};

// Factor by FPI 8 to 14 (index FPI - 8); 0 means no factor.
using FpiFactors = std::array<double, 7>;

// The range test comes before the cast, so an FPI below 8 cannot wrap into a huge index. FPI 9 in
// a table with a 0 in its second place gives the same result as FPI 20: a factor of 0, and with it
// a U of 0.
double FpiFactor(const FpiFactors& factors, int fpi) {
    return fpi >= 8 && fpi <= 14 ? factors[static_cast<std::size_t>(fpi - 8)] : 0;
}

constexpr FpiFactors kHeatingFiveEighths = {0.93, 1, 1.08, 1.14, 1.22, 1.29, 1.36};
constexpr FpiFactors kHeatingThreeEighths = {1.02, 0, 1.16, 1.24, 1.32, 0, 0};
constexpr FpiFactors kCoolingQdru = {0.76, 0, 0.85, 0.9, 0.95, 0, 0};
constexpr FpiFactors kCoolingFiveEighths = {1, 0, 1.18, 0, 1.28, 0, 0};
constexpr FpiFactors kCoolingThreeEighths = {0.76, 0, 0.87, 0.93, 1, 0, 0};

// Bypass factors of a 1-row and a 2-row coil against the face velocity, per tube and FPI.
struct BypassFits {
    const char* tube;
    int fpi;
    Cubic oneRow, twoRows;
};
constexpr std::array<BypassFits, 6> kBypassFits = {{
    {"3/8",
     8,
     {2.033339e-09, -3.136675e-06, 0.001692671, 0.4576661},
     {1.333344e-09, -2.233348e-06, 0.001456673, 0.2663326}},
    {"3/8",
     10,
     {3.333316e-10, -8.833314e-07, 0.0008616662, 0.4503334},
     {3.3333e-10, -9.166627e-07, 0.0009616649, 0.2016669}},
    {"3/8",
     12,
     {6.666561e-10, -1.416652e-06, 0.001168327, 0.2976673},
     {7.499974e-10, -1.424996e-06, 0.001189999, 0.03800016}},
    {"5/8",
     8,
     {1.063503e-09, -1.872239e-06, 0.001282467, 0.3348884},
     {3.079364e-09, -5.011111e-06, 0.002906824, -0.1655557}},
    {"5/8",
     10,
     {4.952448e-10, -1.120012e-06, 0.001014194, 0.2919992},
     {3.587273e-10, -9.322184e-07, 0.0009626509, 0.05188903}},
    {"5/8",
     12,
     {7.619061e-10, -1.600003e-06, 0.001289527, 0.1849998},
     {4.476189e-10, -1.003329e-06, 0.0009510953, -0.001666695}},
}};

// The tube text must match exactly, blanks included. The pointer refers to the constant table and
// stays valid; nullptr means the pair has no fits of its own, as for "3/8" with 11 FPI.
const BypassFits* FindBypassFits(const std::string& tube, int fpi) {
    for (const auto& fits : kBypassFits) {
        if (tube == fits.tube && fpi == fits.fpi)
            return &fits;
    }
    return nullptr;
}

} // namespace

namespace {

// One multiplier per entry of kWaterVelocities: 1.4 applies at 0.1 ft/s and 1 at 15 ft/s.
constexpr std::array<double, 9> kHeatingMultipliers = {1.4, 1.22, 1.06, 0.985, 0.96, 0.97, 0.98, 0.99, 1};
// This grid, the multipliers below and the base array in CoolingUCurve are paired by index; a
// point added to one must be added to all three, with the velocities still rising.
constexpr std::array<double, 14> kCoolingWaterVelocities = {0.1, 0.5, 1, 1.5, 2, 2.5, 3,
                                                            3.5, 4,   5, 6,   8, 11,  15};
constexpr std::array<double, 14> kCoolingMultipliers = {0.5,   1.8,  0.84, 0.86, 0.86, 0.91, 0.95,
                                                        0.965, 0.98, 1.01, 1.05, 0.98, 0.9,  0.85};

} // namespace

// Any tube text other than exactly "5/8" takes the "3/8" factors; no error is raised for an
// unknown tube.
HeatingUCurve::HeatingUCurve(double faceVelocity, int fpi, const std::string& tube)
    : fpiFactor_(FpiFactor(tube == "5/8" ? kHeatingFiveEighths : kHeatingThreeEighths, fpi)) {
    const auto f = BaseFits(faceVelocity);
    for (std::size_t i = 0; i < u_.size(); ++i)
        u_[i] = f[i] * kHeatingMultipliers[i];
}

// The FPI factor does not depend on the water velocity, so it is applied once after the
// interpolation instead of to each stored point.
double HeatingUCurve::At(double waterVelocity) const {
    return LinearInterpRising(u_, kWaterVelocities, waterVelocity) * fpiFactor_;
}

double HeatingUFactor(double faceVelocity, double waterVelocity, int fpi, const std::string& tube) {
    return HeatingUCurve(faceVelocity, fpi, tube).At(waterVelocity);
}

// The series is tested first, so a QDRU coil takes its own factors whatever its tube. Only the
// series is trimmed; the tube must match exactly.
CoolingUCurve::CoolingUCurve(double faceVelocity, int fpi, const std::string& tube, const std::string& series)
    : fpiFactor_(FpiFactor(rt::Trim(series) == "QDRU" ? kCoolingQdru
                           : tube == "5/8"            ? kCoolingFiveEighths
                                                      : kCoolingThreeEighths,
                           fpi)) {
    const auto f = BaseFits(faceVelocity);
    // F(0.1) F(1) F(2) F(3) F(4) F(6) F(8) F(11) F(15) are f[0..8]; the half steps are means.
    const std::array<double, 14> base = {f[0], f[0] / 2,
                                         f[1], (f[1] + f[2]) / 2,
                                         f[2], (f[2] + f[3]) / 2,
                                         f[3], (f[3] + f[4]) / 2,
                                         f[4], (f[4] + f[5]) / 2,
                                         f[5], f[6],
                                         f[7], f[8]};
    // For example, the 5 ft/s point is the mean of F(4) and F(6) times 1.01.
    for (std::size_t i = 0; i < u_.size(); ++i)
        u_[i] = base[i] * kCoolingMultipliers[i];
}

double CoolingUCurve::At(double waterVelocity) const {
    return LinearInterpRising(u_, kCoolingWaterVelocities, waterVelocity) * fpiFactor_;
}

double CoolingUFactor(double faceVelocity, double waterVelocity, int fpi, const std::string& tube,
                      const std::string& series) {
    return CoolingUCurve(faceVelocity, fpi, tube, series).At(waterVelocity);
}

double WetCoilFactor(double enteringDewPoint, double enteringDryBulb, double enteringWater) {
    double d = enteringDryBulb - enteringWater;
    // The last fit below belongs to a difference of 80 °F, so larger differences use that fit.
    if (d > 80)
        d = 80;
    const double a = enteringDewPoint - enteringWater; // dew-point depression above the entering water
    // With the dew point at or below the water temperature nothing condenses, so the coil counts
    // as dry. The return also keeps negative values away from the fractional powers below, which
    // would give NaN.
    if (a <= 0)
        return 1;
    const double a2 = a * a;
    const double a3 = a2 * a;
    // Each entry is the factor at depression a for one fixed difference d between dry bulb and
    // water. With dry bulb 80, dew point 60 and water 45 °F, a is 15 and d is 35, and the sixth
    // fit gives about 1.125.
    const std::array<double, 15> factors = {
        0.0001714304 * a3 + 0.00582844 * a2 - 0.02121401 * a + 1.053928,
        0.0001759213 * a3 - 0.0008258038 * a2 + 0.01449683 * a + 0.9911701,
        3.291445e-05 * a3 + 0.0009211376 * a2 + 0.001114398 * a + 1.005943,
        3.320142e-05 * a3 + 0.0002636053 * a2 + 0.003560752 * a + 1.002456,
        1.626107e-05 * a3 + 0.0005454291 * a2 - 0.002650708 * a + 1.024585,
        1.521426e-05 * a3 + 0.0002403576 * a2 + 0.0007481873 * a + 1.008348,
        8.761882e-06 * a3 + 0.0004142858 * a2 - 0.003761947 * a + 1.034429,
        2.777961e-07 * a3 + 0.0009012446 * a2 - 0.01690584 * a + 1.130961,
        4.292553e-06 * a3 + 0.0004852508 * a2 - 0.008534998 * a + 1.077483,
        1.331963e-05 * a3 - 0.0004740749 * a2 + 0.01902229 * a + 0.810282,
        4.695234e-06 * a3 + 0.0002880721 * a2 - 0.005913705 * a + 1.064739,
        1 + 3.12e-05 * std::pow(a, 2.625),
        1 + 2.56e-05 * std::pow(a, 2.65),
        1 + 2e-05 * std::pow(a, 2.65),
        1 + 1.87e-05 * std::pow(a, 2.65),
    };
    // These are values of d, entering dry bulb minus entering water, and not of the dew-point
    // depression a. Their order must match the fits above.
    static constexpr std::array<double, 15> depressions = {10, 15, 20, 25, 30, 35, 40, 45,
                                                           50, 55, 60, 65, 70, 75, 80};
    return LinearInterp(factors, depressions, d);
}

double CoilBypassFactor(int rows, int fpi, double faceVelocity, const std::string& tube,
                        const std::string& fin) {
    if (rows < 1 || rows > 12)
        throw CoilFailure(kCoilGeometry);
    const double v = faceVelocity;
    double b1 = 0; // bypass factor of a 1-row coil
    double b2 = 0; // of a 2-row coil
    if (tube == "3/8" && fpi == 11) {
        // Between the 10 and 12 FPI fits.
        const BypassFits& f10 = *FindBypassFits(tube, 10);
        const BypassFits& f12 = *FindBypassFits(tube, 12);
        b1 = (f10.oneRow(v) + f12.oneRow(v)) / 2;
        b2 = (f10.twoRows(v) + f12.twoRows(v)) / 2;
    } else if (const BypassFits* fits = FindBypassFits(tube, fpi)) {
        b1 = fits->oneRow(v);
        b2 = fits->twoRows(v);
    } else {
        throw CoilFailure(kCoilGeometry);
    }
    if (tube == "3/8") {
        // Only leading blanks are removed, so a fin name with trailing blanks gets the divisor 1.
        const std::string finType = rt::LTrim(fin);
        const double finDivisor = finType == "WL-HiX-3/8" ? 1.25 : finType == "WL-Plain-3/8" ? 1.12 : 1;
        // Both values take the same divisor, so B2 / B1 is unchanged and the fin type scales every
        // row count alike: 1.25 lowers the bypass factor by 20 %.
        b1 /= finDivisor;
        b2 /= finDivisor;
    }
    if (rows == 1)
        return b1;
    // Deeper coils follow geometrically, row by row: B(n) = B(n-1) x (B2 / B1).
    const double ratio = Divide(b2, b1);
    // Starting from B2 makes the loop a no-op for 2 rows. For "5/8", 10 FPI and 500 ft/min, B1 is
    // about 0.581 and B2 0.345, a ratio of 0.594; 4 rows multiply twice and give about 0.122.
    double b = b2;
    for (int n = 3; n <= rows; ++n)
        b *= ratio;
    return b;
}

} // namespace selvane::engine
