/*
 * Holds the air-side and water-side heat balances of a coil, which the cooling iteration evaluates
 * in each pass for a trial leaving temperature. In several functions a zero capacity is not a duty
 * of zero but a switch to a second formula based on velocity or bypass factor. Divisors that come
 * from the arguments go through Divide, so a zero air or water flow ends the calculation instead
 * of spreading an infinity. LeavingTempForHumidity is the one search; the rest are closed
 * formulas.
 */
#include "engine/coil/CoilFormulas.h"

#include "engine/air/EnthalpyTable.h"
#include "engine/coil/CoilFailure.h"
#include "engine/coil/CoilRecords.h"

namespace selvane::engine {

namespace {

// Water flow (US gpm) times this factor over the circuits gives the water velocity (ft/s) in the tubes.
constexpr double kThreeEighthsVelocityPerGpm = 3.394;
constexpr double kFiveEighthsVelocityPerGpm = 1.162;

} // namespace

double SensibleHeat(double t1, double t2, double airFlow, double densityFactor) {
    return airFlow * 1.085 * densityFactor * (t1 - t2);
}

double TotalHeat(double airFlow, double h1, double h2, double densityFactor) {
    return airFlow * 4.5 * densityFactor * (h1 - h2);
}

double WaterTempDiff(double capacity, double waterFlow) {
    // 24000 Btu/h at 4.8 gpm gives 48 / 4.8 = 10 °F.
    return Divide(capacity / 500, waterFlow);
}

double WaterFlow(double capacity, double difference, double velocity, double circuits,
                 const std::string& tube) {
    if (capacity != 0)
        return Divide(capacity / 500, difference);
    // Inverse of WaterVelocity: 3.394 ft/s in 4 circuits of "3/8" tube gives 4 gpm.
    if (tube == "3/8")
        return velocity / kThreeEighthsVelocityPerGpm * circuits;
    if (tube == "5/8")
        return velocity / kFiveEighthsVelocityPerGpm * circuits;
    return 0;
}

double WaterFlow(double capacity, double difference) {
    // Zero capacity is answered before dividing, so a zero difference does not throw in that case.
    return capacity != 0 ? Divide(capacity / 500, difference) : 0;
}

double VelocityPerGpm(const std::string& tube) {
    if (tube == "3/8")
        return kThreeEighthsVelocityPerGpm;
    if (tube == "5/8")
        return kFiveEighthsVelocityPerGpm;
    return 0;
}

double WaterVelocity(double waterFlow, double circuits, double velocityPerGpm) {
    // A factor of 0 skips the division, so an unknown tube gives 0 even with zero circuits.
    // CoolingCoilCore then refuses that velocity as below 0.1 ft/s.
    return velocityPerGpm != 0 ? Divide(waterFlow * velocityPerGpm, circuits) : 0;
}

double WaterVelocity(double waterFlow, double circuits, const std::string& tube) {
    return WaterVelocity(waterFlow, circuits, VelocityPerGpm(tube));
}

double LogMeanTempDiff(double a, double b, double c, double d) {
    // With a = 80, b = 55, c = 45 and d = 55 the end differences are 25 and 10, giving 15 / ln
    // 2.5, about 16.4 °F. Equal differences make the logarithm 0 and throw, which is why
    // CoolingCapacity checks for a ratio of 1 before calling. Differences of opposite sign throw
    // in Log.
    return Divide((a - d) - (b - c), Log(Divide(a - d, b - c)));
}

double CoilHeatTransfer(double u, int rows, double wetFactor, double faceArea, double lmtd) {
    return rows * u * faceArea * lmtd * wetFactor;
}

double LeavingDryBulb(double sensible, double airFlow, double edb, double ewb, double lwb,
                      double bypassFactor, double densityFactor) {
    if (sensible != 0)
        return edb - Divide(sensible, airFlow * 1.085 * densityFactor);
    // With 80 °F dry bulb, 67 °F wet bulb, bypass factor 0.1 and 54 °F leaving wet bulb: 13 x 0.1
    // + 54 = 55.3 °F.
    return (edb - ewb) * bypassFactor + lwb;
}

double LeavingWetBulb(const EnthalpyTable& table, double capacity, double airFlow, double enteringEnthalpy,
                      double a, double b, double t, double f, double densityFactor, double altitude) {
    if (capacity != 0) {
        const double leavingEnthalpy =
            enteringEnthalpy - Divide(Divide(capacity / 4.5, airFlow), densityFactor);
        return WetBulbFromEnthalpy(table, leavingEnthalpy, altitude);
    }
    // Bypass relation of LeavingDryBulb solved for the wet bulb: 55.3 - (80 - 67) x 0.1 = 54 °F.
    return t - (a - b) * f;
}

double CoatingFactor(const std::string& coating) {
    if (coating == "Blue")
        return 0.98;
    if (coating == "Gold" || coating == "Black")
        return 0.97;
    if (coating == "Copper")
        return 1.03;
    return 1;
}

float HumidityRatio(double t, double h) {
    return static_cast<float>(Divide(h - 0.24 * t, 0.444 * t + 1061.2));
}

float LeavingTempForHumidity(float start, float enthalpy, float reference) {
    constexpr int kMaxSteps = 50000;
    float t = start;
    for (int step = 0; step < kMaxSteps; ++step) {
        const float w = HumidityRatio(t, enthalpy);
        // The step comes before the test, so the result lies one step above the temperature w was
        // computed at, and even a start that already qualifies is raised by 0.02 °F.
        t = static_cast<float>(t + 0.02);
        if (reference - w > 0)
            return t;
    }
    throw CoilFailure(kCoilNotConverged);
}

} // namespace selvane::engine
