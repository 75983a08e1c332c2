#pragma once
// The fan speed a stored `Speed` text names on the performance data sheet. The places of the sheet accept
// different spellings: the summary row and the Output Data box ignore letter case, while the Input Data
// row and the sound band take only the spellings they list ("HIGH" gets a box but no speed text).

#include "selection/rating/RatingTypes.h"

#include <optional>
#include <string_view>

namespace selvane::printing {

enum class SpeedSpelling {
    // "HIGH"; "MEDIUM" or "MID"; "LOW", in any letter case (summary row, Output Data box).
    AnyCase,
    // Exactly "high" or "High"; "mid", "medium" or "Medium"; "low" or "Low" (Input Data).
    InputDataList,
    // Exactly "High"; "Medium", "Mid" or "mid"; "Low" (sound band rows and box).
    SoundBandList,
};

// The speed of `storedSpeed` (its blanks at both ends removed) under `spelling`; none for any other text.
std::optional<selection::FanSpeed> SheetSpeed(std::string_view storedSpeed, SpeedSpelling spelling);

} // namespace selvane::printing
