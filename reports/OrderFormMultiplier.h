#pragma once
// The multiplier the engineer types for an order form.

#include <optional>
#include <string_view>

namespace selvane::reports {

inline constexpr const char* kMultiplierMessage = "Please provide provided SMP Multiplier to proceed";

// The multiplier a text gives: the whole text (blanks around it ignored) must be a decimal number of
// digits with "." as the decimal point whatever the locale ("0.85", ".5"), whose single-precision value
// lies above 0 and below 1; that value is the one the form uses. Anything else gives nothing.
std::optional<float> OrderFormMultiplier(std::string_view text);

} // namespace selvane::reports
