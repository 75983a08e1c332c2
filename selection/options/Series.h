#pragma once
// The four product series by their codes.

#include <string_view>

namespace selvane::selection {

enum class Series { QBRA, QDRU, ZOLT, KRVE, Other };

// The series of a code compared exactly (case and blanks count); any other text is Series::Other.
Series SeriesFromCode(std::string_view code);

} // namespace selvane::selection
