// The page's three ESPs from the boxes, and the name a page is saved under.

#include "catalogue/PageFrame.h"

#include <gtest/gtest.h>

namespace selvane::catalogue {
namespace {

// Checks how three typed ESP boxes become whole pascals or a refusal, and how a page title becomes
// a report name. PageEspValues hands back a variant, so each test asserts which alternative it
// holds before reading it. The table holds plain factors: 0.2 in.wg times 250 is 50 Pa.
const engine::ConversionTable kConversion = {{"in.wg", "Pa", 250}, {"Pa", "in.wg", 0.004}};

struct EspCase {
    const char* name;
    std::array<double, 3> boxes;
    const char* caption;
    EspValues expected;
};

class PageEspValuesTest : public ::testing::TestWithParam<EspCase> {};

TEST_P(PageEspValuesTest, ConvertsRoundsAndDefaults) {
    const auto values = PageEspValues(GetParam().boxes, GetParam().caption, kConversion);
    ASSERT_TRUE(std::holds_alternative<EspValues>(values));
    EXPECT_EQ(std::get<EspValues>(values), GetParam().expected);
}

// The defaults 0, 30 and 60 come in when the second and third boxes are both 0, even if the first
// is not: {20, 0, 0} loses its 20, while {0, 25, 0} is kept.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PageEspValuesTest,
    ::testing::Values(EspCase{"AllZero", {0, 0, 0}, "Pa", {0, 30, 60}},
                      EspCase{"SecondOnly", {0, 25, 0}, "Pa", {0, 25, 0}},
                      EspCase{"FirstOnlyIsDropped", {20, 0, 0}, "Pa", {0, 30, 60}},
                      EspCase{"AsTyped", {10, 20, 45}, "Pa", {10, 20, 45}},
                      // 0.05 in.wg is 12.5 Pa, 0.13 is 32.5 Pa: halves go to the even pascal.
                      EspCase{"InchesHalfToEven", {0.05, 0.13, 0.2}, "in.wg", {12, 32, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageEspValues, AnEspBeyondTheSixteenBitRangeIsRefused) {
    // 40000 would fit an unsigned 16-bit number; the signed range ends at 32767.
    const auto values = PageEspValues({0, 40000, 60}, "Pa", kConversion);
    ASSERT_TRUE(std::holds_alternative<CatalogueMessage>(values));
    EXPECT_EQ(std::get<CatalogueMessage>(values).text,
              "External Static Pressure 40000 Pa is beyond the range of a catalogue page.");
}

TEST(CatalogueReportName, JoinsTheTitlesPartsWithOneBlank) {
    EXPECT_EQ(CatalogueReportName("QBRA | Standard | CB | 3 Rows | 2 Pipe"),
              "QBRA Standard CB 3 Rows 2 Pipe");
    EXPECT_EQ(CatalogueReportName("QBRA | Standard | VE | A (3+1) Rows | 4 Pipe"),
              "QBRA Standard VE A (3+1) Rows 4 Pipe");
}

} // namespace
} // namespace selvane::catalogue
