#include "project/window/ProjectCommands.h"

#include "platform/runtime/Text.h"

namespace selvane::project {

ProjectReport PriceBreakUpProcedure(std::string_view regionCode, std::string_view seriesText) {
    if (rt::Trim(regionCode) == "E") {
        // A KRVE unit is priced with its options there too, which only the KRVE layout shows.
        return seriesText == "KRVE" ? ProjectReport::PriceBreakUpKRVEEU : ProjectReport::PriceBreakUpEU;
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

bool OffersAutomatedSelection(std::string_view seriesText) {
    return seriesText == "KRVE" || seriesText == "QDRU" || seriesText == "QBRA";
}

} // namespace selvane::project
