// The catalogue search of KRVE against the fixture databases: catalogue figures of the listed sizes, the
// speed factors, sizes skipped for missing rows or catalogue entries, and the water-flow basis.

#include "engine/messages/Notifier.h"
#include "selection/rating/CatalogueRating.h"
#include "selection/rating/KrveCatalogueBasis.h"
#include "selection/search/ModelSearch.h"
#include "tests/selection/search/SearchDatabaseFixture.h"
#include "tests/selection/search/SearchRequests.h"

#include <gtest/gtest.h>

#include <cmath>

namespace selvane::selection {
namespace {

using testing::Column;
using testing::Request;

// Turns any message to the user into a test failure. The searches are expected to report skipped
// sizes and empty ranges through the passes and notices of their result, so nothing should arrive
// here. ADD_FAILURE does not throw, and the search under test runs on.
class NoMessages : public engine::Notifier {
public:
    void Inform(std::string_view message) override { ADD_FAILURE() << message; }
};

// Runs the search on the fixture databases with the failing notifier. The requests are built by
// static helpers and returned by value, so a test can alter its own copy freely.
class CatalogueSearch : public testing::SearchDatabase {
protected:
    SearchResult Search(const SearchRequest& request) {
        return SearchCatalogueModels(Data(), notifier_, request);
    }
    static SearchRequest HighWall() { return Request("KRVE", "HW  High Wall", 400); }
    // The High Wall search at a speed, on a water-side basis with its leaving water or water flow.
    static SearchRequest HighWall(const char* speed, const char* basis, double lwt, double waterFlow) {
        SearchRequest request = HighWall();
        // The speed stands in the unit record and in the window inputs; both are set together so
        // that the request does not contradict itself.
        request.unit.Speed = speed;
        request.window.speedText = speed;
        // "LWT" makes the leaving water the given quantity and "WFR" the water flow. The cases
        // pass 0 for the one that is not given.
        request.unit.CW.totcapopt = basis;
        request.window.cooling.LWT = lwt;
        request.window.cooling.waterFlow = waterFlow;
        return request;
    }
    NoMessages notifier_;
};

// Figures of the first listed size (03, catalogue model 19) by conditions; 04 (model 20) shows 4/3 of
// them. Entering air 80/67 °F is a catalogue air point, so no interpolation.
struct CatalogueCase {
    const char* name;
    const char* speed;
    // 0 in the water-flow cases, where the leaving water is a result: 45 °F entering plus the
    // difference found, so 13.4 shows as 58.4.
    double lwt;
    const char* basis; // water side
    double waterFlow;
    // Column 8, the entering water, is the same in each case and is checked apart from these.
    std::vector<std::string> firstRow; // columns 2 to 5, 9 to 12
};

class CatalogueFigures : public CatalogueSearch, public ::testing::WithParamInterface<CatalogueCase> {};

// Checks the first candidate only, and that the unit handed back still carries the speed asked
// for.
TEST_P(CatalogueFigures, ShowsTheCatalogueRatingOfEachListedSize) {
    const CatalogueCase& c = GetParam();
    const SearchResult result = Search(HighWall(c.speed, c.basis, c.lwt, c.waterFlow));
    // Ends the test when nothing is listed, since the next line takes the first candidate.
    ASSERT_FALSE(result.candidates.empty());
    const GridRow& row = result.candidates[0].cells;
    EXPECT_EQ(row[1], "03");
    const std::vector<std::string> shown{row[2], row[3], row[4], row[5], row[9], row[10], row[11], row[12]};
    EXPECT_EQ(shown, c.firstRow);
    EXPECT_EQ(row[8], "45.0");
    EXPECT_EQ(result.unit.Speed, c.speed);
}

// Between two steps the figures come from the step below, total and sensible reduced by the same
// rounded share. At dT 13.4 this is 1.4 / 30, rounded to 0.047: 5640 x 0.953 = 5374.92 gives the
// 5375 shown, and 5375 / (500 x 13.4) the 0.80 USgpm.
INSTANTIATE_TEST_SUITE_P(
    Conditions, CatalogueFigures,
    ::testing::Values(
        // dT 10 is a catalogue step: 6000 Btuh, 75 % sensible, 6000 / (10 x 500) USgpm, (1.2 / 2)² x 2.31 ft.
        CatalogueCase{"HighSpeedOnAStep",
                      "High",
                      55,
                      "LWT",
                      0,
                      {"2", "330", "6000.00", "4500.00", "55.0", "1.20", "0.83", "310.00"}},
        // Medium: 80 % of the air flow and the factors 0.9 and 0.88.
        CatalogueCase{"MediumSpeedFactors",
                      "Medium",
                      55,
                      "LWT",
                      0,
                      {"2", "264", "5400.00", "3960.00", "55.0", "1.08", "0.67", "310.00"}},
        // dT 11 lies above the step 10: reduced by RoundTo(1/30, 3).
        CatalogueCase{"BetweenTwoSteps",
                      "High",
                      56,
                      "LWT",
                      0,
                      {"2", "330", "5802.00", "4352.00", "56.0", "1.05", "0.64", "310.00"}},
        // 0.8 USgpm: 500 x 0.8 x dT = 5640 x (1 - (dT - 12) / 30) balances at dT 13.4.
        CatalogueCase{"WaterFlowAboveStep12",
                      "High",
                      0,
                      "WFR",
                      0.8,
                      {"2", "330", "5375.00", "4031.00", "58.4", "0.80", "0.37", "310.00"}},
        // 1.0 USgpm: 500 x 1.0 x dT = 6000 x (1 - (dT - 10) / 30) balances at dT 11.4.
        CatalogueCase{"WaterFlowBetweenSteps",
                      "High",
                      0,
                      "WFR",
                      1.0,
                      {"2", "330", "5718.00", "4289.00", "56.4", "1.00", "0.58", "310.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each size of the range leaves a pass with its verdict, listed or not, so four passes stand
// against two candidates. The serial numbers in column 0 count the candidates, not the passes.
TEST_F(CatalogueSearch, SizesWithoutRowsOrCatalogueEntryAreSkippedWithTheirReason) {
    const SearchResult result = Search(HighWall());
    ASSERT_EQ(result.passes.size(), 4U);
    EXPECT_EQ(result.passes[0].verdict, PassVerdict::Listed);
    EXPECT_EQ(result.passes[1].verdict, PassVerdict::Listed);
    EXPECT_EQ(result.passes[2].verdict, PassVerdict::CatalogueFailed); // model 21 has step 8 only
    // Only part of the text is compared here, whereas the reason for size 08 below has to match in
    // full.
    EXPECT_NE(result.passes[2].reason.find("No catalogue row for model 21"), std::string::npos);
    EXPECT_EQ(result.passes[3].verdict, PassVerdict::MissingData);
    EXPECT_EQ(result.passes[3].reason, "No coil row in KStandard for range HW size 08");
    EXPECT_EQ(Column(result, 1), (std::vector<std::string>{"03", "04"}));
    EXPECT_EQ(Column(result, 0), (std::vector<std::string>{"1", "2"}));
}

// Guards the balance from both sides: leaving water above the entering 45 °F means a positive
// difference and flow, and a total no higher than that of step 8 means that the reduction never
// turned into a gain.
TEST_F(CatalogueSearch, WaterFlowBasisNeverShowsNegativeFlowsOrRaisedCapacities) {
    SearchRequest request = HighWall();
    request.unit.CW.totcapopt = "WFR";
    request.window.cooling.LWT = 0;
    for (double flow : {0.6, 1.0, 1.5}) {
        request.window.cooling.waterFlow = flow;
        const SearchResult result = Search(request);
        for (const Candidate& c : result.candidates) {
            SCOPED_TRACE(c.cells[1] + " at " + std::to_string(flow) + " USgpm");
            // The difference is found in tenths of a degree, so the flow worked back from it
            // misses the requested one slightly: 1.0 USgpm comes back as 5718 / (500 x 11.4) =
            // 1.003 before the cell is rounded.
            EXPECT_NEAR(std::stod(c.cells[10]), flow, 0.02);
            // The total of the size's own catalogue model at step 8 and 67 °F wet bulb, the upper
            // limit for the cell checked next.
            const double catalogueAtStep8 = testing::TremTotal(c.cells[1] == "03" ? 19 : 20, 8, 67);
            EXPECT_LE(std::stod(c.cells[4]), catalogueAtStep8);
            EXPECT_GT(std::stod(c.cells[9]), 45.0);
        }
    }
}

// A difference of 11 is served from step 10 with a reduction, but 18 finds no step to start from.
// The size is then dropped with a reason instead of being extrapolated.
TEST_F(CatalogueSearch, DifferenceWithoutCatalogueStepListsNothingAndSaysWhy) {
    SearchRequest request = HighWall();
    request.window.cooling.LWT = 63; // dT 18
    const SearchResult result = Search(request);
    EXPECT_TRUE(result.candidates.empty());
    EXPECT_NE(result.passes[0].reason.find("No catalogue step"), std::string::npos)
        << result.passes[0].reason;
}

// Around 420 cfm, 10 % either way allows 378 to 462. Size 03 delivers 330 and falls out; size 04
// delivers 4/3 of that, 440, and stays.
TEST_F(CatalogueSearch, BandIsTestedOnTheCoilCalculationsAirFlow) {
    SearchRequest request = HighWall();
    request.unit.AFR = 420;
    request.window.tolerance1Percent = 10;
    request.window.tolerance2Percent = 10;
    const SearchResult result = Search(request);
    EXPECT_EQ(Column(result, 1), std::vector<std::string>{"04"});
    EXPECT_EQ(result.passes[0].verdict, PassVerdict::OutsideBand);
    // A size outside the band keeps the figure it was judged by, here its air flow.
    EXPECT_EQ(result.passes[0].bandValue, 330);
    EXPECT_EQ(result.unit.rows, 2);
    EXPECT_EQ(result.unit.FPI, 12);
}

// With no size to try there is no pass to hold a reason, so the explanation comes as a notice. It
// quotes the range text unchanged, both blanks included.
TEST_F(CatalogueSearch, RangeWithoutKrveSizesSaysSo) {
    const SearchResult result = Search(Request("KRVE", "CB  Ceiling", 400));
    EXPECT_TRUE(result.passes.empty());
    ASSERT_EQ(result.notices.size(), 1U);
    EXPECT_EQ(result.notices[0].text, "The KRVE series has no sizes for the range \"CB  Ceiling\"");
}

// The pick of a candidate listed on the water-flow basis rates the size at the same catalogue difference,
// so the speed block it stores shows what the candidate row showed, within the rounding of either.
struct PickCase {
    const char* name;
    const char* speed;
    // The given quantity of the search and of the rating alike; the leaving water is passed as 0.
    double flowUsgpm;
};

class PickOnWaterFlow : public CatalogueSearch, public ::testing::WithParamInterface<PickCase> {};

// Takes each candidate the way a pick does: a copy of the requested unit receives the search
// result and the candidate's size and rows, is rated from the catalogue, and its speed block is
// then compared with the row's cells.
TEST_P(PickOnWaterFlow, StoresTheFiguresOfTheCandidateRow) {
    const PickCase& c = GetParam();
    const SearchRequest request = HighWall(c.speed, "WFR", 0, c.flowUsgpm);
    const SearchResult result = Search(request);
    ASSERT_FALSE(result.candidates.empty());
    for (const Candidate& candidate : result.candidates) {
        const GridRow& row = candidate.cells;
        SCOPED_TRACE("size " + row[1]);
        // A new copy for each candidate, so that the figures stored for one size cannot pass for
        // those of the next.
        engine::UnitRecord unit = request.unit;
        ApplySearchToUnit(result, unit);
        // Size and rows are set after the search result has been applied, so the candidate's own
        // values are the ones that get rated.
        unit.model = row[1];
        unit.rows = static_cast<std::int16_t>(std::stoi(row[2]));
        // The same cooling inputs as the search used; with another water flow the two sides would
        // balance at different differences.
        const RatingConditions conditions{request.window.cooling, {}, 0, "", false};
        // The rating writes its figures into the unit, from which the block is read below. It runs
        // with the options of the single-unit window, so the test also shows that these agree with
        // the options of the search.
        const RatingReport report = RateFromCatalogue(Data(), notifier_, unit, conditions,
                                                      KrveCatalogueOptions::RatingSingleUnitWindow());
        for (const SpeedFailure& failure : report.failures)
            EXPECT_EQ(failure.pass, RatingPass::Sound) << failure.message; // the fixture has no sound rows
        const std::string speed = c.speed;
        // Any speed other than High and Medium reads the Low block.
        const engine::SpeedPerformance& block = speed == "High"     ? unit.CoolHigh
                                                : speed == "Medium" ? unit.CoolMedium
                                                                    : unit.CoolLow;
        // In the order of the row's columns 3 to 11, because the loop pairs entry i with column 3
        // + i. The list of decimals below follows the same order.
        const std::vector<double> stored{block.AFR, block.TotCap, block.SenCap, block.ldb, block.lwb,
                                         block.EWT, block.LWT,    block.wfr,    block.wpd};
        // Each side carries its own rounding: the row's texts and the record's format patterns.
        const std::vector<int> storedDecimals{0, 2, 2, 2, 2, 2, 2, 3, 2};
        for (std::size_t i = 0; i < stored.size(); ++i) {
            const std::string& text = row[3 + i];
            const std::size_t point = text.find('.');
            // The decimals are counted in the text itself; a text without a point, such as an air
            // flow of 330, has none.
            const int shown = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
            // Half a unit in the last place of each side. Leaving water shown with one decimal and
            // stored with two may differ by 0.5 x (0.1 + 0.01) = 0.055; whole air flows may differ
            // by 1.
            const double tolerance = 0.5 * (std::pow(10.0, -shown) + std::pow(10.0, -storedDecimals[i]));
            EXPECT_NEAR(stored[i], std::stod(text), tolerance + 1e-9) << "column " << 3 + i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Picks, PickOnWaterFlow,
                         ::testing::Values(PickCase{"HighBetweenSteps", "High", 1.0},
                                           PickCase{"HighAboveStep12", "High", 0.8},
                                           PickCase{"MediumSpeed", "Medium", 0.9},
                                           PickCase{"LowSpeed", "Low", 0.7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The catalogue of model 19 at 80/67 °F and a given water flow, from several starting differences.
struct WaterFlowCase {
    const char* name;
    double flowUsgpm;
    // Only the point where the search for the balance begins. Starts of 8, 11, 16 and even 40 must
    // all end at 11.4 for 1.0 USgpm.
    double startRiseF;
    bool ok;
    float deltaTF;
    double totCap;
};

class CatalogueWaterFlow : public testing::SearchDatabase,
                           public ::testing::WithParamInterface<WaterFlowCase> {};

// The flow fixes the difference: 500 x 1.0 x dT = 6000 x (1 - (dT - 10) / 30) gives 11.43, kept as
// 11.4, and the capacity follows from the kept value.
TEST_P(CatalogueWaterFlow, FindsTheDifferenceAtWhichCapacityAndFlowBalance) {
    const WaterFlowCase& c = GetParam();
    // Model 19 with water entering at 45 °F and air at 80/67 °F. The water flow is not part of
    // this input; it goes in as an argument of its own next to the start.
    const KrveCatalogueInput input{19, testing::kHwSeriesCode, 3, 330, 45, 0, 80, 67, 330, 60};
    const KrveCatalogueResult r =
        KrveCatalogueAtWaterFlow(Data().product, Data().catalogueEnthalpy, input, c.flowUsgpm, c.startRiseF,
                                 KrveCatalogueOptions::Search());
    ASSERT_EQ(r.ok, c.ok) << r.message;
    // The failing cases end here; their zeros for difference and capacity only fill the members.
    if (!c.ok)
        return;
    EXPECT_FLOAT_EQ(r.deltaTF, c.deltaTF);
    EXPECT_DOUBLE_EQ(r.totCap, c.totCap);
    EXPECT_NEAR(r.waterFlow, c.flowUsgpm, 0.01);
}

// 0.3 USgpm cannot balance: even at a difference of 18, where no step is left, it carries 500 x
// 0.3 x 18 = 2700 Btuh, less than half the 5640 of step 12. A flow of 0 carries nothing at any
// difference, and both must be refused rather than answered with a guess.
INSTANTIATE_TEST_SUITE_P(
    Flows, CatalogueWaterFlow,
    ::testing::Values(WaterFlowCase{"BetweenStepsFromTheCoilsRise", 1.0, 11, true, 11.4F, 5718},
                      WaterFlowCase{"BetweenStepsFromBelow", 1.0, 8, true, 11.4F, 5718},
                      WaterFlowCase{"BetweenStepsFromAbove", 1.0, 16, true, 11.4F, 5718},
                      WaterFlowCase{"StartOutsideTheCatalogue", 1.0, 40, true, 11.4F, 5718},
                      WaterFlowCase{"AboveStep12", 0.8, 10, true, 13.4F, 5375},
                      WaterFlowCase{"FlowTooSmallForAnyStep", 0.3, 10, false, 0, 0},
                      WaterFlowCase{"NoFlow", 0, 10, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::selection
