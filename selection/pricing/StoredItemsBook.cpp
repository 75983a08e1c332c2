/*
 * Finds which price book a stored unit was priced from by pricing its items again with both books
 * and comparing the totals with the stored texts. StoredItemsOf gathers what the comparison needs
 * from the record, and BookThatPricedItems tries the books, using GivesItemTotals first and
 * GivesModelPrice only to settle a tie. The new prices go into local objects, so the stored unit
 * is not changed.
 */
#include "selection/pricing/StoredItemsBook.h"

#include "engine/records/RecordCodec.h"
#include "platform/runtime/NumberText.h"
#include "selection/options/RecordFlags.h"
#include "selection/pricing/FlaggedItems.h"
#include "selection/pricing/ItemPrices.h"
#include "selection/pricing/ModelPrice.h"
#include "selection/pricing/PriceText.h"
#include "selection/pricing/UnitPricing.h"

#include <cmath>
#include <vector>

namespace selvane::selection {

namespace {

// Half a cent: price texts that differ by less are one price.
constexpr double kPriceTolerance = 0.005;

// A price on request equals only another price on request, never a number. Numbers are compared by
// value: 86.00 and 86.004 are one price, 86.00 and 86.01 are two.
bool SamePrice(std::string_view priced, std::string_view stored) {
    const std::string a = engine::TextAsShown(priced);
    const std::string b = engine::TextAsShown(stored);
    if (a == kPriceOnRequest || b == kPriceOnRequest) {
        return a == b;
    }
    return std::abs(rt::Val(a) - rt::Val(b)) < kPriceTolerance;
}

bool GivesItemTotals(db::Connection& product, const StoredItems& stored, PriceBook book) {
    const std::string_view region = RegionCodeOf(book);
    const std::string& series = stored.unit.series;
    const std::string& range = stored.unit.range;
    // The flags are read with the region code of the book being tried, not that of the
    // installation, so each book prices the items as its own region lists them.
    const CheckList options = FlaggedItems(stored.flags, series, range, FlagKind::Option, region);
    const CheckList requests = FlaggedItems(stored.flags, series, range, FlagKind::SpecialRequest, region);
    // Only prices are compared: what this pricing would tell the engineer is the report's to tell.
    bool missingPriceTold = true;
    PriceMessages quiet(&missingPriceTold);
    ListPrices prices;
    PriceItems(book, product, product, stored.unit, options, requests, quiet, prices);
    // Both totals must agree; a match in the options alone does not count.
    return SamePrice(prices.optMLP, stored.optMLP) && SamePrice(prices.sqMLP, stored.sqMLP);
}

bool GivesModelPrice(db::Connection& product, const StoredItems& stored, PriceBook book) {
    bool missingPriceTold = true;
    PriceMessages quiet(&missingPriceTold);
    const float price = StoredModelPrice(product, ModelPriceTable(RegionCodeOf(book)), stored.unit,
                                         stored.type, stored.powerSupply, quiet);
    return SamePrice(PriceText(price), stored.unitMLP);
}

} // namespace

StoredItems StoredItemsOf(const engine::UnitRecord& unit) {
    return {PricedUnitOf(unit), FlagsOf(unit), unit.Type, unit.ps, unit.UnitMLP, unit.OptMLP, unit.SQMlp};
}

PriceBook BookThatPricedItems(db::Connection& product, const StoredItems& stored, PriceBook installation) {
    const PriceBook other = installation == PriceBook::RegionE ? PriceBook::RegionsUR : PriceBook::RegionE;
    std::vector<PriceBook> giving;
    // The order matters: with the installation's book tried first, it is also first in `giving`
    // and wins wherever nothing tells the books apart.
    for (const PriceBook book : {installation, other}) {
        if (GivesItemTotals(product, stored, book)) {
            giving.push_back(book);
        }
    }
    if (giving.empty()) {
        return installation;
    }
    // With a single match the model price is not consulted, even if it differs from the stored
    // UnitMLP. With two, the first book whose model price agrees is taken.
    if (giving.size() > 1) {
        for (const PriceBook book : giving) {
            if (GivesModelPrice(product, stored, book)) {
                return book;
            }
        }
    }
    return giving.front();
}

} // namespace selvane::selection
