/*
 * Answers a break-up line's price look-ups from the tables of one book, each time from the members
 * of the unit that pricing reads. Option prices pass through as found. A special request also
 * depends on the unit's own series, which decides what an empty price becomes.
 */
#include "reports/breakup/BreakUpPriceTables.h"

#include "platform/runtime/Text.h"
#include "selection/options/Series.h"
#include "selection/pricing/PriceLookup.h"
#include "selection/pricing/UnitPricing.h"

namespace selvane::reports {

std::optional<float> BreakUpPriceTables::OptionPrice(std::string_view code, const engine::UnitRecord& unit) {
    return tables_.OptionPrice(code, selection::PricedUnitOf(unit));
}

std::optional<float> BreakUpPriceTables::RequestPrice(const selection::SqRule& rule,
                                                      const engine::UnitRecord& unit) {
    const selection::FoundRequest found = tables_.RequestPrice(rule, selection::PricedUnitOf(unit));
    // A row the table lacks ends here, before any series rule, so it adds nothing to its cell and
    // brings up no message.
    if (!found.row) {
        return std::nullopt;
    }
    switch (selection::SeriesFromCode(rt::Trim(unit.series))) {
    case selection::Series::QDRU:
    case selection::Series::ZOLT:
        // An empty price counts 0 and says so once, as the pricing of these series does.
        return selection::SeriesPrice(found.price, unit.series, messages_);
    case selection::Series::QBRA:
    case selection::Series::KRVE:
        return found.price;
    case selection::Series::Other:
        break;
    }
    // A unit of any other series gets no price, even when the row was found.
    return std::nullopt;
}

std::optional<float> BreakUpPriceTables::KrveOptionPrice(std::string_view code,
                                                         const engine::UnitRecord& unit) {
    return tables_.KrveOptionPrice(code, selection::PricedUnitOf(unit));
}

} // namespace selvane::reports
