#include "selection/inputsheet/SheetRowInputs.h"

namespace selvane::selection {

namespace {

// The codes of each position: the first of each pair names a range of QBRA, QDRU and ZOLT, the second
// one of KRVE.
constexpr std::array<std::array<std::string_view, 2>, 4> kRangeCodes{{
    {"CB", "CC"},
    {"CE", "HW"},
    {"VC", "FM"},
    {"VE", "CM"},
}};

} // namespace

std::optional<int> RangePosition(std::string_view code) {
    for (std::size_t position = 0; position < kRangeCodes.size(); ++position) {
        for (const std::string_view known : kRangeCodes[position]) {
            if (code == known) {
                return static_cast<int>(position);
            }
        }
    }
    return std::nullopt;
}

} // namespace selvane::selection
