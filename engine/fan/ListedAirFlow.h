#pragma once
// The air flow of a unit where Fandata lists its series, size, rows, speed and motor at exactly the ESP
// asked for: the QDRU rating, the search and the catalogue pages take the listed value over the curve
// through the grid points, the catalogue's aluminium filter pages only where it is lower.

#include "engine/fan/FanTables.h"

#include <string_view>

namespace selvane::engine {

enum class ListedAirFlowRule {
    ListedFirst,         // the listed air flow where there is one, else the curve's
    CurveLoweredToListed // the curve's, lowered to the listed air flow less 2 cfm where that is at or below
                         // it
};

// `curveAirFlow` is GetFanData's air flow for the same unit and ESP; `speed` as GetFanData left it ("mid"
// for "Medium"); the motor picks the unit type "STANDARD" or "DC".
double ListedAirFlow(const FanTables& tables, std::string_view series, std::string_view size,
                     std::string_view speed, int rows, bool standardMotor, double espPa, double curveAirFlow,
                     ListedAirFlowRule rule);

} // namespace selvane::engine
