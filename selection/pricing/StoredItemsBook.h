#pragma once
// The book that priced a stored unit's options and special requests. The unit record keeps only their
// totals (OptMLP, SQMlp), not the region that priced them, and a projects folder may be shared by
// installations of different regions: what breaks a unit's prices up into items takes the items' prices from
// the book whose prices make those totals.

#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"
#include "selection/options/OptionFlags.h"
#include "selection/pricing/PricingTypes.h"

#include <string>

namespace selvane::selection {

// What a unit holds of its prices: the members its pricing reads, its flags, the members its model price
// row is chosen by and the price texts stored.
struct StoredItems {
    PricedUnit unit;
    OptionFlags flags;
    std::string type;        // the type as stored: "Std" or "DC"
    std::string powerSupply; // the power supply text, which names the frequency
    std::string unitMLP;     // UnitMLP as stored
    std::string optMLP;      // OptMLP as stored
    std::string sqMLP;       // SQMlp as stored
};

StoredItems StoredItemsOf(const engine::UnitRecord& unit);

// The book whose prices of the unit's flagged items, priced as the unit windows of its regions price them
// (PriceItems on the product database `product`), give the stored OptMLP and SQMlp. Where both books give
// them (other item prices can make the same totals), the one whose model price (StoredModelPrice from its
// model table) is the stored UnitMLP; where that tells them not apart, `installation` (the book the
// installation's reports read). When neither gives them (the product database's prices changed since the
// unit was priced, or the unit was never priced), `installation`. Throws db::DbError when a price table
// cannot be read.
PriceBook BookThatPricedItems(db::Connection& product, const StoredItems& stored, PriceBook installation);

} // namespace selvane::selection
