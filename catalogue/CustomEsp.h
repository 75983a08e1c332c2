#pragma once
// The custom ESPs that the catalogue window takes after its second access code, for the next page of range
// CB: three values in whole pascals, each from 0 to 60, ascending or equal.

#include "catalogue/PageFrame.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::catalogue {

inline constexpr std::string_view kCustomEspCode = "TRNBKA4719";
inline constexpr std::string_view kHiddenFunctionsCode = "QtBn7315";

// The prompt for the ESP of place `index` (0 to 2): "Please Enter required first ESP value [Pa]", ...
std::string CustomEspPrompt(std::size_t index);

struct CustomEspAnswer {
    std::int16_t value = 0;   // the ESP the place keeps
    bool outOfLimits = false; // the answer was no number from 0 to 60: the place keeps its default
};

// One answer: a number rounded to whole pascals (halves to the even one); one below 0 or above 60, or an
// answer that is not a number, gives "ESP provided is out of Limits" and the default of the place (0, 30
// or 60). None for an empty answer, which ends the entry as Cancel does.
std::optional<CustomEspAnswer> ReadCustomEsp(std::string_view answer, std::size_t index);

// Whether the three ESPs are ascending (equal values pass); otherwise the entry takes 0, 30, 60.
bool CustomEspsInOrder(const EspValues& values);

} // namespace selvane::catalogue
