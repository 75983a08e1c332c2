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
};

TEST_P(DemoDatabaseRating, RatesEverySpeed) {
    const DemoCase& c = GetParam();
    engine::UnitRecord unit;
    unit.series = c.series;
    unit.model = c.model;
    unit.range = c.range;
    unit.Type = "Std";
    unit.CoilType = "CC";
    unit.rows = 3;
    unit.Speed = "Medium";
    unit.unit = c.international ? fixtures::InternationalCaptions() : fixtures::ImperialCaptions();
    unit.esp = std::string(c.range) == "CB" ? (c.international ? 30 : 0.12) : 0;
    unit.CW.totcapopt = "LWT";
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
    ASSERT_TRUE(report.Complete()) << report.failures.front().message;
    EXPECT_GT(unit.CoolHigh.TotCap, unit.CoolMedium.TotCap);
    EXPECT_GT(unit.CoolMedium.TotCap, unit.CoolLow.TotCap);
    EXPECT_GT(unit.CoolLow.TotCap, unit.CoolLow.SenCap);
    EXPECT_GT(unit.CoolHigh.AFR, unit.CoolLow.AFR);
    EXPECT_LT(unit.CoolHigh.ldb, conditions.cooling.EDB);
    EXPECT_EQ(unit.CoolHigh.EWT, conditions.cooling.EWT);
    EXPECT_GT(unit.Fan.kW, 0);
    EXPECT_FALSE(unit.FanMotor.empty());
    EXPECT_TRUE(unit.IsRated());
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
