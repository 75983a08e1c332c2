#pragma once
// The limits that Generate checks the window's conditions against, loaded afresh from the product
// database at every click in the captions the window shows, and the checks themselves with their
// messages in their order.

#include "catalogue/CatalogueConditions.h"
#include "catalogue/CatalogueMessage.h"
#include "catalogue/ConditionNumbers.h"
#include "engine/conversion/UnitConversion.h"
#include "selection/limits/LimitConversion.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::db {
class Connection;
}

namespace selvane::catalogue {

// The window's limit members; a code the series lacks leaves its pair empty and that value unchecked.
struct CatalogueLimits {
    std::optional<selection::LimitPair> dryBulb;          // EDBT
    selection::LimitPair wetBulb;                         // 40 % and 60 % relative humidity of the dry bulb
    std::optional<selection::LimitPair> esp;              // ESP, maximum rounded (whole Pa, or 2 decimals)
    std::optional<selection::LimitPair> enteringWater;    // EWT
    std::optional<selection::LimitPair> leavingWater;     // LWT
    std::optional<selection::LimitPair> hotDryBulb;       // HEDBT
    std::optional<selection::LimitPair> hotEnteringWater; // HEWT
    std::optional<selection::LimitPair> hotLeavingWater;  // HLWT
    std::optional<selection::LimitPair> krveWetBulb;      // EWBT of KRVE, when the series is "KRVE"
    std::vector<std::string> missingCodes;                // of the seven codes every series needs
};

// LoadLimits: the Limits rows of `series` (blank: "QBRA") converted from °F and in.wg into the window's
// captions; the wet-bulb band from `dryBulb` (in the temperature caption) at sea level, one decimal.
CatalogueLimits LoadLimits(db::Connection& product, const engine::ConversionTable& conversion,
                           std::string_view series, const CatalogueCaptions& captions, double dryBulb);

// The checks of one Generate click, in their order: each value outside its limits (a value equal to a
// limit passes) gives its message ("... is out of limits. " min " - " max "  " caption, titled "Chilled
// Water" or "Hot Water"); the checks go on after a failure. A KRVE wet bulb outside the EWBT limits gives
// its one message and ends the checks there. The page may be written only when no message came back.
std::vector<CatalogueMessage> CheckConditions(const CatalogueConditions& conditions,
                                              const ConditionNumbers& numbers, const CatalogueLimits& limits);

} // namespace selvane::catalogue
