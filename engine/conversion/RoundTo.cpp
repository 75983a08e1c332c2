#include "engine/conversion/RoundTo.h"

#include "platform/runtime/Rounding.h"

#include <cmath>

namespace selvane::engine {

float RoundTo(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return rt::CSng(rt::RoundHalfEven(x * scale) / scale);
}

} // namespace selvane::engine
