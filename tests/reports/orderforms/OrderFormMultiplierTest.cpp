// The order-form multiplier: the text checked is the value used, whatever the locale.

#include "reports/OrderFormMultiplier.h"

#include <gtest/gtest.h>

namespace selvane::reports {
namespace {

TEST(OrderFormMultiplier, AcceptsDecimalsStrictlyBetweenZeroAndOne) {
    EXPECT_EQ(OrderFormMultiplier("0.85"), 0.85F);
    EXPECT_EQ(OrderFormMultiplier(".5"), 0.5F);
    EXPECT_EQ(OrderFormMultiplier(" 0.9 "), 0.9F);
    for (const char* refused : {"", "   ", "0", "1", "1.2", "abc", "0.5abc", "0,85", "-0.5", "0.5.1", ".",
                                "1e-1", "0.99999999"}) {
        EXPECT_EQ(OrderFormMultiplier(refused), std::nullopt) << '"' << refused << '"';
    }
}

} // namespace
} // namespace selvane::reports
