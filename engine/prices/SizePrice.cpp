#include "engine/prices/SizePrice.h"

#include "engine/prices/PriceCell.h"

namespace selvane::engine {

namespace {

// The upgrade prices the sizes of the QBRA range only; the size's option position doubles as the test.
constexpr std::string_view kUpgradeSeries = "QBRA";

} // namespace

float SizePrice(const db::Recordset& rows, std::string_view size) {
    if (!OptionPricePosition(kUpgradeSeries, size)) {
        return 0.0F;
    }
    return PriceInColumn(rows, size).value_or(0.0F);
}

float OptionSizePrice(const db::Recordset& rows, std::string_view size) {
    const auto position = OptionPricePosition(kUpgradeSeries, size);
    return position ? PriceAtPosition(rows, *position).value_or(0.0F) : 0.0F;
}

} // namespace selvane::engine
