// The candidate search of the coil series against the fixture databases: the passes of each size, the
// band, the fan speed, failed and skipped passes, the fin coating and the filter.

#include "engine/messages/Notifier.h"
#include "selection/search/ModelSearch.h"
#include "tests/selection/search/SearchDatabaseFixture.h"
#include "tests/selection/search/SearchRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace selvane::selection {
namespace {

using testing::Column;
using testing::FixtureAirFlow;
using testing::Request;

// Runs the candidate search on the fixture databases and compares its result with fixed figures. A
// test builds a request from a series, a range and a target, changes fields of its unit and
// window, and passes it to the fixture's Search. The result is read on two levels: the passes tell
// for each size and rows code why it was listed, skipped or dropped, while the candidates hold the
// grid texts of the listed ones. Three parameterised suites take their expectations from tables,
// in which the order of the entries counts; the single tests mostly compare two or more searches
// that differ in a few inputs.
class RecordingNotifier : public engine::Notifier {
public:
    void Inform(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

// GoogleTest builds a new fixture object for each test, so the notifier collects the messages of
// all searches within one test but carries none into the next.
class CoilSeriesSearch : public testing::SearchDatabase {
protected:
    SearchResult Search(const SearchRequest& request) { return SearchModels(Data(), notifier_, request); }
    RecordingNotifier notifier_;
};

// Size, rows code, rows, fins per inch and circuits of a pass, and whether it had the data to be rated.
struct ExpectedPass {
    std::string size;
    std::string rowsCode;
    int rows;
    int fpi;
    // Compared just for rated passes. The 0 in the skipped entries is filler, since a pass without
    // data gets no circuits to check.
    double circuits;
    // True expects the verdict Listed, false MissingData. A pass that is rated but lies outside
    // the band or fails its coil calculation would fail the table either way.
    bool rated;
};

struct PassTableCase {
    const char* name;
    const char* series;
    const char* coilType;
    const char* type;
    std::vector<ExpectedPass> passes;
};

// CoilSeriesSearch is a plain fixture, so the parameter comes in through WithParamInterface as a
// second base; GetParam and TEST_P need it.
class CoilPassTable : public CoilSeriesSearch, public ::testing::WithParamInterface<PassTableCase> {};

TEST_P(CoilPassTable, RatesEverySizeInItsPassesInOrder) {
    const PassTableCase& c = GetParam();
    SearchRequest request = Request(c.series, "CB  Ceiling Concealed with Back Plenum", 500);
    request.unit.CoilType = c.coilType;
    request.unit.Type = c.type;
    request.window.cooling.maxWPD = 1000; // the two-circuit DC coils need more than 60 ft of water
    const SearchResult result = Search(request);
    // Stops the test on a different count, because the loop below indexes both lists with the same
    // i and would read past the end of the shorter one.
    ASSERT_EQ(result.passes.size(), c.passes.size());
    for (std::size_t i = 0; i < c.passes.size(); ++i) {
        const ExpectedPass& e = c.passes[i];
        const PassOutcome& p = result.passes[i];
        // Names the pass in a failure message and adds the search's own reason, which usually
        // tells more than the two differing values.
        SCOPED_TRACE(e.size + " " + e.rowsCode + ": " + p.reason);
        EXPECT_EQ(p.size, e.size);
        EXPECT_EQ(p.rowsCode, e.rowsCode);
        EXPECT_EQ(p.rows, e.rows);
        EXPECT_EQ(p.fpi, e.fpi);
        // Size, rows code, rows and fins are checked above for skipped passes too: the search must
        // report them even when it cannot rate the pass.
        if (e.rated) {
            EXPECT_EQ(p.circuits, e.circuits);
            EXPECT_EQ(p.verdict, PassVerdict::Listed);
        } else {
            EXPECT_EQ(p.verdict, PassVerdict::MissingData);
        }
    }
}

// QBRA 08 has coil rows but no Factors row: its passes are skipped as missing data, like the sizes without
// coil rows.
const std::vector<ExpectedPass> kQbraMissingSmall{{"02", "3", 3, 12, 0, false},
                                                  {"02", "4", 4, 11, 0, false},
                                                  {"03", "3", 3, 12, 0, false},
                                                  {"03", "4", 4, 11, 0, false}};

// Gives 20 passes, ten sizes with a 3-row pass of 12 fins before a 4-row pass of 11. Sizes 04 and
// 06 are rated, with as many circuits as rows. The blocks are appended in size order because the
// test compares by position.
std::vector<ExpectedPass> QbraCooling() {
    std::vector<ExpectedPass> passes = kQbraMissingSmall;
    passes.insert(passes.end(), {{"04", "3", 3, 12, 3, true}, {"04", "4", 4, 11, 4, true}});
    passes.insert(passes.end(), {{"05", "3", 3, 12, 0, false}, {"05", "4", 4, 11, 0, false}});
    passes.insert(passes.end(), {{"06", "3", 3, 12, 3, true}, {"06", "4", 4, 11, 4, true}});
    for (const char* size : {"07", "08", "10", "12", "14"})
        passes.insert(passes.end(), {{size, "3", 3, 12, 0, false}, {size, "4", 4, 11, 0, false}});
    return passes;
}

// Heating has one pass per size, code A with 3 rows and 11 fins, so ten in all. The two arguments
// are the circuits of the rated sizes: (2, 3) expects 2 for 04 and 3 for 06.
std::vector<ExpectedPass> QbraHeating(double circuits04, double circuits06) {
    std::vector<ExpectedPass> passes;
    for (const char* size : {"02", "03", "04", "05", "06", "07", "08", "10", "12", "14"}) {
        const std::string s = size;
        const bool rated = s == "04" || s == "06";
        // Every size other than 04 receives circuits06, the skipped ones included; that does no
        // harm, as circuits are not compared when rated is false.
        passes.push_back({s, "A", 3, 11, s == "04" ? circuits04 : circuits06, rated});
    }
    return passes;
}

// Appends the five larger sizes, all without data, to the list given by value. The last argument
// also picks the rows codes: with two passes, a non-zero fpi4 gives "3" and "4", zero gives "A"
// and "B" with 12 fins; with one pass the code is "A". So four entries with (2, 12) grow to 14
// passes, and two entries with (1, 0) to 7.
std::vector<ExpectedPass> Ducted(std::vector<ExpectedPass> firstTwoSizes, int passesPerSize, int fpi4) {
    for (const char* size : {"12", "14", "16", "18", "20"}) {
        firstTwoSizes.push_back({size, passesPerSize == 2 && fpi4 != 0 ? "3" : "A", 3, 12, 0, false});
        if (passesPerSize == 2)
            firstTwoSizes.push_back({size, fpi4 == 0 ? "B" : "4", 4, fpi4 == 0 ? 12 : fpi4, 0, false});
    }
    return firstTwoSizes;
}

// The two QBRA heating cases differ in the circuits of size 04, 3 for Std and 2 for DC. ZOLT is
// rated in size 08 alone, so its size 10 is expected as missing data. The case names become part
// of the test names, where GoogleTest accepts letters, digits and underscores and wants no
// duplicates.
INSTANTIATE_TEST_SUITE_P(
    SeriesCoilAndDesign, CoilPassTable,
    ::testing::Values(
        PassTableCase{"QbraCoolingOnly", "QBRA", "CC", "Std", QbraCooling()},
        PassTableCase{"QbraHeatingStandardFixedCircuits", "QBRA", "HC", "Std", QbraHeating(3, 3)},
        PassTableCase{"QbraHeatingDcCircuitsOfTheCoilRow", "QBRA", "HC", "DC", QbraHeating(2, 3)},
        PassTableCase{"QdruCoolingOnly", "QDRU", "CC", "Std",
                      Ducted({{"08", "3", 3, 12, 4, true},
                              {"08", "4", 4, 12, 6, true},
                              {"10", "3", 3, 12, 4, true},
                              {"10", "4", 4, 12, 6, true}},
                             2, 12)},
        PassTableCase{"QdruHeatingStandardPassesAandB", "QDRU", "HC", "Std",
                      Ducted({{"08", "A", 3, 12, 4, true},
                              {"08", "B", 4, 12, 5, true},
                              {"10", "A", 3, 12, 4, true},
                              {"10", "B", 4, 12, 5, true}},
                             2, 0)},
        PassTableCase{"QdruHeatingDcPassAOnly", "QDRU", "HC", "DC",
                      Ducted({{"08", "A", 3, 12, 2, true}, {"10", "A", 3, 12, 2, true}}, 1, 0)},
        PassTableCase{"ZoltHeatingPassAOnly", "ZOLT", "HC", "Std",
                      Ducted({{"08", "A", 3, 12, 4, true}, {"10", "A", 3, 12, 0, false}}, 1, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// Which passes of QBRA fall inside the band on the air-flow basis. Rated at High speed, 0 Pa: the 3-row
// passes of 04 and 06 give 400 and 600 cfm, the 4-row passes 380 and 570 cfm.
struct BandCase {
    const char* name;
    double target;
    // Percent below the target: 5 at a target of 400 puts the lower edge at 380.
    double tolerance1;
    // Percent above the target: 50 at a target of 400 puts the upper edge at 600.
    double tolerance2;
    std::vector<std::string> listed; // size and rows code
};

class QbraAirFlowBand : public CoilSeriesSearch, public ::testing::WithParamInterface<BandCase> {};

TEST_P(QbraAirFlowBand, ListsThePassesInsideTheBand) {
    const BandCase& c = GetParam();
    SearchRequest request = Request("QBRA", "CB  Ceiling Concealed with Back Plenum", c.target);
    request.window.tolerance1Percent = c.tolerance1;
    request.window.tolerance2Percent = c.tolerance2;
    const SearchResult result = Search(request);
    std::vector<std::string> listed;
    for (const Candidate& candidate : result.candidates)
        listed.push_back(candidate.cells[1] + " " + candidate.cells[2]);
    EXPECT_EQ(listed, c.listed);
    // Serial numbers count the listed rows, not the passes, so they must run 1, 2, 3 even where
    // passes between them were left out.
    std::vector<std::string> serials = Column(result, 0);
    for (std::size_t i = 0; i < serials.size(); ++i)
        EXPECT_EQ(serials[i], std::to_string(i + 1));
    // Passes outside the band stay in the result with a reason, though they have no candidate.
    // Cases without such a pass go through this loop unchecked.
    for (const PassOutcome& p : result.passes) {
        if (p.verdict == PassVerdict::OutsideBand) {
            EXPECT_NE(p.reason.find("outside"), std::string::npos) << p.reason;
        }
    }
}

// Edges belong to the band: 600 with 5 and 5 spans 570 to 630 and keeps the 570 cfm pass. 540 with
// 10 and 10 spans 486 to 594, which takes 570 and leaves out 600. At 450 with 150 and 0 the lower
// edge falls below zero and the upper is 450, so 380 and 400 remain. Two zeros switch the band
// off, whereas a negative tolerance lists nothing.
INSTANTIATE_TEST_SUITE_P(
    Tolerances, QbraAirFlowBand,
    ::testing::Values(
        BandCase{"EdgesIncluded", 600, 5, 5, {"06 3", "06 4"}},
        BandCase{"OnlyOneOfTheTwoPasses", 540, 10, 10, {"06 4"}},
        BandCase{"AsymmetricBand", 400, 5, 50, {"04 3", "04 4", "06 3", "06 4"}},
        BandCase{"LowerToleranceOfHundredReachesDownToZero", 600, 100, 0, {"04 3", "04 4", "06 3", "06 4"}},
        BandCase{"LowerToleranceAboveHundred", 450, 150, 0, {"04 3", "04 4"}},
        BandCase{"BothTolerancesZeroListEveryRatedPass", 123, 0, 0, {"04 3", "04 4", "06 3", "06 4"}},
        BandCase{"NegativeToleranceListsNothing", 600, -10, 10, {}},
        BandCase{"NothingInsideTheBand", 1000, 10, 10, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each basis in its display caption: a band of +-1 % around the value that 06's 3-row pass rates lists the
// passes whose value lies within it, and the value on the basis is the Imperial one converted.
struct BasisCase {
    const char* name;
    const char* basis;
    const char* afrCaption;
    const char* capCaption;
    double fromImperial; // display value per cfm or Btuh
};

class BandOnEachBasis : public CoilSeriesSearch, public ::testing::WithParamInterface<BasisCase> {};

TEST_P(BandOnEachBasis, ListsThePassesWhoseValueLiesInsideAndTellsWhy) {
    const BasisCase& c = GetParam();
    SearchRequest request = Request("QBRA", "CB", 0);
    request.unit.Basis = c.basis;
    // Must run before the captions are replaced below: it supplies the Imperial values that the
    // converted ones are checked against.
    const SearchResult imperial = Search(request);
    request.unit.unit.AFR = c.afrCaption;
    request.unit.unit.cap = c.capCaption;
    const SearchResult all = Search(request);
    ASSERT_EQ(all.passes.size(), imperial.passes.size());
    const auto pass06 = std::find_if(all.passes.begin(), all.passes.end(), [](const PassOutcome& p) {
        return p.size == "06" && p.rowsCode == "3";
    });
    // Guards the dereference of pass06 that follows.
    ASSERT_NE(pass06, all.passes.end());
    const double target = pass06->bandValue;
    // The iterator's distance from the start finds the same pass in the Imperial result, which the
    // equal pass counts asserted above make possible. The tolerance is relative, since the values
    // range from a few kW to thousands of Btuh.
    EXPECT_NEAR(target, imperial.passes[pass06 - all.passes.begin()].bandValue * c.fromImperial,
                1e-6 * target);

    // The target goes into the fields of all three bases, so one test body serves every case,
    // whichever field the basis reads.
    request.unit.AFR = request.unit.CW.TotCap = request.unit.CW.SenCap = target;
    request.window.tolerance1Percent = 1;
    request.window.tolerance2Percent = 1;
    const SearchResult banded = Search(request);
    ASSERT_EQ(banded.passes.size(), all.passes.size());
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < all.passes.size(); ++i) {
        const PassOutcome& p = banded.passes[i];
        // Passes that could not be rated without a band have no value to place inside or outside
        // it.
        if (all.passes[i].verdict != PassVerdict::Listed)
            continue;
        // Works out the band independently of the search. In L/s the 600 cfm of 06's 3-row pass
        // become 283.2, the band runs from 280.3 to 286.0, and the 4-row pass with 570 cfm, 269.0
        // L/s, is outside.
        const bool inside = std::abs(p.bandValue - target) <= 0.01 * target;
        EXPECT_EQ(p.verdict, inside ? PassVerdict::Listed : PassVerdict::OutsideBand) << p.reason;
        EXPECT_NE(p.reason.find(inside ? "inside" : "outside"), std::string::npos) << p.reason;
        if (inside)
            expected.push_back(p.size + " " + p.rowsCode);
    }
    std::vector<std::string> listed;
    for (const Candidate& candidate : banded.candidates)
        listed.push_back(candidate.cells[1] + " " + candidate.cells[2]);
    EXPECT_EQ(listed, expected);
    // Two empty lists would also be equal, so the pass that supplied the target is required by
    // name.
    EXPECT_NE(std::find(listed.begin(), listed.end(), "06 3"), listed.end());
}

// Each case changes the caption of the quantity its basis uses and keeps the other Imperial. The
// factor turns the Imperial value into the displayed one: 12000 Btuh times 0.000293071 is about
// 3.517 kW.
INSTANTIATE_TEST_SUITE_P(
    Bases, BandOnEachBasis,
    ::testing::Values(BasisCase{"AirFlowInLitresPerSecond", "AFR", "L/s", "Btuh", 0.4719474432},
                      BasisCase{"TotalDutyInBtuh", "TC", "cfm", "Btuh", 1},
                      BasisCase{"TotalDutyInKilowatts", "TC", "cfm", "kW", 0.0002930710702},
                      BasisCase{"SensibleDutyInKilowatts", "SC", "cfm", "kW", 0.0002930710702}),
    [](const auto& info) { return std::string(info.param.name); });

// One negative tolerance is enough, even beside a valid one. The band is refused before any pass
// is made, so passes is empty, unlike a valid band that nothing fits, where the passes remain with
// their reasons.
TEST_F(CoilSeriesSearch, NegativeToleranceRatesNothingAndSaysWhy) {
    SearchRequest request = Request("QBRA", "CB", 600);
    request.window.tolerance1Percent = -10;
    request.window.tolerance2Percent = 10;
    const SearchResult result = Search(request);
    EXPECT_EQ(result.band.kind, BandKind::Invalid);
    EXPECT_TRUE(result.passes.empty());
    ASSERT_EQ(result.notices.size(), 1U);
    EXPECT_NE(result.notices[0].text.find("must not be negative"), std::string::npos);
}

TEST_F(CoilSeriesSearch, MediumSpeedIsLookedUpAsMidAndLeftSoInTheUnit) {
    SearchRequest request = Request("QBRA", "CB", 500);
    request.unit.Speed = "Medium";
    const SearchResult result = Search(request);
    // These are 85 % of the air flows at High speed: 400, 380, 600 and 570 become 340, 323, 510
    // and 484.5, the last shown as 485.
    EXPECT_EQ(Column(result, 3), (std::vector<std::string>{"340", "323", "510", "485"}));
    EXPECT_EQ(result.unit.Speed, "mid");
    EXPECT_EQ(result.coilState.speed, "mid");
}

TEST_F(CoilSeriesSearch, UnitKeepsTheStateOfTheLastPassForThePick) {
    SearchRequest request = Request("QBRA", "CB", 500);
    request.window.aluminumFilter = true;
    request.window.nylonFilter = true;
    const SearchResult result = Search(request);
    // The last pass that reached its fan look-up is 08's 4-row pass (its calculation lacks Factors rows,
    // the sizes after it lack coil rows): rows and fins come from 08's 3-row pass, air flow and fan from
    // the 4-row pass.
    EXPECT_EQ(result.unit.rows, 3);
    // Tells the two passes apart: 12 fins belong to the 3-row pass, the 4-row pass has 11.
    EXPECT_EQ(result.unit.FPI, 12);
    EXPECT_DOUBLE_EQ(result.unit.Fan.airflow, FixtureAirFlow(8, "High", 4, true, 0));
    // With both filter flags set, nylon is the one that counts.
    EXPECT_EQ(result.coilState.filterMedia, "Nylon");
    EXPECT_TRUE(result.coilState.accountFilter);
    EXPECT_EQ(result.coilState.fin, "Plain-3/8");
    EXPECT_EQ(result.coilState.range, "CB");

    // A copy of the request's unit, untouched by the search, shows what ApplySearchToUnit itself
    // carries over from the result.
    engine::UnitRecord unit = request.unit;
    ApplySearchToUnit(result, unit);
    EXPECT_EQ(unit.rows, 3);
    EXPECT_LT(unit.AFR, 760); // the nylon filter's pressure drop lowers the fan's air flow
}

TEST_F(CoilSeriesSearch, FailedCoilPassesAreDroppedAndNumberingStaysWithoutGaps) {
    SearchRequest request = Request("QBRA", "CB", 500);
    request.window.cooling.maxWPD = 1000;
    // The control: with a generous limit the same request lists four candidates, so the empty list
    // below can come from nothing but the water pressure drop limit.
    const SearchResult loose = Search(request);
    ASSERT_EQ(loose.candidates.size(), 4U);
    request.window.cooling.maxWPD = 0.001;
    const SearchResult strict = Search(request);
    EXPECT_TRUE(strict.candidates.empty());
    int failed = 0;
    for (const PassOutcome& p : strict.passes) {
        if (p.verdict == PassVerdict::CoilFailed) {
            ++failed;
            EXPECT_NE(p.coilError, 0);
            EXPECT_NE(p.reason.find("Coil calculation failed"), std::string::npos);
        }
    }
    // Exactly the four passes listed before must fail. The sizes without data keep their own
    // verdict and are not counted here.
    EXPECT_EQ(failed, 4);
}

// Data can be missing at two points. Size 02 has no coil row, and its reason names the table; size
// 08 has one, but its calculation finds no Factors row and returns an error code. Both end as
// MissingData, so a coil error code does not by itself mean CoilFailed.
TEST_F(CoilSeriesSearch, MissingRowsSkipTheSizeWithTheirReason) {
    const SearchResult result = Search(Request("QBRA", "CB", 500));
    const PassOutcome& noCoil = result.passes.front();
    EXPECT_EQ(noCoil.verdict, PassVerdict::MissingData);
    EXPECT_EQ(noCoil.reason, "No coil row in fcustandard for QBRA size 02");
    const auto noFactors = std::find_if(result.passes.begin(), result.passes.end(),
                                        [](const PassOutcome& p) { return p.size == "08"; });
    ASSERT_NE(noFactors, result.passes.end());
    EXPECT_EQ(noFactors->verdict, PassVerdict::MissingData);
    EXPECT_EQ(noFactors->coilError, engine::kCoilMissingData);
}

// The order plain, gold, plain is the point: all three searches share the fixture's data, so a
// coating left behind by the second would change the total duty, cell 4, of the third.
TEST_F(CoilSeriesSearch, FinCoatingIsTheUnitsOwnAndNeverCarriedOver) {
    SearchRequest plain = Request("QBRA", "CB", 500);
    SearchRequest gold = plain;
    gold.unit.sq[1] = true; // Gold Fin
    const SearchResult before = Search(plain);
    const SearchResult coated = Search(gold);
    const SearchResult after = Search(plain);
    EXPECT_EQ(Column(before, 4), Column(after, 4));
    ASSERT_EQ(coated.candidates.size(), before.candidates.size());
    // The cells are texts and are converted first, as comparing them as strings would put "9"
    // after "10".
    for (std::size_t i = 0; i < before.candidates.size(); ++i)
        EXPECT_LT(std::stod(coated.candidates[i].cells[4]), std::stod(before.candidates[i].cells[4]));

    SearchRequest zolt = Request("ZOLT", "CB", 500);
    zolt.unit.CoilType = "HC";
    SearchRequest heresite = zolt;
    heresite.unit.Opt[3] = true; // Heresite Fin rates as a gold coating
    const SearchResult zoltPlain = Search(zolt);
    const SearchResult zoltGold = Search(heresite);
    ASSERT_EQ(zoltGold.candidates.size(), 1U);
    EXPECT_LT(std::stod(zoltGold.candidates[0].cells[4]), std::stod(zoltPlain.candidates[0].cells[4]));
}

// Cells are addressed by column: 0 serial number, 1 size, 2 rows code, 3 air flow, 4 total duty, 8
// and 9 entering and leaving water temperature, 12 price. Cooling duties carry decimals, heating
// duties in row A are whole Btuh.
TEST_F(CoilSeriesSearch, GridTextsOfCoolingAndHeatingPasses) {
    const SearchResult cooling = Search(Request("QBRA", "CB", 500));
    ASSERT_FALSE(cooling.candidates.empty());
    const GridRow& first = cooling.candidates[0].cells;
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(first[1], "04");
    EXPECT_EQ(first[2], "3");
    EXPECT_EQ(first[3], "400");
    EXPECT_EQ(first[8], "45.0");
    EXPECT_EQ(first[9], "55.0");
    EXPECT_EQ(first[12], "420.00"); // QBRA ST CB row 3 at 50 Hz, size 04
    EXPECT_NE(first[4].find('.'), std::string::npos);

    SearchRequest heating = Request("QBRA", "CB", 500);
    heating.unit.CoilType = "HC";
    const SearchResult withHeating = Search(heating);
    // Heating makes one pass per size and has data for 04 and 06, hence two candidates where
    // cooling gives four.
    ASSERT_EQ(withHeating.candidates.size(), 2U);
    EXPECT_EQ(withHeating.candidates[0].cells[2], "A");
    EXPECT_EQ(withHeating.candidates[0].cells[4].find('.'), std::string::npos); // whole Btuh
    EXPECT_EQ(withHeating.candidates[0].cells[12], "620.00");                   // row A
}

// The cell must show the air flow the fan delivers against the external pressure, 760, and not the
// 800 asked for as the target.
TEST_F(CoilSeriesSearch, QdruCoolingOnlyIsRatedAtTheAirFlowAtItsEsp) {
    SearchRequest request = Request("QDRU", "CB", 800);
    request.unit.esp = 40;
    const SearchResult atGridPoint = Search(request);
    ASSERT_FALSE(atGridPoint.candidates.empty());
    EXPECT_EQ(atGridPoint.candidates[0].cells[3], "760"); // 800 cfm less 40 Pa
}

} // namespace
} // namespace selvane::selection
