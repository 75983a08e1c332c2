/*
 * Checks the rows RateKrvePage gives for a KRVE catalogue page against a second rating of the same
 * row, which Reference gets by calling the catalogue core directly. The fixture copies both
 * databases into a temporary folder, and tests that delete rows do so before the first Data()
 * call, which loads once per test and keeps the result. Rows run size by size with High, Medium
 * and Low in each, so row i belongs to size i / 3 and speed i % 3. Other tests cover refused water
 * temperature differences, pages without rows and sizes with missing entries.
 */
#include "catalogue/KrvePageRows.h"

#include "engine/conversion/RoundTo.h"
#include "engine/conversion/UnitConversion.h"
#include "selection/rating/KrveCatalogue.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace selvane::catalogue {
namespace {

namespace fs = std::filesystem;

// A message fails the test but does not stop it, so the comparisons after it still run.
class NoMessages : public engine::Notifier {
public:
    void Inform(std::string_view message) override { ADD_FAILURE() << "message: " << message; }
};

// Declared ahead of the struct's definition so that GoogleTest finds the printer by argument
// lookup and shows the case name instead of the struct's bytes.
struct PageCase;
void PrintTo(const PageCase& c, std::ostream* os);

struct PageCase {
    // Also the suffix of the test's name, so it must be unique in its suite and made of letters,
    // digits and underscores.
    const char* name;
    const char* range;
    bool districtCooling;
    bool international;
    double dryBulb, wetBulb, enteringWater, leavingWater; // in the captions' temperature
    // Expected results, which Inputs does not read; tests that build a case only for its
    // conditions may leave them at 0.
    std::size_t rows;
    int coilRows;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

// The demo databases in a folder of the test's own, so that a case may take rows out of them.
class KrvePageTest : public selvane::testing::TemporaryFolderFixture {
protected:
    void SetUp() override {
        TemporaryFolderFixture::SetUp();
        for (const char* file : {"FCU.dat", "FCU.dta"})
            fs::copy_file(fs::path(SELVANE_PROGRAM_DIR) / file, Folder() / file);
    }
    // Must run before Data() for the rating to start from the changed table. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void RunOnProduct(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((Folder() / "FCU.dat").c_str(), &db), SQLITE_OK);
        // The result is kept until the handle is closed, so a failing statement does not leave the
        // database open.
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK);
    }
    // Loaded on first use and not in SetUp, which gives a test time to change the copied databases
    // first.
    selection::RatingData& Data() {
        if (!data_)
            data_.emplace(selection::LoadRatingData(Folder()));
        return *data_;
    }
    static KrvePageInputs Inputs(const PageCase& c) {
        KrvePageInputs in;
        in.range = c.range;
        in.districtCooling = c.districtCooling;
        in.dryBulb = c.dryBulb;
        in.wetBulb = c.wetBulb;
        in.enteringWater = c.enteringWater;
        in.leavingWater = c.leavingWater;
        // Without international units the captions stay at the defaults of KrvePageInputs, for
        // which the cases give °F.
        if (c.international) {
            in.temp = "°C";
            in.flow = "L/s";
            in.duty = "kW";
            in.waterFlow = "L/s";
            in.pressureDrop = "kPa";
        }
        return in;
    }

    // The row as the catalogue core rates it, called directly: the KData air flow and power of the motor,
    // the design air and water in °F with the wet bulb and entering water to 0.1 °F.
    std::optional<std::array<float, 8>> Reference(const KrvePageInputs& in, const std::string& size,
                                                  const std::string& speed) {
        selection::RatingData& d = Data();
        // Both conversions start from the captions of the inputs, so one reference serves °F and
        // °C pages alike.
        const auto toF = [&](double v) { return engine::UnitConvert(d.conversion, v, in.temp, "°F"); };
        const auto from = [&](double v, const char* caption, const std::string& to, int decimals) {
            return engine::RoundTo(engine::UnitConvert(d.conversion, v, caption, to), decimals);
        };
        const auto model = selection::FindKrveCatalogueModel(in.range, size).value();
        const char* type = in.districtCooling ? "DC" : "STANDARD";
        // The motor type picks the KData row, and that one row supplies both the air flow that is
        // rated and the power in the last column.
        const engine::KDataRow* fan = d.fans.FindKData(in.range, size, speed, type);
        selection::KrveCatalogueInput input;
        input.modelNumber = model.modelNumber;
        input.seriesCode = selection::KrveCatalogueSeriesCode(in.range);
        input.speedCode = selection::KrveSpeedCode(speed);
        // Looked up without the row's own speed, so the three speeds of a size share one key.
        input.highSpeedAirFlowKey =
            selection::KrveHighSpeedAirFlowKey(d.fans, in.range, size, !in.districtCooling);
        // Only the entering water and the wet bulb are rounded. In the FM case 19.4 °C is 66.92 °F
        // and goes in as 66.9, while the dry bulb of 26.7 °C goes in as 80.06.
        input.ewtF = engine::RoundTo(toF(in.enteringWater), 1);
        input.lwtF = toF(in.leavingWater);
        input.edbF = toF(in.dryBulb);
        input.ewbF = engine::RoundTo(toF(in.wetBulb), 1);
        input.airFlowCfm = fan->airflowCfm;
        // Where the enthalpy rows give no leaving wet bulb, the page takes the coil calculation's.
        input.coilLeavingWetBulbF = kFromTheCoil;
        const auto r = selection::KrveCatalogueRating(
            d.product, d.catalogueEnthalpy, input,
            in.districtCooling ? selection::KrveCatalogueOptions::CataloguePageDC()
                               : selection::KrveCatalogueOptions::CataloguePageStandard());
        if (!r.ok) {
            ADD_FAILURE() << r.message;
            return std::nullopt;
        }
        // The order has to match KrvePageRow::values, because the tests compare whole arrays and
        // pick places by number: 3 and 4 are the leaving dry and wet bulb, 6 the water pressure
        // drop, 7 the power. Each value is rounded after its conversion into the page's unit.
        return std::array<float, 8>{from(fan->airflowCfm, "cfm", in.flow, 0),
                                    from(r.totCap, "Btuh", in.duty, 2),
                                    from(r.senCap, "Btuh", in.duty, 2),
                                    from(r.leavingDB, "°F", in.temp, 1),
                                    r.leavingWB == kFromTheCoil ? kFromTheCoil : from(r.leavingWB, "°F", in.temp, 1),
                                    from(r.waterFlow, "USgpm", in.waterFlow, 3),
                                    from(r.wpd, "ft.wg", in.pressureDrop, 2),
                                    engine::RoundTo(fan->power, 1)};
    }

    // Marks a leaving wet bulb the core did not supply itself. It goes in as an input and comes
    // back unchanged, and as a whole number it is exact in a float, so comparing with == works.
    static constexpr float kFromTheCoil = -999;
    NoMessages messages_;
    std::optional<selection::RatingData> data_;
};

class KrvePageCases : public KrvePageTest, public ::testing::WithParamInterface<PageCase> {};

// The refusal and the row count are asserted first, since the loop takes its sizes from the row
// index.
TEST_P(KrvePageCases, EveryRowIsTheCatalogueCoresRating) {
    const PageCase& c = GetParam();
    const KrvePageInputs in = Inputs(c);
    const KrvePageRows page = RateKrvePage(Data(), messages_, in);
    ASSERT_EQ(page.refusal, "");
    ASSERT_EQ(page.rows.size(), c.rows);
    EXPECT_EQ(page.coilRows, c.coilRows);
    const std::vector<std::string> sizes = selection::KrveRangeSizes(c.range);
    const char* speeds[] = {"High", "Medium", "Low"};
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        const KrvePageRow& row = page.rows[i];
        // Row 4, for example, is the second size at Medium. Fifteen rows are five sizes, and the
        // twelve of HW are four.
        const std::string& size = sizes[i / 3];
        EXPECT_EQ(row.model, "KRVE " + std::string(c.range) + " " + size +
                                 (c.districtCooling ? " DC  A5" : " ST  A5"));
        EXPECT_EQ(row.speed, speeds[i % 3]);
        const auto expected = Reference(in, size, speeds[i % 3]);
        ASSERT_TRUE(expected.has_value()) << "row " << i;
        ASSERT_TRUE(row.values.has_value()) << "row " << i;
        // A copy, because the wet bulb may be replaced below before the arrays are compared.
        std::array<float, 8> values = *row.values;
        if ((*expected)[4] == kFromTheCoil) {
            // The coil calculation's leaving wet bulb: below the entering wet bulb and the leaving dry bulb.
            EXPECT_LT(values[4], in.wetBulb) << "row " << i;
            EXPECT_LE(values[4], values[3]) << "row " << i;
            // Checked by its bounds above, the wet bulb is set to the marker so that the
            // comparison below still covers the other seven values.
            values[4] = kFromTheCoil;
        }
        // Exact float equality is intended: page and reference are expected to convert and round
        // in the same way.
        EXPECT_EQ(values, *expected) << "row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, KrvePageCases,
    ::testing::Values(
        PageCase{"CcStandardBetweenAirPoints", "CC", false, false, 75.2, 64.4, 44.6, 53.6, 15, 3},
        PageCase{"CcAtTheCataloguePoint", "CC", false, false, 80, 67, 45, 55, 15, 3},
        PageCase{"HwTwelveRowsOfTwoRowCoils", "HW", false, false, 75.2, 64.4, 44.6, 53.6, 12, 2},
        PageCase{"CcDistrictCooling", "CC", true, false, 75.2, 64.4, 41.9, 56, 15, 3},
        PageCase{"CmInternational", "CM", false, true, 24, 18, 7, 12, 15, 3},
        PageCase{"FmDistrictCoolingInternational", "FM", true, true, 26.7, 19.4, 5.5, 13.3, 15, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the motor type changes between the two ratings, so a different power in the same row can
// come only from the KData row chosen.
TEST_F(KrvePageTest, DistrictCoolingRatesTheDcMotorsAirFlowAndPower) {
    KrvePageInputs in = Inputs({"", "CC", true, false, 80, 67, 45, 55, 15, 3});
    const KrvePageRows dc = RateKrvePage(Data(), messages_, in);
    in.districtCooling = false;
    const KrvePageRows standard = RateKrvePage(Data(), messages_, in);
    ASSERT_EQ(dc.rows.size(), 15U);
    ASSERT_TRUE(dc.rows[0].values && standard.rows[0].values);
    // Size 09 at High speed: KData gives 48 W for the standard motor, 29 W for the DC motor.
    EXPECT_EQ((*standard.rows[0].values)[7], 48.0F);
    EXPECT_EQ((*dc.rows[0].values)[7], 29.0F);
}

// The differences of chilled water temperature the page rates, and the refusal of the others, which names
// the difference and what the catalogue rates in the window's caption and in °F.
struct DifferenceCase {
    const char* name;
    bool international;
    // The difference is leaving minus entering water, so water that leaves colder than it enters
    // gives a negative one.
    double enteringWater, leavingWater;
    const char* refusal; // "" when the page is rated
};

void PrintTo(const DifferenceCase& c, std::ostream* os) {
    *os << c.name;
}

class KrveDifferences : public KrvePageTest, public ::testing::WithParamInterface<DifferenceCase> {};

// The air is fixed at one pair for each unit system, which leaves the water temperatures as the
// only thing that decides. A refused page must have no rows, and a rated one must have values in
// all fifteen.
TEST_P(KrveDifferences, RatedOrRefusedWithWhatIsRated) {
    const DifferenceCase& c = GetParam();
    const double dryBulb = c.international ? 24 : 80, wetBulb = c.international ? 18 : 67;
    const KrvePageRows page = RateKrvePage(
        Data(), messages_,
        Inputs({"", "CC", false, c.international, dryBulb, wetBulb, c.enteringWater, c.leavingWater, 0, 0}));
    EXPECT_EQ(page.refusal, c.refusal);
    if (page.refusal.empty()) {
        ASSERT_EQ(page.rows.size(), 15U);
        for (const KrvePageRow& row : page.rows)
            EXPECT_TRUE(row.values.has_value()) << row.model << " " << row.speed;
    } else {
        EXPECT_TRUE(page.rows.empty());
    }
}

// The accepted range is above 0 up to 16.2 °F. 7 / 17 °C is 10 °C or 18 °F and is refused, as is
// 45 / 61.3 °F with 16.3. In doubles 61.2 - 45 comes out slightly above 16.2, so "Largest" also
// shows that the upper limit must allow for rounding. On a °F page the text gives each figure
// once, without a second one in brackets.
INSTANTIATE_TEST_SUITE_P(
    Differences, KrveDifferences,
    ::testing::Values(
        DifferenceCase{
            "Wide", true, 7, 17,
            "The chilled water temperature difference of 10 °C (18 °F) is outside the KRVE catalogue, "
            "which rates differences above 0 up to 9 °C (16.2 °F). Please change the entering or "
            "leaving water temperature."},
        DifferenceCase{
            "None", false, 45, 45,
            "The chilled water temperature difference of 0 °F is outside the KRVE catalogue, which "
            "rates differences above 0 up to 16.2 °F. Please change the entering or leaving water "
            "temperature."},
        DifferenceCase{
            "Falling", false, 45, 44,
            "The chilled water temperature difference of -1 °F is outside the KRVE catalogue, which "
            "rates differences above 0 up to 16.2 °F. Please change the entering or leaving water "
            "temperature."},
        DifferenceCase{
            "JustAboveTheLargest", false, 45, 61.3,
            "The chilled water temperature difference of 16.3 °F is outside the KRVE catalogue, which "
            "rates differences above 0 up to 16.2 °F. Please change the entering or leaving water "
            "temperature."},
        DifferenceCase{"Smallest", false, 45, 45.1, ""},
        DifferenceCase{"BelowTheFirstStep", false, 45, 52, ""},
        DifferenceCase{"Largest", false, 45, 61.2, ""},
        DifferenceCase{"NarrowInternational", true, 7, 8, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// 7 / 8 °C (1.8 °F): the catalogue rates every row with a water flow, and so a water pressure drop, far above
// what a selection would accept; the page writes them as rated.
TEST_F(KrvePageTest, RowsAboveTheLargestWaterPressureDropAreWritten) {
    const PageCase narrow{"", "CC", false, true, 24, 18, 7, 8, 15, 3};
    const KrvePageRows page = RateKrvePage(Data(), messages_, Inputs(narrow));
    ASSERT_EQ(page.rows.size(), 15U);
    const std::vector<std::string> sizes = selection::KrveRangeSizes("CC");
    const char* speeds[] = {"High", "Medium", "Low"};
    // 60 ft of water at 2.989 kPa per foot.
    constexpr float kSixtyFeetInKpa = 179.34F;
    bool aboveSixtyFeet = false;
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        ASSERT_TRUE(page.rows[i].values.has_value()) << "row " << i;
        // There is no exception for the marker value here, so at these conditions each leaving wet
        // bulb has to come from the core itself.
        EXPECT_EQ(*page.rows[i].values, Reference(Inputs(narrow), sizes[i / 3], speeds[i % 3]))
            << "row " << i;
        // One row above the mark is enough; it proves that the comparison really covered such a
        // pressure drop.
        aboveSixtyFeet = aboveSixtyFeet || (*page.rows[i].values)[6] > kSixtyFeetInKpa;
    }
    EXPECT_TRUE(aboveSixtyFeet);
}

// Chilled water entering below the catalogue's 35 °F (the window's limits switched off): no size has a row,
// and the page says why.
TEST_F(KrvePageTest, WaterOutsideTheCatalogueLeavesThePageWithoutRowsAndSaysWhy) {
    // The difference of 5 °C is 9 °F and within the rated range, so the page is not refused; the
    // entering water of 33.8 °F is what finds no rows.
    const KrvePageRows page =
        RateKrvePage(Data(), messages_, Inputs({"", "CC", false, true, 24, 18, 1, 6, 0, 0}));
    EXPECT_EQ(page.refusal, "");
    EXPECT_TRUE(page.rows.empty());
    EXPECT_EQ(
        page.noRowsReason,
        "the KRVE catalogue of range CC lists no ratings for chilled water entering at 1 °C (33.8 °F) with "
        "a difference of 5 °C (9 °F). Please change the chilled water temperatures.");
    // The same page with 7 / 12 °C water, to show that the reason stays empty when there are rows.
    const KrvePageRows rated =
        RateKrvePage(Data(), messages_, Inputs({"", "CC", false, true, 24, 18, 7, 12, 0, 0}));
    EXPECT_EQ(rated.noRowsReason, "");
}

TEST_F(KrvePageTest, RowsWhoseLaterLookUpsMissShowADashAndThePageGoesOn) {
    // Model 24 (CC 12) loses its 63 °F rows: the first capacity query at 67 °F finds its row, the
    // interpolation's second query none.
    RunOnProduct("DELETE FROM TREM WHERE MODEL = 24 AND WBT = 63;");
    const KrvePageRows page = RateKrvePage(Data(), messages_, Inputs({"", "CC", false, false, 75.2, 64.4, 44.6, 53.6, 0, 0}));
    ASSERT_EQ(page.rows.size(), 15U);
    // Rows 3 to 5 are the three speeds of CC 12. The wet bulb of 64.4 °F lies between 63 and 67
    // and needs both, so these rows keep their place but have no values.
    for (std::size_t i = 0; i < 15; ++i)
        EXPECT_EQ(page.rows[i].values.has_value(), i < 3 || i >= 6) << "row " << i;
    EXPECT_EQ(page.rows[4].model, "KRVE CC 12 ST  A5");
    EXPECT_EQ(page.rows[4].speed, "Medium");
}

// Unlike a size that loses only some entries, one with none at all disappears: fifteen rows become
// twelve, and row 6, otherwise CC 18 at High, is CC 24 at High.
TEST_F(KrvePageTest, SizeWithoutCatalogueEntriesIsSkippedWithoutAHalfRow) {
    RunOnProduct("DELETE FROM TREM WHERE MODEL = 25;"); // CC 18
    const KrvePageRows page = RateKrvePage(Data(), messages_, Inputs({"", "CC", false, false, 80, 67, 45, 55, 0, 0}));
    ASSERT_EQ(page.rows.size(), 12U);
    EXPECT_EQ(page.rows[5].model, "KRVE CC 12 ST  A5");
    EXPECT_EQ(page.rows[6].model, "KRVE CC 24 ST  A5");
    EXPECT_EQ(page.rows[6].speed, "High");
    for (const KrvePageRow& row : page.rows)
        EXPECT_TRUE(row.values.has_value()) << row.model << " " << row.speed;
}

// The coil geometry is in FCU.dta, which RunOnProduct does not open, so the deletion is done here,
// again before Data() loads. A coil carried over from size 09 would fill rows 3 to 5; row 6 shows
// that the next size finds its own again.
TEST_F(KrvePageTest, SizeWithoutCoilGeometryShowsDashesNotThePreviousSizesCoil) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((Folder() / "FCU.dta").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM KStandard WHERE rang = 'CC' AND size = '12';", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const KrvePageRows page = RateKrvePage(Data(), messages_, Inputs({"", "CC", false, false, 80, 67, 45, 55, 0, 0}));
    ASSERT_EQ(page.rows.size(), 15U);
    for (std::size_t i = 3; i < 6; ++i)
        EXPECT_FALSE(page.rows[i].values.has_value()) << "row " << i;
    EXPECT_TRUE(page.rows[6].values.has_value());
}

} // namespace
} // namespace selvane::catalogue
