#include "engine/air/MoistAirState.h"

#include "engine/air/Psychrometrics.h"
#include "tests/engine/fixtures/EnthalpyTableFixture.h"
#include "tests/engine/fixtures/WetBulbStates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

using namespace selvane::engine;

namespace {

const EnthalpyTable kTable = fixtures::SeaLevelEnthalpyTable();

double Fahrenheit(double celsius) {
    return celsius * 1.8 + 32.0;
}

// Humidity ratio of saturated air at 101.325 kPa, ASHRAE Fundamentals ch. 1 (SI table). The relation
// used here leaves out the enhancement factor (about 1.004), so it runs up to 0.5 % below the table:
// the tolerance is 0.6 %.
struct SaturatedHumidity {
    const char* name;
    double celsius;
    double ws;
};
void PrintTo(const SaturatedHumidity& p, std::ostream* os) {
    *os << p.name;
}

class SaturatedStateTest : public ::testing::TestWithParam<SaturatedHumidity> {};

TEST_P(SaturatedStateTest, HumidityRatioAgreesWithPublishedTable) {
    const auto& point = GetParam();
    const double t = Fahrenheit(point.celsius);
    const AirState state = PsychroState(kTable, t, t, 0, 0, 0);
    ASSERT_EQ(state.Error, 0);
    EXPECT_NEAR(state.Grains / kGrainsPerPound, point.ws, 0.006 * point.ws);
    EXPECT_NEAR(state.RH, 100.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(IceAndWater, SaturatedStateTest,
                         ::testing::Values(SaturatedHumidity{"IceMinus20C", -20, 0.000637},
                                           SaturatedHumidity{"IceMinus10C", -10, 0.001606},
                                           SaturatedHumidity{"Water0C", 0, 0.003789},
                                           SaturatedHumidity{"Water10C", 10, 0.007661},
                                           SaturatedHumidity{"Water20C", 20, 0.014758},
                                           SaturatedHumidity{"Water30C", 30, 0.027329}),
                         [](const auto& info) { return info.param.name; });

TEST(PsychroState, EightyDegreesAtFiftyPercentHasWetBulbNearSixtySevenPointSeven) {
    const AirState state = PsychroState(kTable, 80, 0, 50, 0, 0);
    ASSERT_EQ(state.Error, 0);
    EXPECT_NEAR(state.WB, 66.7, 0.1);
    EXPECT_EQ(state.RH, 50.0);            // the given value is kept
    EXPECT_NEAR(state.Grains, 76.0, 1.5); // chart: W = 0.0109 lb/lb
    EXPECT_DOUBLE_EQ(state.Pressure, 14.696);
    EXPECT_DOUBLE_EQ(state.Enthalpy, EnthalpyAtAltitude(kTable, state.WB, 0));
    EXPECT_NEAR(state.DewPoint, 60.2, 1.0);
}

TEST(WetBulbTemperature, AgreesWithTheStateSearch) {
    EXPECT_NEAR(WetBulbTemperature(80, 50, 0), 66.7, 0.1);
    EXPECT_DOUBLE_EQ(WetBulbTemperature(80, 50, 2000), PsychroState(kTable, 80, 0, 50, 0, 2000).WB);
    // Thinner air evaporates more readily: the same relative humidity has a lower wet bulb.
    EXPECT_LT(WetBulbTemperature(80, 50, 5000), WetBulbTemperature(80, 50, 0));
}

TEST(WetBulbTemperature, FullSaturationIsMetAtTheFirstTrial) {
    EXPECT_EQ(WetBulbTemperature(75, 100, 0), 75.0);
    EXPECT_EQ(WetBulbTemperature(20, 100, 0), 20.0);
}

TEST(WetBulbTemperature, ReturnsTheWetBulbFoundAboveTheDryBulb) {
    EXPECT_GT(WetBulbTemperature(80, 120, 0), 80.0);
}

// Below 0 °F the trial wet bulb is held at 0 °F and never meets the relative humidity: the search stops
// at its bound and returns its last trial.
TEST(WetBulbTemperature, SearchBelowZeroDegreesEndsAtItsBound) {
    EXPECT_EQ(WetBulbTemperature(-10, 50, 0), 0.0);
}

TEST(WetBulbTemperature, DryBulbOfZeroOrNonFiniteInputGivesZero) {
    EXPECT_EQ(WetBulbTemperature(0, 50, 0), 0.0);
    EXPECT_EQ(WetBulbTemperature(std::numeric_limits<double>::quiet_NaN(), 50, 0), 0.0);
}

// Round trips between the three ways into a state, over a grid of the program's conditions.
struct GridPoint {
    double dryBulb, rh, altitude;
};
void PrintTo(const GridPoint& p, std::ostream* os) {
    *os << p.dryBulb << " F, " << p.rh << " %, " << p.altitude << " ft";
}

class StateRoundTripTest : public ::testing::TestWithParam<GridPoint> {};

TEST_P(StateRoundTripTest, WetBulbHumidityAndRelativeHumidityAgree) {
    const auto [db, rh, altitude] = GetParam();
    const AirState fromRh = PsychroState(kTable, db, 0, rh, 0, altitude);
    ASSERT_EQ(fromRh.Error, 0);
    EXPECT_LE(fromRh.WB, db);

    const AirState fromWb = PsychroState(kTable, db, fromRh.WB, 0, 0, altitude);
    ASSERT_EQ(fromWb.Error, 0);
    EXPECT_NEAR(fromWb.RH, rh, 0.001);
    EXPECT_NEAR(fromWb.Grains, fromRh.Grains, 1e-6);
    EXPECT_DOUBLE_EQ(fromWb.Enthalpy, fromRh.Enthalpy);
    EXPECT_DOUBLE_EQ(fromWb.SpecificVolume, fromRh.SpecificVolume);

    // The humidity search resolves the wet bulb to 0.1 °F below the dry bulb.
    const AirState fromGrains = PsychroState(kTable, db, 0, 0, fromRh.Grains, altitude);
    ASSERT_EQ(fromGrains.Error, 0);
    EXPECT_LE(fromGrains.WB, fromRh.WB + 1e-9);
    EXPECT_GT(fromGrains.WB, fromRh.WB - 0.1 - 1e-9);
    EXPECT_NEAR(fromGrains.RH, rh, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Conditions, StateRoundTripTest,
                         ::testing::Values(GridPoint{80, 50, 0}, GridPoint{95, 40, 0},
                                           GridPoint{75, 60, 1000}, GridPoint{90, 20, 3000},
                                           GridPoint{70, 90, 5000}, GridPoint{105, 35, 6000},
                                           GridPoint{55, 75, 0}, GridPoint{40, 60, 500}),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return std::to_string(int(p.dryBulb)) + "F" + std::to_string(int(p.rh)) + "pct" +
                                    std::to_string(int(p.altitude)) + "ft";
                         });

TEST(PsychroState, HumiditySearchTakesTheFirstTenthNotAboveTheGivenHumidity) {
    const double db = 80;
    const AirState state = PsychroState(kTable, db, 0, 0, 70, 0);
    ASSERT_EQ(state.Error, 0);
    const double steps = (db - state.WB) / 0.1;
    EXPECT_NEAR(steps, std::round(steps), 1e-6);
    const double p = BarometricPressure(0);
    EXPECT_LE(HumidityRatioFromWetBulb(db, state.WB, p).w, 70 / kGrainsPerPound);
    EXPECT_GT(HumidityRatioFromWetBulb(db, state.WB + 0.1, p).w, 70 / kGrainsPerPound);
}

TEST(PsychroState, NothingGivenButTheDryBulbKeepsDryBulbAltitudeAndPressure) {
    const AirState state = PsychroState(kTable, 75, 0, 0, 0, 2000);
    AirState expected;
    expected.DB = 75;
    expected.Altitude = 2000;
    expected.Pressure = BarometricPressure(2000);
    EXPECT_EQ(state, expected);
}

// Failures: the code in Error and every other member 0.
struct FailureCase {
    const char* name;
    double db, wb, rh, grains, altitude;
    double error;
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class PsychroStateFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PsychroStateFailureTest, LeavesTheCodeAndZeros) {
    const auto& c = GetParam();
    const AirState state = PsychroState(kTable, c.db, c.wb, c.rh, c.grains, c.altitude);
    AirState expected;
    expected.Error = c.error;
    EXPECT_EQ(state, expected);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Codes, PsychroStateFailureTest,
    ::testing::Values(FailureCase{"WetBulbTooLowForDryBulb", 100, 40, 0, 0, 0, kAirNegativeHumidity},
                      FailureCase{"RelativeHumidityAboveSaturation", 80, 0, 120, 0, 0, kAirAboveSaturation},
                      FailureCase{"HumidityAboveSaturation", 70, 0, 0, 200, 0, kAirHumidityUnmatched},
                      // A wet bulb of 0 (not given) still lies above a dry bulb below 0 °F.
                      FailureCase{"NegativeDryBulbWithoutWetBulb", -5, 0, 0, 3, 0, kAirWetBulbAboveDryBulb},
                      FailureCase{"WetBulbAboveDryBulb", 65, 70, 0, 0, 0, kAirWetBulbAboveDryBulb},
                      FailureCase{"WetBulbTooLowBelowFreezing", -10, -20, 0, 0, 0, kAirNegativeHumidity},
                      FailureCase{"NegativeRelativeHumidity", 80, 0, -10, 0, 0, kAirNoSolution},
                      FailureCase{"NotANumber", kNaN, 60, 0, 0, 0, kAirNoSolution},
                      FailureCase{"AltitudeWithoutAtmosphere", 80, 67, 0, 0, 150000, kAirNoSolution}),
    [](const auto& info) { return info.param.name; });

} // namespace

namespace {

// The humidity search's answer is the first of DB, DB − 0.1, DB − 0.2, ... whose humidity ratio does not
// exceed the given one: the step above it holds more. Checked over a grid of dry bulbs, humidities and
// altitudes, where a bracketing search that stopped one step early or late would show.
TEST(StateFromHumidity, IsTheFirstTenthDegreeStepNotAboveTheHumidity) {
    int states = 0;
    for (double db : {35.0, 52.5, 70.0, 88.8, 104.3, 130.0}) {
        for (double grains : {8.0, 35.0, 61.0, 99.0, 140.0}) {
            for (double altitude : {0.0, 2000.0, 6000.0}) {
                const AirState state = PsychroState(kTable, db, 0, 0, grains, altitude);
                if (state.Error != 0)
                    continue;
                ++states;
                const double w = grains / kGrainsPerPound;
                const double steps = (db - state.WB) / 0.1;
                EXPECT_NEAR(steps, std::round(steps), 1e-6) << db << " F, " << grains << " gr, " << altitude;
                EXPECT_LE(HumidityRatioFromWetBulb(db, state.WB, state.Pressure).w, w);
                if (state.WB < db) {
                    EXPECT_GT(HumidityRatioFromWetBulb(db, state.WB + 0.1, state.Pressure).w, w)
                        << db << " F, " << grains << " gr, " << altitude;
                }
            }
        }
    }
    EXPECT_GT(states, 40);
}

} // namespace

namespace {

// The wet bulb found for a relative humidity is its root, not just a point within the search's tolerance,
// and it is found with few saturation-pressure evaluations: no more than 15 a state on average over the
// measured states (a count, which holds on any machine).
TEST(WetBulbTemperature, MeetsTheRelativeHumidityWithFewEvaluations) {
    int evaluations = 0;
    for (const fixtures::DryBulbAndRh& s : fixtures::WetBulbStates()) {
        const WetBulbSearch search = SearchWetBulbFromRH(s.dryBulbF, s.rhPct, s.altitudeFt);
        evaluations += search.satPressureEvaluations;
        const AirState state = PsychroState(kTable, s.dryBulbF, search.wetBulbF, 0, 0, s.altitudeFt);
        ASSERT_EQ(state.Error, 0) << s.dryBulbF << " F, " << s.rhPct << " %, " << s.altitudeFt << " ft";
        EXPECT_NEAR(state.RH, s.rhPct, 1e-6)
            << s.dryBulbF << " F, " << s.rhPct << " %, " << s.altitudeFt << " ft";
    }
    EXPECT_LE(evaluations, 15 * static_cast<int>(fixtures::WetBulbStates().size()));
}

} // namespace
