/*
 * Checks the column plan that a schedule choice and a set of unit captions produce. Most
 * expectations go through a one-line text per column, so that order, headings, pair labels and
 * unit padding are compared together; widths and heading styles are then sampled by index. The
 * cases cover the default choice, one bulb temperature without its partner, and identification
 * with the last four Proposed items.
 */
#include "reports/schedule/ScheduleColumns.h"

#include "platform/workbook/Address.h"

#include <gtest/gtest.h>

namespace selvane::reports {
namespace {

// The order matters: the plans below show the third caption for temperatures, the fourth for
// duties and the seventh for ESP. Air flow and water flow are both "L/s" here, so only their
// padding tells them apart.
engine::UnitCaptions MetricCaptions() {
    return {"m", "L/s", "°C", "kW", "L/s", "kPa", "Pa"};
}

// The plan of a choice as "column:heading/pair label/unit line" texts, for reading at a glance.
std::vector<std::string> Outline(const std::vector<ScheduleColumn>& plan) {
    // Empty parts keep their slashes, and trailing blanks are kept too: "C:ESP//Pa   " has no pair
    // label and a unit padded to five characters, while an air flow unit is padded to four.
    std::vector<std::string> outline;
    for (const ScheduleColumn& c : plan) {
        outline.push_back(workbook::ColumnLetters(c.column) + ":" + c.heading + "/" + c.pairLabel + "/" +
                          c.unitLine);
    }
    return outline;
}

TEST(ScheduleColumnsTest, DefaultChoiceRunsFromUnitTagToW) {
    const auto plan = ScheduleColumnPlan(ScheduleChoice::Defaults(), MetricCaptions());
    // Tag and quantity come first, then 8 Specified items (C to J), Model and Speed, then 11
    // Proposed items (M to W), 23 in all. The second column of a pair has an empty heading, since
    // the first one carries it for both.
    EXPECT_EQ(Outline(plan), (std::vector<std::string>{"A:Unit Tag//",
                                                       "B:Qty//",
                                                       "C:ESP//Pa   ",
                                                       "D:Air Flow//L/s ",
                                                       "E:Total Duty//kW  ",
                                                       "F:Entering Air/DB/°C",
                                                       "G:/WB/°C",
                                                       "H:EWT//°C",
                                                       "I:LWT//°C",
                                                       "J:Water Flow//L/s  ",
                                                       "K:Model//",
                                                       "L:Speed//",
                                                       "M:ESP//Pa   ",
                                                       "N:Air Flow//L/s ",
                                                       "O:Total Duty//kW  ",
                                                       "P:Sensible Duty//kW  ",
                                                       "Q:Entering Air/DB/°C",
                                                       "R:/WB/°C",
                                                       "S:Leaving Air/DB/°C",
                                                       "T:/WB/°C",
                                                       "U:EWT//°C",
                                                       "V:LWT//°C",
                                                       "W:Water Flow//L/s  "}));
    // The index is the column letter counted from 0: 0 is A (Unit Tag), 10 is K (Model) and 11 is
    // L (Speed).
    EXPECT_EQ(plan[0].width, 12.9);
    EXPECT_EQ(plan[10].width, 30);
    EXPECT_EQ(plan[11].width, 7);
    EXPECT_EQ(plan[5].style, HeadingStyle::PairFirst);
    EXPECT_EQ(plan[6].style, HeadingStyle::PairSecond);
    EXPECT_EQ(plan[2].style, HeadingStyle::Item);
}

struct SingleBulbCase {
    const char* name;
    // Counted from 1, so the test subtracts one to reach the tick.
    std::size_t item; // the one bulb item ticked of its pair
    const char* heading;
};

class ScheduleSingleBulbTest : public ::testing::TestWithParam<SingleBulbCase> {};

// A dry or wet bulb chosen without its partner has a heading of its own in one column.
TEST_P(ScheduleSingleBulbTest, HasAHeadingOfItsOwn) {
    // A default-constructed choice has no ticks, unlike Defaults(), so the one set below is the
    // only item in the plan.
    ScheduleChoice choice;
    choice.specified[GetParam().item - 1] = true;
    const auto plan = ScheduleColumnPlan(choice, MetricCaptions());
    // Unit Tag, Qty, the bulb column, Model and Speed. It is an ASSERT because the lines below
    // index into the plan.
    ASSERT_EQ(plan.size(), 5u);
    EXPECT_EQ(plan[2].heading, GetParam().heading);
    EXPECT_EQ(plan[2].style, HeadingStyle::SingleOfPair);
    EXPECT_EQ(plan[2].pairLabel, "");
    EXPECT_EQ(plan[3].heading, "Model");
}

// Items 5 and 6 form the entering pair, 7 and 8 the leaving pair; each is tried without its
// partner.
INSTANTIATE_TEST_SUITE_P(Bulbs, ScheduleSingleBulbTest,
                         ::testing::Values(SingleBulbCase{"EnteringDry", 5, "Entering DB"},
                                           SingleBulbCase{"EnteringWet", 6, "Entering WB"},
                                           SingleBulbCase{"LeavingDry", 7, "Leaving DB"},
                                           SingleBulbCase{"LeavingWet", 8, "Leaving WB"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScheduleColumnsTest, IdentificationAndTheLastFourProposedItems) {
    ScheduleChoice choice;
    choice.identification = true;
    choice.specified[0] = true;
    // Item numbers count from 1, so 13 to 16 set indexes 12 to 15.
    for (std::size_t k = 13; k <= 16; ++k) {
        choice.proposed[k - 1] = true;
    }
    // Imperial captions change the ESP and temperature units, while Watts, mm and kgs stay as they
    // are: those three do not follow the project's captions.
    const auto plan = ScheduleColumnPlan(choice, {"Ft", "cfm", "°F", "MBh", "USgpm", "ft.wg", "in.wg"});
    EXPECT_EQ(Outline(plan),
              (std::vector<std::string>{"A:Unit Tag//", "B:Identification//", "C:Qty//", "D:ESP//in.wg",
                                        "E:Model//", "F:Speed//", "G:Temp. Dif.//°F", "H:Power Input//Watts",
                                        "I:Unit Dimension//mm", "J:Unit Weight//kgs"}));
    // Identification moves the later columns one to the right, so index 8 is column I, Unit
    // Dimension.
    EXPECT_EQ(plan[8].width, 18);
    EXPECT_EQ(plan[1].style, HeadingStyle::WholeHeight);
}

} // namespace
} // namespace selvane::reports
