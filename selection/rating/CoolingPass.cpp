#include "selection/rating/CoolingPass.h"

#include "engine/coil/CoilEntry.h"
#include "engine/fan/FanData.h"
#include "engine/fan/ListedAirFlow.h"
#include "platform/runtime/Text.h"

namespace selvane::selection {

namespace {

std::string GeometryMissing(bool dcGeometry, const engine::CoilInput& in) {
    return std::string("No coil row in ") + (dcGeometry ? "fcudc" : "fcustandard") + " for " + in.Series +
           " size " + in.Size;
}

// A QDRU cooling-only pass without the aluminium filter takes the air flow of the Fandata row at exactly
// the unit's ESP when there is one, else the fan look-up's.
double PassAirFlow(const RatingContext& rating, Series series, const CoilPass& pass,
                   const engine::CoilInput& in, const std::string& fanSpeed, double fanAirFlow) {
    if (series != Series::QDRU || !pass.coolingOnly || in.FilterMedia == "Aluminum")
        return fanAirFlow;
    return engine::ListedAirFlow(rating.data.fans, in.Series, in.Size, fanSpeed, pass.rows, in.StandardMotor,
                                 in.ESP, fanAirFlow, engine::ListedAirFlowRule::ListedFirst);
}

} // namespace

engine::CoilInput DesignCoolingInput(const RatingContext& rating, std::string_view size,
                                     std::string_view speed) {
    const FanSpeed fanSpeed = FanSpeedOf(speed);
    engine::CoilInput in = BaseCoilInput(rating, fanSpeed);
    in.Size = rt::Trim(size);
    in.Speed = rt::Trim(speed);
    SetCoilConditions(rating, rating.conditions.cooling, fanSpeed, in);
    SetWaterSide(rating, rating.conditions.cooling, rating.unit.CW.totcapopt, in);
    return in;
}

CoolingPassResult RateCoolingPass(const RatingContext& rating, Series series, const CoilPass& pass,
                                  engine::CoilInput design) {
    CoolingPassResult r;
    engine::CoilInput& in = r.in;
    in = std::move(design);
    r.face = FindCoilGeometry(rating.data.engineering, pass.dcGeometry, in.Series, in.Size);
    if (!r.face) {
        r.failure = GeometryMissing(pass.dcGeometry, in);
        return r;
    }
    in.Design = pass.dcGeometry ? "DC" : "Standard";
    in.Rows = pass.rows;
    in.FPI = pass.fpi;
    in.FinHeight = r.face->finHeightIn;
    in.FinLength = r.face->finLengthIn;
    in.Circuits = PassCircuits(pass, series, rating.StandardDesign(), in.Size, *r.face);
    in.StandardMotor = rating.StandardDesign();

    // Fan data at the speed; the look-up writes "mid" for "Medium" into the speed it is given.
    r.fanSpeed = in.Speed;
    r.fan = engine::GetFanData(rating.data.fans, in.Series, in.Size, pass.fanRows, r.fanSpeed,
                               pass.fanStandardMotor, PassFanEspPa(pass, rating.RangeCB(), in.ESP), in.Range,
                               rating.notifier);
    const double airFlow = PassAirFlow(rating, series, pass, in, r.fanSpeed, r.fan.airflow);
    if (!(airFlow > 0)) { // the fan look-up found no air flow at this ESP and said so
        r.failure = "No air flow at this ESP. " + std::string(engine::kCheckEspMessage);
        return r;
    }

    r.out = PreparedCoilResult(in);
    r.out.AirFlow = airFlow;
    if (pass.coolingOnly)
        in.AirFlow = airFlow;
    bool ok = true;
    engine::CalcCoolingCoil(rating.Environment(), in, r.out, ok);
    return r;
}

} // namespace selvane::selection
