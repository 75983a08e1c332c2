/*
 * Works out the enclosure by letting later findings overwrite earlier ones: the book's standard,
 * then the ticked options, then the ticked requests. The overload for stored flags turns them into
 * check lists and runs the same walk.
 */
#include "selection/pricing/MotorEnclosure.h"

#include "platform/runtime/Text.h"
#include "selection/pricing/FlaggedItems.h"
#include "selection/pricing/OptionPrices.h"

namespace selvane::selection {

std::string_view StandardEnclosure(PriceBook book) {
    return book == PriceBook::RegionE ? "IP23" : "IP20";
}

std::string LowVoltageEnclosure(PriceBook book, const PricedUnit& unit, const CheckList& options,
                                const CheckList& specialRequests) {
    std::string enclosure(StandardEnclosure(book));
    for (std::size_t i = 0; i < options.Count(); ++i) {
        if (!options.IsChecked(i)) {
            continue;
        }
        // The loop goes on after a match, so the last ticked option that names an enclosure wins.
        if (const auto named = OptionRuleOf(book, unit.series, options, i).enclosure) {
            enclosure = *named;
        }
    }
    // Walking backwards without stopping lets the first ticked request win: with "IP42 60 Hz"
    // listed above "IP23 60 Hz", IP23 is set first and then replaced by IP42.
    for (std::size_t i = specialRequests.Count(); i-- > 0;) {
        const std::string text = rt::Trim(specialRequests.Text(i));
        if (specialRequests.IsChecked(i) && (text == "IP23 60 Hz" || text == "IP42 60 Hz")) {
            enclosure = text.substr(0, 4);
        }
    }
    return enclosure;
}

std::string LowVoltageEnclosure(PriceBook book, const PricedUnit& unit, const OptionFlags& flags) {
    const std::string_view region = RegionCodeOf(book);
    return LowVoltageEnclosure(
        book, unit, FlaggedItems(flags, unit.series, unit.range, FlagKind::Option, region),
        FlaggedItems(flags, unit.series, unit.range, FlagKind::SpecialRequest, region));
}

} // namespace selvane::selection
