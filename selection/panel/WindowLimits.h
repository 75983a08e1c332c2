#pragma once
// The input limits a unit window holds for the series it was opened on, in the units shown beside its
// inputs, and the limits tips of its boxes.

#include "engine/conversion/UnitConversion.h"
#include "selection/Notice.h"
#include "selection/limits/LimitConversion.h"
#include "selection/panel/PanelSnapshot.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvane::selection {

// One pair per limit the window shows or checks; no value where the series has no Limits row (that input
// is then not checked and its tip shows no limits). Both water pressure drops are held to the one WPD pair.
struct WindowLimits {
    std::optional<LimitPair> afr, alt, edbt, esp, ewbt, ewt, lwt, wfr, wpd, hedbt, hwfr;
};

// What LoadLimits gives: the pairs, and the one message that names the codes the series lacks (empty text
// when it lacks none).
struct LoadedWindowLimits {
    WindowLimits limits;
    Notice missing;
};

// The limits of `series` (rows as LoadSeriesLimits reads them) converted into the captions shown: air flow
// to 2 decimals, ESP maximum in whole pascals or 3 decimals of in.wg, water flows to at most 4 decimals,
// pressure drops to 4 decimals, the rest unrounded. The wet-bulb band comes from the dry bulb and altitude
// boxes (a box that starts with no number reads 0).
LoadedWindowLimits LoadWindowLimits(const SeriesLimits& rows, const engine::ConversionTable& table,
                                    const PanelCaptions& captions, std::string_view dryBulbText,
                                    std::string_view altitudeText);

// The wet-bulb band of the dry bulb and altitude boxes, each read by its leading number.
LimitPair WetBulbBandOfBoxes(const engine::ConversionTable& table, const PanelCaptions& captions,
                             std::string_view dryBulbText, std::string_view altitudeText);

// The band as an event of the boxes recomputes it: nothing until both boxes start with a number within range
// (blanks skipped), so an emptied or lettered box keeps the band it had.
std::optional<LimitPair> WetBulbBandOfEvent(const engine::ConversionTable& table,
                                            const PanelCaptions& captions, std::string_view dryBulbText,
                                            std::string_view altitudeText);

// The boxes that show a limits tip when they get the focus.
enum class TipBox {
    AirFlow,
    Altitude,
    DryBulb,
    WetBulb,
    Esp,
    EnteringWater,
    LeavingWater,
    WaterFlow,
    PressureDrop,
    HeatingDryBulb,
    HeatingWaterFlow
};

// What the tip of a box becomes on focus: its limits text, "" when the series has no limits for it, or no
// value when the tip keeps what it showed (txtLWT, txtWFR and txtHWFR outside their water-side basis). The
// ESP tip shows the ESP pair for range CB and 0 and 0 for every other range, whose ESP is always 0.
std::optional<std::string> LimitsTipFor(TipBox box, const WindowLimits& limits, const PanelSnapshot& panel);

} // namespace selvane::selection
