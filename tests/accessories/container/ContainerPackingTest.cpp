/*
 * Checks the packing rules without files or a database. Plan collects the stacks that
 * CountContainers reports, so tests can compare the packing step by step and not just the final
 * number, and FindFittingRow is also tried on its own. Random projects then check the limits that
 * hold for every packing.
 */
#include "accessories/container/ContainerPacking.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace selvane::accessories;

namespace {

std::vector<PlacedStack> Plan(const std::vector<PackingRow>& rows, ContainerEstimate* estimate = nullptr) {
    std::vector<PlacedStack> stacks;
    const ContainerEstimate result =
        CountContainers(rows, [&stacks](const PlacedStack& stack) { stacks.push_back(stack); });
    if (estimate != nullptr) {
        *estimate = result;
    }
    return stacks;
}

std::vector<PlacedStack> Repeated(int times, PlacedStack stack) {
    return std::vector<PlacedStack>(static_cast<std::size_t>(times), stack);
}

std::vector<PlacedStack> Joined(std::initializer_list<std::vector<PlacedStack>> parts) {
    std::vector<PlacedStack> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// An expected stack reads as container, row, units and step, containers and rows numbered from 1.
// In these plans a start row gives full stacks, and its rest comes later as filling.
constexpr auto kStart = StackStep::StartRow;
constexpr auto kFitting = StackStep::FittingRow;
constexpr auto kFilling = StackStep::Filling;

// 300 units of 800 mm and 290 of 1880 mm: each container starts with what its start row has left, and
// the gap takes a stack of the longer kind.
TEST(ContainerPlan, EveryContainerGoesOnWithWhatItsRowsHaveLeft) {
    ContainerEstimate estimate;
    // Nine stacks of 800 mm leave 4700 mm; a stack of 1880, the last 12 units of row 1 and another
    // 1880 reduce that to 140. Row 2 keeps 290 - 64 = 226 units: six stacks for container 2, then
    // 32 and 2 for container 3.
    const auto stacks = Plan({{800, 300}, {1880, 290}}, &estimate);
    EXPECT_EQ(stacks, Joined({Repeated(9, {1, 1, 32, kStart}),
                              {{1, 2, 32, kFitting}, {1, 1, 12, kFilling}, {1, 2, 32, kFilling}},
                              Repeated(6, {2, 2, 32, kStart}),
                              {{3, 2, 32, kStart}, {3, 2, 2, kFilling}}}));
    EXPECT_EQ(EstimateText(estimate), "3 ( 40 Feet )");
}

TEST(ContainerPlan, GapTakesTheRowOfTwentyFourThenTheRestFills) {
    // Six stacks of 1120 mm leave 5180 mm. Row 3 with exactly 24 units is taken before row 2 with
    // 40; the remaining 8, 32 and 8 units follow in row order, ending at 10400 mm.
    const auto stacks = Plan({{1120, 200}, {800, 40}, {960, 24}});
    EXPECT_EQ(
        stacks,
        Joined({Repeated(6, {1, 1, 32, kStart}),
                {{1, 3, 24, kFitting}, {1, 1, 8, kFilling}, {1, 2, 32, kFilling}, {1, 2, 8, kFilling}}}));
}

// After one stack of 11200 or 11201 mm, the gap of 700 mm is filled by choice, that of 699 mm by the
// first row that fits.
TEST(ContainerPlan, GapOfSevenHundredIsOfferedSixHundredNinetyNineIsNot) {
    auto firstContainer = [](double startLength) {
        std::vector<PlacedStack> stacks;
        for (const PlacedStack& stack : Plan({{startLength, 160}, {600, 30}, {650, 24}})) {
            if (stack.container == 1) {
                stacks.push_back(stack);
            }
        }
        return stacks;
    };
    EXPECT_EQ(firstContainer(11200), (std::vector<PlacedStack>{{1, 1, 32, kStart}, {1, 3, 24, kFitting}}));
    EXPECT_EQ(firstContainer(11201), (std::vector<PlacedStack>{{1, 1, 32, kStart}, {1, 2, 30, kFilling}}));
}

struct EstimateCase {
    const char* name;
    std::vector<PackingRow> rows;
    const char* text;
};

class PackingCases : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(PackingCases, Text) {
    EXPECT_EQ(EstimateText(CountContainers(GetParam().rows)), GetParam().text);
}

// 150 units get the 20 Feet answer whatever their length. 400 units make 13 stacks at 11 per
// container, hence 2, and 160 units of 11900 mm make 5 stacks that each fill a container exactly.
INSTANTIATE_TEST_SUITE_P(
    SingleKinds, PackingCases,
    ::testing::Values(EstimateCase{"NoUnits", {}, "1 ( 20 Feet )"},
                      EstimateCase{"OneHundredFiftyEvenTooLong", {{12000, 150}}, "1 ( 20 Feet )"},
                      EstimateCase{"OneHundredFiftyOne", {{1000, 151}}, "1 ( 40 Feet )"},
                      EstimateCase{"TwoHundredLeaveEightForTheLastStack", {{1000, 200}}, "1 ( 40 Feet )"},
                      EstimateCase{"FourHundredElevenStacksAContainer", {{1000, 400}}, "2 ( 40 Feet )"},
                      EstimateCase{"StackOfAWholeContainer", {{11900, 160}}, "5 ( 40 Feet )"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContainerEstimate, KindsLongerThanAContainerEndTheEstimateNamingThem) {
    ContainerEstimate estimate;
    // Rows 1 and 3 are too long, the latter by 1 mm, yet row 2 is still placed in full and
    // reported. Receiving stacks therefore does not mean that the estimate holds; Refused tells
    // that.
    const auto stacks = Plan({{12000, 200}, {800, 100}, {11901, 40}}, &estimate);
    EXPECT_TRUE(estimate.Refused());
    EXPECT_EQ(estimate.rowsThatDoNotFit, (std::vector<int>{1, 3}));
    EXPECT_EQ(EstimateText(estimate), "");
    std::int32_t placed = 0;
    for (const PlacedStack& stack : stacks) {
        EXPECT_EQ(stack.row, 2);
        placed += stack.units;
    }
    EXPECT_EQ(placed, 100);
}

// Over many projects: every unit is placed once, no stack holds more than 32 units or takes units a row
// no longer has, no container holds more than its length, and each one counted holds something.
TEST(ContainerEstimate, PlacesEveryUnitOnceWithinTheContainerLength) {
    // The fixed seed repeats the same projects on each run, though another standard library may
    // draw other numbers from it.
    std::mt19937 random(35);
    for (int project = 0; project < 400; ++project) {
        std::vector<PackingRow> rows(std::uniform_int_distribution<std::size_t>(1, 12)(random));
        std::int32_t total = 0;
        for (PackingRow& row : rows) {
            row.lengthMm = std::uniform_int_distribution<int>(800, 1990)(random);
            row.unitsLeft = std::uniform_int_distribution<std::int32_t>(1, 400)(random);
            total += row.unitsLeft;
        }
        // Such a project is answered with one 20 Feet container, to which the 11900 mm checked
        // below does not apply.
        if (total <= 150) {
            continue;
        }
        ContainerEstimate estimate;
        const auto stacks = Plan(rows, &estimate);
        ASSERT_FALSE(estimate.Refused());
        std::map<int, std::int32_t> unitsOfRow;
        std::map<std::int32_t, double> lengthOfContainer;
        for (const PlacedStack& stack : stacks) {
            ASSERT_GE(stack.units, 1);
            ASSERT_LE(stack.units, 32);
            unitsOfRow[stack.row] += stack.units;
            lengthOfContainer[stack.container] += rows[static_cast<std::size_t>(stack.row - 1)].lengthMm;
        }
        for (std::size_t row = 0; row < rows.size(); ++row) {
            ASSERT_EQ(unitsOfRow[static_cast<int>(row) + 1], rows[row].unitsLeft) << "project " << project;
        }
        // The count of different containers and the highest number both have to match: with 3
        // estimated, containers 1 and 3 alone would give a size of 2 and so reveal an empty one.
        ASSERT_EQ(static_cast<std::int32_t>(lengthOfContainer.size()), estimate.containers);
        ASSERT_EQ(lengthOfContainer.rbegin()->first, estimate.containers);
        for (const auto& [container, length] : lengthOfContainer) {
            ASSERT_LE(length, 11900) << "project " << project << ", container " << container;
        }
    }
}

struct FitCase {
    const char* name;
    double remainingMm;
    std::vector<PackingRow> rows;
    // 0 means that no row is chosen, not that none fits: 40 and 30 units of 1000 mm both fit a gap
    // of 5000 mm and still give 0.
    int row;
};

class FindFittingRowCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(FindFittingRowCases, Row) {
    EXPECT_EQ(FindFittingRow(GetParam().remainingMm, GetParam().rows), GetParam().row);
}

// The length a row would leave free sorts it: 5000 - 4719 = 281 mm is loose, 280 mm is close. A
// loose row of exactly 24 units wins over a close one of 24 and over a loose one of 40.
INSTANTIATE_TEST_SUITE_P(
    Gaps, FindFittingRowCases,
    ::testing::Values(
        FitCase{"LooseFortyAndThirtyWithATooLongThird", 5000, {{1000, 40}, {1000, 30}, {6000, 50}}, 2},
        FitCase{"LooseFortyAndTwentyFour", 5000, {{1000, 40}, {1000, 24}}, 2},
        FitCase{"TwoLooseRowsOfFortyAndThirty", 5000, {{1000, 40}, {1000, 30}}, 0},
        FitCase{"FewestAboveTwentyFourBeforeASmallRow", 5000, {{1000, 40}, {1000, 30}, {1000, 5}}, 2},
        // Both rows hold 24: the loose list is looked at first.
        FitCase{"SpareOf281IsLoose", 5000, {{4719, 24}, {1000, 24}}, 1},
        FitCase{"SpareOf280IsClose", 5000, {{4720, 24}, {1000, 24}}, 2},
        FitCase{"CloseFitsBelowTwentyFourGiveRowOne", 5000, {{4900, 10}, {4950, 5}}, 1},
        FitCase{"CloseFitsBelowTwentyFourWithoutRowOne", 5000, {{6000, 10}, {4900, 10}}, 0},
        FitCase{"RowWithNothingLeftIsNotOffered", 5000, {{4800, 0}, {1000, 10}}, 0},
        FitCase{"FirstLooseRowWhenNoneHasTwentyFour", 5000, {{1000, 10}, {1000, 5}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
