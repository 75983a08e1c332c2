#include "selection/panel/ExecuteQuestions.h"

#include "tests/fixtures/CheckLists.h"
#include "tests/selection/panel/PanelFixtures.h"

#include <gtest/gtest.h>

using namespace selvane::selection;
using namespace selvane::selection::testing;

namespace {

TEST(ExecuteQuestionsTest, MissingValuesInTheirOrder) {
    PanelSnapshot panel = ValidPanel();
    EXPECT_FALSE(MissingValuesQuestion(panel).has_value());
    panel.airFlow = "0";
    panel.cooling.LDB = "abc";
    EXPECT_EQ(MissingValuesQuestion(panel),
              "AFR, Leaving DB, values [for specified] are not provided.\r\nDo you want to proceed anyway?");
    panel.cooling = {"80", "67", "", "-1", "", "0", "45", "", "", ""};
    EXPECT_EQ(MissingValuesQuestion(panel),
              "AFR, Total Duty, Sens. Duty, Leaving DB, Leaving WB, WFR, Leaving "
              "Water Temp., values [for specified] are not provided.\r\nDo you want "
              "to proceed anyway?");
}

TEST(ExecuteQuestionsTest, NotApplicableDefaults) {
    EXPECT_FALSE(NotApplicableMessage("CE  Ceiling Exposed", "", " ").has_value());
    EXPECT_EQ(
        NotApplicableMessage("CE  Ceiling Exposed", ", 2 Way Valve, Drain Pump", ""),
        "These default settings are not applicable with CE Range.\r\nOptions :  2 Way Valve, Drain Pump");
    EXPECT_EQ(NotApplicableMessage("VE  Vertical Exposed", "", ", Blue Fin"),
              "These default settings are not applicable with VE Range.\r\nSQs      :  Blue Fin");
    EXPECT_EQ(NotApplicableMessage("VC", ", A", ", B"),
              "These default settings are not applicable with VC Range.\r\nOptions :  A\r\nSQs      :  B");
}

// The names a refill drops stay until Execute reports them: a later refill adds its own, once each; an item
// ticked again (a later refill offers it) is not reported.
TEST(ExecuteQuestionsTest, NotApplicableNamesStayUntilReported) {
    EXPECT_EQ(WithNotApplicable("", ", IP54 60 Hz."), ", IP54 60 Hz.");
    EXPECT_EQ(WithNotApplicable(", IP54 60 Hz.", ""), ", IP54 60 Hz.");
    EXPECT_EQ(WithNotApplicable(", IP54 60 Hz.", ", Blue Fin, IP54 60 Hz."), ", IP54 60 Hz., Blue Fin");
    EXPECT_EQ(WithNotApplicable(", IP54 60 Hz., A", ", IP54 60 Hz"), ", IP54 60 Hz., A, IP54 60 Hz");
    const CheckList lists = selvane::testing::CheckListOf(selvane::testing::TickedItems{
        {"IP54 60 Hz.", true}, {" Blue Fin ", false}, {"Extended Drain Pan", true}});
    EXPECT_EQ(WithoutTicked(", IP54 60 Hz., Blue Fin, Drain Pump", lists), ", Blue Fin, Drain Pump");
    EXPECT_EQ(WithoutTicked(", IP54 60 Hz.", lists), "");
    EXPECT_EQ(WithoutTicked("", lists), "");
}

} // namespace
