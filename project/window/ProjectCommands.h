#pragma once
// What the command buttons of the project window decide before they open another window.

#include "session/WindowHooks.h"

#include <string_view>

namespace selvane::project {

// The items of the export list, in order.
inline constexpr std::string_view kExportItems[] = {"Schedule Sheet", "Price Summary", "Price Break-Up",
                                                    "Order Form", "Exit"};

// The price break-up of a project: in region "E" the European one, of the KRVE layout for "KRVE" and of the
// general one for any other series box text; elsewhere by the series box's text: "KRVE" its own, "QDRU" its
// own, any other text the general one.
ProjectReport PriceBreakUpProcedure(std::string_view regionCode, std::string_view seriesText);

// Container and Controls open their window for a QBRA project only (the series box's text).
bool OpensSideTools(std::string_view seriesText);

// The automated selection serves the series KRVE, QDRU and QBRA (the series box's text); for any other
// text Import does nothing.
bool OffersAutomatedSelection(std::string_view seriesText);

} // namespace selvane::project
