#pragma once

#include "accessories/controls/ValveDetails.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::accessories {

// The actuator designations of the summary's last line.
inline constexpr std::string_view kOnOffActuator = "AT230-OF-100N";
inline constexpr std::string_view kModulatingActuator = "AM24-010V-100N";

// The actuator designation of an actuator type ("On-Off", "Modulating"); "" for any other text.
std::string ActuatorDesignation(std::string_view actuatorType);

// The valve summary of the details rows: one line per distinct valve part number (compared exactly) in
// the order of first occurrence, with the summed quantity and, as unit MLP, the price of its first row;
// then the actuator line with the sum of those quantities and no price. Rows without a valve stay out.
std::vector<PartLine> SummarizeValves(const std::vector<ValveRow>& rows, std::string_view actuatorType);

// Writes the Total MLP (unit MLP x quantity) of every line that has a unit MLP and returns their sum.
double ValveSelectionTotal(std::vector<PartLine>& lines);

} // namespace selvane::accessories
