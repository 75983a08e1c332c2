#include "selection/pricing/PriceText.h"

#include <charconv>

namespace selvane::selection {

std::string PriceText(float price) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, price);
    return std::string(buffer, result.ptr);
}

} // namespace selvane::selection
