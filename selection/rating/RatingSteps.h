#pragma once
// Steps that every rating of a picked unit shares: the coil input a pass starts from, the fin coating,
// conversions into engine units, the unit's fan power, the report of a speed that failed, and the fan
// motor text and sound pressure of the unit.

#include "engine/coil/CoilEnvironment.h"
#include "engine/coil/CoilRecords.h"
#include "engine/records/UnitRecord.h"
#include "selection/rating/RatingData.h"
#include "selection/rating/RatingTypes.h"

#include <functional>
#include <string>
#include <string_view>

namespace selvane::selection {

// What one rating reads, gathered once.
struct RatingContext {
    RatingData& data;
    engine::Notifier& notifier;
    engine::UnitRecord& unit;
    const RatingConditions& conditions;
    RatingReport report;

    engine::CoilEnvironment Environment() const { return {data.enthalpy, data.fans, data.factors, notifier}; }
    // `value` converted from a display caption into an engine caption.
    double ToEngine(double value, std::string_view fromCaption, std::string_view toCaption) const;
    double EspPa() const;
    bool RangeCB() const;
    bool StandardDesign() const; // Type "Std"
    // The unit's own fan speed (Speed "High", "Medium" or the fan tables' "mid", "Low"); the engineer's
    // largest water pressure drops hold at this speed only, the other speeds are rated for information.
    bool IsDesignSpeed(FanSpeed speed) const;
    // Adds a failure to the report; `coilError` 0 when the coil calculation was not the cause.
    void Fail(RatingPass pass, FanSpeed speed, int coilError, const std::string& detail);
};

// The fan speed of a speed text: "High", "Medium" (or the fan tables' "mid") and "Low", trimmed, in any
// letter case. Throws std::invalid_argument for another text.
FanSpeed FanSpeedOf(std::string_view text);

// The coating of the unit's fin: that of the first fin coating of the series' counted items (CountedItems)
// whose flag is set, read by the slots FinCoatingFlags resolved for the series: ZOLT its options "Blue Fin",
// "Heresite Fin" (gold) and "Copper Fin" (Opt3 to Opt5), QBRA and QDRU their special requests "Blue Fin",
// "Gold Fin" and "Copper Fin" (sq1 to sq3). Without any, the neutral empty coating.
std::string FinCoating(const engine::UnitRecord& unit);

// The coil input every pass starts from: the unit's series (trimmed), range, size and speed, the fixed
// coil texts ("Water", "3/8", "Plain-3/8", "Custom"), the filter of the search, the coating, the ESP in Pa
// and the altitude in ft. Nothing of an earlier calculation enters it.
engine::CoilInput BaseCoilInput(const RatingContext& rating, FanSpeed speed);

// Entering air and water of a coil from its design inputs (unit.Temp to °F) and the largest water pressure
// drop (unit.wpd to ft.wg) at `speed`: at a speed other than the unit's own no drop fails the coil.
void SetCoilConditions(const RatingContext& rating, const CoilDesignInputs& inputs, FanSpeed speed,
                       engine::CoilInput& in);

// The water side of a coil by its water-side basis `basis` ("WFR" or "LWT", trimmed): on "WFR" the water
// flow given (unit.wfr to USgpm), leaving water and rise 0; else the leaving water given (unit.Temp to °F)
// and its rise over the entering water, water flow 0.
void SetWaterSide(const RatingContext& rating, const CoilDesignInputs& inputs, std::string_view basis,
                  engine::CoilInput& in);

// Fan power of the unit in watts: the data of the unit's own fan (the rows and motor of the cooling pass's
// fan look-up, so a District Cooling unit takes its own motor's) at the unit's design speed, at the ESP
// plus the filter pressure drop of the cooling calculation `in` (Pa).
double UnitFanPower(RatingContext& rating, const engine::CoilInput& in, int fanRows, bool standardMotor);

// Runs the rating of one speed of a pass into `block`, which holds zeros unless the speed is rated; a
// missing table row (db::DbError) or an unknown series fails the speed with the message it carries.
void RateSpeedGuarded(RatingContext& rating, RatingPass pass, FanSpeed speed, engine::SpeedPerformance& block,
                      const std::function<void()>& rate);

// A coil result prepared for a calculation of `in`: its series, size, speed, ESP and air flow.
engine::CoilResult PreparedCoilResult(const engine::CoilInput& in);

// FanMotor from the fan motor table, and the three sound spectra at `espPa` (a speed whose rows are
// missing keeps zeros and is reported; a missing table leaves all three at zeros and the text blank, and
// is reported for each speed).
void StoreMotorAndSound(RatingContext& rating, double espPa, std::string_view soundRange,
                        SoundTable table = SoundTable::OfSeries);

} // namespace selvane::selection
