#pragma once
// The input limits of the project defaults tab: the Limits rows of the series converted into the units the
// tab shows, the entering wet-bulb band of the dry bulb and altitude entered, and the limits tips.

#include "engine/conversion/UnitConversion.h"
#include "project/defaults/DefaultsTab.h"
#include "selection/Notice.h"
#include "selection/limits/LimitConversion.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvane::project {

// Each pair in the unit of its list at the time it was loaded; no value where the series has no Limits row
// (that value is then not checked and its tip shows no limits).
struct DefaultsLimits {
    std::optional<selection::LimitPair> altitude;      // "ALT", cboAlt
    std::optional<selection::LimitPair> dryBulb;       // "EDBT", cboEAT
    std::optional<selection::LimitPair> esp;           // "ESP", cboESP (maximum: whole Pa, or 2 decimals)
    selection::LimitPair wetBulb;                      // 40 % and 60 % of the dry bulb, cboEAT
    std::optional<selection::LimitPair> enteringWater; // "EWT", cboEAT
    std::optional<selection::LimitPair> leavingWater;  // "LWT", cboEAT
    std::optional<float> pressureDropMaximum;          // upper "WPD", cboWPD, 4 decimals
};

struct LoadedDefaultsLimits {
    DefaultsLimits limits;
    selection::Notice missing; // names the series and the codes it lacks; empty text when none
};

// LoadLimits of the defaults tab over the rows of the series (LoadSeriesLimits).
LoadedDefaultsLimits LoadDefaultsLimits(const selection::SeriesLimits& rows,
                                        const engine::ConversionTable& table,
                                        const DefaultsCaptions& captions, std::string_view dryBulbText,
                                        std::string_view altitudeText);

// The entering wet-bulb band of the dry bulb and altitude boxes, each read by its leading number.
selection::LimitPair DefaultsWetBulbBand(const engine::ConversionTable& table,
                                         const DefaultsCaptions& captions, std::string_view dryBulbText,
                                         std::string_view altitudeText);

// The boxes that show their limits as a tip when they get the focus.
enum class LimitsTipBox { Altitude, DryBulb, Esp, WetBulb, EnteringWater, LeavingWater };

// The tip of a box: "Limits [ unit ] :  lower  to  upper", or "" when the series has no limits for it.
std::string DefaultsLimitsTip(LimitsTipBox box, const DefaultsLimits& limits,
                              const DefaultsCaptions& captions);

} // namespace selvane::project
