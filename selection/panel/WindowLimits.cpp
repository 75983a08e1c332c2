/*
 * Turns a series' limit rows into the pairs a unit window checks against, converted to the units
 * in its captions, and picks the tip text a box shows on focus. Ten pairs come from rows looked up
 * by code, while the entering wet-bulb band is computed from the dry bulb and altitude boxes. That
 * band can later be recomputed alone when those boxes change, and the tips read whatever pairs the
 * caller passes in.
 */
#include "selection/panel/WindowLimits.h"

#include "engine/conversion/LimitsTip.h"
#include "platform/runtime/Text.h"
#include "selection/panel/BoxNumber.h"
#include "selection/panel/ChoiceLists.h"

#include <array>
#include <cctype>
#include <cmath>

namespace selvane::selection {

namespace {

// Every code the window looks up; the entering wet bulb is computed instead.
constexpr std::array<std::string_view, 10> kWindowCodes{"AFR",   "ALT",  "EDBT", "ESP", "EWT",
                                                        "HEDBT", "HWFR", "LWT",  "WFR", "WPD"};

// At least two and at most four decimals: 1.5 gives 1.50 and 1.23456 gives 1.2346.
const LimitRounding kWaterFlowRounding = LimitRounding::Pattern("##0.00##");

// Accepts blanks, one optional sign and one optional point before the first digit, so " -.5"
// passes while "", "-" and "- 5" fail. What follows the digit is not examined here, so "12abc"
// passes this part too.
bool StartsWithNumber(std::string_view text) {
    const std::string trimmed = rt::Trim(text);
    std::size_t at = 0;
    if (at < trimmed.size() && (trimmed[at] == '+' || trimmed[at] == '-')) {
        ++at;
    }
    if (at < trimmed.size() && trimmed[at] == '.') {
        ++at;
    }
    // The length test must come first, since a text such as "+" has nothing left to index. The
    // cast matters because isdigit is undefined for negative char values. The finite test then
    // rejects digits whose value is out of range.
    return at < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[at])) != 0 &&
           std::isfinite(BoxNumber(trimmed));
}

// A missing pair gives an empty text, which clears the tip; callers return no value instead when
// the tip must stay as it is.
std::string TipOf(const std::optional<LimitPair>& pair, std::string_view caption) {
    return pair ? engine::LimitsTipText(pair->minimum, pair->maximum, caption) : std::string();
}

} // namespace

LoadedWindowLimits LoadWindowLimits(const SeriesLimits& rows, const engine::ConversionTable& table,
                                    const PanelCaptions& captions, std::string_view dryBulbText,
                                    std::string_view altitudeText) {
    const std::string temperature = rt::Trim(captions.temperature);
    const std::string waterFlow = rt::Trim(captions.waterFlow);
    const std::string pressureDrop = rt::Trim(captions.pressureDrop);
    LoadedWindowLimits loaded;
    WindowLimits& limits = loaded.limits;
    limits.afr = ShownLimits(rows, "AFR", table, rt::Trim(captions.airFlow), LimitRounding::RoundTo(2));
    limits.alt = ShownLimits(rows, "ALT", table, rt::Trim(captions.altitude));
    limits.edbt = ShownLimits(rows, "EDBT", table, temperature);
    limits.esp = EspLimits(rows, table, rt::Trim(captions.esp), kEspInWgDecimalsUnitWindows);
    // Unlike the looked-up pairs, this one always holds a value, even when the series has no rows
    // at all.
    limits.ewbt = WetBulbBandOfBoxes(table, captions, dryBulbText, altitudeText);
    limits.ewt = ShownLimits(rows, "EWT", table, temperature);
    limits.hedbt = ShownLimits(rows, "HEDBT", table, temperature);
    limits.hwfr = ShownLimits(rows, "HWFR", table, waterFlow, kWaterFlowRounding);
    limits.lwt = ShownLimits(rows, "LWT", table, temperature);
    limits.wfr = ShownLimits(rows, "WFR", table, waterFlow, kWaterFlowRounding);
    limits.wpd = ShownLimits(rows, "WPD", table, pressureDrop, LimitRounding::RoundTo(4));
    // Checks the same ten codes as are loaded above; a code added to one place must be added to
    // the other, or its absence goes unreported.
    loaded.missing = MissingLimitsNotice(rows.series, rows.MissingCodes(kWindowCodes));
    return loaded;
}

LimitPair WetBulbBandOfBoxes(const engine::ConversionTable& table, const PanelCaptions& captions,
                             std::string_view dryBulbText, std::string_view altitudeText) {
    return WetBulbLimits(table, BoxNumber(dryBulbText), rt::Trim(captions.temperature),
                         BoxNumber(altitudeText), rt::Trim(captions.altitude));
}

std::optional<LimitPair> WetBulbBandOfEvent(const engine::ConversionTable& table,
                                            const PanelCaptions& captions, std::string_view dryBulbText,
                                            std::string_view altitudeText) {
    // Without this test an emptied box would be read as 0 and replace the band with one for 0
    // degrees or altitude 0.
    if (!StartsWithNumber(dryBulbText) || !StartsWithNumber(altitudeText)) {
        return std::nullopt;
    }
    return WetBulbBandOfBoxes(table, captions, dryBulbText, altitudeText);
}

std::optional<std::string> LimitsTipFor(TipBox box, const WindowLimits& limits, const PanelSnapshot& panel) {
    const PanelCaptions& captions = panel.captions;
    switch (box) {
    case TipBox::AirFlow:
        return TipOf(limits.afr, captions.airFlow);
    case TipBox::Altitude:
        return TipOf(limits.alt, captions.altitude);
    case TipBox::DryBulb:
        return TipOf(limits.edbt, captions.temperature);
    case TipBox::WetBulb:
        return TipOf(limits.ewbt, captions.temperature);
    case TipBox::Esp:
        // Decided by the panel's current range, not by whether an ESP pair was loaded, so a range
        // other than CB shows 0 and 0 even when limits.esp is filled.
        if (RangeCode(panel.range) == "CB") {
            return TipOf(limits.esp, captions.esp);
        }
        return TipOf(LimitPair{0, 0}, captions.esp);
    case TipBox::EnteringWater:
        return TipOf(limits.ewt, captions.temperature);
    case TipBox::LeavingWater:
        if (panel.coolingSide != WaterSide::LeavingWater) {
            return std::nullopt;
        }
        return TipOf(limits.lwt, captions.temperature);
    case TipBox::WaterFlow:
        if (panel.coolingSide != WaterSide::WaterFlow) {
            return std::nullopt;
        }
        return TipOf(limits.wfr, captions.waterFlow);
    case TipBox::PressureDrop:
        return TipOf(limits.wpd, captions.pressureDrop);
    case TipBox::HeatingDryBulb:
        return TipOf(limits.hedbt, captions.temperature);
    case TipBox::HeatingWaterFlow:
        // Depends on the heating side, whereas the two water cases above depend on the cooling
        // side; the two can differ on one panel.
        if (panel.heatingSide != WaterSide::WaterFlow) {
            return std::nullopt;
        }
        return TipOf(limits.hwfr, captions.waterFlow);
    }
    return std::nullopt;
}

} // namespace selvane::selection
