/*
 * Decides in a fixed order: the rating first, then whether a model is shown, then the series,
 * which only chooses the wording.
 */
#include "selection/store/PrintRefusal.h"

#include "engine/records/RecordCodec.h"

namespace selvane::selection {

std::optional<std::string> PrintRefusal(const engine::UnitRecord& unit, bool rated) {
    if (rated) {
        return std::nullopt;
    }
    // Tested before the unit is named, so the messages below always speak of a record that has a
    // model.
    if (engine::TextAsShown(unit.model).empty()) {
        return kNoUnitToPrintMessage;
    }
    const std::string named =
        "No performance data sheet is printed for the unit \"" + engine::TextAsShown(unit.unitTag) + "\": ";
    if (engine::TextAsShown(unit.series) == "ZOLT") {
        return named + "it holds no figures of a picked size. Edit it, execute and pick its size again.";
    }
    return named + "it is not rated. Edit it, execute and pick its size again to rate it.";
}

} // namespace selvane::selection
