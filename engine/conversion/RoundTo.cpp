#include "engine/conversion/RoundTo.h"

#include "platform/runtime/Rounding.h"

#include <array>
#include <cmath>

namespace selvane::engine {

namespace {

// The powers of ten a rounding scales by, each exact (as std::pow gives them).
constexpr std::array<double, 16> kPowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

} // namespace

float RoundTo(double x, int decimals) {
    const double scale = decimals >= 0 && decimals < static_cast<int>(kPowersOfTen.size())
                             ? kPowersOfTen[static_cast<std::size_t>(decimals)]
                             : std::pow(10.0, decimals);
    return rt::CSng(rt::RoundHalfEven(x * scale) / scale);
}

} // namespace selvane::engine
