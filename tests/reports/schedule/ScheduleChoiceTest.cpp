/*
 * Checks how many columns a schedule choice yields and which choices are refused. A table row
 * becomes a ScheduleChoice that starts from the defaults, with a tick list overwritten where the
 * row gives a count; its column count and refusal are then compared with the row. A separate test
 * pins the default ticks and the wording of both refusals.
 */
#include "reports/schedule/ScheduleChoice.h"

#include <gtest/gtest.h>

#include <ostream>

namespace selvane::reports {
namespace {

struct ChoiceCase {
    const char* name;
    bool identification;
    int specified; // the first n Specified items ticked; -1: the default ticks
    int proposed;  // the first n Proposed items ticked; -1: the default ticks
    // In every row this is the ticked items plus four, plus one with identification: 12 + 8 + 4 +
    // 1 = 25.
    int columns;
    const char* refusal; // nullptr: accepted
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChoiceCase.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

ScheduleChoice ChoiceOf(const ChoiceCase& c) {
    ScheduleChoice choice = ScheduleChoice::Defaults();
    choice.identification = c.identification;
    // Without this guard -1 would clear the whole list, as no k is below it.
    if (c.specified >= 0) {
        for (int k = 0; k < static_cast<int>(kSpecifiedItems); ++k) {
            // Writes false as well as true, so default ticks beyond the first n are cleared; 0
            // empties the list.
            choice.specified[static_cast<std::size_t>(k)] = k < c.specified;
        }
    }
    if (c.proposed >= 0) {
        for (int k = 0; k < static_cast<int>(kProposedItems); ++k) {
            choice.proposed[static_cast<std::size_t>(k)] = k < c.proposed;
        }
    }
    return choice;
}

class ScheduleChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ScheduleChoiceTest, CountsTheColumnsAndRefusesWhatCannotBeASheet) {
    const ChoiceCase& c = GetParam();
    const ScheduleChoice choice = ChoiceOf(c);
    // The count is checked for refused choices too, such as the one with 26 columns.
    EXPECT_EQ(choice.Columns(), c.columns);
    const auto refusal = ScheduleChoiceRefusal(choice);
    if (c.refusal == nullptr) {
        // The streamed text is evaluated only when the check fails, which is when the optional
        // holds a value.
        EXPECT_FALSE(refusal.has_value()) << *refusal;
    } else {
        // An empty optional equals no text, so an accepted choice fails here as well.
        EXPECT_EQ(refusal, c.refusal);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Choices, ScheduleChoiceTest, ::testing::Values(
    ChoiceCase{"Defaults", false, -1, -1, 23, nullptr},
    ChoiceCase{"DefaultsWithIdentification", true, -1, -1, 24, nullptr},
    ChoiceCase{"TwentyFiveColumns", true, 12, 8, 25, nullptr},
    ChoiceCase{"TwentySixColumns", true, 12, 9, 26, kTooManyColumnsMessage},
    ChoiceCase{"NoProposedItem", false, 3, 0, 7, nullptr},
    ChoiceCase{"NoSpecifiedItemWhateverTheProposed", true, 0, 16, 21, kNoSpecifiedItemMessage}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ScheduleChoiceDefaultsTest, EightSpecifiedAndElevenProposedItems) {
    const ScheduleChoice choice = ScheduleChoice::Defaults();
    EXPECT_EQ(choice.SpecifiedCount(), 8);
    EXPECT_EQ(choice.ProposedCount(), 11);
    EXPECT_FALSE(choice.identification);
    // Indexes are 0-based: the fourth Specified item and the twelfth Proposed item start unticked.
    EXPECT_FALSE(choice.specified[3]) << "Sensible Duty";
    EXPECT_FALSE(choice.proposed[11]) << "Water Pressure Drop";
    EXPECT_EQ(kNoSpecifiedItemMessage, std::string("Please select atleast one option from Specified List"));
    EXPECT_EQ(kTooManyColumnsMessage,
              std::string(
                  "Number of feilds Selected are above the limit of 25 feilds, plese reselect to continue"));
}

} // namespace
} // namespace selvane::reports
