#pragma once
// The lists and defaults of the catalogue generator window and how they follow the engineer's choices of
// series, range, type and unit system. The window shows what these return.

#include "catalogue/CatalogueConditions.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::catalogue {

using ItemList = std::vector<std::string>;

// The fixed lists the window's load fills.
struct UnitLists {
    ItemList units{"Imperial", "International"};
    ItemList waterDrop{"ft.wg", "kPa"};
    ItemList airFlow{"cfm", "L/s", "m³/h"};
    ItemList waterFlow{"USgpm", "L/s", "m³/h"};
    ItemList esp{"in.wg", "Pa"};
    ItemList temperature{"°F", "°C"};
    ItemList duty{"Btuh", "MBh", "kW", "TR"};
    ItemList rows{"3", "4", "A"};
    ItemList type{"Standard", "District Cooling"};
};

// The IP list after the load: "IP20" only in regions "R" and "U", then "IP23", "IP42", "IP54".
ItemList LoadIpItems(std::string_view regionCode);

// The range list of a series code: QBRA "CB", "CE", "VC", "VE"; QDRU and ZOLT "CB"; KRVE "CC", "HW", "FM",
// "CM"; none (the list stays) for any other code.
std::optional<ItemList> RangeItems(std::string_view series);

// What choosing a series changes besides the range list.
struct SeriesChoice {
    ItemList ipItems;                    // the new IP list, nothing chosen
    std::optional<ItemList> filterItems; // a new filter list (first item chosen), or the list stays
    bool filterCleared = false;          // KRVE: nothing chosen in the filter list
    bool rowsAndFilterEnabled = true;    // KRVE disables both
    std::optional<std::array<std::string, 3>> espBoxes; // new ESP box texts, or they stay
    std::optional<bool> changeOverVisible;              // "Change Over Coil" shown or hidden, or as it was
};
SeriesChoice ChooseSeries(std::string_view series, std::string_view regionCode);

// What choosing a range does to the filter: the first range chooses the first filter and enables the list;
// any other chooses the fourth filter when the list has one (none otherwise) and disables it.
struct FilterChoice {
    int entry = -1; // -1: nothing chosen
    bool enabled = true;
};
FilterChoice ChooseRange(int rangeEntry, int filterCount);

// The rows list when the type box loses or the rows box gets the focus: Standard adds "A" (and "B" for the
// second series of the series list) to a shorter list; District Cooling keeps "3" and "4". The first item
// is then chosen.
ItemList RowsItems(std::string_view type, bool secondSeries, ItemList rows);

// The unit captions of a unit system ("Imperial" or "International").
CatalogueCaptions SystemCaptions(std::string_view system);

} // namespace selvane::catalogue
