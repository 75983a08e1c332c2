/*
 * Supplies the steps that unit ratings share: converting the record's units and texts into coil
 * input, running one speed under a guard, and storing motor text and sound. BaseCoilInput creates
 * the input, SetCoilConditions adds air and entering water, and SetWaterSide must follow because
 * it subtracts that entering water. Database errors and invalid arguments caught on the way become
 * entries in the report of the RatingContext passed through the steps, so one speed can fail while
 * others keep their figures.
 */
#include "selection/rating/RatingSteps.h"

#include "engine/fan/FanData.h"
#include "platform/runtime/Text.h"
#include "selection/options/FinCoatingFlags.h"
#include "selection/options/RecordFlags.h"
#include "selection/rating/FanMotorText.h"
#include "selection/rating/SoundPressure.h"

#include <limits>
#include <stdexcept>

namespace selvane::selection {

namespace {

// No largest water pressure drop: the speeds other than the unit's own are rated whatever their drop.
constexpr double kNoWaterPressureDropLimit = std::numeric_limits<double>::infinity();

} // namespace

// FanSpeedOf reads each of these texts back to the same speed, so the two must change together.
std::string_view SpeedText(FanSpeed speed) {
    switch (speed) {
    case FanSpeed::High:
        return "High";
    case FanSpeed::Medium:
        return "Medium";
    case FanSpeed::Low:
        break;
    }
    return "Low";
}

std::string_view PassText(RatingPass pass) {
    switch (pass) {
    case RatingPass::Cooling:
        return "Cooling";
    case RatingPass::ChangeOver:
        return "Change-over heating";
    case RatingPass::HeatingCoil:
        return "Heating coil";
    case RatingPass::Catalogue:
        return "Catalogue";
    case RatingPass::Sound:
        break;
    }
    return "Sound";
}

double RatingContext::ToEngine(double value, std::string_view fromCaption, std::string_view toCaption) const {
    return engine::UnitConvert(data.conversion, value, fromCaption, toCaption);
}

double RatingContext::EspPa() const {
    return ToEngine(unit.esp, unit.unit.esp, "Pa");
}

bool RatingContext::RangeCB() const {
    return rt::Trim(unit.range) == "CB";
}

bool RatingContext::StandardDesign() const {
    return rt::Trim(unit.Type) == "Std";
}

// Throws std::invalid_argument when the unit's own speed text is unknown, as FanSpeedOf does.
bool RatingContext::IsDesignSpeed(FanSpeed speed) const {
    return FanSpeedOf(unit.Speed) == speed;
}

// A coil error code other than 0 takes precedence: its text is used and detail is ignored.
void RatingContext::Fail(RatingPass pass, FanSpeed speed, int coilError, const std::string& detail) {
    std::string message = std::string(PassText(pass)) + " at " + std::string(SpeedText(speed)) +
                          " speed not rated: " + (coilError != 0 ? engine::CoilErrorText(coilError) : detail);
    report.failures.push_back({pass, speed, coilError, std::move(message)});
}

// Case and outer blanks do not matter, but an empty text throws like any unknown one; there is no
// default speed.
FanSpeed FanSpeedOf(std::string_view text) {
    const std::string speed = rt::LCase(rt::Trim(text));
    if (speed == "high")
        return FanSpeed::High;
    if (speed == "medium" || speed == "mid")
        return FanSpeed::Medium;
    if (speed == "low")
        return FanSpeed::Low;
    throw std::invalid_argument("Unknown fan speed \"" + rt::Trim(text) + "\"");
}

// The first coating whose flag is set wins, so the order of the series' list decides when several
// are set.
std::string FinCoating(const engine::UnitRecord& unit) {
    const OptionFlags flags = FlagsOf(unit);
    for (const FinCoatingFlag& coating : FinCoatingFlags(SeriesFromCode(rt::Trim(unit.series)))) {
        if (flags.Flag(coating.kind, coating.slot)) {
            return std::string(coating.coating);
        }
    }
    return "";
}

engine::CoilInput BaseCoilInput(const RatingContext& rating, FanSpeed speed) {
    const engine::UnitRecord& unit = rating.unit;
    engine::CoilInput in;
    in.Series = rt::Trim(unit.series);
    in.Range = rt::Trim(unit.range);
    // Any Type other than "Std", including an empty one, counts as DC.
    in.Design = rating.StandardDesign() ? "Standard" : "DC";
    in.StandardMotor = rating.StandardDesign();
    in.Size = rt::Trim(unit.model);
    in.Speed = std::string(SpeedText(speed));
    in.ESP = rating.EspPa();
    in.Altitude = rating.ToEngine(rating.conditions.altitude, unit.unit.ALT, "Ft");
    in.Fluid = "Water";
    in.Tube = "3/8";
    in.Fin = "Plain-3/8";
    in.Circuiting = "Custom";
    in.FilterMedia = rating.conditions.filterMedia;
    in.AccountFilter = rating.conditions.accountFilter;
    in.Coating = FinCoating(unit);
    return in;
}

void SetCoilConditions(const RatingContext& rating, const CoilDesignInputs& inputs, FanSpeed speed,
                       engine::CoilInput& in) {
    const std::string& temp = rating.unit.unit.Temp;
    in.EDB = rating.ToEngine(inputs.EDB, temp, "°F");
    in.EWB = rating.ToEngine(inputs.EWB, temp, "°F");
    in.EWT = rating.ToEngine(inputs.EWT, temp, "°F");
    // With the infinite limit a test such as wpd > MaxWPD cannot hold, so only the design speed
    // can fail on pressure drop.
    in.MaxWPD = rating.IsDesignSpeed(speed) ? rating.ToEngine(inputs.maxWPD, rating.unit.unit.wpd, "ft.wg")
                                            : kNoWaterPressureDropLimit;
}

void SetWaterSide(const RatingContext& rating, const CoilDesignInputs& inputs, std::string_view basis,
                  engine::CoilInput& in) {
    // The side that is not given is set to 0, overwriting whatever an earlier call left in the
    // input.
    if (rt::Trim(basis) == "WFR") {
        in.FlowRate = rating.ToEngine(inputs.waterFlow, rating.unit.unit.wfr, "USgpm");
        in.LWT = 0;
        in.WaterRise = 0;
    } else {
        in.FlowRate = 0;
        in.LWT = rating.ToEngine(inputs.LWT, rating.unit.unit.Temp, "°F");
        // Needs in.EWT already in °F: 44 entering and 54 leaving give a rise of 10.
        in.WaterRise = in.LWT - in.EWT;
    }
}

// The power is taken at the unit's design speed, whatever speed the input describes. FilterDrop
// must be filled in beforehand, since it is added to the external pressure and BaseCoilInput does
// not set it.
double UnitFanPower(RatingContext& rating, const engine::CoilInput& in, int fanRows, bool standardMotor) {
    const engine::UnitRecord& unit = rating.unit;
    std::string designSpeed = rt::Trim(unit.Speed);
    return engine::GetFanData(rating.data.fans, unit.series, unit.model, fanRows, designSpeed, standardMotor,
                              in.FilterDrop + in.ESP, unit.range, rating.notifier)
        .kW;
}

// Cleared first so that no earlier rating shows through if this one stores nothing. Exceptions of
// other types pass on to the caller.
void RateSpeedGuarded(RatingContext& rating, RatingPass pass, FanSpeed speed, engine::SpeedPerformance& block,
                      const std::function<void()>& rate) {
    block = {};
    try {
        rate();
    } catch (const db::DbError& error) {
        // The callback may have filled part of the block before it threw; a half-rated speed must
        // not remain.
        block = {};
        rating.Fail(pass, speed, 0, error.what());
    } catch (const std::invalid_argument& error) {
        block = {};
        rating.Fail(pass, speed, 0, error.what());
    }
}

// in.AirFlow has to be known by now, as it is copied here; fields not copied keep their defaults.
engine::CoilResult PreparedCoilResult(const engine::CoilInput& in) {
    engine::CoilResult out;
    out.Series = in.Series;
    out.Size = in.Size;
    out.Speed = in.Speed;
    out.ESP = in.ESP;
    out.AirFlow = in.AirFlow;
    return out;
}

void StoreMotorAndSound(RatingContext& rating, double espPa, std::string_view soundRange, SoundTable table) {
    engine::UnitRecord& unit = rating.unit;
    // Paired with kRatingSpeeds by index, so the order here must be the order of the speeds there.
    engine::SoundSpectrum* spectra[] = {&unit.SoundHigh, &unit.SoundMedium, &unit.SoundLow};
    // Nothing of an earlier rating may stand: its High-speed overall level would mark the unit as rated.
    unit.FanMotor.clear();
    for (engine::SoundSpectrum* spectrum : spectra)
        *spectrum = {};
    try {
        // Read before the sound rows, so a missing motor table also leaves every speed without
        // sound.
        unit.FanMotor = FanMotorField(FanMotorData(rating.data.product, unit.series, unit.model));
        for (std::size_t i = 0; i < kRatingSpeeds.size(); ++i) {
            const FanSpeed speed = kRatingSpeeds[i];
            const auto spectrum =
                table == SoundTable::WithoutSeries
                    ? UnitSoundPressure(rating.data.product, unit.model, SpeedText(speed), espPa)
                    : SoundPressure(rating.data.product, unit.series, unit.model, SpeedText(speed), espPa,
                                    soundRange, unit.range);
            *spectra[i] = spectrum.value_or(engine::SoundSpectrum{});
            // A speed without rows keeps an empty spectrum and is reported, and the loop goes on
            // to the next speed.
            if (!spectrum)
                rating.Fail(RatingPass::Sound, speed, 0,
                            "no sound pressure rows for size " + rt::Trim(unit.model));
        }
    } catch (const db::DbError& error) { // a fan motor or sound table the product database lacks
        // Speeds stored before the error are cleared too, so sound is never left for only some of
        // them. A motor text already read stays.
        for (std::size_t i = 0; i < kRatingSpeeds.size(); ++i) {
            *spectra[i] = {};
            rating.Fail(RatingPass::Sound, kRatingSpeeds[i], 0, error.what());
        }
    }
}

} // namespace selvane::selection
