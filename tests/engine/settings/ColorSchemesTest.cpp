/*
 * Checks the colours that ColorSchemeColors gives for scheme numbers. One parameterised test
 * compares the four colours of schemes 0 to 7 with a table, and a plain test checks that numbers
 * on either side of that range give no value instead of falling back to some scheme.
 */
#include "engine/settings/ColorSchemes.h"

#include <gtest/gtest.h>

namespace {

using selvane::engine::ColorSchemeColors;

// Every scheme as the desktop holds its colours (blue in the high byte): menu, button face, button shadow,
// button highlight.
struct HeldScheme {
    const char* name;
    int scheme;
    selvane::engine::SystemColors held;
};

class SchemeColorTest : public testing::TestWithParam<HeldScheme> {};

TEST_P(SchemeColorTest, ColoursAreHeldWithRedInTheLowByte) {
    EXPECT_EQ(ColorSchemeColors(GetParam().scheme), GetParam().held);
}

// XpBlue's 0xFBE5D3 reads as blue 0xFB, green 0xE5 and red 0xD3. A grey such as 0xEBEBEB reads the
// same in either byte order, so it is the tinted schemes that would show swapped bytes.
INSTANTIATE_TEST_SUITE_P(
    Schemes, SchemeColorTest,
    testing::Values(HeldScheme{"Default", 0, {0xE0EEEF, 0xE0F0F0, 0xBDD2D8, 0xFFFFFF}},
                    HeldScheme{"MacGrey", 1, {0xEBEBEB, 0xEBEBEB, 0xBABABA, 0xFFFFFF}},
                    HeldScheme{"XpBlue", 2, {0xFBE5D3, 0xFBE5D3, 0xFEBC8B, 0xFFFFFF}},
                    HeldScheme{"CoolGreen", 3, {0xCDEED9, 0xCDEED9, 0x72CF95, 0xFFFFFF}},
                    HeldScheme{"LightViolet", 4, {0xDFDCDC, 0xDFDCDC, 0xC7BFB9, 0xFFF4EB}},
                    HeldScheme{"LightBrown", 5, {0xCED6DA, 0xCED6DA, 0x9BA3A7, 0xDFE7EB}},
                    HeldScheme{"WinClassic", 6, {0xC8D0D4, 0xC8D0D4, 0x808080, 0xFFFFFF}},
                    HeldScheme{"Other", 7, {0xFA9696, 0xFBE5D3, 0xFEBC8B, 0xFFFFFF}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorSchemeColors, NumbersOutsideTheSchemesHaveNoColours) {
    EXPECT_FALSE(ColorSchemeColors(8).has_value());
    EXPECT_FALSE(ColorSchemeColors(255).has_value());
    EXPECT_FALSE(ColorSchemeColors(-1).has_value());
}

} // namespace
