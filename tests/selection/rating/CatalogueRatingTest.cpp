/*
 * Rates a KRVE unit from its catalogue tables and checks both the values written into the unit
 * record and the failures listed in the returned report. Unit and Conditions build a matching unit
 * and set of design inputs, and Rate runs them through RateFromCatalogue on the fixture databases.
 * Two tests compare the results with numbers worked out by hand, one in each caption system. The
 * parameterized suite changes the tables or the leaving water temperature before rating, then
 * checks speed by speed that a failed speed is zeroed while the others keep a capacity.
 */
#include "selection/rating/CatalogueRating.h"
#include "tests/selection/rating/RatingExpectations.h"

#include <gtest/gtest.h>

#include <array>

namespace selvane::selection {
namespace {

class CatalogueRating : public fixtures::RatingDatabases {
protected:
    // Pass the same flag here and to Conditions: the captions set here decide whether the design
    // inputs are read as °C or °F.
    static engine::UnitRecord Unit(bool international) {
        engine::UnitRecord unit;
        unit.series = "KRVE ";
        unit.model = "12";
        unit.range = "CC";
        unit.Type = "Std";
        unit.CoilType = "CC";
        unit.rows = 0;
        unit.Speed = "High";
        unit.unit = international ? fixtures::InternationalCaptions() : fixtures::ImperialCaptions();
        unit.CW.totcapopt = "LWT";
        return unit;
    }

    static RatingConditions Conditions(bool international) {
        RatingConditions c;
        // 26.7 °C is 80.06 °F and 19.4 °C is 66.92 °F, so the International inputs fall beside the
        // 80 / 67 °F catalogue point and make the rating interpolate.
        c.cooling = international ? CoilDesignInputs{26.7, 19.4, 7, 12, 0, 180}
                                  : CoilDesignInputs{80, 67, 45, 55, 0, 60};
        return c;
    }

    RatingReport Rate(engine::UnitRecord& unit, const RatingConditions& conditions) {
        return RateFromCatalogue(Data(), notifier_, unit, conditions,
                                 KrveCatalogueOptions::RatingSingleUnitWindow());
    }

    fixtures::RecordingNotifier notifier_;
};

TEST_F(CatalogueRating, ImperialUnitAtTheCatalogueAirPoint) {
    engine::UnitRecord unit = Unit(false);
    const RatingReport report = Rate(unit, Conditions(false));
    ASSERT_TRUE(report.IsRated()) << report.failures.front().message;
    // Unit passes rows as 0 and leaves FPI unset, so both values here were filled in by the
    // rating.
    EXPECT_EQ(unit.rows, 3);
    EXPECT_EQ(unit.FPI, 12);
    // Catalogue 12000 / 9000 Btuh at 45 °F and a 10 °F difference, by the speed factors 1 / 1, 0.9 / 0.88,
    // 0.8 / 0.76, at the KData air flows 450, 380 and 300 cfm.
    struct Expected {
        double afr, tc, sc, wfr, lwb;
    };
    // Water flow is total capacity over 500 times the 10 °F difference: 12000 / 5000 = 2.4, 10800
    // / 5000 = 2.16 and 9600 / 5000 = 1.92. The -1 at Low marks a wet bulb derived from the dry
    // bulb in the loop instead of compared with a fixed number.
    const std::array<Expected, 3> expected{
        {{450, 12000, 9000, 2.4, 61.1}, {380, 10800, 7920, 2.16, 60.7}, {300, 9600, 6840, 1.92, -1}}};
    const std::array blocks{&unit.CoolHigh, &unit.CoolMedium, &unit.CoolLow};
    for (std::size_t i = 0; i < 3; ++i) {
        const Expected& e = expected[i];
        const engine::SpeedPerformance& b = *blocks[i];
        // High speed gives 80 - 9000 / (450 * 1.08) = 61.48 °F, and Low gives 80 - 6840 / (300 *
        // 1.08) = 58.89 °F.
        const double ldb = fixtures::RoundedTo(80 - e.sc / (e.afr * 1.08), 2);
        EXPECT_EQ(b.AFR, e.afr);
        EXPECT_EQ(b.TotCap, e.tc);
        EXPECT_EQ(b.SenCap, e.sc);
        EXPECT_NEAR(b.wfr, e.wfr, 1e-9);
        EXPECT_NEAR(b.wpd, fixtures::RoundedTo((e.wfr / 2) * (e.wfr / 2) * 2.31, 2), 1e-9);
        EXPECT_NEAR(b.ldb, ldb, 1e-9);
        // Low: the enthalpy rows give 59.9 °F, above the leaving dry bulb, so 0.2 °F below it.
        EXPECT_NEAR(b.lwb, e.lwb > 0 ? e.lwb : fixtures::RoundedTo(80 - e.sc / (e.afr * 1.08) - 0.2, 2),
                    1e-9);
        EXPECT_EQ(b.EWT, 45);
        EXPECT_EQ(b.LWT, 55);
    }
    EXPECT_NEAR(unit.FanPowerHigh, 40, 1e-6);
    EXPECT_EQ(unit.FanMotor, "1 / 1");
    EXPECT_EQ(unit.SoundHigh.Overall(), 65); // 40 + 25, the CC row whatever the ESP
    EXPECT_TRUE(unit.IsRatedAsStored());
}

TEST_F(CatalogueRating, InternationalUnitBetweenAirPoints) {
    engine::UnitRecord unit = Unit(true);
    const RatingReport report = Rate(unit, Conditions(true));
    ASSERT_TRUE(report.IsRated()) << report.failures.front().message;
    // 80.06 / 66.92 °F with 44.6 / 53.6 °F water: total 10614, sensible 8225 Btuh at High speed (see the
    // catalogue core's interpolation test), 450 cfm, water flow RoundTo(10614 / 4500, 2) = 2.36 US gpm.
    const engine::SpeedPerformance& high = unit.CoolHigh;
    EXPECT_EQ(high.AFR, fixtures::RoundedTo(450 * fixtures::kCfmToLps, 0));
    EXPECT_NEAR(high.TotCap, fixtures::RoundedTo(10614 * fixtures::kBtuhToKw, 2), 1e-9);
    EXPECT_NEAR(high.SenCap, fixtures::RoundedTo(8225 * fixtures::kBtuhToKw, 2), 1e-9);
    EXPECT_NEAR(high.wfr, fixtures::RoundedTo(2.36 * fixtures::kUsgpmToLps, 3), 1e-9);
    // The entering dry bulb is taken as 80.06 °F rounded to 80.1 in single precision. That gives
    // 17.32 °C, where the unrounded 80.06 would give 17.3 and miss the tolerance.
    EXPECT_NEAR(high.ldb, fixtures::RoundedTo((80.1F - 8225 / (450 * 1.08) - 32) / 1.8, 2), 1e-9);
    EXPECT_EQ(high.EWT, 7);
    EXPECT_EQ(high.LWT, 12);
    EXPECT_GT(high.lwb, 0);
    EXPECT_LT(high.lwb, high.ldb);
}

struct KrveFailureCase {
    const char* name;
    const char* extraRows; // product database statements run on the fixture
    double lwt;            // cooling leaving water, °F (entering 45 °F)
    // In the order High, Medium, Low, the same as the blocks array that the test indexes with it.
    std::array<bool, 3> failed;
    const char* message; // part of the first failure's message
};

class KrveRatingFailures : public CatalogueRating, public ::testing::WithParamInterface<KrveFailureCase> {};

TEST_P(KrveRatingFailures, FailedSpeedsKeepZerosAndAreReported) {
    const KrveFailureCase& c = GetParam();
    RunOn("FCU.dat", c.extraRows);
    engine::UnitRecord unit = Unit(false);
    // All three blocks start with non-zero values, so zeros afterwards prove that the rating
    // cleared a failed speed and did not merely skip it.
    unit.CoolHigh = unit.CoolMedium = unit.CoolLow = engine::SpeedPerformance{1, 2, 3, 4, 5, 6, 7, 8, 9};
    RatingConditions conditions = Conditions(false);
    conditions.cooling.LWT = c.lwt;
    const RatingReport report = Rate(unit, conditions);
    const std::array blocks{&unit.CoolHigh, &unit.CoolMedium, &unit.CoolLow};
    std::size_t failures = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (c.failed[i]) {
            ++failures;
            EXPECT_EQ(*blocks[i], engine::SpeedPerformance{}) << i;
        } else {
            EXPECT_GT(blocks[i]->TotCap, 0) << i;
        }
    }
    // Has to be an ASSERT: every case fails at least one speed, so a matching count guarantees
    // that front() below has an entry.
    ASSERT_EQ(report.failures.size(), failures);
    EXPECT_EQ(report.failures.front().pass, RatingPass::Catalogue);
    EXPECT_NE(report.failures.front().message.find(c.message), std::string::npos)
        << report.failures.front().message;
    // Sound is stored whatever the catalogue gave, but a unit with a failed speed is not rated.
    EXPECT_TRUE(unit.IsRatedAsStored());
    EXPECT_FALSE(report.IsRated());
}

// With 0.3 in place of the divisor 2 used for wpd above, High's drop is (2.4 / 0.3)² * 2.31 =
// 147.8 against a limit of 60. Medium's 119.8 is over it too, yet only High fails, because the
// limit is held at the unit's own speed.
INSTANTIATE_TEST_SUITE_P(
    Cases, KrveRatingFailures,
    ::testing::Values(
        KrveFailureCase{
            "NoCatalogueRowForTheStep", "", 57, {true, true, true}, "No catalogue row for model 24"},
        KrveFailureCase{"ZeroTemperatureDifference", "", 45, {true, true, true}, "is not above 0"},
        KrveFailureCase{"WaterPressureDropAboveTheLargestAtTheUnitsSpeed",
                        "UPDATE CEF SET CVF = 0.3;",
                        55,
                        {true, false, false},
                        "water pressure drop"},
        KrveFailureCase{"MediumSpeedFactorsMissing",
                        "DELETE FROM CFAC WHERE SPEED = 2;",
                        55,
                        {false, true, false},
                        "Catalogue at Medium speed not rated: No speed factors"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::selection
