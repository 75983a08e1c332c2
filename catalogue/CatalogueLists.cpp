/*
 * Works out what the generator window lists and preselects from the texts of series, range, type
 * and unit system. The functions keep no state: each returns a list or a small record, in which an
 * empty optional means that the control stays as it is. Series and region codes are compared
 * exactly, so an unknown series gives no range list and an empty IP list.
 */
#include "catalogue/CatalogueLists.h"

#include "platform/runtime/Text.h"

namespace selvane::catalogue {

ItemList LoadIpItems(std::string_view regionCode) {
    ItemList items;
    // The load goes by "R" and "U", whereas ChooseSeries withholds "IP20" only from "E" and only
    // for QBRA and QDRU.
    if (regionCode == "R" || regionCode == "U")
        items.push_back("IP20");
    items.insert(items.end(), {"IP23", "IP42", "IP54"});
    return items;
}

std::optional<ItemList> RangeItems(std::string_view series) {
    if (series == "QBRA")
        return ItemList{"CB", "CE", "VC", "VE"};
    if (series == "QDRU" || series == "ZOLT")
        return ItemList{"CB"};
    if (series == "KRVE")
        return ItemList{"CC", "HW", "FM", "CM"};
    return std::nullopt;
}

SeriesChoice ChooseSeries(std::string_view series, std::string_view regionCode) {
    SeriesChoice choice;
    const bool europe = regionCode == "E";
    if (series == "QBRA") {
        if (!europe)
            choice.ipItems.push_back("IP20");
        choice.ipItems.insert(choice.ipItems.end(), {"IP23", "IP42", "IP54"});
        choice.filterItems = ItemList{"8mm Rail", "27mm Rail", "Aluminum", "Nylon"};
        choice.espBoxes = std::array<std::string, 3>{"0", "30", "60"};
        choice.changeOverVisible = true;
    } else if (series == "QDRU") {
        if (!europe)
            choice.ipItems.push_back("IP20");
        choice.ipItems.push_back("IP54");
        choice.filterItems = ItemList{"27mm Rail", "Aluminum"};
        choice.espBoxes = std::array<std::string, 3>{"20", "50", "100"};
        choice.changeOverVisible = true;
    } else if (series == "ZOLT") {
        // Only the IP list is set, whatever the region; filters, ESP boxes and the change-over box
        // stay as the series before left them.
        choice.ipItems = {"IP20", "IP54"};
    } else if (series == "KRVE") {
        choice.ipItems = {"IP20"};
        choice.filterCleared = true;
        // The field is true by default, so choosing another series enables both lists again.
        choice.rowsAndFilterEnabled = false;
        choice.espBoxes = std::array<std::string, 3>{"0", "0", "0"};
        choice.changeOverVisible = false;
    }
    return choice;
}

FilterChoice ChooseRange(int rangeEntry, int filterCount) {
    if (rangeEntry == 0)
        return {filterCount > 0 ? 0 : -1, true};
    constexpr int kFourthFilter = 3;
    // Entries count from 0. The four QBRA filters give entry 3, "Nylon"; the two of QDRU give -1.
    return {filterCount > kFourthFilter ? kFourthFilter : -1, false};
}

ItemList RowsItems(std::string_view type, bool secondSeries, ItemList rows) {
    if (rt::Trim(type) == "Standard") {
        // Goes by length, not content: "3", "4" becomes "3", "4", "A", and the second series then
        // gets "B" as fourth. A list of four is left alone, so repeated calls add nothing twice.
        if (rows.size() < 3)
            rows.push_back("A");
        if (secondSeries && rows.size() < 4)
            rows.push_back("B");
    } else if (rt::Trim(type) == "District Cooling") {
        if (rows.size() > 2)
            rows.resize(2);
    }
    return rows;
}

CatalogueCaptions SystemCaptions(std::string_view system) {
    if (system == "Imperial")
        return {"°F", "cfm", "Btuh", "USgpm", "ft.wg", "in.wg"};
    // Any text but "Imperial" ends here, an empty one included. Both lists are filled by position,
    // in the order of CatalogueCaptions.
    return {"°C", "L/s", "kW", "L/s", "kPa", "Pa"};
}

} // namespace selvane::catalogue
