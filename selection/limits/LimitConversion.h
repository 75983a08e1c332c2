#pragma once
// Limits converted from the Imperial units of the Limits table into the captions a window shows, and
// rounded as each caller asks.

#include "engine/conversion/UnitConversion.h"
#include "selection/limits/SeriesLimits.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvane::selection {

// A lower and an upper limit in the caption shown beside an input (single precision, as the windows hold
// them).
struct LimitPair {
    float minimum = 0;
    float maximum = 0;

    bool operator==(const LimitPair&) const = default;
};

// How a converted limit is rounded: not at all, by RoundTo (halves to even), or by a display pattern
// ("##0.00##", "0.000", "#0.0": halves away from zero) whose text is read back as the number.
class LimitRounding {
public:
    static LimitRounding None() { return LimitRounding(Kind::None, 0, {}); }
    static LimitRounding RoundTo(int decimals) { return LimitRounding(Kind::RoundTo, decimals, {}); }
    static LimitRounding Pattern(std::string pattern) {
        return LimitRounding(Kind::Pattern, 0, std::move(pattern));
    }

    float Apply(double value) const;

private:
    enum class Kind { None, RoundTo, Pattern };
    LimitRounding(Kind kind, int decimals, std::string pattern)
        : kind_(kind), decimals_(decimals), pattern_(std::move(pattern)) {}

    Kind kind_;
    int decimals_;
    std::string pattern_;
};

// The caption of the table's unit for a limit code: "Ft" for ALT, "cfm" for AFR, "°F" for the temperatures,
// "in.wg" for ESP, "USgpm" for the water flows, "ft.wg" for the pressure drops. Throws std::invalid_argument
// for a code the program does not know.
std::string_view StoredCaption(std::string_view code);

// The limits of `code` converted from its stored caption into `shownCaption` and rounded, both values alike.
// No value when the series has no row for the code (that input then goes unchecked).
std::optional<LimitPair> ShownLimits(const SeriesLimits& limits, std::string_view code,
                                     const engine::ConversionTable& table, std::string_view shownCaption,
                                     const LimitRounding& rounding = LimitRounding::None());

// Decimals of the ESP maximum when the ESP caption is not "Pa": the project defaults and the catalogue
// window keep two, the unit windows and the input sheet check three.
inline constexpr int kEspInWgDecimalsDefaults = 2;
inline constexpr int kEspInWgDecimalsCatalogue = 2;
inline constexpr int kEspInWgDecimalsUnitWindows = 3;
inline constexpr int kEspInWgDecimalsSheetCheck = 3;

// The ESP limits in `espCaption`: the minimum converted and not rounded; the maximum converted and rounded
// to whole pascals when the trimmed caption is "Pa", otherwise to `inWgDecimals` decimals ("0.00", "0.000").
std::optional<LimitPair> EspLimits(const SeriesLimits& limits, const engine::ConversionTable& table,
                                   std::string_view espCaption, int inWgDecimals);

// The entering wet-bulb band of a dry bulb at an altitude: the wet bulb at 40 % and at 60 % relative
// humidity, computed in °F and feet, converted into `temperatureCaption` and rounded to one decimal
// ("#0.0"). The dry bulb is in `temperatureCaption`, the altitude in `altitudeCaption`.
LimitPair WetBulbLimits(const engine::ConversionTable& table, double dryBulb,
                        std::string_view temperatureCaption, double altitude,
                        std::string_view altitudeCaption);

} // namespace selvane::selection
