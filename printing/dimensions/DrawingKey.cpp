/*
 * Builds a QDRU unit's key by appending its parts in fixed order; an "HC" coil, a type other than
 * "DC" and sq4 give "hcstt".
 */
#include "printing/dimensions/DrawingKey.h"

#include "platform/runtime/Text.h"
#include "printing/content/SheetUnit.h"

namespace selvane::printing {

std::string DrawingKey(const engine::UnitRecord& unit) {
    std::string key = unit.CoilType == "CC" ? "cc" : "hc";
    key += rt::Trim(unit.Type) == "DC" ? "dc" : "st";
    if (Sq(unit, 4) || Sq(unit, 5)) {
        key += "t";
    }
    return key;
}

} // namespace selvane::printing
