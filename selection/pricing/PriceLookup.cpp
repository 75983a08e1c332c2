/*
 * Reads a size's price from a row the caller has already positioned, and decides when a price
 * counts as missing. OptionPriceFound keeps "no price" apart from 0, OptionPrice merges the two,
 * and SeriesPrice applies each series' rule and raises the message.
 */
#include "selection/pricing/PriceLookup.h"

#include "engine/prices/PriceCell.h"
#include "platform/runtime/Text.h"
#include "selection/options/Series.h"

namespace selvane::selection {

std::optional<float> OptionPriceFound(const db::Recordset& rows, std::string_view model,
                                      std::string_view series) {
    const auto position = engine::OptionPricePosition(series, model);
    return position ? engine::PriceAtPosition(rows, *position) : std::nullopt;
}

float OptionPrice(const db::Recordset& rows, std::string_view model, std::string_view series) {
    return OptionPriceFound(rows, model, series).value_or(0.0F);
}

float SeriesPrice(std::optional<float> price, std::string_view series, PriceMessages& messages) {
    switch (SeriesFromCode(rt::Trim(series))) {
    case Series::QBRA:
    case Series::KRVE:
        // A price of 0 is accepted without a message for these two series; only an absent one is
        // reported.
        if (!price) {
            messages.MissingPrice();
        }
        return price.value_or(0.0F);
    case Series::QDRU:
    case Series::ZOLT:
        if (price.value_or(0.0F) == 0.0F) {
            messages.MissingPrice();
        }
        return price.value_or(0.0F);
    // Any price passed in for another series is dropped, without a message.
    case Series::Other:
        break;
    }
    return 0.0F;
}

} // namespace selvane::selection
