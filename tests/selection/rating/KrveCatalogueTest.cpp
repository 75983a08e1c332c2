/*
 * Exercises the KRVE catalogue rating, which turns water temperatures, an air point and a speed
 * into capacities, water flow, pressure drop and leaving air by reading catalogue rows. The
 * parameterised keys test pins how the rows are selected; the others cover the capacities, the
 * limits on sensible heat and leaving wet bulb, and the failure messages. Expected numbers are
 * worked by hand from the fixture's rows or from rows a test inserts through RunOn before its
 * first Data() call. The last test needs no database and checks the model, fin and code tables.
 */
#include "selection/rating/KrveCatalogue.h"
#include "engine/conversion/RoundTo.h"
#include "selection/rating/SpeedResult.h"
#include "tests/selection/rating/RatingFixture.h"

#include <gtest/gtest.h>

namespace selvane::selection {
namespace {

// Catalogue model 24 of the fixture: TREM rows at (EWT, DELTA) = (45, 10), (44.6, 8), (42, 8) for the air
// point 80/67 °F and 450 cfm, and at (44.6, 8) the row of 63 °F wet bulb and 75 °F dry bulb.
KrveCatalogueInput Model24(double ewt, double lwt, double edb = 80, double ewb = 67, int speedCode = 3) {
    // The first 450 is the high speed air flow used as a catalogue key, the second the air flow
    // that sets the leaving air; they are separate inputs that happen to be equal here. The
    // closing 60.0 is the coil's leaving wet bulb, which the result keeps when the entering wet
    // bulb has no row in the enthalpy table.
    return {24, 6, speedCode, 450, ewt, lwt, edb, ewb, 450, 60.0};
}

class KrveCatalogueCore : public fixtures::RatingDatabases {};

// One pair of water temperatures under one set of options. The keys are expected even where the
// rating fails, so a case also shows how far the selection got.
struct KeysCase {
    const char* name;
    double ewt;
    double lwt;
    KrveCatalogueOptions options;
    // Entering water after it is moved to a catalogue temperature. The difference is taken from
    // this value: 41.8 keyed as 42 with 51.8 leaving gives 9.8, not 10.
    float keyEwt;
    float deltaT;
    // Catalogue DELTA to read: 9 reads 8, 11 reads 10 and 19.6 reads 16 at the pick. It is 0 when
    // no step applies.
    float step;
    // Share taken off the capacities for the difference above the step, (deltaT - step) / 30 to
    // three decimals: 9.8 on step 8 gives 1.8 / 30 = 0.06.
    float factor;
    bool ok;
    // Set when a step was found but the catalogue has no row for it; a difference without a step
    // fails with this flag false.
    bool noCatalogueEntry;
};

class KrveCatalogueKeys : public fixtures::RatingDatabases, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(KrveCatalogueKeys, EnteringWaterDifferenceStepAndFactor) {
    const KeysCase& c = GetParam();
    const KrveCatalogueResult r =
        KrveCatalogueRating(Data().product, Data().catalogueEnthalpy, Model24(c.ewt, c.lwt), c.options);
    EXPECT_EQ(r.keyEwtF, c.keyEwt);
    EXPECT_EQ(r.deltaTF, c.deltaT);
    EXPECT_EQ(r.stepF, c.step);
    EXPECT_EQ(r.factor, c.factor);
    EXPECT_EQ(r.ok, c.ok) << r.message;
    EXPECT_EQ(r.noCatalogueEntry, c.noCatalogueEntry);
    // The flow divides by the difference itself and not by the step, so 9 °F on step 8 uses 9 x
    // 500 = 4500.
    if (r.ok) {
        EXPECT_EQ(r.waterFlow, engine::RoundTo(r.totCap / (c.deltaT * 500.0), 2));
    }
}

// The option sets differ in their tolerances: the single unit pick keys 41.8 as 42, the search
// does so at 41.9 but not at 41.8. A difference of 16.1 becomes 16 at the single unit pick and
// stays 16.1 at the multi unit pick, and 17 has step 16 at the pick but none in the search.
const auto kPick = KrveCatalogueOptions::RatingSingleUnitWindow();
const auto kMultiPick = KrveCatalogueOptions::RatingMultiUnitWindow();
const auto kSearch = KrveCatalogueOptions::Search();

INSTANTIATE_TEST_SUITE_P(
    Cases, KrveCatalogueKeys,
    ::testing::Values(
        KeysCase{"Ewt41_8KeyedAs42AtPick", 41.8, 51.8, kPick, 42.0F, 9.8F, 8, 0.06F, true, false},
        KeysCase{"Ewt41_8StaysInSearch", 41.8, 51.8, kSearch, 41.8F, 10.0F, 10, 0, false, true},
        KeysCase{"Ewt41_9KeyedAs42InSearch", 41.9, 51.8, kSearch, 42.0F, 9.8F, 8, 0.06F, true, false},
        KeysCase{"Ewt41_9KeptOnDcCataloguePage", 41.9, 51.8, KrveCatalogueOptions::CataloguePageDC(), 41.9F,
                 9.9F, 8, 0.063F, false, true},
        KeysCase{"Delta7_9RatedAs8", 42, 49.9, kPick, 42.0F, 8.0F, 8, 0, true, false},
        KeysCase{"Delta9Step8", 44.6, 53.6, kPick, 44.6F, 9.0F, 8, 0.033F, true, false},
        KeysCase{"Delta11Step10", 45, 56, kPick, 45.0F, 11.0F, 10, 0.033F, true, false},
        KeysCase{"Delta12IsAStep", 45, 57, kPick, 45.0F, 12.0F, 12, 0, false, true},
        KeysCase{"Delta17Step16AtPick", 45, 62, kPick, 45.0F, 17.0F, 16, 0.033F, false, true},
        KeysCase{"Delta17NoStepInSearch", 45, 62, kSearch, 45.0F, 17.0F, 0, 0, false, false},
        KeysCase{"Delta19_6Step16AtPick", 45, 64.6, kPick, 45.0F, 19.6F, 16, 0.12F, false, true},
        KeysCase{"Delta16_1RatedAs16AtSingleUnitPick", 45, 61.1, kPick, 45.0F, 16.0F, 16, 0, false, true},
        KeysCase{"Delta16_1KeptAtMultiUnitPick", 45, 61.1, kMultiPick, 45.0F, 16.1F, 16, 0.003F, false, true},
        KeysCase{"Delta16_2KeptAtMultiUnitPick", 45, 61.2, kMultiPick, 45.0F, 16.2F, 16, 0.007F, false, true},
        KeysCase{"Delta16_2RatedAs16InSearch", 45, 61.2, kSearch, 45.0F, 16.0F, 16, 0, false, true},
        KeysCase{"ZeroDifferenceFails", 45, 45, kPick, 45.0F, 0.0F, 0, 0, false, false},
        KeysCase{"NegativeDifferenceFails", 45, 0, kPick, 45.0F, -45.0F, 0, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KrveCatalogueCore, KrveCatalogueAtAnAirPointReadsOneRowAndTheSpeedFactors) {
    const KrveCatalogueResult high =
        KrveCatalogueRating(Data().product, Data().catalogueEnthalpy, Model24(45, 55),
                            KrveCatalogueOptions::RatingSingleUnitWindow());
    ASSERT_TRUE(high.ok) << high.message;
    EXPECT_EQ(high.totCap, 12000);
    EXPECT_EQ(high.senCap, 9000);
    EXPECT_DOUBLE_EQ(high.waterFlow, engine::RoundTo(2.4, 2));
    // The fixture's flow coefficient is 2.0, so 2.4 US gpm gives 1.2² x 2.31 = 3.3264.
    EXPECT_DOUBLE_EQ(high.wpd, (high.waterFlow / 2.0) * (high.waterFlow / 2.0) * 2.31);
    // 80 - 9000 / 486 is about 61.48 °F, more than 0.2 °F above the wet bulb of 61.1, so the wet
    // bulb limit does not act here.
    EXPECT_NEAR(high.leavingDB, 80 - 9000 / (450 * 1.08), 1e-5);
    // Enthalpy difference RoundTo(12000 x 13.3 / 27000, 2) = 5.91; 67 °F holds 32.0 Btu/lb, 26.1 is at 61.1
    // °F.
    EXPECT_NEAR(high.leavingWB, 61.1, 1e-9);

    // Speed code 2 scales the same 450 cfm row by its own CFAC factors, one for total and one for
    // sensible. The fixture has a CEF row for speed 3 only, and the medium rating must still
    // succeed.
    const KrveCatalogueResult medium = KrveCatalogueRating(
        Data().product, Data().catalogueEnthalpy, Model24(45, 55, 80, 67, 2), KrveCatalogueOptions::Search());
    ASSERT_TRUE(medium.ok) << medium.message;
    EXPECT_EQ(medium.totCap, 10800); // 0.9 x 12000
    EXPECT_EQ(medium.senCap, 7920);  // 0.88 x 9000
}

// Total follows the wet bulb between 63 and 67 °F, sensible the dry bulb between 75 and 80 °F. One
// fixture row, 63 °F wet bulb with 75 °F dry bulb, serves as both B and C.
TEST_F(KrveCatalogueCore, KrveCatalogueBetweenAirPointsInterpolatesThreeRows) {
    // 26.7 °C / 19.4 °C arrive as 80.06 / 66.92 °F: rows A (67 wet bulb), B (63 wet bulb) and C (75 dry
    // bulb).
    const KrveCatalogueResult r =
        KrveCatalogueRating(Data().product, Data().catalogueEnthalpy, Model24(44.6, 53.6, 80.06, 66.92),
                            KrveCatalogueOptions::RatingSingleUnitWindow());
    ASSERT_TRUE(r.ok) << r.message;
    // Total 9800 + 3.92 x 1200 / 4 = 10976, sensible 8000 + 5.06 x 500 / 5 = 8506, both x (1 - 0.033).
    EXPECT_EQ(r.totCap, 10614);
    EXPECT_EQ(r.senCap, 8225);
    EXPECT_DOUBLE_EQ(r.waterFlow, engine::RoundTo(10614 / 4500.0, 2));
    // The leaving dry bulb starts from 80.06 rounded to 80.1, although the interpolation used the
    // unrounded value (80.06 - 75 = 5.06).
    EXPECT_NEAR(r.leavingDB, 80.1 - 8225 / (450 * 1.08), 1e-5);
    EXPECT_EQ(r.leavingWB, 60.0); // 66.92 °F is no row of the enthalpy table: the coil's wet bulb stays
}

struct CatalogueExample {
    const char* name;
    const char* rows; // TREM row of model 30 at 45 °F, DELTA 10, 80/67 °F, 450 cfm: (tc, sc)
    double airFlow;
    bool ok;
    double totCap;
    double senCap;
    // Compared after rounding to two decimals: 120 / (10 x 500) = 0.024 ends at 0.02.
    double waterFlow;
};

class KrveCatalogueExamples : public fixtures::RatingDatabases,
                              public ::testing::WithParamInterface<CatalogueExample> {};

TEST_P(KrveCatalogueExamples, WorkedExamples) {
    const CatalogueExample& c = GetParam();
    // The fixture has no rows for model 30, so each case sees only its own TREM row. Speed factors
    // of 1 leave the row's capacities unscaled.
    RunOn("FCU.dat", std::string("INSERT INTO TREM VALUES (30,45.0,10,6,67,80,450,") + c.rows +
                         ");\nINSERT INTO CFAC VALUES (30,3,1,1);\nINSERT INTO CEF VALUES (30,3,2.0);");
    const KrveCatalogueInput input{30, 6, 3, 450, 45, 55, 80, 67, c.airFlow, 50};
    const KrveCatalogueResult r = KrveCatalogueRating(Data().product, Data().catalogueEnthalpy, input,
                                                      KrveCatalogueOptions::RatingSingleUnitWindow());
    ASSERT_EQ(r.ok, c.ok) << r.message;
    // A failed case ends here: its expected zeros are not compared, and the dry bulb formula below
    // would divide by its zero air flow.
    if (!r.ok)
        return;
    EXPECT_EQ(r.totCap, c.totCap);
    EXPECT_EQ(r.senCap, c.senCap);
    EXPECT_DOUBLE_EQ(r.waterFlow, engine::RoundTo(c.waterFlow, 2));
    EXPECT_NEAR(r.leavingDB, 80 - c.senCap / (c.airFlow * 1.08), 1e-9);
    // The small coil sits exactly on this limit, so the 1e-9 absorbs floating-point error.
    EXPECT_LE(r.leavingWB, r.leavingDB - 0.2 + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KrveCatalogueExamples,
    ::testing::Values(
        // 120 Btuh at 4 cfm: enthalpy drop 6.65, water flow 0.02; the enthalpy rows give a leaving wet bulb
        // above the leaving dry bulb 80 - 90 / 4.32, which is then set 0.2 °F below it.
        CatalogueExample{"SmallCoilWetBulbBelowDryBulb", "120,90", 4, true, 120, 90, 0.02},
        CatalogueExample{"SensibleReducedOnceBelowTotal", "100,100.6", 450, true, 100, 100, 0.02},
        // Still above after the reduction: cut to the total, the size kept.
        CatalogueExample{"SensibleStillAboveTotalIsCutToTheTotal", "100,102", 450, true, 100, 100, 0.02},
        CatalogueExample{"ZeroAirFlowFails", "120,90", 0, false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KrveCatalogueCore, WaterPressureDropFromTheFlowCoefficient) {
    // 6000 Btuh with a 10 °F difference: 1.2 US gpm; with CVF 2.0 the drop is 0.6² x 2.31 ft wg, stored 0.83.
    RunOn("FCU.dat", "INSERT INTO TREM VALUES (30,45.0,10,6,67,80,450,6000,4000);\n"
                     "INSERT INTO CFAC VALUES (30,3,1,1);\nINSERT INTO CEF VALUES (30,3,2.0);");
    const KrveCatalogueInput input{30, 6, 3, 450, 45, 55, 80, 67, 450, 50};
    const KrveCatalogueResult r = KrveCatalogueRating(Data().product, Data().catalogueEnthalpy, input,
                                                      KrveCatalogueOptions::RatingSingleUnitWindow());
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_DOUBLE_EQ(r.waterFlow, engine::RoundTo(1.2, 2));
    EXPECT_NEAR(r.wpd, 0.6 * 0.6 * 2.31, 1e-6);
    // The result holds the unrounded 0.8316; the two decimals come from the storing pattern. Using
    // the same unit on both sides leaves rounding as the only effect.
    EXPECT_EQ(StoredValue(Data().conversion, r.wpd, "ft.wg", "ft.wg", "##0.00"), 0.83);
}

TEST_F(KrveCatalogueCore, HighSpeedAirFlowKeyFromKData) {
    // The flag selects the standard motor; the fixture's DC motor moves 10 cfm more. HW size 12
    // has no KData row, which gives 0.
    EXPECT_EQ(KrveHighSpeedAirFlowKey(Data().fans, "CC", "12", true), 450);
    EXPECT_EQ(KrveHighSpeedAirFlowKey(Data().fans, "CC", "12", false), 460);
    EXPECT_EQ(KrveHighSpeedAirFlowKey(Data().fans, "HW", "12", true), 0);
}

TEST_F(KrveCatalogueCore, KrveCatalogueMissingRowsFailWithTheirName) {
    auto& data = Data();
    const auto pick = KrveCatalogueOptions::RatingSingleUnitWindow();
    KrveCatalogueInput noFactors = Model24(45, 55);
    noFactors.speedCode = 0;
    EXPECT_NE(KrveCatalogueRating(data.product, data.catalogueEnthalpy, noFactors, pick)
                  .message.find("speed factors"),
              std::string::npos);
    // 79/66 °F is no catalogue air point, so the rating has to interpolate. A row missing there is
    // reported by message alone, with noCatalogueEntry left false.
    KrveCatalogueInput noLowRows = Model24(44.6, 53.6, 79, 66);
    noLowRows.highSpeedAirFlowKey = 400; // the 63 °F and 75 °F rows are at 450 cfm
    const auto missing = KrveCatalogueRating(data.product, data.catalogueEnthalpy, noLowRows, pick);
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.noCatalogueEntry);
    EXPECT_NE(missing.message.find("wet bulb 63"), std::string::npos) << missing.message;
    KrveCatalogueInput noCoefficient = Model24(45, 55);
    // This comes last because the deletion changes the database that the calls above read.
    data.product.Execute("DELETE FROM CEF");
    EXPECT_NE(KrveCatalogueRating(data.product, data.catalogueEnthalpy, noCoefficient, pick)
                  .message.find("flow coefficient"),
              std::string::npos);
}

TEST(KrveCatalogueTables, ModelNumbersFinsSeriesAndSpeedCodes) {
    EXPECT_EQ(FindKrveCatalogueModel("HW", "06")->modelNumber, 21);
    // A range may carry text after its two-letter code. The size is not the model number: CC size
    // 24 is model 26, while model 24 is CC size 12.
    EXPECT_EQ(FindKrveCatalogueModel("CC  Cassette ", "24")->catalogueFins, 16);
    EXPECT_EQ(FindKrveCatalogueModel("CM", "36")->modelNumber, 18);
    EXPECT_FALSE(FindKrveCatalogueModel("HW", "12").has_value());
    EXPECT_EQ(KrveRangeSizes("HW"), (std::vector<std::string>{"03", "04", "06", "08"}));
    EXPECT_EQ(KrveRangeSizes("FM").size(), 5U);
    EXPECT_EQ(KrveCatalogueSeriesCode("CC"), 6);
    EXPECT_EQ(KrveCatalogueSeriesCode("HW"), 5);
    EXPECT_EQ(KrveCatalogueSeriesCode("CM"), 4);
    EXPECT_EQ(KrveCatalogueSeriesCode(""), 0);
    EXPECT_EQ(KrveSpeedCode("High"), 3);
    EXPECT_EQ(KrveSpeedCode("mid"), 2);
    EXPECT_EQ(KrveSpeedCode("low"), 1);
    const KrveCatalogueModel cc24{26, 16};
    // TwelveWithGeometry gives 12 fins only when the flag is true and otherwise falls back to the
    // catalogue's 16; Twelve does not need the flag, and Catalogue keeps 16 even with it.
    EXPECT_EQ(KrveCoilFins(cc24, true, KrveFins::TwelveWithGeometry), 12);
    EXPECT_EQ(KrveCoilFins(cc24, false, KrveFins::TwelveWithGeometry), 16);
    EXPECT_EQ(KrveCoilFins(cc24, false, KrveFins::Twelve), 12);
    EXPECT_EQ(KrveCoilFins(cc24, true, KrveFins::Catalogue), 16);
}

} // namespace
} // namespace selvane::selection
