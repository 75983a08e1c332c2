/*
 * Pins the exact text of the limits tip: a unit caption without outer blanks, then both bounds.
 */
#include "engine/conversion/LimitsTip.h"

#include <gtest/gtest.h>

using namespace selvane::engine;

TEST(LimitsTipText, WritesCaptionAndBoundsWithTheirSpacing) {
    EXPECT_EQ(LimitsTipText(60, 90, "°F"), "Limits [ °F ] :  60  to  90");
    EXPECT_EQ(LimitsTipText(0, 0.5f, "in.wg "), "Limits [ in.wg ] :  0  to  0.5");
}

TEST(LimitsTipText, BoundsAreSinglePrecisionTexts) {
    // Seven digits suit a float; a longer double-precision tail would fail.
    EXPECT_EQ(LimitsTipText(15.55556f, 32.22222f, "°C"), "Limits [ °C ] :  15.55556  to  32.22222");
    EXPECT_EQ(LimitsTipText(-10, 1234567, " m "), "Limits [ m ] :  -10  to  1234567");
}
