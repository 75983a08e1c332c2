/*
 * Rates a KRVE unit by running the coil calculation first and then the catalogue step on its
 * result. RateKrveSize does this for one size and speed without changing the unit, and hands back
 * figures or the reason there are none. RateSpeed copies such a result into the unit record, and
 * RateFromCatalogue repeats that for each rating speed before it stores motor and sound data.
 * Failures are collected in the report of the shared RatingContext, so one failed speed does not
 * stop the others.
 */
#include "selection/rating/CatalogueRating.h"

#include "engine/coil/CoilEntry.h"
#include "engine/conversion/RoundTo.h"
#include "engine/fan/FanData.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"
#include "selection/rating/CoilGeometry.h"
#include "selection/rating/CoolingPass.h"
#include "selection/rating/KrveCatalogueBasis.h"
#include "selection/rating/SpeedResult.h"

#include <array>

namespace selvane::selection {

// The result is filled step by step, and an early return leaves the later parts at their defaults.
// Callers must check `missing`, then `coilMissingData`, then `catalogue.ok` before using the
// figures.
KrveSizeRating RateKrveSize(const RatingContext& rating, std::string_view rangeText, std::string_view size,
                            std::string_view speed, int speedCode, const KrveCatalogueOptions& options) {
    KrveSizeRating r;
    const engine::UnitRecord& unit = rating.unit;
    const bool standardMotor = rating.StandardDesign();
    const auto model = FindKrveCatalogueModel(rangeText, size);
    // The coil row is chosen by the unit's own range, the catalogue model by `rangeText`.
    const auto geometry = FindKrveCoilGeometry(rating.data.engineering, !standardMotor, unit.range, size);
    if (!model) {
        r.missing =
            "No catalogue model for range " + rt::Left(rt::Trim(rangeText), 2) + " size " + rt::Trim(size);
        return r;
    }
    if (!geometry) {
        r.missing = std::string("No coil row in ") + (standardMotor ? "KStandard" : "KDC") + " for range " +
                    rt::Trim(unit.range) + " size " + rt::Trim(size);
        return r;
    }

    // A reference into the result, so each change below is also what the caller gets back.
    engine::CoilInput& in = r.in;
    in = DesignCoolingInput(rating, size, speed);
    in.EWB = engine::RoundTo(in.EWB, 1);
    in.EWT = engine::RoundTo(in.EWT, 1);
    // The rise is taken again from the rounded entering water: with LWT 54 and EWT 44.04, rounded
    // to 44.0, it is 10.0. An LWT of 0 means none is given, and the rise from the design input
    // stays.
    if (in.LWT != 0)
        in.WaterRise = in.LWT - in.EWT;
    in.Design = standardMotor ? "Standard" : "DC";
    in.Rows = geometry->rows;
    in.FPI = KrveCoilFins(*model, true, options.fins);
    in.FinHeight = geometry->finHeightIn;
    in.FinLength = geometry->finLengthIn;
    in.Circuits = geometry->circuits3Row;
    in.StandardMotor = standardMotor;

    // The look-up gets a copy, so `in.Speed` keeps its text whatever happens to the argument.
    std::string fanSpeed = in.Speed;
    r.fan = engine::GetFanData(rating.data.fans, unit.series, in.Size, in.Rows, fanSpeed, standardMotor, 0,
                               in.Range, rating.notifier);
    // Has to be set before the result is prepared and the coil calculated, since both take `in`.
    in.AirFlow = r.fan.airflow;
    r.out = PreparedCoilResult(in);
    bool ok = true;
    engine::CalcCoolingCoil(rating.Environment(), in, r.out, ok);
    // Without the coil's table rows there is no result for the catalogue step to build on, so
    // `catalogue` keeps its default.
    if (r.out.Error == engine::kCoilMissingData) {
        r.coilMissingData = true;
        return r;
    }
    r.catalogue = KrveCatalogueAfterCoil(
        rating.data,
        {.modelNumber = model->modelNumber,
         .seriesCode = KrveCatalogueSeriesCode(rangeText),
         .speedCode = speedCode,
         .highSpeedAirFlowKey = KrveHighSpeedAirFlowKey(rating.data.fans, in.Range, in.Size, standardMotor)},
        in, r.out, rt::Trim(unit.CW.totcapopt) == "WFR", options);
    return r;
}

namespace {

// Stores one speed in the unit. `block` is assigned only at the very end, so a speed that fails on
// the way does not touch it.
void RateSpeed(RatingContext& r, const KrveCatalogueOptions& options, FanSpeed speed,
               engine::SpeedPerformance& block) {
    engine::UnitRecord& unit = r.unit;
    const KrveSizeRating rated =
        RateKrveSize(r, unit.range, unit.model, SpeedText(speed), KrveSpeedCode(SpeedText(speed)), options);
    if (!rated.missing.empty()) {
        r.Fail(RatingPass::Catalogue, speed, 0, rated.missing);
        return;
    }
    const bool standardMotor = r.StandardDesign();
    // Rows and fins come from the geometry and are stored even when the coil or catalogue step
    // then fails.
    unit.rows = static_cast<std::int16_t>(rated.in.Rows);
    unit.FPI = static_cast<std::int16_t>(rated.in.FPI);
    std::string high = "High";
    // Looked up at "High" whichever speed is being rated, so FanPowerHigh is also filled when the
    // High speed itself fails later on.
    unit.FanPowerHigh = rt::CSng(engine::GetFanData(r.data.fans, unit.series, unit.model, unit.rows, high,
                                                    standardMotor, 0, unit.range, r.notifier)
                                     .kW);
    if (rated.coilMissingData) {
        r.Fail(RatingPass::Cooling, speed, rated.out.Error, "");
        return;
    }
    // Written at each speed that gets this far, so the last of them sets the value that stays.
    unit.Fan.kW = UnitFanPower(r, rated.in, unit.rows, standardMotor);
    if (!rated.catalogue.ok) {
        r.Fail(RatingPass::Catalogue, speed, 0, rated.catalogue.message);
        return;
    }
    block = SpeedResultFromCoil(r.data.conversion, unit.unit, rated.out);
}

} // namespace

RatingReport RateFromCatalogue(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit,
                               const RatingConditions& conditions, const KrveCatalogueOptions& options) {
    const RatingDataReads reads(data);
    RatingContext r{data, notifier, unit, conditions, {}};
    // Cleared first, so that a unit whose speeds all fail does not keep the fan powers of an
    // earlier rating.
    unit.FanPowerHigh = 0;
    unit.Fan.kW = 0;
    // Paired with kRatingSpeeds by index: the order here must be the order of the speeds there, or
    // results land in the wrong block.
    const std::array blocks{&unit.CoolHigh, &unit.CoolMedium, &unit.CoolLow};
    for (std::size_t i = 0; i < kRatingSpeeds.size(); ++i) {
        RateSpeedGuarded(r, RatingPass::Catalogue, kRatingSpeeds[i], *blocks[i],
                         [&] { RateSpeed(r, options, kRatingSpeeds[i], *blocks[i]); });
    }
    StoreMotorAndSound(r, r.EspPa(), unit.range);
    // A member of a local object is not moved on return by itself; std::move spares copying the
    // report.
    return std::move(r.report);
}

} // namespace selvane::selection
