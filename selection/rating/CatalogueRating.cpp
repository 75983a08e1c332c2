#include "selection/rating/CatalogueRating.h"

#include "engine/coil/CoilEntry.h"
#include "engine/conversion/RoundTo.h"
#include "engine/fan/FanData.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"
#include "selection/rating/CoilGeometry.h"
#include "selection/rating/KrveCatalogueBasis.h"
#include "selection/rating/RatingSteps.h"
#include "selection/rating/SpeedResult.h"

#include <array>

namespace selvane::selection {

namespace {

void RateSpeed(RatingContext& r, const KrveCatalogueOptions& options, FanSpeed speed,
               engine::SpeedPerformance& block) {
    engine::UnitRecord& unit = r.unit;
    engine::CoilInput in = BaseCoilInput(r, speed);
    const auto model = FindKrveCatalogueModel(unit.range, in.Size);
    if (!model) {
        r.Fail(RatingPass::Catalogue, speed, 0,
               "no catalogue model for range " + in.Range + ", size " + in.Size);
        return;
    }
    const bool standardMotor = r.StandardDesign();
    const auto geometry = FindKrveCoilGeometry(r.data.engineering, !standardMotor, in.Range, in.Size);
    if (!geometry) {
        r.Fail(RatingPass::Catalogue, speed, 0,
               std::string("no coil geometry row in ") + (standardMotor ? "KStandard" : "KDC") +
                   " for range " + in.Range + ", size " + in.Size);
        return;
    }
    in.FPI = KrveCoilFins(*model, true, options.fins);
    in.Rows = geometry->rows;
    in.FinHeight = geometry->finHeightIn;
    in.FinLength = geometry->finLengthIn;
    in.Circuits = geometry->circuits3Row;
    unit.rows = static_cast<std::int16_t>(in.Rows);
    unit.FPI = static_cast<std::int16_t>(in.FPI);

    const CoilDesignInputs& design = r.conditions.cooling;
    SetCoilConditions(r, design, in);
    in.EWT = engine::RoundTo(in.EWT, 1);
    // On the water-flow basis the catalogue difference follows from the flow, as in the search; the
    // leaving water box plays no part.
    const bool waterFlowBasis = rt::Trim(unit.CW.totcapopt) == "WFR";
    if (waterFlowBasis) {
        in.FlowRate = r.ToEngine(design.waterFlow, unit.unit.wfr, "USgpm");
    } else {
        in.LWT = r.ToEngine(design.LWT, unit.unit.Temp, "°F");
        in.WaterRise = in.LWT - in.EWT;
        KrveCatalogueResult keys;
        if (!SetKrveWaterKeys(in.EWT, in.LWT, options, keys)) {
            r.Fail(RatingPass::Catalogue, speed, 0, keys.message);
            return;
        }
    }

    in.AirFlow = engine::GetFanData(r.data.fans, unit.series, unit.model, unit.rows, in.Speed, standardMotor,
                                    0, unit.range, r.notifier)
                     .airflow;
    std::string high = "High";
    unit.FanPowerHigh = rt::CSng(engine::GetFanData(r.data.fans, unit.series, unit.model, unit.rows, high,
                                                    standardMotor, 0, unit.range, r.notifier)
                                     .kW);
    const std::int16_t airFlowKey = KrveHighSpeedAirFlowKey(r.data.fans, in.Range, in.Size, standardMotor);
    in.StandardMotor = standardMotor;

    engine::CoilResult out = PreparedCoilResult(in);
    bool ok = true;
    engine::CalcCoolingCoil(r.Environment(), in, out, ok);
    if (!ok) {
        r.Fail(RatingPass::Cooling, speed, out.Error, "");
        return;
    }
    unit.Fan.kW = UnitFanPower(r, in, unit.rows, standardMotor);

    const KrveCatalogueResult catalogue =
        KrveCatalogueAfterCoil(r.data,
                               {.modelNumber = model->modelNumber,
                                .seriesCode = KrveCatalogueSeriesCode(unit.range),
                                .speedCode = KrveSpeedCode(SpeedText(speed)),
                                .highSpeedAirFlowKey = airFlowKey},
                               in, out, waterFlowBasis, options);
    if (!catalogue.ok) {
        r.Fail(RatingPass::Catalogue, speed, 0, catalogue.message);
        return;
    }
    block = SpeedResultFromCoil(r.data.conversion, unit.unit, out);
}

} // namespace

RatingReport RateFromCatalogue(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit,
                               const RatingConditions& conditions, const KrveCatalogueOptions& options) {
    const RatingDataReads reads(data);
    RatingContext r{data, notifier, unit, conditions, {}};
    unit.FanPowerHigh = 0;
    unit.Fan.kW = 0;
    const std::array blocks{&unit.CoolHigh, &unit.CoolMedium, &unit.CoolLow};
    for (std::size_t i = 0; i < kRatingSpeeds.size(); ++i) {
        RateSpeedGuarded(r, RatingPass::Catalogue, kRatingSpeeds[i], *blocks[i],
                         [&] { RateSpeed(r, options, kRatingSpeeds[i], *blocks[i]); });
    }
    StoreMotorAndSound(r, r.EspPa(), unit.range);
    return std::move(r.report);
}

} // namespace selvane::selection
