#pragma once

#include "engine/records/UnitRecord.h"

#include <string>

namespace selvane::printing {

// The key of a QDRU unit's dimension layout: "cc" for a cooling-only coil ("CC"), else "hc"; then "dc"
// for the type "DC", else "st"; then "t" when a heater with terminal box (sq4 or sq5) is fitted. It
// chooses the unit's drawing in tbldrawing and the letter row of its dimension block.
std::string DrawingKey(const engine::UnitRecord& unit);

} // namespace selvane::printing
