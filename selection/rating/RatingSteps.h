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
    // Adds a failure to the report; `coilError` 0 when the coil calculation was not the cause.
    void Fail(RatingPass pass, FanSpeed speed, int coilError, const std::string& detail);
};

// "Blue" (Blue Fin, sq1), else "Gold" (Gold Fin, sq2), else "Copper" (Copper Fin, sq3); without any of
// them the neutral empty coating.
std::string FinCoating(const engine::UnitRecord& unit);

// The coil input every pass starts from: the unit's series (trimmed), range, size and speed, the fixed
// coil texts ("Water", "3/8", "Plain-3/8", "Custom"), the filter of the search, the coating, the ESP in Pa
// and the altitude in ft. Nothing of an earlier calculation enters it.
engine::CoilInput BaseCoilInput(const RatingContext& rating, FanSpeed speed);

// Entering air and water of a coil from its design inputs (unit.Temp to °F), the largest water pressure
// drop (unit.wpd to ft.wg).
void SetCoilConditions(const RatingContext& rating, const CoilDesignInputs& inputs, engine::CoilInput& in);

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
void StoreMotorAndSound(RatingContext& rating, double espPa, std::string_view soundRange);

} // namespace selvane::selection
