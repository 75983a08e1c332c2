#include "catalogue/CustomEsp.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"

#include <array>

namespace selvane::catalogue {

namespace {

constexpr double kLowestEspPa = 0, kHighestEspPa = 60;

} // namespace

std::string CustomEspPrompt(std::size_t index) {
    constexpr std::array<const char*, 3> kPlaces{"first", "second", "third"};
    return "Please Enter required " + std::string(kPlaces.at(index)) + " ESP value [Pa]";
}

std::optional<CustomEspAnswer> ReadCustomEsp(std::string_view answer, std::size_t index) {
    if (rt::Trim(answer).empty())
        return std::nullopt;
    CustomEspAnswer read;
    const std::optional<double> number = rt::ParseNumber(answer);
    // Whole pascals, halves to the even one, as the 16-bit ESPs take them; a number far beyond the limits
    // is out of them without being rounded.
    if (number && *number > kLowestEspPa - 1 && *number < kHighestEspPa + 1) {
        read.value = rt::CInt(*number);
        if (read.value >= kLowestEspPa && read.value <= kHighestEspPa)
            return read;
    }
    read.value = kDefaultEspValues.at(index);
    read.outOfLimits = true;
    return read;
}

bool CustomEspsInOrder(const EspValues& values) {
    return values[0] <= values[1] && values[1] <= values[2];
}

} // namespace selvane::catalogue
