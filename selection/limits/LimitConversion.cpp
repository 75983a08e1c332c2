/*
 * Converts limits from the units of the Limits table into those a window shows. Each stored limit
 * takes the same path: find the row, look up its stored unit by code, convert, then round by the
 * LimitRounding chosen. The wet-bulb band has no stored row and is computed from the dry bulb and
 * altitude, but ends in the same conversion and rounding. Results are single precision.
 */
#include "selection/limits/LimitConversion.h"

#include "engine/air/MoistAirState.h"
#include "engine/conversion/RoundTo.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace selvane::selection {

namespace {

constexpr std::string_view kFahrenheit = "°F";

// Every limit code the program reads, with the unit the table holds it in.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kStoredCaptions{{
    {"AFR", "cfm"},
    {"ALT", "Ft"},
    {"EDBT", kFahrenheit},
    {"ESP", "in.wg"},
    {"EWBT", kFahrenheit},
    {"EWT", kFahrenheit},
    {"HEDBT", kFahrenheit},
    {"HEWBT", kFahrenheit},
    {"HEWT", kFahrenheit},
    {"HLDBT", kFahrenheit},
    {"HLWT", kFahrenheit},
    {"HWFR", "USgpm"},
    {"HWPD", "ft.wg"},
    {"LWT", kFahrenheit},
    {"WFR", "USgpm"},
    {"WPD", "ft.wg"},
}};

constexpr double kLowerBandHumidityPct = 40;
constexpr double kUpperBandHumidityPct = 60;

} // namespace

// The two ways of rounding part at halves: 0.25 to one decimal gives 0.2 by RoundTo and 0.3 by the
// pattern "#0.0". Swapping one for the other can therefore move a limit by one unit of its last
// decimal.
float LimitRounding::Apply(double value) const {
    switch (kind_) {
    case Kind::RoundTo:
        return engine::RoundTo(value, decimals_);
    case Kind::Pattern:
        return rt::CSng(rt::Val(rt::Format(value, pattern_)));
    case Kind::None:
        break;
    }
    return rt::CSng(value);
}

std::string_view StoredCaption(std::string_view code) {
    // Case and surrounding blanks do not matter, so " edbt " finds "EDBT".
    const std::string key = rt::UCase(rt::Trim(code));
    for (const auto& [known, caption] : kStoredCaptions) {
        if (key == known) {
            return caption;
        }
    }
    throw std::invalid_argument("No stored unit is known for the limit code '" + std::string(code) + "'");
}

std::optional<LimitPair> ShownLimits(const SeriesLimits& limits, std::string_view code,
                                     const engine::ConversionTable& table, std::string_view shownCaption,
                                     const LimitRounding& rounding) {
    // The row is looked for before the unit, so a code that is neither in the rows nor known to
    // StoredCaption gives no value, and the exception arises only for a row whose code has no
    // unit.
    const StoredLimits* row = limits.Find(code);
    if (row == nullptr) {
        return std::nullopt;
    }
    const std::string_view stored = StoredCaption(code);
    return LimitPair{rounding.Apply(engine::UnitConvert(table, row->minimum, stored, shownCaption)),
                     rounding.Apply(engine::UnitConvert(table, row->maximum, stored, shownCaption))};
}

std::optional<LimitPair> EspLimits(const SeriesLimits& limits, const engine::ConversionTable& table,
                                   std::string_view espCaption, int inWgDecimals) {
    const StoredLimits* row = limits.Find("ESP");
    if (row == nullptr) {
        return std::nullopt;
    }
    const std::string_view stored = StoredCaption("ESP");
    // With three decimals the pattern is "0.000", so a converted maximum of 0.8036 becomes 0.804.
    // The caption is trimmed for this test only; the conversion receives it as given.
    const LimitRounding maximumRounding = rt::Trim(espCaption) == "Pa"
                                              ? LimitRounding::RoundTo(0)
                                              : LimitRounding::Pattern("0." + std::string(inWgDecimals, '0'));
    return LimitPair{
        LimitRounding::None().Apply(engine::UnitConvert(table, row->minimum, stored, espCaption)),
        maximumRounding.Apply(engine::UnitConvert(table, row->maximum, stored, espCaption))};
}

LimitPair WetBulbLimits(const engine::ConversionTable& table, double dryBulb,
                        std::string_view temperatureCaption, double altitude,
                        std::string_view altitudeCaption) {
    // The wet-bulb calculation works in °F and feet, so both inputs are converted first, and only
    // its result is turned back into the shown caption.
    const double dryBulbF = engine::UnitConvert(table, dryBulb, temperatureCaption, kFahrenheit);
    const double altitudeFt = engine::UnitConvert(table, altitude, altitudeCaption, "ft");
    const LimitRounding oneDecimal = LimitRounding::Pattern("#0.0");
    const auto shown = [&](double humidityPct) {
        const double wetBulbF = engine::WetBulbTemperature(dryBulbF, humidityPct, altitudeFt);
        return oneDecimal.Apply(engine::UnitConvert(table, wetBulbF, kFahrenheit, temperatureCaption));
    };
    // At the same dry bulb and altitude, drier air has the lower wet bulb, so the lower humidity
    // gives the minimum and the higher one the maximum.
    return {shown(kLowerBandHumidityPct), shown(kUpperBandHumidityPct)};
}

} // namespace selvane::selection
