/*
 * Judges from a unit's series, speed and stored values which of its figures count as rated.
 */
#include "selection/store/RatedFigures.h"

#include "engine/records/RecordCodec.h"
#include "selection/options/Series.h"
#include "selection/store/ShowUnitPanel.h"

namespace selvane::selection {

bool IsRatedAtEverySpeed(const engine::UnitRecord& unit) {
    switch (SeriesFromCode(engine::TextAsShown(unit.series))) {
    case Series::QBRA:
    case Series::QDRU:
    case Series::KRVE:
        return true;
    case Series::ZOLT:
    case Series::Other:
        break;
    }
    return false;
}

bool HoldsSheetFigures(const engine::UnitRecord& unit) {
    if (SeriesFromCode(engine::TextAsShown(unit.series)) == Series::ZOLT) {
        const engine::SpeedPerformance* block = SpeedBlock(unit, false);
        // A speed text without a block gives null, which counts as holding no figures, as does an
        // air flow of 0.
        return block != nullptr && block->AFR > 0;
    }
    return unit.IsRatedAsStored();
}

bool IsRatedBlock(const engine::UnitRecord& unit, const engine::SpeedPerformance& block) {
    // The second test compares addresses, not contents: block must refer into this same unit,
    // since a copy of its block would not match.
    return IsRatedAtEverySpeed(unit) || &block == SpeedBlock(unit, false);
}

} // namespace selvane::selection
