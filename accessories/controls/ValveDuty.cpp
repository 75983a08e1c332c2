/*
 * Turns a unit's stored cooling figures into the Kv its control valve needs. ValveDutyOf picks the
 * figures of the unit's fan speed, converts them to US gpm and psi by the unit's own captions, and
 * derives the Kv from both. When `problem` is set, requiredKv is still 0, so callers must look at
 * `problem` first.
 */
#include "accessories/controls/ValveDuty.h"

#include "engine/conversion/RoundTo.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <cmath>

namespace selvane::accessories {

namespace {

constexpr double kLitresPerSecondPerGpm = 0.063;
constexpr double kKpaPerPsi = 6.895;
constexpr double kFeetOfWaterPerPsi = 2.3;
// Kv (m³/h at 1 bar) from Cv (US gpm at 1 psi).
constexpr double kKvPerCv = 0.86;

// The pointer leads into `unit` and is good only as long as that record lives; null means an
// unknown speed.
const engine::SpeedPerformance* CoolingAt(const engine::UnitRecord& unit) {
    const std::string speed = rt::UCase(rt::Trim(unit.Speed));
    if (speed == "HIGH") {
        return &unit.CoolHigh;
    }
    if (speed == "MID" || speed == "MEDIUM") {
        return &unit.CoolMedium;
    }
    if (speed == "LOW") {
        return &unit.CoolLow;
    }
    return nullptr;
}

double UsGpm(double flow, const std::string& caption) {
    if (caption == "L/s") {
        return flow / kLitresPerSecondPerGpm;
    }
    // Metric flows go through litres per second.
    if (caption == "m³/h") {
        return flow / 3.6 / kLitresPerSecondPerGpm;
    }
    if (caption == "L/h") {
        return flow / 3600.0 / kLitresPerSecondPerGpm;
    }
    return flow; // "GPM", "USgpm"
}

double Psi(double pressureDrop, const std::string& caption) {
    if (caption == "kPa") {
        return pressureDrop / kKpaPerPsi;
    }
    if (caption == "PSI") {
        return pressureDrop;
    }
    return pressureDrop / kFeetOfWaterPerPsi;
}

} // namespace

ValveDuty ValveDutyOf(const engine::UnitRecord& unit) {
    ValveDuty duty;
    const engine::SpeedPerformance* cooling = CoolingAt(unit);
    if (cooling == nullptr) {
        duty.problem =
            "its fan speed \"" + engine::TextAsShown(unit.Speed) + "\" is none of High, Medium and Low";
        return duty;
    }
    duty.flow = cooling->wfr;
    duty.pressureDrop = cooling->wpd;
    // Set before the check below, so that a drop of zero or less can still be shown in the unit's
    // row.
    duty.pressureDropKnown = true;
    // Written as a negation so that NaN is refused too; the square root below needs a divisor
    // above zero.
    if (!(duty.pressureDrop > 0.0)) {
        duty.problem = "its water pressure drop " + rt::CStr(duty.pressureDrop) + " is not above zero";
        return duty;
    }
    duty.gpm = UsGpm(duty.flow, rt::Trim(unit.unit.wfr));
    duty.psi = Psi(duty.pressureDrop, rt::Trim(unit.unit.wpd));
    // For 0.63 L/s and 27.58 kPa: 10 gpm, 4 psi, 10 / 2 x 0.86 = 4.3.
    duty.requiredKv = engine::RoundTo(duty.gpm / std::sqrt(duty.psi) * kKvPerCv, 2);
    return duty;
}

} // namespace selvane::accessories
