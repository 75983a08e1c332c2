/*
 * Gathers the limits of a series in the units the tab shows and words them as tips.
 * LoadDefaultsLimits reads each pair from the rows, computes the wet-bulb band from the dry bulb
 * and altitude texts, and reports the codes without a row. DefaultsLimitsTip then only picks from
 * the loaded pairs, so the limits must be loaded again once a unit list changes, or number and
 * caption no longer belong together.
 */
#include "project/defaults/DefaultsLimits.h"

#include "engine/conversion/LimitsTip.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <array>

namespace selvane::project {

namespace {

// The wet bulb has no code here because its band is computed and needs no row.
constexpr std::array<std::string_view, 6> kCodes = {"ALT", "EDBT", "ESP", "EWT", "LWT", "WPD"};
constexpr int kPressureDropDecimals = 4;

} // namespace

// Can be called alone when only the dry bulb or altitude changes, without reading the rows again.
selection::LimitPair DefaultsWetBulbBand(const engine::ConversionTable& table,
                                         const DefaultsCaptions& captions, std::string_view dryBulbText,
                                         std::string_view altitudeText) {
    return selection::WetBulbLimits(table, rt::Val(dryBulbText), rt::Trim(captions.enteringAir),
                                    rt::Val(altitudeText), rt::Trim(captions.altitude));
}

LoadedDefaultsLimits LoadDefaultsLimits(const selection::SeriesLimits& rows,
                                        const engine::ConversionTable& table,
                                        const DefaultsCaptions& captions, std::string_view dryBulbText,
                                        std::string_view altitudeText) {
    using selection::LimitRounding;
    using selection::ShownLimits;
    // The entering-air unit serves the water temperatures too, so these limits follow one list.
    const std::string temperature = rt::Trim(captions.enteringAir);
    LoadedDefaultsLimits loaded;
    DefaultsLimits& limits = loaded.limits;
    limits.altitude = ShownLimits(rows, "ALT", table, rt::Trim(captions.altitude));
    limits.dryBulb = ShownLimits(rows, "EDBT", table, temperature);
    limits.esp =
        selection::EspLimits(rows, table, rt::Trim(captions.esp), selection::kEspInWgDecimalsDefaults);
    limits.wetBulb = DefaultsWetBulbBand(table, captions, dryBulbText, altitudeText);
    limits.enteringWater = ShownLimits(rows, "EWT", table, temperature);
    limits.leavingWater = ShownLimits(rows, "LWT", table, temperature);
    // Only the upper limit is kept. Without a "WPD" row it stays unset, and the check before
    // saving then has no value to put into an empty pressure drop box.
    if (const auto pressureDrop = ShownLimits(rows, "WPD", table, rt::Trim(captions.pressureDrop),
                                              LimitRounding::RoundTo(kPressureDropDecimals))) {
        limits.pressureDropMaximum = pressureDrop->maximum;
    }
    loaded.missing = selection::MissingLimitsNotice(rows.series, rows.MissingCodes(kCodes));
    return loaded;
}

std::string DefaultsLimitsTip(LimitsTipBox box, const DefaultsLimits& limits,
                              const DefaultsCaptions& captions) {
    std::optional<selection::LimitPair> pair;
    // The four temperature boxes keep this caption; altitude and ESP replace it with their own.
    std::string_view caption = captions.enteringAir;
    switch (box) {
    case LimitsTipBox::Altitude:
        pair = limits.altitude;
        caption = captions.altitude;
        break;
    case LimitsTipBox::DryBulb:
        pair = limits.dryBulb;
        break;
    case LimitsTipBox::Esp:
        pair = limits.esp;
        caption = captions.esp;
        break;
    case LimitsTipBox::WetBulb:
        // The band is not optional, so this box gets a tip even for a series without rows.
        pair = limits.wetBulb;
        break;
    case LimitsTipBox::EnteringWater:
        pair = limits.enteringWater;
        break;
    case LimitsTipBox::LeavingWater:
        pair = limits.leavingWater;
        break;
    }
    return pair ? engine::LimitsTipText(pair->minimum, pair->maximum, caption) : std::string();
}

} // namespace selvane::project
