#pragma once
// The check of the input panel before a search (ValidateInput): the first failing check in a fixed order
// stops it with one message; on success the panel is copied into the unit record.

#include "engine/conversion/UnitConversion.h"
#include "engine/records/UnitRecord.h"
#include "selection/Notice.h"
#include "selection/limits/SeriesLimits.h"
#include "selection/panel/PanelSnapshot.h"
#include "selection/panel/WindowLimits.h"

#include <optional>
#include <string>
#include <vector>

namespace selvane::selection {

// One thing the check does to the window, in the order it happens: a message box (information icon, or a
// plain box without icon for the limit messages), or a box of the panel given a new text (its change
// handling runs as for any change).
struct PanelEffect {
    enum class Kind { Message, SetText } kind;
    Notice message;   // Kind::Message
    std::string box;  // Kind::SetText: the box's control name ("txtWPD", "txtEWB", "txtESP")
    std::string text; // Kind::SetText

    bool operator==(const PanelEffect&) const = default;
};

struct ValidationOutcome {
    bool passed = false;
    std::vector<PanelEffect> effects;
    std::string focus;       // the box that takes the focus ("" when the focus stays)
    std::string failedBox;   // the box whose check failed ("" when every check passed)
    engine::UnitRecord unit; // with `passed`: the unit record given, the panel copied into it
};

// Checks `panel` against the window's limits in the order of the unit windows: unit tag (empty when what
// the box shows, up to a zero byte and without blanks, is empty), entering air,
// water temperatures, the largest water pressure drop (0 or less takes the WPD maximum), the value of the
// selection basis and water side, the cooling limits, the heating checks (heating coil or change-over), the
// ESP (range CB against its limits, other ranges reset to 0) and the quantity; then copies the panel into
// `currentUnit`. Every number is read by its leading number with "." as decimal point, whatever the locale.
// `krveWetBulbRow` is the KRVE series' EWBT row (°F), read only when the series text is "KRVE"; its limits
// are stated in the window's temperature caption.
ValidationOutcome ValidateInput(const PanelSnapshot& panel, const WindowLimits& limits,
                                const std::optional<StoredLimits>& krveWetBulbRow,
                                const engine::ConversionTable& table, const engine::UnitRecord& currentUnit);

// The panel's inputs in a unit record (step 9 of the check): only the input members change; texts go in as
// their boxes show them (up to a zero byte), cut to the member's width.
void CopyPanelToUnit(const PanelSnapshot& panel, engine::UnitRecord& unit);

} // namespace selvane::selection
