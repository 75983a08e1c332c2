#pragma once
// A valid QBRA panel in Imperial captions, the window limits of the demo QBRA rows in those captions, and
// the conversions they need with exact factors.

#include "engine/conversion/UnitConversion.h"
#include "selection/panel/PanelSnapshot.h"
#include "selection/panel/WindowLimits.h"

namespace selvane::selection::testing {

inline const engine::ConversionTable kConversions{
    {"Ft", "m", 0.3048},          {"Ft", "ft", 1},
    {"m", "ft", 3.280839895},     {"m", "Ft", 3.280839895},
    {"°F", "°C", 0.5555555556},   {"°C", "°F", 1.8},
    {"in.wg", "Pa", 249.0889},    {"ft.wg", "kPa", 2.98898},
    {"cfm", "L/s", 0.4719474432}, {"USgpm", "L/s", 0.0630901964},
};

inline PanelCaptions ImperialCaptions() {
    return {"cfm", "Ft", "°F", "Btuh", "USgpm", "ft.wg", "ft.wg", "in.wg"};
}

inline PanelCaptions InternationalCaptions() {
    return {"L/s", "m", "°C", "kW", "L/s", "kPa", "kPa", "Pa"};
}

// A unit that passes every check: 80/67 °F entering, 45/55 °F water on the leaving-water basis, 400 cfm.
inline PanelSnapshot ValidPanel() {
    PanelSnapshot panel;
    panel.unitTag = "FCU-1";
    panel.quantity = "1";
    panel.location = "Lobby";
    panel.series = "QBRA";
    panel.range = "CB  Ceiling Concealed with Back Plenum";
    panel.unitType = "Standard";
    panel.powerSupply = "220V/1P/50 Hz.";
    panel.speed = "High";
    panel.inlet = "Back";
    panel.airFlow = "400";
    panel.altitude = "0";
    panel.esp = "0.1";
    panel.coil = "Cooling";
    panel.hand = "Left";
    panel.basis = SelectionBasis::AirFlow;
    panel.coolingSide = WaterSide::LeavingWater;
    panel.heatingSide = WaterSide::LeavingWater;
    panel.cooling = {"80", "67", "55", "54", "12000", "9000", "45", "55", "2.4", "10"};
    panel.captions = ImperialCaptions();
    return panel;
}

// The demo QBRA limits in Imperial captions, the wet-bulb band of 80 °F at sea level (63.5 to 69.6 °F).
inline WindowLimits QbraLimits() {
    WindowLimits limits;
    limits.afr = LimitPair{100, 1600};
    limits.alt = LimitPair{0, 10000};
    limits.edbt = LimitPair{60, 100};
    limits.esp = LimitPair{0, 0.25f};
    limits.ewbt = LimitPair{63.5f, 69.6f};
    limits.ewt = LimitPair{35, 60};
    limits.lwt = LimitPair{40, 70};
    limits.wfr = LimitPair{0.3f, 12};
    limits.wpd = LimitPair{0, 25};
    limits.hedbt = LimitPair{40, 80};
    limits.hwfr = LimitPair{0.2f, 10};
    return limits;
}

} // namespace selvane::selection::testing
