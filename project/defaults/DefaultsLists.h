#pragma once
// The item lists of the project defaults tab: the fixed lists and those that follow the series.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::project {

using ItemList = std::vector<std::string>;

// FillDefaultCombos, in the order of the lists.
extern const ItemList kUnitSystemItems;       // cboUnit
extern const ItemList kAirFlowUnitItems;      // cboAFR
extern const ItemList kAltitudeUnitItems;     // cboAlt
extern const ItemList kEspUnitItems;          // cboESP
extern const ItemList kTemperatureUnitItems;  // cboEAT, cboLAT, cboEWT, cboLWT
extern const ItemList kTotalCapacityItems;    // cboTotCap
extern const ItemList kSensibleCapacityItems; // cboSenCap (its own order)
extern const ItemList kWaterFlowUnitItems;    // cboWFR
extern const ItemList kPressureDropUnitItems; // cboWPD
extern const ItemList kSpeedItems;            // cboSpeed
extern const ItemList kUnitTypeItems;         // cboUnitType
extern const ItemList kInletItems;            // cboInlet
extern const ItemList kHandItems;             // cboHand

// The ranges of a series (LoadRange); nothing for a text that is none of the four series, whose list stays.
std::optional<ItemList> DefaultsRangeItems(std::string_view series);

// The power supplies of a series (LoadPowerSupplyList): KRVE "220/240 50 Hz." and "208/230 60 Hz." in every
// region; any other series "220V/1P/50 Hz." and, for the region codes "R" and "U", "220V/1P/60 Hz.".
ItemList DefaultsPowerSupplyItems(std::string_view series, std::string_view regionCode);

// The coil types of a series (LoadCoilType): KRVE "Cooling" alone, any other "Cooling", "Cooling + Heating".
ItemList DefaultsCoilTypeItems(std::string_view series);

// The display-unit captions of a unit system, as the conversion sets the unit lists.
struct SystemCaptions {
    std::string airFlow, altitude, esp, temperature, capacity, waterFlow, pressureDrop;
};

// The captions of "Imperial" or "International" (compared after trimming); nothing for another text.
std::optional<SystemCaptions> CaptionsOfSystem(std::string_view unitSystem);

} // namespace selvane::project
