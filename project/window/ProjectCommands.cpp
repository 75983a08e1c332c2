/*
 * Decides from the region code and series text alone which report, window or message a command
 * gets; no state is kept.
 */
#include "project/window/ProjectCommands.h"

#include "platform/runtime/Text.h"

namespace selvane::project {

// The region code is trimmed, but the series text must match exactly: "E " with "QDRU" gives
// PriceBreakUpQDRUEU, while "QBRA" or an empty text gives PriceBreakUpEU.
ProjectReport PriceBreakUpProcedure(std::string_view regionCode, std::string_view seriesText) {
    if (rt::Trim(regionCode) == "E") {
        // KRVE and QDRU units are priced with their items there too, which only their own layouts show.
        return seriesText == "KRVE"   ? ProjectReport::PriceBreakUpKRVEEU
               : seriesText == "QDRU" ? ProjectReport::PriceBreakUpQDRUEU
                                      : ProjectReport::PriceBreakUpEU;
    }
    if (seriesText == "KRVE") {
        return ProjectReport::PriceBreakUpKRVEME;
    }
    if (seriesText != "QDRU") {
        return ProjectReport::PriceBreakUpME;
    }
    return ProjectReport::PriceBreakUpQDRUME;
}

bool OpensSideTools(std::string_view seriesText) {
    return seriesText == "QBRA";
}

std::string SideToolSeriesMessage(std::string_view command, std::string_view seriesText) {
    // Trimmed so that a text of blanks counts as no series. "Controls" with "KRVE" ends in "this
    // project is of the KRVE series."
    const std::string series = rt::Trim(seriesText);
    return std::string(command) + " is for QBRA projects only; " +
           (series.empty() ? std::string("the defaults of this project name no series yet.")
                           : "this project is of the " + series + " series.");
}

// An empty text, as before a series is chosen, gives false.
bool OffersAutomatedSelection(std::string_view seriesText) {
    return seriesText == "KRVE" || seriesText == "QDRU" || seriesText == "QBRA";
}

} // namespace selvane::project
