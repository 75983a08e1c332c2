/*
 * Pins the colour arithmetic channel by channel: lightening, blending, byte order and gradient
 * steps. The lowest byte of a colour is red and the third is blue, so 0xFF0000 is blue throughout.
 * Lightening truncates its result while blending rounds, and expected values differ by one if the
 * two are mixed up.
 */
#include "progressbar/BarGeometry.h"
#include "progressbar/ColorRef.h"

#include <gtest/gtest.h>

using namespace tavrel;

namespace {

TEST(ColorTest, LightenMovesEachChannelTowardsWhite) {
    EXPECT_EQ(LightenColor(0x000000, 100), Rgb(100, 100, 100));
    // Blue is already 255 and stays there; the empty channels rise to 150.
    EXPECT_EQ(LightenColor(0xFF0000, 150), Rgb(150, 150, 255));
    EXPECT_EQ(LightenColor(0x123456, 0), 0x123456u);
    EXPECT_EQ(LightenColor(0x123456, 255), 0xFFFFFFu);
    EXPECT_EQ(LightenColor(Rgb(10, 0, 0), 100),
              Rgb(106, 100, 100)); // 100 + 155 x 10 / 255 = 106.07, truncated
}

TEST(ColorTest, BlendWeighsTheFirstColour) {
    EXPECT_EQ(BlendColor(0xC0C0C0, 0x000000, 255), 0xC0C0C0u);
    // The weight belongs to the first colour and is out of 255: 255 x 200 / 255 = 200, or 0xC8.
    EXPECT_EQ(BlendColor(0xFF0000, 0x000000, 200), 0xC80000u);
    EXPECT_EQ(BlendColor(0xFF0000, 0x0000FF, 0), 0x0000FFu);
    EXPECT_EQ(BlendColor(Rgb(1, 0, 0), 0x000000, 128), Rgb(1, 0, 0)); // 0.502 rounds up
    EXPECT_EQ(BlendColor(Rgb(1, 0, 0), 0x000000, 127), Rgb(0, 0, 0)); // 0.498 rounds down
}

TEST(ColorTest, RgbChannelsFollowTheStoredByteOrder) {
    EXPECT_EQ(RedOf(0x0000FF), 255);
    EXPECT_EQ(BlueOf(0xFF0000), 255);
    EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(FromQColor(QColor(1, 2, 3)), 0x030201u);
}

TEST(GradientColorsTest, FiveRowsFromBlackToBlue) {
    const std::vector<ColorRef> colors = GradientLineColors(0x000000, 0xFF0000, 4);
    EXPECT_EQ(colors, (std::vector<ColorRef>{Rgb(0, 0, 0), Rgb(0, 0, 64), Rgb(0, 0, 128), Rgb(0, 0, 191),
                                             Rgb(0, 0, 255)}));
}

TEST(GradientColorsTest, LineZeroHasTheEndColourAndTheLastTheStartColour) {
    const std::vector<ColorRef> colors = GradientLineColors(Rgb(200, 10, 77), Rgb(3, 250, 90), 7);
    ASSERT_EQ(colors.size(), 8u);
    EXPECT_EQ(colors.front(), Rgb(200, 10, 77));
    EXPECT_EQ(colors.back(), Rgb(3, 250, 90));
}

TEST(GradientColorsTest, DegenerateCounts) {
    // A count of n means n + 1 lines, so 0 still gives one line, in the end colour, and -1 gives
    // none.
    EXPECT_EQ(GradientLineColors(0x112233, 0xFFFFFF, 0), std::vector<ColorRef>{0x112233});
    EXPECT_TRUE(GradientLineColors(0x112233, 0xFFFFFF, -1).empty());
}

} // namespace
