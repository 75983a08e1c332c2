/*
 * Checks the exact text of a version in both forms: bare colons, and the status bar's label with
 * spaces around each colon.
 */
#include "session/ProgramVersion.h"

#include <gtest/gtest.h>

namespace {

using namespace selvane;

TEST(ProgramVersion, ThisBuildIsThreeZeroZero) {
    EXPECT_EQ(VersionText(CurrentVersion()), "3:0:0");
    EXPECT_EQ(StatusBarVersionText(CurrentVersion()), "Version : 3 : 0 : 0");
}

TEST(ProgramVersion, NumbersOfMoreThanOneDigitAreJoinedAsTheyAre) {
    EXPECT_EQ(VersionText({3, 10, 2}), "3:10:2");
    EXPECT_EQ(StatusBarVersionText({3, 10, 2}), "Version : 3 : 10 : 2");
}

} // namespace
