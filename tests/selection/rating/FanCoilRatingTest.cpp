/*
 * Rates QBRA and QDRU fan coil units on the fixture databases and compares each stored block with
 * a coil calculation run directly on an input built by hand. Expected and ExpectedCooling build
 * that input, the fixtures run the coil engine on it, and HandConverted brings the result into the
 * unit's captions. The comparisons therefore test how the rating chooses rows, circuits, air flow
 * and water side, and how it converts and stores, not the coil calculation itself. Further tests
 * cover change-over, the separate hot-water coil, failed passes, and values that an earlier rating
 * could leave behind in the unit or the shared data.
 */
#include "selection/rating/FanCoilRating.h"
#include "tests/selection/rating/RatingExpectations.h"

#include "platform/runtime/Text.h"

#include <gtest/gtest.h>

#include <array>

namespace selvane::selection {
namespace {

using fixtures::FixtureAirFlow;
using fixtures::FixtureFanKw;
using fixtures::HandConverted;

constexpr double kImperialEspInwg = 0.1; // 24.90889 Pa
constexpr double kInternationalEspPa = 25;

// A recognizable non-zero block that serves two opposite checks: still equal to it after a rating,
// the block was not written; turned to zeros, it was cleared because its speed failed.
engine::SpeedPerformance Sentinel() {
    engine::SpeedPerformance block;
    block.AFR = 123;
    block.TotCap = 456;
    block.EWT = 7;
    block.LWT = 8;
    return block;
}

class FanCoilRating : public fixtures::RatingDatabases {
protected:
    static engine::UnitRecord Unit(const std::string& series, const std::string& model, bool international) {
        engine::UnitRecord unit;
        unit.series = series;
        unit.model = model;
        unit.range = "CB";
        unit.Type = "Std";
        unit.CoilType = "CC";
        unit.rows = 3;
        unit.Speed = "Medium";
        unit.unit = international ? fixtures::InternationalCaptions() : fixtures::ImperialCaptions();
        unit.esp = international ? kInternationalEspPa : kImperialEspInwg;
        // This flow does not decide the rated air flow: EachSpeedTakesItsOwnFanAirFlow expects
        // 375, 315 and 255 cfm from the fan rows, none of them 380.
        unit.AFR = international ? 180 : 380;
        unit.CW.totcapopt = "LWT";
        unit.HW.totcapopt = "LWT";
        // Heating blocks start non-zero so that a cooling-only rating can be shown to leave them
        // alone.
        unit.HeatHigh = unit.HeatMedium = unit.HeatLow = Sentinel();
        return unit;
    }

    static RatingConditions Conditions(bool international) {
        RatingConditions c;
        if (international) {
            c.cooling = {26.7, 19.4, 7, 12, 0, 180};
            c.heating = {21, 15, 82, 71, 0.12, 180};
            // Altitude is entered in metres here and reaches the coil input in feet, about 328, so
            // the International cases also cover that conversion.
            c.altitude = 100;
        } else {
            c.cooling = {80, 67, 45, 55, 0, 60};
            c.heating = {70, 60, 180, 160, 2.0, 60};
        }
        return c;
    }

    // The coil input and the fan and sound look-ups work in Pa in both caption systems, so an
    // Imperial 0.1 in.wg has to become 24.90889 first.
    static double EspPa(const engine::UnitRecord& unit) {
        return fixtures::IsInternational(unit.unit) ? unit.esp : unit.esp * fixtures::kInwgToPa;
    }

    // The coil input a pass must build, worked out from the unit and conditions by hand.
    static engine::CoilInput Expected(const engine::UnitRecord& unit, const CoilDesignInputs& design,
                                      double altitude, FanSpeed speed) {
        const bool si = fixtures::IsInternational(unit.unit);
        // For temperatures only, never for differences, because of the 32 degree offset: 7 °C
        // becomes 44.6 °F and 12 °C becomes 53.6 °F.
        const auto temp = [&](double t) { return si ? t * 1.8 + 32 : t; };
        engine::CoilInput in;
        // The unit stores its series with a trailing blank, as in "QBRA ", while the coil input
        // takes it without.
        in.Series = rt::Trim(unit.series);
        in.Range = "CB";
        in.Size = unit.model;
        in.Speed = std::string(SpeedText(speed));
        in.ESP = EspPa(unit);
        in.EDB = temp(design.EDB);
        in.EWB = temp(design.EWB);
        in.EWT = temp(design.EWT);
        in.LWT = temp(design.LWT);
        // Taken from the two converted temperatures: 53.6 - 44.6 = 9 °F. Passing the 5 °C
        // difference through temp would give 41.
        in.WaterRise = in.LWT - in.EWT;
        in.Altitude = si ? altitude * fixtures::kMToFt : altitude;
        in.MaxWPD = si ? design.maxWPD * fixtures::kKpaToFtwg : design.maxWPD;
        return in;
    }

    // For the fan fixtures only, whose Medium rows are named "mid"; the Speed field of the coil
    // input keeps the word from SpeedText.
    static std::string FanSpeedName(FanSpeed speed) {
        return speed == FanSpeed::Medium ? "mid" : std::string(SpeedText(speed));
    }

    // The coil's rows and the rows that select the fan data are separate arguments because they
    // can differ: a unit with a hot-water coil cools with 3 rows but takes its air flow from the
    // 4-row fan data.
    engine::SpeedPerformance ExpectedCooling(const engine::UnitRecord& unit, const RatingConditions& c,
                                             FanSpeed speed, int rows, int fpi, double circuits,
                                             int fanRows) {
        engine::CoilInput in = Expected(unit, c.cooling, c.altitude, speed);
        const bool dc = unit.Type != "Std";
        in.Design = dc ? "DC" : "Standard";
        in.StandardMotor = !dc;
        in.Rows = rows;
        in.FPI = fpi;
        in.Circuits = circuits;
        // Fin sizes of the fixture's geometry rows, 10 by 36 for QDRU and 8 by 24 for QBRA. They
        // have to change together with the fixture, or every comparison of capacities fails.
        in.FinHeight = rt::Trim(unit.series) == "QDRU" ? 10 : 8;
        in.FinLength = rt::Trim(unit.series) == "QDRU" ? 36 : 24;
        // Depends on the Series and ESP that Expected filled in above, so it cannot move ahead of
        // that call.
        in.AirFlow = FixtureAirFlow(in.Series, FanSpeedName(speed), fanRows, !dc, in.ESP);
        // The last argument of Calculated is false for a cooling run and true for a heating run.
        return HandConverted(fixtures::Calculated(Data(), in, false), unit.unit);
    }

    RatingReport Rate(engine::UnitRecord& unit, const RatingConditions& c,
                      FanCoilWindowOptions window = FanCoilWindowOptions::SingleUnitWindow()) {
        // Ducted units have their own entry point, which takes no window options, so the window
        // argument has no effect for QDRU.
        if (rt::Trim(unit.series) == "QDRU")
            return RateDuctedFanCoil(Data(), notifier_, unit, c);
        return RateFanCoil(Data(), notifier_, unit, c, window);
    }

    fixtures::RecordingNotifier notifier_;
};

struct EndToEndCase {
    // Becomes the test name through the generator passed to the suite, so it has to be unique and
    // made of letters, digits or underscores.
    const char* name;
    const char* series;
    const char* model;
    bool international;
    double circuits3Row; // of the fixture's geometry row
    float overallAtZero; // High-speed overall sound level at the grid's 0 Pa row and its upper row
    float overallUpper;
    double soundSpan; // Pa between the two rows
    const char* fanMotor;
};

class FanCoilEndToEnd : public FanCoilRating, public ::testing::WithParamInterface<EndToEndCase> {};

TEST_P(FanCoilEndToEnd, ThreeSpeedsInTheUnitsCaptions) {
    const EndToEndCase& c = GetParam();
    engine::UnitRecord unit = Unit(c.series, c.model, c.international);
    const RatingConditions conditions = Conditions(c.international);
    const RatingReport report = Rate(unit, conditions);
    ASSERT_TRUE(report.IsRated()) << report.failures.front().message;

    const std::array blocks{&unit.CoolHigh, &unit.CoolMedium, &unit.CoolLow};
    for (std::size_t i = 0; i < 3; ++i) {
        // Relies on kRatingSpeeds running High, Medium, Low, as the blocks array does; in another
        // order, blocks would be compared with the wrong speed.
        const FanSpeed speed = kRatingSpeeds[i];
        fixtures::ExpectBlock(*blocks[i], ExpectedCooling(unit, conditions, speed, 3, 12, c.circuits3Row, 3),
                              std::string(SpeedText(speed)));
    }
    const double espPa = EspPa(unit);
    // Fan power in watts; the tables hold kW.
    EXPECT_NEAR(unit.FanPowerHigh, 1000 * FixtureFanKw("High", true, 0), 1e-3);
    EXPECT_NEAR(unit.Fan.kW, 1000 * FixtureFanKw("mid", true, espPa), 1e-6); // design speed Medium, no filter
    EXPECT_EQ(unit.FanMotor, c.fanMotor);
    // Linear position of the ESP between the two sound rows. For QBRA at 25 Pa it is 25 / 30 =
    // 0.833, so the level is 70 + 6 * 0.833 = 75; for QDRU it is 25 / 50 = 0.5, so 75 + 3 = 78.
    const float t = static_cast<float>(espPa / c.soundSpan);
    EXPECT_NEAR(unit.SoundHigh.Overall(), c.overallAtZero + (c.overallUpper - c.overallAtZero) * t, 1e-4);
    EXPECT_TRUE(unit.IsRatedAsStored());
    EXPECT_EQ(unit.HeatHigh, Sentinel()); // a cooling-only unit without change-over has no heating pass
    EXPECT_TRUE(notifier_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Units, FanCoilEndToEnd,
    ::testing::Values(EndToEndCase{"QbraImperial", "QBRA ", "08", false, 4, 70, 76, 30, "2 / 1"},
                      EndToEndCase{"QbraInternational", "QBRA ", "08", true, 4, 70, 76, 30, "2 / 1"},
                      EndToEndCase{"QdruImperial", "QDRU ", "10", false, 5, 75, 81, 50, "2 / 2"},
                      EndToEndCase{"QdruInternational", "QDRU ", "10", true, 5, 75, 81, 50, "2 / 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FanCoilRating, EachSpeedTakesItsOwnFanAirFlow) {
    engine::UnitRecord unit = Unit("QBRA ", "08", false);
    ASSERT_TRUE(Rate(unit, Conditions(false)).IsRated());
    // 400, 340 and 280 cfm at 0 Pa, one cfm less per Pa of the 24.9 Pa ESP; Medium reads the "mid" rows.
    EXPECT_EQ(unit.CoolHigh.AFR, 375);
    EXPECT_EQ(unit.CoolMedium.AFR, 315);
    EXPECT_EQ(unit.CoolLow.AFR, 255);
}

TEST_F(FanCoilRating, ChangeOverRunsTheCoolingCoilOnHotWaterAtTheCoolingFlow) {
    engine::UnitRecord unit = Unit("QBRA ", "08", false);
    unit.Change = true;
    RatingConditions conditions = Conditions(false);
    conditions.heating.EWT = 120; // two-pipe hot water for the 3-row coil
    const RatingReport report = Rate(unit, conditions);
    const std::array cooling{&unit.CoolHigh, &unit.CoolMedium, &unit.CoolLow};
    const std::array heating{&unit.HeatHigh, &unit.HeatMedium, &unit.HeatLow};
    std::size_t failures = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const FanSpeed speed = kRatingSpeeds[i];
        engine::CoilInput in = Expected(unit, conditions.heating, conditions.altitude, speed);
        // Leaving water and rise are zeroed because the flow is the given quantity in this pass
        // and the leaving temperature is its result.
        in.LWT = 0;
        in.WaterRise = 0;
        // Taken from the block the same rating has just stored, so each speed heats with its own
        // cooling flow. No conversion is needed because the unit is Imperial.
        in.FlowRate = cooling[i]->wfr;
        in.Rows = 3;
        in.FPI = 12;
        in.Circuits = 4;
        in.FinHeight = 8;
        in.FinLength = 24;
        in.AirFlow = FixtureAirFlow("QBRA", FanSpeedName(speed), 3, true, in.ESP);
        // Attempted is used because a refusal by the engine is an accepted outcome here. Whatever
        // the engine answers for this input, the rating has to store the same result or report the
        // same error code.
        const engine::CoilResult out = fixtures::Attempted(Data(), in, true);
        if (out.Error != 0) { // the engine refuses this speed: zeros, and the report names it
            ASSERT_LT(failures, report.failures.size());
            // The counter advances only on a refused speed, so it walks the report in rating
            // order; the assertion above keeps the index in range.
            const SpeedFailure& failure = report.failures[failures++];
            EXPECT_EQ(failure.pass, RatingPass::ChangeOver);
            EXPECT_EQ(failure.speed, speed);
            EXPECT_EQ(failure.coilError, out.Error);
            EXPECT_EQ(*heating[i], engine::SpeedPerformance{});
            continue;
        }
        fixtures::ExpectBlock(*heating[i], HandConverted(out, unit.unit), std::string(SpeedText(speed)));
        EXPECT_EQ(heating[i]->wfr, cooling[i]->wfr);
        EXPECT_EQ(heating[i]->EWT, 120);
    }
    EXPECT_EQ(report.failures.size(), failures);
    // At least one speed must have been heated, otherwise the loop could pass without comparing a
    // single heating block.
    EXPECT_LT(failures, 3U);
}

struct HeatingCoilCase {
    const char* name;
    const char* waterSide; // HW.totcapopt
    FanCoilWindowOptions window;
    int rows;               // 3: the row "A" picked; 4: a unit of rows no search pass has
    double coolingCircuits; // its 3-row cooling coil: pass "A" by size, else the 4-row coil's
};

class HeatingCoilPass : public FanCoilRating, public ::testing::WithParamInterface<HeatingCoilCase> {};

TEST_P(HeatingCoilPass, OneRowHotWaterCoilFromTheHeatingInputs) {
    const HeatingCoilCase& c = GetParam();
    engine::UnitRecord unit = Unit("QBRA ", "08", false);
    // "HC" adds a separate hot-water coil, so heating runs on its own geometry and heating inputs
    // and does not reuse the cooling coil or its flow.
    unit.CoilType = "HC";
    unit.rows = static_cast<std::int16_t>(c.rows);
    unit.HW.totcapopt = c.waterSide;
    const RatingConditions conditions = Conditions(false);
    ASSERT_TRUE(Rate(unit, conditions, c.window).IsRated());
    const bool waterFlowGiven = std::string(c.waterSide) == "WFR";
    const std::array cooling{&unit.CoolHigh, &unit.CoolMedium, &unit.CoolLow};
    const std::array heating{&unit.HeatHigh, &unit.HeatMedium, &unit.HeatLow};
    for (std::size_t i = 0; i < 3; ++i) {
        const FanSpeed speed = kRatingSpeeds[i];
        // The cooling coil: 3 rows, 11 FPI, fan data of the 4-row unit.
        fixtures::ExpectBlock(*cooling[i],
                              ExpectedCooling(unit, conditions, speed, 3, 11, c.coolingCircuits, 4),
                              "cooling " + std::string(SpeedText(speed)));
        engine::CoilInput in = Expected(unit, conditions.heating, conditions.altitude, speed);
        in.WaterRise = 0;
        // Exactly one water quantity is given and the other is passed as 0 to be calculated:
        // either 160 °F leaving water, or a flow of 2.0 with the leaving temperature open.
        in.LWT = waterFlowGiven ? 0 : 160;
        in.FlowRate = waterFlowGiven ? 2.0 : 0;
        in.Rows = 1;
        in.FPI = 11;
        in.Circuits = 1;
        in.FinHeight = 8;
        in.FinLength = 24;
        in.AirFlow = FixtureAirFlow("QBRA", FanSpeedName(speed), 4, true, in.ESP);
        fixtures::ExpectBlock(*heating[i], HandConverted(fixtures::Calculated(Data(), in, true), unit.unit),
                              "heating " + std::string(SpeedText(speed)));
        EXPECT_EQ(heating[i]->EWT, 180);
        // The given quantity has to come back unchanged in the stored block, which shows that the
        // rating used the side named by totcapopt.
        if (waterFlowGiven)
            EXPECT_EQ(heating[i]->wfr, 2.0);
        else
            EXPECT_EQ(heating[i]->LWT, 160);
    }
}

// Both windows rate alike; QBRA 08's pass "A" has 4 circuits, the fixture's 4-row coil 5.
INSTANTIATE_TEST_SUITE_P(Cases, HeatingCoilPass,
                         ::testing::Values(HeatingCoilCase{"LeavingWaterGivenSingleUnitWindow", "LWT",
                                                           FanCoilWindowOptions::SingleUnitWindow(), 3, 4},
                                           HeatingCoilCase{"WaterFlowGivenSingleUnitWindow", "WFR",
                                                           FanCoilWindowOptions::SingleUnitWindow(), 3, 4},
                                           HeatingCoilCase{"LeavingWaterGivenMultiUnitWindow", "LWT",
                                                           FanCoilWindowOptions::MultiUnitWindow(), 3, 4},
                                           HeatingCoilCase{"WaterFlowGivenMultiUnitWindow", "WFR",
                                                           FanCoilWindowOptions::MultiUnitWindow(), 3, 4},
                                           HeatingCoilCase{"FourRowsOfNoPassSingleUnitWindow", "LWT",
                                                           FanCoilWindowOptions::SingleUnitWindow(), 4, 5},
                                           HeatingCoilCase{"FourRowsOfNoPassMultiUnitWindow", "WFR",
                                                           FanCoilWindowOptions::MultiUnitWindow(), 4, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FanCoilRating, DistrictCoolingUnitWithHeatingCoilRatesAlikeInBothWindows) {
    const RatingConditions conditions = Conditions(false);
    engine::UnitRecord single = Unit("QBRA ", "08", false);
    single.Type = "DC";
    single.CoilType = "HC";
    single.rows = 3;
    // Copied before either rating, so both windows start from the same record and a difference at
    // the end can only come from the window options.
    engine::UnitRecord multi = single;
    ASSERT_TRUE(Rate(single, conditions).IsRated());
    ASSERT_TRUE(Rate(multi, conditions, FanCoilWindowOptions::MultiUnitWindow()).IsRated());
    // Cooling from the District Cooling motor's 4-row fan data, as the search's pass "A": 400 + 20 - 10 -
    // 24.9 cfm; the hot-water coil with the DC motor.
    EXPECT_EQ(single.CoolHigh.AFR, 385);
    EXPECT_EQ(single.HeatHigh.AFR, 385);
    // Compares the whole record, so sound, fan data and the cooling and heating blocks must agree
    // as well as the air flows checked above.
    EXPECT_EQ(multi, single);
}

TEST_F(FanCoilRating, FailedCalculationLeavesItsSpeedAtZeroAndIsReported) {
    RatingConditions conditions = Conditions(false);
    engine::UnitRecord first = Unit("QBRA ", "08", false);
    ASSERT_TRUE(Rate(first, conditions).IsRated());
    // The midpoint used below separates the two speeds only if High has the larger drop, so the
    // test stops here if the fixture no longer provides that.
    ASSERT_GT(first.CoolHigh.wpd, first.CoolMedium.wpd);
    // A largest water pressure drop between the High and Medium speeds' drops fails the High speed of a
    // unit of High speed; the drop is held at the unit's own speed only, so a unit of Medium speed is rated.
    conditions.cooling.maxWPD = (first.CoolHigh.wpd + first.CoolMedium.wpd) / 2;
    engine::UnitRecord medium = Unit("QBRA ", "08", false);
    ASSERT_TRUE(Rate(medium, conditions).IsRated());
    EXPECT_EQ(medium.CoolHigh, first.CoolHigh);
    engine::UnitRecord unit = Unit("QBRA ", "08", false);
    unit.Speed = "High";
    // A non-zero start makes the later comparison with an empty block prove that the failed speed
    // was cleared.
    unit.CoolHigh = Sentinel();
    const RatingReport report = Rate(unit, conditions);
    ASSERT_EQ(report.failures.size(), 1U);
    EXPECT_EQ(report.failures[0].pass, RatingPass::Cooling);
    EXPECT_EQ(report.failures[0].speed, FanSpeed::High);
    EXPECT_EQ(report.failures[0].coilError, engine::kCoilWaterPressureDrop);
    // rfind with start position 0 can match only at the beginning, so this checks that the message
    // starts with the text.
    EXPECT_EQ(report.failures[0].message.rfind("Cooling at High speed not rated: ", 0), 0U);
    EXPECT_EQ(unit.CoolHigh, engine::SpeedPerformance{});
    // These speeds equal the ratings made under the original limit, so a tighter limit decides
    // whether a speed passes but does not change its numbers.
    EXPECT_EQ(unit.CoolMedium, first.CoolMedium);
    EXPECT_EQ(unit.CoolLow, first.CoolLow);
    // Its sound levels are there, but a unit with a speed not rated is not rated.
    EXPECT_TRUE(unit.IsRatedAsStored());
    EXPECT_FALSE(report.IsRated());
}

TEST_F(FanCoilRating, ChangeOverOfASpeedWhoseCoolingFailedIsNotRated) {
    RatingConditions conditions = Conditions(false);
    engine::UnitRecord first = Unit("QBRA ", "08", false);
    ASSERT_TRUE(Rate(first, conditions).IsRated());
    conditions.cooling.maxWPD = (first.CoolHigh.wpd + first.CoolMedium.wpd) / 2;
    conditions.heating.EWT = 120;
    engine::UnitRecord unit = Unit("QBRA ", "08", false);
    unit.Speed = "High";
    unit.Change = true;
    const RatingReport report = Rate(unit, conditions);
    // A lower bound, since the engine may also refuse the hot water at another speed. The first
    // two entries are still fixed: the cooling failure at High, then the change-over failure at
    // High.
    ASSERT_GE(report.failures.size(), 2U);
    EXPECT_EQ(report.failures[1].pass, RatingPass::ChangeOver);
    EXPECT_EQ(report.failures[1].speed, FanSpeed::High);
    EXPECT_EQ(
        report.failures[1].message,
        "Change-over heating at High speed not rated: the cooling pass of this speed found no water flow");
    EXPECT_EQ(unit.HeatHigh, engine::SpeedPerformance{});
    // Medium found its cooling flow, so its change-over pass still runs; one failed speed does not
    // stop the heating of the others.
    EXPECT_GT(unit.HeatMedium.TotCap, 0);
}

TEST_F(FanCoilRating, FinCoatingOfAnUncoatedUnitIsNeutral) {
    const RatingConditions conditions = Conditions(false);
    // The coated unit has to be rated first. Both ratings share Data(), and in the reverse order a
    // coating factor left behind there would go unnoticed.
    engine::UnitRecord gold = Unit("QBRA ", "08", false);
    gold.sq[1] = true; // Gold Fin
    ASSERT_TRUE(Rate(gold, conditions).IsRated());
    engine::UnitRecord plain = Unit("QBRA ", "08", false);
    ASSERT_TRUE(Rate(plain, conditions).IsRated());
    // Rated after a coated unit, the plain unit has the uncoated coil's capacity.
    fixtures::ExpectBlock(plain.CoolHigh, ExpectedCooling(plain, conditions, FanSpeed::High, 3, 12, 4, 3),
                          "plain");
    // Shows that the coating really lowered the capacity; without this, the check of the plain
    // unit would pass even if the option had no effect.
    EXPECT_LT(gold.CoolHigh.TotCap, plain.CoolHigh.TotCap);
}

// The unit's fan power at its design speed, in watts, from its own motor's fan data: a District Cooling
// unit's from the DC motor, as its High-speed power.
TEST_F(FanCoilRating, UnitFanPowerAtTheDesignSpeedFromItsOwnMotor) {
    for (const bool dc : {false, true}) {
        // Each pair holds the word stored in the unit and the name of the matching fan rows, which
        // differ only for Medium.
        for (const auto& [speed, fanSpeed] : {std::pair{"High", "High"}, {"Medium", "mid"}, {"Low", "Low"}}) {
            engine::UnitRecord unit = Unit("QBRA ", "08", false);
            unit.Type = dc ? "DC" : "Std";
            unit.Speed = speed;
            ASSERT_TRUE(Rate(unit, Conditions(false)).IsRated());
            EXPECT_NEAR(unit.Fan.kW, 1000 * FixtureFanKw(fanSpeed, !dc, EspPa(unit)), 1e-6) << speed << dc;
            EXPECT_NEAR(unit.FanPowerHigh, 1000 * FixtureFanKw("High", !dc, 0), 1e-3) << speed << dc;
        }
    }
}

TEST_F(FanCoilRating, SizeWithoutGeometryFailsEverySpeedWithItsName) {
    engine::UnitRecord unit = Unit("QBRA ", "12", false);
    // Low is given old values so that the check below shows even the last speed being cleared when
    // no coil can be found.
    unit.CoolLow = Sentinel();
    const RatingReport report = Rate(unit, Conditions(false));
    ASSERT_EQ(report.failures.size(), 6U); // three cooling speeds, three sound look-ups
    EXPECT_EQ(report.failures[0].message,
              "Cooling at High speed not rated: No coil row in fcustandard for QBRA size 12");
    // Passes are reported one after another, three speeds each, so entries 0 to 2 are cooling and
    // the sound failures begin at index 3.
    EXPECT_EQ(report.failures[3].pass, RatingPass::Sound);
    EXPECT_EQ(unit.CoolLow, engine::SpeedPerformance{});
    EXPECT_FALSE(unit.IsRatedAsStored());
}

TEST_F(FanCoilRating, MissingSoundTableLeavesNoLevelOfAnEarlierRating) {
    engine::UnitRecord unit = Unit("QBRA ", "08", false);
    ASSERT_TRUE(Rate(unit, Conditions(false)).IsRated());
    ASSERT_TRUE(unit.IsRatedAsStored());
    // Dropped between two ratings of the same unit, so the record still holds valid sound levels
    // when the second rating begins and they have to be cleared, not kept.
    Data().product.Execute("DROP TABLE SOUNDPresQBRA");
    const RatingReport report = Rate(unit, Conditions(false));
    ASSERT_EQ(report.failures.size(), 3U);
    for (const SpeedFailure& failure : report.failures)
        EXPECT_EQ(failure.pass, RatingPass::Sound);
    EXPECT_EQ(unit.SoundHigh, engine::SoundSpectrum{});
    // The motor text does not depend on the sound table. Cooling is unaffected too, since the
    // three failures counted above are all sound failures.
    EXPECT_EQ(unit.FanMotor, "2 / 1");
    EXPECT_FALSE(unit.IsRatedAsStored());
}

TEST_F(FanCoilRating, EspOutsideTheFanBandsIsToldAndNotRated) {
    engine::UnitRecord unit = Unit("QDRU ", "10", true);
    // International captions make this 300 Pa, far above the 25 Pa of the other cases.
    unit.esp = 300;
    const RatingReport report = Rate(unit, Conditions(true));
    EXPECT_FALSE(notifier_.messages.empty());
    EXPECT_EQ(notifier_.messages.front(), "Please check the ESP.");
    // Stops the test before front() is read if the unit was rated after all and the report has no
    // failures.
    ASSERT_FALSE(report.IsRated());
    EXPECT_EQ(report.failures.front().pass, RatingPass::Cooling);
    EXPECT_EQ(unit.CoolHigh, engine::SpeedPerformance{});
}

} // namespace
} // namespace selvane::selection
