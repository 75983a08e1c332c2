// Smoke searches over the demo databases of the program folder: every series and range lists candidates
// at common conditions, and a size inside a band of +-10 % around its own air flow is found again.

#include "engine/messages/Notifier.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "selection/options/PowerSupply.h"
#include "selection/panel/ChoiceLists.h"
#include "selection/pricing/ModelPrice.h"
#include "selection/pricing/UnitPricing.h"
#include "selection/search/CandidatePrice.h"
#include "selection/search/ModelSearch.h"
#include "tests/selection/search/DemoDataFixture.h"
#include "tests/selection/search/SearchRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace selvane::selection {
namespace {

class SilentNotifier : public engine::Notifier {
public:
    void Inform(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

struct DemoCase {
    const char* name;
    const char* series;
    const char* range;
    const char* coilType;
    const char* type;
    const char* basis;
};

class DemoSearch : public testing::DemoDataSuite<::testing::TestWithParam<DemoCase>> {
protected:
    // The case's unit searched for 400 cfm.
    static SearchRequest CaseRequest(const DemoCase& c) {
        SearchRequest request = testing::Request(c.series, c.range, 400);
        request.unit.CoilType = c.coilType;
        request.unit.Type = c.type;
        request.unit.Basis = c.basis;
        return request;
    }

    SearchResult Search(const SearchRequest& request) {
        return std::string(GetParam().series) == "KRVE" ? SearchCatalogueModels(*data_, notifier_, request)
                                                        : SearchModels(*data_, notifier_, request);
    }

    SilentNotifier notifier_;
};

TEST_P(DemoSearch, ListsRatedSizesAndFindsOneAgainInsideItsBand) {
    const SearchRequest request = CaseRequest(GetParam());
    const SearchResult all = Search(request);
    ASSERT_FALSE(all.candidates.empty());
    EXPECT_TRUE(notifier_.messages.empty());
    for (const Candidate& candidate : all.candidates) {
        EXPECT_GT(candidate.listPrice, 0) << candidate.cells[1];
        EXPECT_GT(std::stod(candidate.cells[10]), 0) << candidate.cells[1];
    }

    // The air flow of one listed size as the target of a +-10 % band on the air-flow basis finds it again.
    const GridRow& middle = all.candidates[all.candidates.size() / 2].cells;
    SearchRequest banded = request;
    banded.unit.Basis = "AFR";
    banded.unit.AFR = std::stod(middle[3]);
    banded.window.tolerance1Percent = 10;
    banded.window.tolerance2Percent = 10;
    const SearchResult found = Search(banded);
    EXPECT_LT(found.candidates.size(), all.candidates.size());
    EXPECT_TRUE(std::any_of(found.candidates.begin(), found.candidates.end(), [&](const Candidate& c) {
        return c.cells[1] == middle[1] && c.cells[2] == middle[2];
    }));
}

// At 250 Pa the QBRA fan curves of Low speed, extrapolated past their last ESP point, give no air flow:
// every pass says so instead of failing with an arithmetic error, and the engineer is told to check the
// ESP.
TEST_F(DemoSearch, EspBeyondTheFanCurvesIsToldAndNothingIsListed) {
    for (const char* coilType : {"CC", "HC"}) {
        SearchRequest request = testing::Request("QBRA", "CB  Ceiling", 400);
        request.unit.CoilType = coilType;
        request.unit.Speed = "Low";
        request.window.speedText = "Low";
        request.unit.esp = 250;
        request.window.tolerance1Percent = 100;
        request.window.tolerance2Percent = 1000;
        SilentNotifier notifier;
        const SearchResult result = SearchModels(*data_, notifier, request);
        EXPECT_TRUE(result.candidates.empty()) << coilType;
        ASSERT_FALSE(notifier.messages.empty());
        EXPECT_EQ(notifier.messages.front(), "Please check the ESP.");
        for (const PassOutcome& pass : result.passes) {
            EXPECT_EQ(pass.coilError, 0) << pass.size << " " << pass.rowsCode << ": " << pass.reason;
            EXPECT_NE(pass.reason.find("Please check the ESP."), std::string::npos) << pass.reason;
        }
    }
}

// In region E every candidate shows the model price that its pick stores: the unit of the candidate's size
// and rows, priced by the region's pricing, holds the price of its grid row, and it is the region's own,
// not that of Models.
TEST_P(DemoSearch, RegionEListsThePriceItsPickStores) {
    SearchRequest request = CaseRequest(GetParam());
    request.window.regionCode = "E";
    const SearchResult result = Search(request);
    ASSERT_FALSE(result.candidates.empty());
    const SearchWindowInputs& window = request.window;
    const CheckList none;
    const PriceChoices choices{UnitTypeCode(window.unitTypeText), RangeCode(window.rangeText),
                               SupplyFrequencyHz(window.powerSupplyText), none, none};
    db::Connection product;
    db::OpenConnection(product, std::filesystem::path(SELVANE_PROGRAM_DIR) / "FCU.dat");
    std::size_t ownPrices = 0;
    for (const Candidate& candidate : result.candidates) {
        SCOPED_TRACE(candidate.cells[1] + " rows " + candidate.cells[2]);
        engine::UnitRecord picked = request.unit;
        picked.model = candidate.cells[1];
        picked.rows = RowsOfCode(candidate.cells[2]);
        db::Connection connTemp;
        PriceMessages messages;
        ASSERT_TRUE(PriceUnitForRegion(picked, choices, "E", connTemp, SELVANE_PROGRAM_DIR, messages));
        EXPECT_TRUE(messages.Notices().empty());
        EXPECT_EQ(candidate.cells[12], rt::Format(rt::Val(picked.UnitMLP), "##000.00"));
        SearchWindowInputs elsewhere = window;
        elsewhere.regionCode = "U";
        PriceMessages quiet;
        const double models = UnitListPrice(product, elsewhere, candidate.cells[1],
                                            candidate.cells[2] == "A"   ? kPriceRowA
                                            : candidate.cells[2] == "B" ? kPriceRowB
                                                                        : picked.rows,
                                            quiet);
        ownPrices += candidate.listPrice != models ? 1 : 0;
    }
    EXPECT_EQ(ownPrices, result.candidates.size());
}

INSTANTIATE_TEST_SUITE_P(
    Series, DemoSearch,
    ::testing::Values(DemoCase{"QbraCooling", "QBRA", "CB  Ceiling", "CC", "Std", "AFR"},
                      DemoCase{"QbraHeating", "QBRA", "CB  Ceiling", "HC", "Std", "TC"},
                      DemoCase{"QdruCooling", "QDRU", "CB  Ceiling", "CC", "Std", "AFR"},
                      DemoCase{"QdruHeating", "QDRU", "CB  Ceiling", "HC", "Std", "SC"},
                      DemoCase{"ZoltDc", "ZOLT", "CB  Ceiling", "HC", "DC", "AFR"},
                      DemoCase{"KrveHighWall", "KRVE", "HW  High Wall", "CC", "Std", "AFR"},
                      DemoCase{"KrveCassette", "KRVE", "CC  Cassette ", "CC", "DC", "TC"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::selection

namespace selvane::selection {
namespace {

// On the water-flow basis every listed KRVE size shows a water flow close to the one given and a leaving
// water temperature above the entering one, also where the catalogue jumps between two steps.
TEST(DemoKrveWaterFlow, ShowsTheGivenFlowWithAWarmerLeavingWater) {
    RatingData data = LoadRatingData(SELVANE_PROGRAM_DIR);
    class Quiet : public engine::Notifier {
    public:
        void Inform(std::string_view) override {}
    } notifier;
    std::size_t listed = 0;
    for (const char* range : {"CC  Cassette ", "HW  High Wall", "FM  Floor Mounted", "CM  Ceiling Mounted"}) {
        for (double flow : {1.0, 2.0, 3.0}) {
            SearchRequest request = testing::Request("KRVE", range, 400);
            request.unit.CW.totcapopt = "WFR";
            request.window.cooling.LWT = 0;
            request.window.cooling.waterFlow = flow;
            const SearchResult result = SearchCatalogueModels(data, notifier, request);
            listed += result.candidates.size();
            for (const Candidate& c : result.candidates) {
                SCOPED_TRACE(std::string(range) + " " + c.cells[1] + " at " + std::to_string(flow) +
                             " USgpm");
                EXPECT_NEAR(std::stod(c.cells[10]), flow, 0.15 * flow);
                EXPECT_GT(std::stod(c.cells[9]), 45.0);
            }
        }
    }
    EXPECT_GT(listed, 20U);
}

} // namespace
} // namespace selvane::selection
