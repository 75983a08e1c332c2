/*
 * Reads the limits of a series in the window's units and compares the entered numbers with them.
 * LoadLimits comes first and must get the same captions as the conditions, because CheckConditions
 * compares without converting. A pair that could not be loaded stays empty and passes its value,
 * and the missing codes are listed apart for the caller. Failures come back as messages, and
 * nothing is shown here.
 */
#include "catalogue/CatalogueLimits.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "selection/limits/SeriesLimits.h"

#include <array>

namespace selvane::catalogue {

namespace {

using selection::LimitPair;

// The codes whose absence is reported in missingCodes. EWBT is not among them, as it is loaded for
// KRVE alone.
constexpr std::array<std::string_view, 7> kNeededCodes = {"EDBT",  "ESP",  "EWT", "LWT",
                                                          "HEDBT", "HEWT", "HLWT"};

constexpr const char* kChilledWater = "Chilled Water";
constexpr const char* kHotWater = "Hot Water";

// Boxes are held as single-precision values, as the limits are.
bool OutOfLimits(double value, const LimitPair& limits) {
    // Without the narrowing, a value equal to a limit could fail: 0.1 as a double is smaller than
    // 0.1 held in single precision (about 0.1000000015), so it would fall below a minimum of 0.1.
    const float held = static_cast<float>(value);
    return held < limits.minimum || held > limits.maximum;
}

// The text brings its own closing blank, so limits of 10 and 32 in °C end the message with
// "limits. 10 - 32  °C".
CatalogueMessage LimitMessage(std::string_view text, const LimitPair& limits, std::string_view caption,
                              const char* title) {
    return {std::string(text) + rt::CStr(limits.minimum) + " - " + rt::CStr(limits.maximum) + "  " +
                std::string(caption),
            title, selection::NoticeIcon::None};
}

} // namespace

CatalogueLimits LoadLimits(db::Connection& product, const engine::ConversionTable& conversion,
                           std::string_view series, const CatalogueCaptions& captions, double dryBulb) {
    const selection::SeriesLimits rows = selection::LoadSeriesLimits(product, series);
    // Trimmed for the conversion only; the messages print the caption as it stands in the
    // conditions.
    const std::string temperature = rt::Trim(captions.temperature);
    const auto shown = [&](std::string_view code) {
        return selection::ShownLimits(rows, code, conversion, temperature);
    };
    CatalogueLimits limits;
    limits.dryBulb = shown("EDBT");
    limits.esp =
        selection::EspLimits(rows, conversion, rt::Trim(captions.esp), selection::kEspInWgDecimalsCatalogue);
    // Comes from the dry bulb passed in, not from the series' rows, so it is out of date as soon
    // as the dry bulb changes.
    limits.wetBulb = selection::WetBulbLimits(conversion, dryBulb, temperature, 0, "Ft");
    limits.enteringWater = shown("EWT");
    limits.leavingWater = shown("LWT");
    limits.hotDryBulb = shown("HEDBT");
    limits.hotEnteringWater = shown("HEWT");
    limits.hotLeavingWater = shown("HLWT");
    if (series == "KRVE")
        limits.krveWetBulb = shown("EWBT");
    limits.missingCodes = rows.MissingCodes(kNeededCodes);
    return limits;
}

std::vector<CatalogueMessage> CheckConditions(const CatalogueConditions& conditions,
                                              const ConditionNumbers& numbers,
                                              const CatalogueLimits& limits) {
    std::vector<CatalogueMessage> messages;
    const std::string& temperature = conditions.captions.temperature;
    // An empty pair skips the check. The wet-bulb band is a plain pair that converts to a filled
    // optional, so it is checked whenever it is passed.
    const auto check = [&](double value, const std::optional<LimitPair>& pair, std::string_view text,
                           std::string_view caption, const char* title) {
        if (pair && OutOfLimits(value, *pair))
            messages.push_back(LimitMessage(text, *pair, caption, title));
    };
    const bool krve = conditions.series == "KRVE";

    check(numbers.dryBulb, limits.dryBulb, "Entring Dry Bulb Temperature is out of limits. ", temperature,
          kChilledWater);
    if (!krve) {
        check(numbers.wetBulb, limits.wetBulb, "Entring Wet Bulb Temperature is out of limits. ", temperature,
              kChilledWater);
    } else if (limits.krveWetBulb && OutOfLimits(numbers.wetBulb, *limits.krveWetBulb)) {
        // Reached only when an EWBT pair was loaded; without one, KRVE goes on to the water
        // temperatures with its wet bulb unchecked.
        messages.push_back({"Entering Wet Bulb Temp. for Cooling Coil is outside the limits : [ " +
                                temperature + " ]  " + rt::CStr(limits.krveWetBulb->minimum) + " - " +
                                rt::CStr(limits.krveWetBulb->maximum),
                            {},
                            selection::NoticeIcon::None});
        // A dry-bulb message added above is still returned, so a KRVE click can bring two messages
        // here, but the water temperatures are not looked at.
        return messages;
    }
    check(numbers.leavingWater, limits.leavingWater, "Leaving Water Temperature is out of limits. ",
          temperature, kChilledWater);
    check(numbers.enteringWater, limits.enteringWater, "Entring Water Temperature is out of limits. ",
          temperature, kChilledWater);
    if (!krve) {
        // Each box is checked by itself against the same pair, so two failing boxes give the same
        // text twice.
        for (const double esp : numbers.esp)
            check(esp, limits.esp, "External Static Pressure is out of limits. ", conditions.captions.esp,
                  kChilledWater);
    }
    // Hot water counts only for the rows text "A". Some texts repeat those of the chilled-water
    // checks, and the title alone then tells them apart.
    if (!krve && conditions.rows == "A") {
        check(numbers.hotDryBulb, limits.hotDryBulb, "Entring Dry Bulb Temperature is out of limits. ",
              temperature, kHotWater);
        check(numbers.hotEnteringWater, limits.hotEnteringWater,
              "Entring Water Temperature is out of limits. ", temperature, kHotWater);
        check(numbers.hotLeavingWater, limits.hotLeavingWater, "Leaving Water Temperature is out of limits. ",
              temperature, kHotWater);
    }
    return messages;
}

} // namespace selvane::catalogue
