#pragma once
// The numbers of the window's condition boxes, each read once and strictly, for the checks and the pages
// alike. An empty box reads 0 (a limit then reports it); a box holding anything but one number is named in
// a message and no page is written.

#include "catalogue/CatalogueConditions.h"
#include "catalogue/CatalogueMessage.h"

#include <array>
#include <variant>

namespace selvane::catalogue {

// In the window's temperature and ESP captions.
struct ConditionNumbers {
    double dryBulb = 0, wetBulb = 0, enteringWater = 0, leavingWater = 0;
    double hotDryBulb = 0, hotEnteringWater = 0, hotLeavingWater = 0;
    std::array<double, 3> esp{};
};

// Whether the page of these conditions may read the hot-water boxes: rows "A" or "B" (a separate heating
// coil), or a ticked change-over box (whatever the type: the QDRU page asks for the hot-water leaving
// temperature then); never for KRVE, which has no heating coil. Only then are the hot-water boxes read.
bool ReadsHotWater(const CatalogueConditions& conditions);

// Reads the chilled-water and ESP boxes, and the hot-water boxes when ReadsHotWater; the first box that
// holds no number gives its message (titled "Chilled Water" or "Hot Water") instead.
std::variant<ConditionNumbers, CatalogueMessage> ReadConditionNumbers(const CatalogueConditions& conditions);

} // namespace selvane::catalogue
