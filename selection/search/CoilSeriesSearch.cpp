// SearchModels: the candidate search of the coil series QBRA, QDRU and ZOLT.

#include "engine/coil/CoilEntry.h"
#include "engine/fan/FanData.h"
#include "platform/runtime/Text.h"
#include "selection/search/CoilPasses.h"
#include "selection/search/ModelSearch.h"
#include "selection/search/SearchRun.h"

namespace selvane::selection {

namespace {

std::string GeometryMissing(const CoilPass& pass, const std::string& series, const std::string& size) {
    return std::string("No coil row in ") + (pass.dcGeometry ? "fcudc" : "fcustandard") + " for " + series +
           " size " + size;
}

// The cooling-only passes of QBRA and QDRU take the filter media chosen among the options; nylon wins
// over aluminium.
void ChooseFilter(SearchRun& run, Series series) {
    const SearchWindowInputs& window = run.Window();
    if ((series == Series::QBRA || series == Series::QDRU) && window.aluminumFilter)
        run.SetFilter("Aluminum");
    if (series == Series::QBRA && window.nylonFilter)
        run.SetFilter("Nylon");
}

// A QDRU cooling-only pass without the aluminium filter takes the air flow of the Fandata row at exactly
// the unit's ESP when there is one, else the fan look-up's.
double PassAirFlow(SearchRun& run, Series series, const CoilPass& pass, const engine::CoilInput& in,
                   double fanAirFlow) {
    if (series != Series::QDRU || !pass.coolingOnly || run.Window().aluminumFilter)
        return fanAirFlow;
    const std::string speed = rt::Trim(in.Speed) == "Medium" ? "mid" : rt::Trim(in.Speed);
    const engine::FandataRow* row = run.Data().fans.FindFandata(in.Series, in.Size, speed, pass.rows,
                                                                in.StandardMotor ? "STANDARD" : "DC", in.ESP);
    return row != nullptr ? row->airflowCfm : fanAirFlow;
}

void RatePass(SearchRun& run, engine::Notifier& notifier, Series series, const CoilPass& pass,
              PassOutcome& outcome) {
    engine::UnitRecord& unit = run.Unit();
    const bool standardDesign = run.Context().StandardDesign();
    if (pass.coolingOnly)
        ChooseFilter(run, series);
    engine::CoilInput in = run.SizeInput(outcome.size);
    const auto geometry = FindCoilGeometry(run.Data().engineering, pass.dcGeometry, in.Series, in.Size);
    if (!geometry) {
        outcome.verdict = PassVerdict::MissingData;
        outcome.reason = GeometryMissing(pass, in.Series, in.Size);
        return;
    }
    if (pass.writesUnit) {
        unit.rows = static_cast<std::int16_t>(pass.rows);
        unit.FPI = static_cast<std::int16_t>(pass.fpi);
    }
    in.Rows = pass.rows;
    in.FPI = pass.fpi;
    in.FinHeight = geometry->finHeightIn;
    in.FinLength = geometry->finLengthIn;
    in.Circuits = PassCircuits(pass, series, standardDesign, in.Size, *geometry);
    outcome.circuits = in.Circuits;
    in.StandardMotor = standardDesign;

    // Fan data at the unit's speed; the look-up writes "mid" for "Medium" back into the unit's speed.
    const double fanEsp = pass.coolingOnly && !run.Context().RangeCB() ? 0.0 : in.ESP;
    std::string speed = rt::Trim(unit.Speed);
    unit.Fan = engine::GetFanData(run.Data().fans, run.Window().seriesText, in.Size, pass.fanRows, speed,
                                  pass.fanStandardMotor, fanEsp, in.Range, notifier);
    unit.Speed = speed;
    const double airFlow = PassAirFlow(run, series, pass, in, unit.Fan.airflow);

    if (!(airFlow > 0)) { // the fan look-up found no air flow at this ESP and said so
        outcome.verdict = PassVerdict::CoilFailed;
        outcome.reason = "No air flow at this ESP. " + std::string(engine::kCheckEspMessage);
        return;
    }
    engine::CoilResult out = PreparedCoilResult(in);
    out.AirFlow = airFlow;
    if (pass.coolingOnly)
        in.AirFlow = airFlow;
    bool ok = true;
    engine::CalcCoolingCoil(run.Environment(), in, out, ok);
    run.Calculated(in);
    const bool inside = run.Judge(outcome, out);
    if (out.Error != engine::kCoilOk) {
        SearchRun::CoilFailed(outcome, out.Error);
        return;
    }
    if (inside)
        run.List(FiguresOfCoil(out, pass.rowsCode),
                 pass.coolingOnly ? GridStyle::CoolingOnlyPass : GridStyle::HeatingPass, pass.priceRows);
}

} // namespace

SearchResult SearchModels(RatingData& data, engine::Notifier& notifier, const SearchRequest& request) {
    const RatingDataReads reads(data);
    SearchRun run(data, notifier, request);
    if (!run.BandUsable())
        return run.Finish();
    const Series series = SeriesFromCode(request.window.seriesText);
    const engine::UnitRecord& unit = request.unit;
    const bool coolingOnly = rt::Trim(unit.CoilType) == "CC";
    const auto passes = CoilPassesOf(series, coolingOnly, rt::Trim(unit.Type) == "Std");
    const std::vector<std::string> sizes = CoilSeriesSizes(request.window.seriesText);
    if (sizes.empty())
        run.Inform("No sizes are searched for the series \"" + request.window.seriesText + "\"");
    for (const std::string& size : sizes) {
        for (const CoilPass& pass : passes) {
            PassOutcome outcome;
            outcome.size = size;
            outcome.rowsCode = pass.rowsCode;
            outcome.rows = pass.rows;
            outcome.fpi = pass.fpi;
            run.Try(outcome, [&](PassOutcome& o) { RatePass(run, notifier, series, pass, o); });
        }
    }
    return run.Finish();
}

} // namespace selvane::selection
