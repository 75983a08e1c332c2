/*
 * Decides whether a unit keeps its stored list prices or starts again from "0", by comparing what
 * identifies the model and its items.
 */
#include "selection/pricing/KeptPrices.h"

#include "engine/records/RecordCodec.h"

namespace selvane::selection {

namespace {

// Compares texts as they are shown, so differences that do not show do not discard a price.
bool SameText(std::string_view a, std::string_view b) {
    return engine::TextAsShown(a) == engine::TextAsShown(b);
}

} // namespace

// One differing field or flag is enough to fail.
bool PricedAlike(const StoredItems& unit, const StoredItems& stored) {
    const PricedUnit& a = unit.unit;
    const PricedUnit& b = stored.unit;
    return SameText(a.series, b.series) && SameText(a.model, b.model) && SameText(a.coilType, b.coilType) &&
           SameText(a.range, b.range) && a.rows == b.rows && SameText(unit.type, stored.type) &&
           SameText(unit.powerSupply, stored.powerSupply) && unit.flags == stored.flags;
}

void KeepPricesOfTheSameModel(engine::UnitRecord& unit, const std::optional<StoredItems>& stored) {
    // Testing stored first keeps an empty optional from being dereferenced; it falls through to
    // the zeros.
    if (stored && PricedAlike(StoredItemsOf(unit), *stored)) {
        unit.UnitMLP = stored->unitMLP;
        unit.OptMLP = stored->optMLP;
        unit.SQMlp = stored->sqMLP;
        return;
    }
    unit.UnitMLP = "0";
    unit.OptMLP = "0";
    unit.SQMlp = "0";
}

} // namespace selvane::selection
