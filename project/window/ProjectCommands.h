#pragma once
// What the command buttons of the project window decide before they open another window.

#include "session/WindowHooks.h"

#include <string>
#include <string_view>

namespace selvane::project {

// The items of the export list, in order.
inline constexpr std::string_view kExportItems[] = {"Schedule Sheet", "Price Summary", "Price Break-Up",
                                                    "Order Form", "Exit"};

// The price break-up of a project by the series box's text: "KRVE" its own, "QDRU" its own, any other text
// the general one; in region "E" each on the region's own tables.
ProjectReport PriceBreakUpProcedure(std::string_view regionCode, std::string_view seriesText);

// Container and Controls open their window for a QBRA project only (the series box's text).
bool OpensSideTools(std::string_view seriesText);

// What Container or Controls (`command`, its caption) says in a project of another series: the project
// window stays open.
std::string SideToolSeriesMessage(std::string_view command, std::string_view seriesText);

// The automated selection serves the series KRVE, QDRU and QBRA (the series box's text); for any other
// text Import does nothing.
bool OffersAutomatedSelection(std::string_view seriesText);

} // namespace selvane::project
