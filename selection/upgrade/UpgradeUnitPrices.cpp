/*
 * Finds new list prices for one unit and writes them into its record. The model price is looked up
 * first; where the region has an item price book, options and special requests follow. Both steps
 * work on a local `ListPrices` and add to one list of missing prices.
 */
#include "selection/upgrade/UpgradeUnitPrices.h"

#include "selection/options/RecordFlags.h"
#include "selection/pricing/FlaggedItems.h"
#include "selection/pricing/ItemPrices.h"
#include "selection/pricing/ModelPrice.h"
#include "selection/pricing/PriceText.h"
#include "selection/pricing/UnitPricing.h"

namespace selvane::selection {

std::vector<std::string> UpgradeUnitPrices(db::Connection& product, engine::UnitRecord& unit,
                                           std::string_view regionCode, std::vector<std::string>* messages) {
    MissingPrices missing;
    // What has no price is named in `missing`, so the message of a missing price is not collected as well.
    bool missingPriceTold = true;
    PriceMessages pricing(&missingPriceTold);
    const PricedUnit priced = PricedUnitOf(unit);
    // The option and special-request prices start as the record's own texts, so a region without
    // an item price book writes them back unchanged below.
    ListPrices prices{PriceText(StoredModelPrice(product, ModelPriceTable(regionCode), priced, unit.Type,
                                                 unit.ps, pricing, &missing)),
                      unit.OptMLP,
                      unit.SQMlp,
                      {}};
    if (const auto book = ItemPriceBook(regionCode)) {
        const OptionFlags flags = FlagsOf(unit);
        const CheckList options = FlaggedItems(flags, unit.series, unit.range, FlagKind::Option, regionCode);
        const CheckList specialRequests =
            FlaggedItems(flags, unit.series, unit.range, FlagKind::SpecialRequest, regionCode);
        PriceItems(*book, product, product, priced, options, specialRequests, pricing, prices, &missing);
    }
    // The record's prices are set only after every lookup, so an exception thrown by one leaves
    // the three old texts in place.
    unit.UnitMLP = prices.unitMLP;
    unit.OptMLP = prices.optMLP;
    unit.SQMlp = prices.sqMLP;
    if (messages != nullptr) {
        for (const Notice& notice : pricing.Notices())
            messages->push_back(notice.text);
    }
    return missing;
}

} // namespace selvane::selection
