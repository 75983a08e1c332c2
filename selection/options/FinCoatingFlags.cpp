/*
 * Joins the counted fin coatings of a series to their record slots by item text and keeps the
 * result. For ZOLT, "Heresite Fin" is found among the options at slot 4 and yields the coating
 * "Gold".
 */
#include "selection/options/FinCoatingFlags.h"

#include "selection/options/CountedItems.h"
#include "selection/options/FlagTable.h"

#include <array>
#include <vector>

namespace selvane::selection {

namespace {

// Counts the series only while Other is the last enumerator and the values run from zero without
// gaps; the array below is indexed by them.
constexpr std::size_t kSeriesCount = static_cast<std::size_t>(Series::Other) + 1;

std::vector<FinCoatingFlag> ResolveFinCoatingFlags(Series series) {
    std::vector<FinCoatingFlag> flags;
    for (const CountedItem& item : CountedItems(series)) {
        if (item.role != CountedRole::FinCoating) {
            continue;
        }
        // The table names its rows by range for KRVE alone, which counts no coating: any range will do.
        for (const FlagRow& row : FlagRows(series, "", FlagLayout::UnitRecord, item.list)) {
            if (row.text == item.text) {
                flags.push_back({row.kind, row.slot, item.value});
            }
        }
    }
    return flags;
}

} // namespace

std::span<const FinCoatingFlag> FinCoatingFlags(Series series) {
    // Built on the first call and kept, so the spans handed out stay valid.
    static const auto bySeries = [] {
        std::array<std::vector<FinCoatingFlag>, kSeriesCount> resolved;
        for (std::size_t index = 0; index < kSeriesCount; ++index) {
            resolved[index] = ResolveFinCoatingFlags(static_cast<Series>(index));
        }
        return resolved;
    }();
    return bySeries[static_cast<std::size_t>(series)];
}

} // namespace selvane::selection
