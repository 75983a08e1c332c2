#include "project/defaults/DefaultsConversion.h"

#include "engine/conversion/RoundTo.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <tuple>

namespace selvane::project {

namespace {

constexpr int kTemperatureDecimals = 1;
constexpr int kAltitudeDecimals = 1;
constexpr int kAirFlowDecimals = 0;
constexpr int kEspDecimals = 3;
constexpr int kWaterFlowDecimals = 2;
constexpr int kPressureDropDecimals = 1;
constexpr int kBtuhDecimals = 0;
constexpr int kKilowattDecimals = 2;

// The altitude of the engineering library is in "ft" (lower case), though the list shows "Ft" for feet.
constexpr std::string_view kFeet = "ft";

// A box whose number is not above 0 (empty, 0, no number) holds a value the engineer did not give: the
// windows ask for it or fill it in (Execute's missing-value question, the largest pressure drop). Converted,
// it would become a given value (an empty leaving dry bulb 32 °F), so it keeps its text.
void Convert(std::string& box, std::string_view from, std::string_view to, int decimals,
             const engine::ConversionTable& table) {
    const double number = rt::Val(box);
    if (!(number > 0)) {
        return;
    }
    const double value = engine::UnitConvert(table, number, rt::Trim(from), to);
    box = rt::CStr(engine::RoundTo(value, decimals));
}

// The captions the unit lists show once the system's are set.
DefaultsCaptions ListsOfSystem(const SystemCaptions& system) {
    return {system.airFlow,     system.altitude,  system.esp,         system.temperature,
            system.temperature, system.capacity,  system.capacity,    system.temperature,
            system.temperature, system.waterFlow, system.pressureDrop};
}

bool SameBoxes(const selection::CoilBoxes& a, const selection::CoilBoxes& b) {
    const auto fields = [](const selection::CoilBoxes& c) {
        return std::tie(c.EDB, c.EWB, c.LDB, c.LWB, c.TotCap, c.SenCap, c.EWT, c.LWT, c.WFR, c.WPD);
    };
    return fields(a) == fields(b);
}

// The boxes of a coil from the units of `from` into those of the system. `keepSameUnit` leaves a box whose
// unit does not change as it stands instead of rounding it.
void ConvertCoil(selection::CoilBoxes& coil, const DefaultsCaptions& from, const SystemCaptions& system,
                 bool keepSameUnit, const engine::ConversionTable& table) {
    const auto convert = [&](std::string& box, const std::string& unit, const std::string& to, int decimals) {
        if (!(keepSameUnit && rt::Trim(unit) == to)) {
            Convert(box, unit, to, decimals, table);
        }
    };
    const std::string& temperature = system.temperature;
    convert(coil.EDB, from.enteringAir, temperature, kTemperatureDecimals);
    convert(coil.EWB, from.enteringAir, temperature, kTemperatureDecimals);
    convert(coil.LDB, from.leavingAir, temperature, kTemperatureDecimals);
    convert(coil.LWB, from.leavingAir, temperature, kTemperatureDecimals);
    convert(coil.EWT, from.enteringWater, temperature, kTemperatureDecimals);
    convert(coil.LWT, from.leavingWater, temperature, kTemperatureDecimals);
    convert(coil.WFR, from.waterFlow, system.waterFlow, kWaterFlowDecimals);
    convert(coil.WPD, from.pressureDrop, system.pressureDrop, kPressureDropDecimals);
}

} // namespace

std::optional<SystemCaptions> ConvertUnitSystem(DefaultsTab& tab, const engine::ConversionTable& table,
                                                std::optional<HeatingBoxesOrigin>& heating) {
    const std::optional<SystemCaptions> system = CaptionsOfSystem(tab.unitSystem);
    if (!system) {
        return std::nullopt;
    }
    const DefaultsCaptions& shown = tab.captions;
    const int capacityDecimals = system->capacity == "kW" ? kKilowattDecimals : kBtuhDecimals;
    Convert(tab.airFlow, shown.airFlow, system->airFlow, kAirFlowDecimals, table);
    Convert(tab.esp, shown.esp, system->esp, kEspDecimals, table);
    Convert(tab.altitude, shown.altitude,
            system->altitude == "Ft" ? kFeet : std::string_view(system->altitude), kAltitudeDecimals, table);
    ConvertCoil(tab.cooling, shown, *system, false, table);

    if (!heating || !SameBoxes(tab.heating, heating->shown) || tab.captions != heating->shownCaptions) {
        heating = HeatingBoxesOrigin{tab.heating, tab.captions, {}, {}};
    }
    tab.heating = heating->boxes;
    ConvertCoil(tab.heating, heating->captions, *system, true, table);
    heating->shown = tab.heating;
    heating->shownCaptions = ListsOfSystem(*system);

    // The heating coil has no duties on this tab.
    Convert(tab.cooling.TotCap, shown.totalCapacity, system->capacity, capacityDecimals, table);
    Convert(tab.cooling.SenCap, shown.sensibleCapacity, system->capacity, capacityDecimals, table);
    return system;
}

} // namespace selvane::project
