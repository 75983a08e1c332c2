/*
 * Covers the calculations that need no blocks: fill lengths, the metallic half height, caption
 * text and placement, and the back buffer size. Halves go to the even neighbour where a pixel
 * position is rounded, which several cases are chosen to show.
 */
#include "progressbar/BarGeometry.h"

#include <gtest/gtest.h>

#include <string>

using namespace tavrel;

namespace {

struct ExtentCase {
    const char* name;
    int span;
    int percent;
    double divisor;
    int extent;
};

class FillExtentTest : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(FillExtentTest, ScalesTheSpanByPercentOverDivisor) {
    const ExtentCase& c = GetParam();
    EXPECT_EQ(FillExtent(c.span, c.percent, c.divisor), c.extent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillExtentTest,
    ::testing::Values(ExtentCase{"ShortScaleStopsShortAt100", 313, 100, ShortScaleDivisor, 310},
                      ExtentCase{"FullScaleReachesTheSpan", 313, 100, FullScaleDivisor, 313},
                      ExtentCase{"ZeroIsZero", 313, 0, ShortScaleDivisor, 0},
                      ExtentCase{"NegativeDrawsLikeZero", 313, -20, FullScaleDivisor, 0},
                      ExtentCase{"HalfRoundsToEven", 5, 50, FullScaleDivisor, 2},
                      ExtentCase{"HalfRoundsUpToEven", 7, 50, FullScaleDivisor, 4},
                      ExtentCase{"MetallicSpan", 309, 50, FullScaleDivisor, 154}), // 154.5 -> 154
    [](const ::testing::TestParamInfo<ExtentCase>& info) { return std::string(info.param.name); });

TEST(FlatGeometryTest, MetallicHalfHeight) {
    // Half of the height less 3: (17 - 3) / 2 = 7. Heights 18 and 20 both give 8.
    EXPECT_EQ(MetallicHalfHeight(17), 7);
    EXPECT_EQ(MetallicHalfHeight(18), 8); // 7.5 -> 8
    EXPECT_EQ(MetallicHalfHeight(20), 8); // 8.5 -> 8
}

TEST(CaptionGeometryTest, Texts) {
    EXPECT_EQ(CaptionText(2, 0), QStringLiteral("Searching.."));
    EXPECT_EQ(CaptionText(2, 100), QStringLiteral("Searching.."));
    EXPECT_EQ(CaptionText(0, 45), QStringLiteral("45 %"));
    EXPECT_EQ(CaptionText(9, 0), QStringLiteral("0 %"));
    EXPECT_EQ(CaptionText(12, 100), QStringLiteral("100 %"));
    // The text keeps the negative number, although the fill treats it as zero.
    EXPECT_EQ(CaptionText(1, -5), QStringLiteral("-5 %"));
}

TEST(CaptionGeometryTest, CentredRectRoundsHalvesToEven) {
    // Only the left and top are rounded; the caption's size is then added, so the rectangle keeps
    // it: 144 + 24 = 168.
    EXPECT_EQ(CenterCaptionRect(313, 17, 24, 13), (Rect{144, 2, 168, 15})); // 156.5 - 12, 8.5 - 6.5
    EXPECT_EQ(CenterCaptionRect(100, 20, 25, 11), (Rect{38, 4, 63, 15}));   // 37.5 -> 38, 4.5 -> 4
}

TEST(CaptionGeometryTest, OverlayStylesAndFillEdge) {
    for (int style = -1; style <= 12; ++style)
        EXPECT_EQ(IsOverlayStyle(style), style == 6 || style == 9) << style;
    // The edge stays fractional here, unlike the fill extents.
    EXPECT_DOUBLE_EQ(CaptionFillEdge(50, 313), 156.5);
}

TEST(BackBufferTest, GrowsToExactlyTheNewSizeAndNeverShrinks) {
    QSize buffer = BackBufferSizeFor(QSize(), QSize(100, 20));
    EXPECT_EQ(buffer, QSize(100, 20));
    buffer = BackBufferSizeFor(buffer, QSize(120, 20));
    EXPECT_EQ(buffer, QSize(120, 20));
    buffer = BackBufferSizeFor(buffer, QSize(100, 20));
    EXPECT_EQ(buffer, QSize(120, 20));
    // One side that is too small replaces the whole size. Taking the larger of each side would
    // give 120 x 30 instead.
    buffer = BackBufferSizeFor(buffer, QSize(110, 30)); // grows in height, shrinks in width
    EXPECT_EQ(buffer, QSize(110, 30));
}

TEST(BackBufferTest, NoFirstBufferForAnEmptyControl) {
    // A default QSize is invalid and stands for having no buffer yet.
    EXPECT_TRUE(BackBufferSizeFor(QSize(), QSize(0, 20)).isEmpty());
    EXPECT_TRUE(BackBufferSizeFor(QSize(), QSize(50, 0)).isEmpty());
}

} // namespace
