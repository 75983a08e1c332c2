// Smoke run of the ratings against the demo databases of the program folder: one unit per series, in the
// Imperial and the International captions, rated at every speed, capacities falling with the fan speed.

#include "selection/rating/CatalogueRating.h"
#include "selection/rating/FanCoilRating.h"
#include "tests/selection/rating/RatingExpectations.h"

#include <gtest/gtest.h>

namespace selvane::selection {
namespace {

struct DemoCase {
    const char* name;
    const char* series;
    const char* model;
    const char* range;
    bool international;
};

class DemoDatabaseRating : public ::testing::TestWithParam<DemoCase> {
protected:
    static RatingData& Data() {
        static RatingData data = LoadRatingData(SELVANE_PROGRAM_DIR);
        return data;
    }
    // A cooling-only Standard unit at Medium speed, the ESP of range CB 0.12 in.wg or 30 Pa.
    static engine::UnitRecord Unit(const char* series, const char* model, const char* range, int rows,
                                   bool international) {
        engine::UnitRecord unit;
        unit.series = series;
        unit.model = model;
        unit.range = range;
        unit.Type = "Std";
        unit.CoilType = "CC";
        unit.rows = static_cast<std::int16_t>(rows);
        unit.Speed = "Medium";
        unit.unit = international ? fixtures::InternationalCaptions() : fixtures::ImperialCaptions();
        unit.esp = std::string(range) == "CB" ? (international ? 30 : 0.12) : 0;
        unit.CW.totcapopt = "LWT";
        return unit;
    }
};

TEST_P(DemoDatabaseRating, RatesEverySpeed) {
    const DemoCase& c = GetParam();
    engine::UnitRecord unit = Unit(c.series, c.model, c.range, 3, c.international);
    RatingConditions conditions;
    conditions.cooling = c.international ? CoilDesignInputs{26.7, 19.4, 7, 12, 0, 180}
                                         : CoilDesignInputs{80, 67, 45, 55, 0, 60};
    fixtures::RecordingNotifier notifier;
    const std::string series = c.series;
    const RatingReport report =
        series == "KRVE " ? RateFromCatalogue(Data(), notifier, unit, conditions,
                                              KrveCatalogueOptions::RatingSingleUnitWindow())
        : series == "QDRU "
            ? RateDuctedFanCoil(Data(), notifier, unit, conditions)
            : RateFanCoil(Data(), notifier, unit, conditions, FanCoilWindowOptions::SingleUnitWindow());
    ASSERT_TRUE(report.IsRated()) << report.failures.front().message;
    EXPECT_GT(unit.CoolHigh.TotCap, unit.CoolMedium.TotCap);
    EXPECT_GT(unit.CoolMedium.TotCap, unit.CoolLow.TotCap);
    EXPECT_GT(unit.CoolLow.TotCap, unit.CoolLow.SenCap);
    EXPECT_GT(unit.CoolHigh.AFR, unit.CoolLow.AFR);
    EXPECT_LT(unit.CoolHigh.ldb, conditions.cooling.EDB);
    EXPECT_EQ(unit.CoolHigh.EWT, conditions.cooling.EWT);
    // Fan power in watts for every series (the fan tables hold kW for the coil series, watts for KRVE).
    EXPECT_GT(unit.FanPowerHigh, 10);
    EXPECT_LT(unit.FanPowerHigh, 1000);
    EXPECT_GT(unit.Fan.kW, 10);
    EXPECT_LT(unit.Fan.kW, 1000);
    EXPECT_FALSE(unit.FanMotor.empty());
    EXPECT_TRUE(unit.IsRatedAsStored());
}

// The cooling coil of a 3-row and a 4-row unit run on 180 °F water at each speed's cooling water flow.
class DemoChangeOver : public DemoDatabaseRating {};

TEST_F(DemoChangeOver, HeatsAtEverySpeedWithThreeOrFourRows) {
    for (int rows : {3, 4}) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        engine::UnitRecord unit = Unit("QBRA ", "08", "CB", rows, false);
        unit.Change = true;
        RatingConditions conditions;
        conditions.cooling = {80, 67, 45, 55, 0, 60};
        conditions.heating = {70, 58, 180, 160, 0, 60};
        fixtures::RecordingNotifier notifier;
        const RatingReport report =
            RateFanCoil(Data(), notifier, unit, conditions, FanCoilWindowOptions::SingleUnitWindow());
        ASSERT_TRUE(report.IsRated()) << report.failures.front().message;
        EXPECT_GT(unit.HeatHigh.TotCap, unit.HeatMedium.TotCap);
        EXPECT_GT(unit.HeatMedium.TotCap, unit.HeatLow.TotCap);
        EXPECT_GT(unit.HeatLow.ldb, 70);
        EXPECT_LT(unit.HeatLow.ldb, 180);
        EXPECT_EQ(unit.HeatLow.wfr, unit.CoolLow.wfr);
    }
}

// Beyond the ESP at which the demo QBRA fan still moves air at the lower speeds, they are not rated and the
// engineer is told to check the ESP; no arithmetic error comes of the extrapolated curve.
TEST_F(DemoDatabaseRating, EspBeyondTheFanCurveIsNotRated) {
    engine::UnitRecord unit = Unit("QBRA ", "08", "CB", 3, true);
    unit.esp = 250;
    RatingConditions conditions;
    conditions.cooling = {26.7, 19.4, 7, 12, 0, 180};
    fixtures::RecordingNotifier notifier;
    const RatingReport report =
        RateFanCoil(Data(), notifier, unit, conditions, FanCoilWindowOptions::SingleUnitWindow());
    EXPECT_FALSE(report.IsRated());
    ASSERT_FALSE(notifier.messages.empty());
    EXPECT_EQ(notifier.messages.front(), "Please check the ESP.");
    ASSERT_FALSE(report.failures.empty());
    EXPECT_EQ(report.failures.back().speed, FanSpeed::Low);
    for (const SpeedFailure& failure : report.failures) {
        EXPECT_EQ(failure.pass, RatingPass::Cooling);
        EXPECT_EQ(failure.coilError, 0) << failure.message;
        EXPECT_NE(failure.message.find("Please check the ESP."), std::string::npos) << failure.message;
    }
    EXPECT_EQ(unit.CoolLow, engine::SpeedPerformance{});
    EXPECT_GT(unit.CoolHigh.TotCap, 0);
}

INSTANTIATE_TEST_SUITE_P(Series, DemoDatabaseRating,
                         ::testing::Values(DemoCase{"QbraImperial", "QBRA ", "08", "CB", false},
                                           DemoCase{"QbraInternational", "QBRA ", "08", "CB", true},
                                           DemoCase{"QdruImperial", "QDRU ", "10", "CB", false},
                                           DemoCase{"QdruInternational", "QDRU ", "10", "CB", true},
                                           DemoCase{"KrveImperial", "KRVE ", "12", "CC", false},
                                           DemoCase{"KrveInternational", "KRVE ", "12", "CC", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::selection
