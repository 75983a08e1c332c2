#include "engine/prices/SizePrice.h"

#include "engine/prices/PriceCell.h"

namespace selvane::engine {

namespace {

// The upgrade prices the sizes of the QBRA range only; the size's option position doubles as the test.
constexpr std::string_view kUpgradeSeries = "QBRA";

} // namespace

std::optional<float> SizePrice(const db::Recordset& rows, std::string_view size) {
    if (!OptionPricePosition(kUpgradeSeries, size)) {
        return std::nullopt;
    }
    return PriceInColumn(rows, size);
}

std::optional<float> OptionSizePrice(const db::Recordset& rows, std::string_view size) {
    const auto position = OptionPricePosition(kUpgradeSeries, size);
    return position ? PriceAtPosition(rows, *position) : std::nullopt;
}

} // namespace selvane::engine
