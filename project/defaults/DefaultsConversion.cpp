#include "project/defaults/DefaultsConversion.h"

#include "engine/conversion/RoundTo.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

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

} // namespace

std::optional<SystemCaptions> ConvertUnitSystem(DefaultsTab& tab, const engine::ConversionTable& table) {
    const std::optional<SystemCaptions> system = CaptionsOfSystem(tab.unitSystem);
    if (!system) {
        return std::nullopt;
    }
    const DefaultsCaptions& shown = tab.captions;
    const std::string_view temperature = system->temperature;
    const int capacityDecimals = system->capacity == "kW" ? kKilowattDecimals : kBtuhDecimals;
    Convert(tab.airFlow, shown.airFlow, system->airFlow, kAirFlowDecimals, table);
    Convert(tab.esp, shown.esp, system->esp, kEspDecimals, table);
    Convert(tab.altitude, shown.altitude,
            system->altitude == "Ft" ? kFeet : std::string_view(system->altitude), kAltitudeDecimals, table);
    for (selection::CoilBoxes* coil : {&tab.cooling, &tab.heating}) {
        Convert(coil->EDB, shown.enteringAir, temperature, kTemperatureDecimals, table);
        Convert(coil->EWB, shown.enteringAir, temperature, kTemperatureDecimals, table);
        Convert(coil->LDB, shown.leavingAir, temperature, kTemperatureDecimals, table);
        Convert(coil->LWB, shown.leavingAir, temperature, kTemperatureDecimals, table);
        Convert(coil->EWT, shown.enteringWater, temperature, kTemperatureDecimals, table);
        Convert(coil->LWT, shown.leavingWater, temperature, kTemperatureDecimals, table);
        Convert(coil->WFR, shown.waterFlow, system->waterFlow, kWaterFlowDecimals, table);
        Convert(coil->WPD, shown.pressureDrop, system->pressureDrop, kPressureDropDecimals, table);
    }
    // The heating coil has no duties on this tab.
    Convert(tab.cooling.TotCap, shown.totalCapacity, system->capacity, capacityDecimals, table);
    Convert(tab.cooling.SenCap, shown.sensibleCapacity, system->capacity, capacityDecimals, table);
    return system;
}

} // namespace selvane::project
