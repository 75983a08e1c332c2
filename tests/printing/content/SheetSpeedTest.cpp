// The speed a stored text names at each place of the sheet: the summary row and Output Data box ignore
// letter case, the Input Data row and the sound band accept only their own spellings.

#include "printing/content/SheetSpeed.h"

#include <gtest/gtest.h>

namespace selvane::printing {
namespace {

using selection::FanSpeed;

struct SpeedCase {
    const char* name;
    const char* stored;
    // What each spelling gives: 'H', 'M', 'L', or '-' for no speed; AnyCase, InputDataList, SoundBandList.
    const char* expected;
};

char Letter(std::optional<FanSpeed> speed) {
    if (!speed) {
        return '-';
    }
    return *speed == FanSpeed::High ? 'H' : *speed == FanSpeed::Medium ? 'M' : 'L';
}

class SheetSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SheetSpeedTest, EachPlaceKeepsItsSpellings) {
    const SpeedCase& c = GetParam();
    const std::string got{Letter(SheetSpeed(c.stored, SpeedSpelling::AnyCase)),
                          Letter(SheetSpeed(c.stored, SpeedSpelling::InputDataList)),
                          Letter(SheetSpeed(c.stored, SpeedSpelling::SoundBandList))};
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetSpeedTest,
    ::testing::Values(SpeedCase{"High", "High", "HHH"}, SpeedCase{"UpperCaseHighBoxOnly", "HIGH", "H--"},
                      SpeedCase{"LowerCaseHigh", "high", "HH-"}, SpeedCase{"Medium", "Medium", "MMM"},
                      SpeedCase{"MidCapitalised", "Mid", "M-M"}, SpeedCase{"MidLower", "mid", "MMM"},
                      SpeedCase{"MediumLower", "medium", "MM-"}, SpeedCase{"MediumUpper", "MEDIUM", "M--"},
                      SpeedCase{"StoredWithBlanks", "Low   ", "LLL"}, SpeedCase{"LowerCaseLow", "low", "LL-"},
                      SpeedCase{"Abbreviation", "med", "---"}, SpeedCase{"Empty", "", "---"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::printing
