/*
 * Turns a unit record into the finished strings of the sound and electrical band, without placing
 * or drawing them. SoundBandOf asks once whether the unit is rated and uses the answer for the
 * three speed rows and the fan power, so these show figures or the not-rated mark together. The
 * other texts do not depend on that answer.
 */
#include "printing/content/SoundBandTexts.h"

#include "platform/runtime/Format.h"
#include "printing/content/MotorIpRating.h"
#include "printing/content/SheetUnit.h"
#include "selection/store/RatedFigures.h"

namespace selvane::printing {

namespace {

constexpr const char* kLevelFormat = "##0.0";

SoundRow Row(std::string label, const engine::SoundSpectrum& spectrum, bool rated) {
    SoundRow row{std::move(label), {}};
    for (std::size_t i = 0; i < row.levels.size(); ++i) {
        // The spectrum is read one element further on: levels[0] takes element 1 and levels[7]
        // element 8, so element 0 is left out.
        row.levels[i] = rated ? rt::FormatSingle(spectrum.levels[i + 1], kLevelFormat) : selection::kNotRated;
    }
    return row;
}

} // namespace

SoundBandTexts SoundBandOf(const engine::UnitRecord& unit, std::string_view regionCode) {
    const selection::Series series = SheetSeries(unit);
    SoundBandTexts t;
    t.catalogueNote = series == selection::Series::KRVE ? " " : "[Pls. refer to catalogue for conditions]";
    // Opt[4] counts from 0. IsTrue is asked here instead of Opt(), which accepts a flag of any
    // non-zero value.
    t.ceMark =
        series == selection::Series::QBRA || (series == selection::Series::QDRU && unit.Opt[4].IsTrue());
    t.powerSupply = Sq(unit, 10) ? "127V/1Ph/60 Hz" : AsStored(unit.ps, stored::kPowerSupply);
    // A unit not rated (ZOLT) has neither sound levels nor a fan power of its own.
    const bool rated = selection::IsRatedAtEverySpeed(unit);
    t.rows = {Row("High", unit.SoundHigh, rated), Row("Medium", unit.SoundMedium, rated),
              Row("Low ", unit.SoundLow, rated)};
    t.fanPower = rated ? rt::Format(unit.Fan.kW, kLevelFormat) + " / " +
                             rt::FormatSingle(unit.FanPowerHigh, kLevelFormat)
                       : selection::kNotRated;
    t.ipRating = MotorIpRating(unit, regionCode);
    return t;
}

} // namespace selvane::printing
