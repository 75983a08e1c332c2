/*
 * Prices a whole unit record by its region code and checks the texts written into the record, the
 * returned totals and the caption made from them. The fixture prepares one QBRA heating unit with
 * one checked option and one checked request, and the tests differ in the region or add a request.
 */
#include "selection/pricing/UnitPricing.h"

#include "tests/selection/pricing/PriceFixture.h"

#include <gtest/gtest.h>

using namespace selvane::selection;
using selvane::engine::UnitRecord;

namespace {

class UnitPricingTest : public selvane::testing::PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        unit_.series = "QBRA";
        unit_.model = "08";
        unit_.CoilType = "HC";
        unit_.range = "CB";
        unit_.rows = 4;
        // Old values that no price table yields, so a test can tell whether pricing replaced them
        // or left them alone.
        unit_.UnitMLP = "7";
        unit_.OptMLP = "kept";
        unit_.SQMlp = "7";
        options_.AddItem("Extended Drain Pan");
        options_.SetChecked(0, true);
        sqs_.AddItem("Inlet Duct Flange");
        sqs_.SetChecked(0, true);
    }

    std::optional<RunningTotals> Price(std::string_view region) {
        PriceMessages messages(&warned_);
        return PriceUnitForRegion(unit_, {"ST", "CB", 50, options_, sqs_}, region, connTemp_, ProgramFolder(),
                                  messages);
    }

    UnitRecord unit_;
    CheckList options_;
    CheckList sqs_;
    selvane::db::Connection connTemp_;
    bool warned_ = false;
};

TEST_F(UnitPricingTest, RegionsUAndRPriceEverything) {
    for (const char* region : {"U", "R"}) {
        const auto totals = Price(region);
        // The second region prices the same record again and expects the same sums, so old prices
        // are replaced, not added to.
        EXPECT_EQ(totals, (RunningTotals{50, 86}));
        EXPECT_EQ(unit_.UnitMLP, "1200");
        EXPECT_EQ(unit_.OptMLP, "50");
        EXPECT_EQ(unit_.SQMlp, "86");
        // 1200 + 50 + 86, with a thousands separator and two decimals.
        EXPECT_EQ(UnitPriceCaption(unit_), "1,336.00");
    }
}

// Region E prices the unit whole, the model, the options and the special requests, with the running totals
// that the windows show; the unit keeps its rows.
TEST_F(UnitPricingTest, RegionEPricesTheWholeUnit) {
    EXPECT_EQ(Price("E"), (RunningTotals{55, 22}));
    EXPECT_EQ(unit_.UnitMLP, "950");
    EXPECT_EQ(unit_.OptMLP, "55");
    EXPECT_EQ(unit_.SQMlp, "22");
    EXPECT_EQ(UnitPriceCaption(unit_), "1,027.00");
    EXPECT_EQ(unit_.rows, 4);
}

TEST_F(UnitPricingTest, OtherRegionsPriceNothing) {
    for (const char* region : {"G", "S", ""}) {
        // An empty result, unlike totals of 0, says that the region has no pricing.
        EXPECT_FALSE(Price(region).has_value());
        EXPECT_EQ(unit_.UnitMLP, "7");
        EXPECT_EQ(unit_.OptMLP, "kept");
        EXPECT_EQ(unit_.SQMlp, "7");
    }
}

TEST_F(UnitPricingTest, PriceOnRequest) {
    // Added after the flange and so reached first in the backward walk. One "SQ" text is enough to
    // lose the numeric caption.
    sqs_.AddItem("Copper Fin");
    sqs_.SetChecked(1, true);
    Price("U");
    EXPECT_EQ(unit_.UnitMLP, "SQ");
    EXPECT_EQ(unit_.SQMlp, "SQ");
    EXPECT_EQ(UnitPriceCaption(unit_), "SQ");
}

} // namespace
