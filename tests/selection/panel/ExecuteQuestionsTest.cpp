#include "selection/panel/ExecuteQuestions.h"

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

} // namespace
