/*
 * Decides whether a unit shown in a window may be stored, and prepares the fields that storing
 * needs. UpdateRefusal stops at the first failed check: an empty optional lets the store go on,
 * while a Refusal without text stops it silently. StoredQuantity relies on that gate having
 * passed, since it does no range or whole-number check itself. The remaining functions work on the
 * unit record alone.
 */
#include "selection/store/UpdateChecks.h"

#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"
#include "selection/FixedText.h"
#include "selection/panel/BoxNumber.h"
#include "selection/panel/UnitQuantity.h"

namespace selvane::selection {

namespace {

// The largest std::int16_t, the type StoredQuantity returns; a larger quantity would not fit
// there.
constexpr double kLargestQuantity = 32767;

Refusal Refuse(std::string text, std::string focus = {}) {
    return {{std::move(text), NoticeIcon::Information}, std::move(focus)};
}

} // namespace

std::optional<Refusal> UpdateRefusal(const UpdatePanel& panel, const UnitWindowVariant& variant) {
    if (panel.editMode != "Add" && panel.editMode != "Edit") {
        return Refusal{};
    }
    const bool single = variant.hasEditorButtons;
    if (single) {
        if (panel.inputsChanged) {
            return Refuse("Please re-execute and select a model to proceed");
        }
        if (panel.gridRows > 3 && !rt::Trim(panel.row3Serial).empty()) {
            return Refuse("Please select a model first to proceed");
        }
        if (BoxNumber(panel.row2AirFlow) <= 0) {
            return Refuse("Please execute & select model to proceed");
        }
        if (!panel.picked || !panel.rated) {
            return Refuse("Please select a model first to proceed");
        }
    } else if (!panel.picked || !panel.rated) {
        // The pick has already said which speed could not be rated; the walk goes on without storing.
        return Refusal{};
    }
    // A tag of blanks names no unit in the unit file, so a unit stored under one could not be
    // opened again from a list.
    if (engine::TextAsShown(panel.unitTag).empty()) {
        return Refuse("Please enter a unit tag for the selection", single ? "txtUnitTag" : "");
    }
    const double quantity = BoxNumber(panel.quantity);
    if (!IsWholeQuantity(quantity)) {
        return Refuse(NotWholeQuantityMessage(kQuantityBox, rt::Trim(panel.quantity)),
                      single ? "txtQty" : "");
    }
    // Zero or less is refused only where the window has editor buttons; elsewhere it passes and
    // StoredQuantity makes it 1. So 0 is stored as 1 there, while 32768 is refused in both.
    if ((single && quantity < 1) || quantity > kLargestQuantity) {
        return Refuse("Please enter unit quantity", single ? "txtQty" : "");
    }
    return std::nullopt;
}

// Overwrites just these three fields; everything else in the record stays as the caller filled it.
void TakeShownIdentification(const UpdatePanel& panel, engine::UnitRecord& unit) {
    unit.unitTag = BoxTextToStore(panel.unitTag, engine::UnitRecord::kUnitTagWidth);
    unit.Loc = BoxTextToStore(panel.location, engine::UnitRecord::kLocationWidth);
    unit.Hand = BoxTextToStore(panel.hand, engine::UnitRecord::kHandWidth);
}

std::int16_t StoredQuantity(const std::string& quantity, const UnitWindowVariant& variant) {
    const double whole = BoxNumber(quantity);
    if (!variant.hasEditorButtons && whole <= 0) {
        return 1;
    }
    return rt::CInt(whole);
}

std::optional<Notice> CeMarkWarning(const engine::UnitRecord& unit) {
    if (rt::Trim(unit.series) == "QDRU" && !unit.Opt[4]) {
        return Notice{"CE Mark is not selected as an option", NoticeIcon::Information};
    }
    return std::nullopt;
}

// Either filter option is enough: with sq[4] set, Opt[3] alone passes.
std::optional<Notice> InletDuctFlangeRefusal(const engine::UnitRecord& unit) {
    if (rt::Trim(unit.series) == "QBRA" && unit.sq[4] && !unit.Opt[1] && !unit.Opt[3]) {
        return Notice{"To select Inlet Duct Flange, either Aluminum or Nylon filter is required",
                      NoticeIcon::None};
    }
    return std::nullopt;
}

std::string SavedMessage(const engine::UnitRecord& unit) {
    return "Unit Tag " + ShownPadded(unit.unitTag, engine::UnitRecord::kUnitTagWidth) + " is saved";
}

} // namespace selvane::selection
