#pragma once
// The checks of Update before a unit is stored: what refuses it, with its message and the box that takes
// the focus.

#include "engine/records/UnitRecord.h"
#include "selection/Notice.h"
#include "selection/panel/UnitWindowVariant.h"

#include <cstdint>
#include <optional>
#include <string>

namespace selvane::selection {

// What Update reads of its window before storing.
struct UpdatePanel {
    std::string editMode; // EditMode
    // An input the search counts changed since the candidates shown were listed or the unit picked from them.
    bool inputsChanged = false;
    int gridRows = 0;        // rows of fgModel
    std::string row3Serial;  // fgModel row 3, column 0
    std::string row2AirFlow; // fgModel row 2, column 3
    bool rated = false; // the picked unit was rated (or, for ZOLT, its block at the search's speed is filled)
    std::string unitTag;  // txtUnitTag
    std::string quantity; // txtQty
    std::string location; // txtUnitLoc
    // Row 2 holds the unit picked from the candidates of the unit's latest Execute, and no input that search
    // counts has changed since.
    bool picked = false;
    std::string hand; // cboHand
};

struct Refusal {
    Notice message;    // empty text: refused without a word (Update outside adding and editing)
    std::string focus; // the box that takes the focus, or ""
};

// The single-unit window's checks in their order: the mode (Update stores nothing outside "Add" and
// "Edit"), inputs changed since the pick, candidates still listed, no picked air flow, no unit picked from
// the latest Execute (a single candidate left unpicked, or a unit not picked anew), a unit not rated, no
// tag (what the box shows, up to a zero byte, blank), a quantity that is not a whole number (it is never
// rounded), below 1 or above 32767. The multi-unit window, whose pick runs Update, checks the mode, a unit
// not picked or not rated (refused without a word: its pick has said why), the tag and a quantity that is not
// a whole number or above 32767 only.
std::optional<Refusal> UpdateRefusal(const UpdatePanel& panel, const UnitWindowVariant& variant);

// The unit's tag, location and hand as the window shows them when Update runs (what each box shows, cut to
// its width), not as the boxes held them when Execute copied the inputs: they enter neither the search nor
// the price and may be chosen after the pick; the hand enters the designation, which Update composes. The
// quantity follows once the checks passed (StoredQuantity).
void TakeShownIdentification(const UpdatePanel& panel, engine::UnitRecord& unit);

// The quantity stored: the whole number in txtQty; the multi-unit window stores 1 for a quantity of 0 or
// less, as the input sheet check does. Call after UpdateRefusal passed.
std::int16_t StoredQuantity(const std::string& quantity, const UnitWindowVariant& variant);

// "CE Mark is not selected as an option" for a QDRU unit without Opt5 (a warning; Update goes on).
std::optional<Notice> CeMarkWarning(const engine::UnitRecord& unit);

// A QBRA unit with "Inlet Duct Flange" (sq5) and neither filter medium (Opt2, Opt4) is refused.
std::optional<Notice> InletDuctFlangeRefusal(const engine::UnitRecord& unit);

// The message after a save: "Unit Tag " and the tag as shown (up to a zero byte) padded to its 12
// characters, then " is saved".
std::string SavedMessage(const engine::UnitRecord& unit);

} // namespace selvane::selection
