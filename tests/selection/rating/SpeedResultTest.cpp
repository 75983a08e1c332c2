// A stored result is the number its display pattern gives: rounded without the text, it must be the very
// double that formatting and reading back give, bit for bit, for every pattern of a speed block.
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "selection/rating/SpeedResult.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace selvane::selection {
namespace {

class StoredValuePatternTest : public ::testing::TestWithParam<const char*> {};

// Values of every kind a coil result takes: halves and near-halves in the last place kept (2.675, whose
// double lies below the half), values just beside them, negatives, zero and values rounding to zero,
// large capacities, and random values over the magnitudes of air flows, capacities, temperatures, flows
// and pressure drops.
std::vector<double> Values() {
    std::vector<double> values = {0.0, -0.0, 0.004, -0.004, 0.0049999, -0.0005, 0.5, 1.5, 2.5, -2.5, 2.675,
                                  1.005, 1.0049999999, 0.125, 0.1251, 12345678.125, 9999999.995, 44.444,
                                  99.995, 99.9949999, 1e-9, 123456789012.5};
    for (int thousandths = -20000; thousandths <= 20000; ++thousandths) {
        const double value = thousandths / 1000.0 + 0.0005; // a half at the third decimal, as a double
        values.push_back(value);
        values.push_back(std::nextafter(value, 1e300));
        values.push_back(std::nextafter(value, -1e300));
        values.push_back(thousandths / 200.0);
    }
    std::mt19937_64 random(39);
    for (const double magnitude : {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7}) {
        std::uniform_real_distribution<double> spread(-magnitude, magnitude);
        for (int i = 0; i < 20000; ++i) {
            values.push_back(spread(random));
        }
    }
    return values;
}

TEST_P(StoredValuePatternTest, EqualsTheFormattedTextReadBack) {
    const engine::ConversionTable none;
    const std::string pattern = GetParam();
    for (const double value : Values()) {
        const double expected = rt::Val(rt::Format(value, pattern));
        const double stored = StoredValue(none, value, "Btuh", "Btuh", pattern);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(stored), std::bit_cast<std::uint64_t>(expected))
            << value << " with " << pattern << ": " << stored << " against " << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(SpeedBlockPatterns, StoredValuePatternTest,
                         ::testing::Values("######", "#######.00", "######.00", "###.00", "##0.00#", "##0.00"));

} // namespace
} // namespace selvane::selection
