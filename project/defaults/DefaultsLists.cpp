/*
 * Holds the choices of the tab's lists and the unit captions that belong to each unit system.
 * Other code chooses some items by index and others by text, so both the order and the spelling of
 * the items matter.
 */
#include "project/defaults/DefaultsLists.h"

#include "platform/runtime/Text.h"
#include "selection/panel/ChoiceLists.h"

namespace selvane::project {

const ItemList kUnitSystemItems = {"Imperial", "International"};
const ItemList kAirFlowUnitItems = {"cfm", "L/s", "m³/h"};
const ItemList kAltitudeUnitItems = {"Ft", "m"};
const ItemList kEspUnitItems = {"in.wg", "Pa"};
const ItemList kTemperatureUnitItems = {"°F", "°C"};
const ItemList kTotalCapacityItems = {"Btuh", "kW", "MBh", "TR"};
const ItemList kSensibleCapacityItems = {"Btuh", "MBh", "kW", "TR"};
const ItemList kWaterFlowUnitItems = {"USgpm", "L/s", "m³/h", "L/h"};
const ItemList kPressureDropUnitItems = {"ft.wg", "kPa"};
// The initial defaults choose index 1 for "Medium".
const ItemList kSpeedItems = {"High", "Medium", "Low"};
// A stored "Std" is shown by index 0 and "DC" by index 1.
const ItemList kUnitTypeItems = {"Standard", "District Cooling"};
const ItemList kInletItems = {"Back"};
const ItemList kHandItems = {"Left", "Right"};

std::optional<ItemList> DefaultsRangeItems(std::string_view series) {
    // The project window knows the ranges of all four series, as the single-unit window does.
    return selection::RangeItems(series, selection::kSingleUnitWindow);
}

ItemList DefaultsPowerSupplyItems(std::string_view series, std::string_view regionCode) {
    if (series == "KRVE") {
        return {"220/240 50 Hz.", "208/230 60 Hz."};
    }
    ItemList items = {"220V/1P/50 Hz."};
    // The 60 Hz supply is appended, so the 50 Hz one stays the first item in every region.
    if (regionCode == "R" || regionCode == "U") {
        items.emplace_back("220V/1P/60 Hz.");
    }
    return items;
}

ItemList DefaultsCoilTypeItems(std::string_view series) {
    if (series == "KRVE") {
        return {"Cooling"};
    }
    return {"Cooling", "Cooling + Heating"};
}

std::optional<SystemCaptions> CaptionsOfSystem(std::string_view unitSystem) {
    // Each caption returned must be spelled as an item of its unit list. Units such as "MBh" or
    // "m³/h" belong to neither system, so a switch of system replaces them.
    const std::string system = rt::Trim(unitSystem);
    if (system == "Imperial") {
        return SystemCaptions{"cfm", "Ft", "in.wg", "°F", "Btuh", "USgpm", "ft.wg"};
    }
    if (system == "International") {
        return SystemCaptions{"L/s", "m", "Pa", "°C", "kW", "L/s", "kPa"};
    }
    return std::nullopt;
}

} // namespace selvane::project
