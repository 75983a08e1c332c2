/*
 * Checks the numbers behind block-shaped bars without painting. CalcBarGeometry turns size,
 * percentage, style and orientation into a fill area; the stub rule, the body rectangle, the gaps
 * and the search blocks are then derived from its fill edge, and the tests follow that order.
 * Rectangles leave out their right and bottom edges. Horizontal fills are measured from the trough
 * start, vertical ones from the bottom.
 */
#include "progressbar/BarGeometry.h"

#include <gtest/gtest.h>

#include <string>

using namespace tavrel;

namespace {

// --- Fill edge of a horizontal bar ---

struct EdgeCase {
    const char* name;
    int width;
    int percent;
    int style;
    // Expected edge after rounding to a whole pixel and then snapping down to a multiple of the
    // pitch, counted from the trough start.
    int fillRight; // snapped, before the stub rule
};

class HorizontalFillEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(HorizontalFillEdgeTest, SnapsToThePitchFromTheTroughStart) {
    const EdgeCase& c = GetParam();
    const BlockGeometry g = CalcBarGeometry(c.width, 17, c.percent, c.style, 0);
    EXPECT_EQ(g.FillArea.right, c.fillRight);
    EXPECT_EQ(g.FillArea.left, TroughInset);
    EXPECT_EQ(g.BarRect, (Rect{TroughInset, 0, c.width, 17}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HorizontalFillEdgeTest,
    ::testing::Values(
        EdgeCase{"Standard313At50", 313, 50, 0, 155}, // x = 310 x 50 / 98 + 3 = 161, snapped to 8
        EdgeCase{"Standard313At98", 313, 98, 0, 307}, EdgeCase{"Standard313At99", 313, 99, 0, 315},
        EdgeCase{"Standard313At100", 313, 100, 0, 315}, EdgeCase{"Standard313At0", 313, 0, 0, 3},
        EdgeCase{"NegativeDrawsLikeZero", 313, -40, 0, 3},
        EdgeCase{"Smooth313At50KeepsEvenEdge", 313, 50, 1, 161},
        EdgeCase{"SmoothSnapsToEvenDistance", 313, 51, 1, 163}, // x = 164.3 -> 164 -> 163
        EdgeCase{"OutsideStylesSnapLikeSmooth", 313, 51, 12, 163},
        EdgeCase{"SearchSnapsLikeSmooth", 100, 37, 2, 39}), // x = 97 x 37 / 98 + 3 = 39.6
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST(BlockGeometryTest, BlockWidthOnlyInStandard) {
    // The pitch is the block width plus a gap of 2: 6 + 2 in style 0. Elsewhere only the 2
    // remains, which is why those styles snap to even distances.
    EXPECT_EQ(CalcBarGeometry(100, 17, 10, 0, 0).Pitch(), 8);
    for (int style : {1, 2, 12, -1})
        EXPECT_EQ(CalcBarGeometry(100, 17, 10, style, 0).Pitch(), 2) << style;
}

TEST(BlockGeometryTest, FillFractionUsesDivisor98) {
    EXPECT_DOUBLE_EQ(CalcBarGeometry(100, 17, 49, 0, 0).FillFraction, 0.5);
    EXPECT_DOUBLE_EQ(CalcBarGeometry(100, 17, -3, 0, 0).FillFraction, 0.0);
    EXPECT_DOUBLE_EQ(CalcBarGeometry(100, 17, 49, 0, 1).FillFraction, 0.5);
    // In a vertical bar the fraction is measured from the top down to the fill, so it starts at 1
    // and falls as the percentage rises.
    EXPECT_DOUBLE_EQ(CalcBarGeometry(100, 17, 0, 0, 1).FillFraction, 1.0);
}

TEST(BlockGeometryTest, StubRaisesShortEdgesTo12) {
    EXPECT_EQ(StubbedFillRight(3), 12);
    // The rule applies to edges below 15, so 14 comes down to 12 while 15 stays.
    EXPECT_EQ(StubbedFillRight(14), 12);
    EXPECT_EQ(StubbedFillRight(15), 15);
}

TEST(BlockGeometryTest, BodyStopsShortNearTheRightEnd) {
    // At 100 % in a 313-pixel bar the fill edge 315 pulls back to 311: the body's last column is 310.
    EXPECT_EQ(HorizontalBodyRect(315, 313, 17), (Rect{4, 8, 311, 9}));
    EXPECT_EQ(HorizontalBodyRect(307, 313, 17), (Rect{4, 8, 307, 9}));
    // 309 is the width less 4 and is the last edge kept. From 310 on 4 is taken off, so the body
    // for 310 ends at 306, before the one for 309.
    EXPECT_EQ(HorizontalBodyRect(309, 313, 17), (Rect{4, 8, 309, 9}));
    EXPECT_EQ(HorizontalBodyRect(310, 313, 17), (Rect{4, 8, 306, 9}));
}

// --- Vertical bar ---

struct VerticalCase {
    const char* name;
    int height;
    int percent;
    int style;
    int fillTop;
};

class VerticalFillEdgeTest : public ::testing::TestWithParam<VerticalCase> {};

TEST_P(VerticalFillEdgeTest, SnapsToThePitchFromTheBottom) {
    const VerticalCase& c = GetParam();
    // Any of the tested non-zero orientations counts as vertical.
    for (int orientation : {1, 5}) {
        const BlockGeometry g = CalcBarGeometry(30, c.height, c.percent, c.style, orientation);
        EXPECT_EQ(g.FillArea.top, c.fillTop) << orientation;
        EXPECT_EQ(g.FillArea.bottom, c.height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VerticalFillEdgeTest,
    ::testing::Values(VerticalCase{"StandardAt0", 100, 0, 0, 100},
                      VerticalCase{"StandardAt50", 100, 50, 0, 52}, // y = 48.98 -> 49 -> 52
                      VerticalCase{"SmoothAt50", 100, 50, 1, 50}, VerticalCase{"StandardAt98", 100, 98, 0, 4},
                      VerticalCase{"SmoothAt100", 100, 100, 1, -2}),
    [](const ::testing::TestParamInfo<VerticalCase>& info) { return std::string(info.param.name); });

TEST(BlockGeometryTest, VerticalBodyRunsFromFillTopToBottom) {
    EXPECT_EQ(VerticalBodyRect(52, 30, 100), (Rect{9, 52, 22, 100}));
}

// --- Gaps of Standard ---

TEST(BlockGapsTest, HorizontalGapsFollowTheBlockPitch) {
    BlockGeometry g = CalcBarGeometry(313, 17, 50, 0, 0);
    const std::vector<Rect> gaps = BlockGapRects(g, 0);
    ASSERT_EQ(gaps.size(), 19u); // x = 9, 17, ..., 153
    EXPECT_EQ(gaps.front(), (Rect{10, 0, 12, 17}));
    EXPECT_EQ(gaps[1], (Rect{18, 0, 20, 17}));
    // The last gap starts before the fill edge 155 but reaches one column past it; gaps are not
    // cut off at the edge.
    EXPECT_EQ(gaps.back(), (Rect{154, 0, 156, 17}));
}

TEST(BlockGapsTest, StubAtZeroLeavesOneBlockOfSixColumns) {
    BlockGeometry g = CalcBarGeometry(313, 17, 0, 0, 0);
    // The caller has to apply the stub rule before asking for gaps. With the raw edge 3 there
    // would be no body to divide.
    g.FillArea.right = StubbedFillRight(g.FillArea.right);
    const std::vector<Rect> gaps = BlockGapRects(g, 0);
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_EQ(gaps.front(), (Rect{10, 0, 12, 17})); // the body 4..11 shows as the block 4..9
}

TEST(BlockGapsTest, VerticalGapsFromTheBottomUp) {
    const BlockGeometry g = CalcBarGeometry(30, 100, 50, 0, 1);
    const std::vector<Rect> gaps = BlockGapRects(g, 1);
    ASSERT_FALSE(gaps.empty());
    EXPECT_EQ(gaps[0], (Rect{3, 98, 30, 100}));
    EXPECT_EQ(gaps[1], (Rect{3, 90, 30, 92}));
    EXPECT_EQ(gaps[2], (Rect{3, 82, 30, 84}));
    // The fill top is 52 and a block 6 high, so the last gap must end at 58 or lower. A further
    // gap at 50 to 52 would break this.
    EXPECT_GE(gaps.back().top + 2, g.FillArea.top + g.BlockWidth);
}

TEST(BlockGapsTest, VerticalAtZeroHasNoGaps) {
    EXPECT_TRUE(BlockGapRects(CalcBarGeometry(30, 100, 0, 0, 1), 1).empty());
}

// --- Search blocks ---

TEST(SearchBlocksTest, HorizontalBlocksLagBelow100) {
    // At 100 the first block starts at the fill edge; at 0 the group starts at 12 - 45 = -33.
    EXPECT_EQ(SearchBlockLeft(200, 2, 0, 100), 200);
    // Blocks follow one another at 12 pixels, to the right here and downwards in a vertical bar.
    EXPECT_EQ(SearchBlockLeft(200, 2, 1, 100), 212);
    EXPECT_EQ(SearchBlockLeft(200, 2, 2, 100), 224);
    EXPECT_EQ(SearchBlockLeft(12, 2, 0, 0), -33);
    EXPECT_EQ(SearchBlockLeft(100, 2, 0, 99), 100); // lag 0.45 rounds away
    // The lag is 45 pixels at 0 percent and shrinks evenly to nothing at 100, so 90 leaves 4.5:
    // 100 - 4.5 = 95.5, rounded to 96.
    EXPECT_EQ(SearchBlockLeft(100, 2, 0, 90), 96);  // lag 4.5 rounds to even
}

TEST(SearchBlocksTest, VerticalBlocksFollowTheFillTopWithoutLag) {
    EXPECT_EQ(SearchBlockTop(40, 2, 0), 40);
    EXPECT_EQ(SearchBlockTop(40, 2, 1), 52);
    EXPECT_EQ(SearchBlockTop(40, 2, 2), 64);
}

} // namespace
