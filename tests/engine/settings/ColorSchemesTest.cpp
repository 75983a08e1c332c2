#include "engine/settings/ColorSchemes.h"

#include <gtest/gtest.h>

namespace {

using selvane::engine::ColorRef;
using selvane::engine::ColorSchemeColors;

struct HeldColor {
    const char* name;
    int scheme;
    int element;
    ColorRef held; // the value as the desktop holds it (blue in the high byte)
};

class SchemeColorTest : public testing::TestWithParam<HeldColor> {};

TEST_P(SchemeColorTest, ColourIsHeldWithRedInTheLowByte) {
    const auto colors = ColorSchemeColors(GetParam().scheme);
    ASSERT_TRUE(colors.has_value());
    EXPECT_EQ((*colors)[static_cast<std::size_t>(GetParam().element)], GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(Schemes, SchemeColorTest,
                         testing::Values(HeldColor{"DefaultMenu", 0, 0, 0xE0EEEF},
                                         HeldColor{"XpBlueShadow", 2, 2, 0xFEBC8B},
                                         HeldColor{"LightVioletHighlight", 4, 3, 0xFFF4EB},
                                         HeldColor{"LightBrownFace", 5, 1, 0xCED6DA},
                                         HeldColor{"OtherMenu", 7, 0, 0xFA9696}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColorSchemeColors, NumbersOutsideTheSchemesHaveNoColours) {
    EXPECT_FALSE(ColorSchemeColors(8).has_value());
    EXPECT_FALSE(ColorSchemeColors(255).has_value());
    EXPECT_FALSE(ColorSchemeColors(-1).has_value());
}

} // namespace
