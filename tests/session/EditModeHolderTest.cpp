#include "session/AppState.h"

#include <gtest/gtest.h>

namespace selvane {
namespace {

// Two windows that would add or edit: only the one that took the mode changes or gives it back, and the
// other is refused with the text the holder gave.
TEST(EditModeHolder, OnlyTheHolderChangesOrGivesBackTheMode) {
    AppState state;
    const int unitWindow = 0;
    const int projectWindow = 0;
    EXPECT_FALSE(EditModeRefusal(state).has_value());

    ASSERT_TRUE(TakeEditMode(state, &unitWindow, "Add"));
    EXPECT_FALSE(TakeEditMode(state, &projectWindow, "Edit"));
    ReleaseEditMode(state, &projectWindow);
    ReleaseEditMode(state, nullptr);
    EXPECT_EQ(state.EditMode, "Add");
    EXPECT_TRUE(HoldsEditMode(state, &unitWindow));
    EXPECT_FALSE(HoldsEditMode(state, &projectWindow));
    EXPECT_EQ(EditModeRefusal(state), "Please cancel the Add Mode to proceed");

    ASSERT_TRUE(TakeEditMode(state, &unitWindow, "Edit"));
    EXPECT_EQ(EditModeRefusal(state), "Please cancel the Edit Mode to proceed");
    ReleaseEditMode(state, &unitWindow);
    EXPECT_EQ(state.EditMode, "");
    EXPECT_FALSE(EditModeRefusal(state).has_value());

    ASSERT_TRUE(
        TakeEditMode(state, &projectWindow, "Add", "Please close the automated selection to proceed"));
    EXPECT_FALSE(TakeEditMode(state, &unitWindow, "Add"));
    EXPECT_EQ(EditModeRefusal(state), "Please close the automated selection to proceed");
}

} // namespace
} // namespace selvane
