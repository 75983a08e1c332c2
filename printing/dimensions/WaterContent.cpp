/*
 * Formats a unit's coil water contents as one text, taking the litres from the engine and adding
 * only the separator and the QBRA rounding.
 */
#include "printing/dimensions/WaterContent.h"

#include "engine/conversion/RoundTo.h"
#include "engine/dimensions/UnitWaterContent.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

namespace selvane::printing {

std::string WaterContentText(db::Connection& productDb, const engine::UnitRecord& unit) {
    const engine::CoilWaterContent content = engine::UnitWaterContent(productDb, engine::BuiltUnitOf(unit));
    // A missing cooling content leaves the text empty but does not stop the heating part: 1.5
    // heating litres alone give " / 1.5".
    std::string text = content.coolingLitres ? rt::CStr(*content.coolingLitres) : "";
    if (content.heatingLitres) {
        // The QBRA heating content is a difference of two volumes, printed to two decimals.
        text +=
            " / " + (rt::Trim(unit.series) == "QBRA" ? rt::CStr(engine::RoundTo(*content.heatingLitres, 2))
                                                     : rt::CStr(*content.heatingLitres));
    }
    return text;
}

} // namespace selvane::printing
