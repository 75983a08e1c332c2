/*
 * Checks the texts put to the user when a selection is executed: the question about values not
 * provided, and the messages about default settings the chosen range or supply does not offer. The
 * message functions are tested on ready-made name lists first. NotApplicableNames is then tested
 * as the collector that gathers dropped names over several refills and compares them with the
 * lists shown at the end.
 */
#include "selection/panel/ExecuteQuestions.h"
#include "selection/panel/NotApplicableNames.h"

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
    // Text that is no number counts as missing, just like the zero air flow above.
    panel.cooling.LDB = "abc";
    EXPECT_EQ(MissingValuesQuestion(panel),
              "AFR, Leaving DB, values [for specified] are not provided.\r\nDo you want to proceed anyway?");
    // The air flow is still "0" from above. The names follow the message's own order, not that of
    // the boxes, and the blank pressure drop at the end is not asked about.
    panel.cooling = {"80", "67", "", "-1", "", "0", "45", "", "", ""};
    EXPECT_EQ(MissingValuesQuestion(panel),
              "AFR, Total Duty, Sens. Duty, Leaving DB, Leaving WB, WFR, Leaving "
              "Water Temp., values [for specified] are not provided.\r\nDo you want "
              "to proceed anyway?");
}

TEST(ExecuteQuestionsTest, NotApplicableDefaults) {
    // A list of blanks counts as empty, so neither part has anything to report.
    EXPECT_FALSE(NotApplicableMessage(RangeHeading("CE  Ceiling Exposed"), "", " ").has_value());
    EXPECT_EQ(
        NotApplicableMessage(RangeHeading("CE  Ceiling Exposed"), ", 2 Way Valve, Drain Pump", ""),
        "These default settings are not applicable with CE Range.\r\nOptions :  2 Way Valve, Drain Pump");
    EXPECT_EQ(NotApplicableMessage(RangeHeading("VE  Vertical Exposed"), "", ", Blue Fin"),
              "These default settings are not applicable with VE Range.\r\nSQs      :  Blue Fin");
    EXPECT_EQ(NotApplicableMessage(RangeHeading("VC"), ", A", ", B"),
              "These default settings are not applicable with VC Range.\r\nOptions :  A\r\nSQs      :  B");
    EXPECT_EQ(SupplyHeading("220V/1P/50 Hz."),
              "These settings are not applicable with the power supply 220V/1P/50 Hz.");
    // The trailing blank is cut and a full stop added; a supply that already ends in one, as
    // above, does not get a second.
    EXPECT_EQ(SupplyHeading("220/240 50 Hz "),
              "These settings are not applicable with the power supply 220/240 50 Hz.");
}

// The names refills drop stay until Execute names them, each once with the cause of its first drop; only
// the items the lists shown then lack are named, the supply's drops under the supply.
TEST(ExecuteQuestionsTest, NotApplicableNamesOfWhatTheListsLack) {
    using selvane::testing::CheckListOf;
    NotApplicableNames names;
    names.Add(FlagKind::Option, ", IP54 60 Hz.", DropCause::Supply);
    // "IP54 60 Hz." was first dropped by the supply, so this second drop leaves its cause
    // unchanged; "Drain Pump" is new and falls under the range.
    names.Add(FlagKind::Option, ", IP54 60 Hz., Drain Pump", DropCause::Range);
    names.Add(FlagKind::Option, ", IP54 50 Hz.", DropCause::Range);
    names.Add(FlagKind::SpecialRequest, ", Blue Fin, IP23 60 Hz", DropCause::Range);
    names.Add(FlagKind::SpecialRequest, "", DropCause::Supply);
    // "IP54 50 Hz." is offered again (unticked or not); "IP23 60 Hz" too, though on the other list.
    const CheckList options =
        CheckListOf(std::vector<std::string>{"Extended Drain Pan", " IP54 50 Hz. ", "IP23 60 Hz"});
    const CheckList requests = CheckListOf(std::vector<std::string>{"Gold Fin"});
    EXPECT_EQ(names.Messages("CB  Ceiling Concealed", "220V/1P/50 Hz.", options, requests),
              (std::vector<std::string>{
                  "These default settings are not applicable with CB Range.\r\nOptions :  Drain Pump\r\n"
                  "SQs      :  Blue Fin, IP23 60 Hz",
                  "These settings are not applicable with the power supply 220V/1P/50 Hz.\r\nOptions :  IP54 "
                  "60 Hz."}));
    // Now each dropped name is offered on the list of its own kind, so neither heading is
    // produced.
    const CheckList offered =
        CheckListOf(std::vector<std::string>{"Drain Pump", "IP54 60 Hz.", "IP54 50 Hz."});
    EXPECT_EQ(names.Messages("CB", "220V/1P/60 Hz.", offered,
                             CheckListOf(std::vector<std::string>{"Blue Fin", "IP23 60 Hz"})),
              std::vector<std::string>{});
    // Without this call the empty lists below would lack all the names and both messages would
    // come back.
    names.Clear();
    EXPECT_EQ(names.Messages("CB", "220V/1P/50 Hz.", {}, {}), std::vector<std::string>{});
}

} // namespace
