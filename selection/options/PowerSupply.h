#pragma once
// The mains frequency of a power-supply text as the windows offer them ("220V/1P/50 Hz.", "208/230 60 Hz."):
// the number in its 9th and 10th characters.

#include <string_view>

namespace selvane::selection {

int SupplyFrequencyHz(std::string_view powerSupply);

} // namespace selvane::selection
