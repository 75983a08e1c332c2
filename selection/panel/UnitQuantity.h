#pragma once
// A unit's quantity counts whole units: one rule for the quantity boxes of both unit windows (Execute and
// Update) and for column O of the input sheet (its check and its walk). A quantity is read by its leading
// number (BoxNumber) and is never rounded or cut: one that is not a whole number is refused.

#include <string>
#include <string_view>

namespace selvane::selection {

// Where the unit windows' quantity stands, as their messages name it.
inline constexpr std::string_view kQuantityBox = "the box Qty";

// Whether a quantity as read is a whole number (an infinite one is, and fails the record's range instead).
bool IsWholeQuantity(double quantity);

// Why a quantity that is not whole is refused: where it stands ("the box Qty", "O7") and the text shown
// there.
std::string NotWholeQuantityMessage(std::string_view where, std::string_view shown);

} // namespace selvane::selection
