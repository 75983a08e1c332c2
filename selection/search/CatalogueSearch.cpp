// SearchCatalogueModels: the candidate search of the catalogue-rated series KRVE.

#include "engine/coil/CoilEntry.h"
#include "engine/conversion/RoundTo.h"
#include "engine/fan/FanData.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "selection/rating/CoilGeometry.h"
#include "selection/rating/KrveCatalogue.h"
#include "selection/rating/KrveCatalogueBasis.h"
#include "selection/search/ModelSearch.h"
#include "selection/search/SearchRun.h"

namespace selvane::selection {

namespace {

void RateSize(SearchRun& run, engine::Notifier& notifier, PassOutcome& outcome) {
    RatingData& data = run.Data();
    engine::UnitRecord& unit = run.Unit();
    const SearchWindowInputs& window = run.Window();
    const auto model = FindKrveCatalogueModel(window.rangeText, outcome.size);
    const bool standardMotor = run.Context().StandardDesign();
    const auto geometry = FindKrveCoilGeometry(data.engineering, !standardMotor, unit.range, outcome.size);
    if (!model || !geometry) {
        outcome.verdict = PassVerdict::MissingData;
        outcome.reason = std::string("No coil row in ") + (standardMotor ? "KStandard" : "KDC") +
                         " for range " + rt::Trim(unit.range) + " size " + outcome.size;
        return;
    }
    const KrveCatalogueOptions options = KrveCatalogueOptions::Search();

    engine::CoilInput in = run.SizeInput(outcome.size);
    in.EWB = engine::RoundTo(in.EWB, 1);
    in.EWT = engine::RoundTo(in.EWT, 1);
    if (in.LWT != 0)
        in.WaterRise = in.LWT - in.EWT;
    in.Rows = geometry->rows;
    in.FPI = KrveCoilFins(*model, true, options.fins);
    in.FinHeight = geometry->finHeightIn;
    in.FinLength = geometry->finLengthIn;
    in.Circuits = geometry->circuits3Row;
    in.StandardMotor = standardMotor;
    unit.rows = static_cast<std::int16_t>(in.Rows);
    unit.FPI = static_cast<std::int16_t>(in.FPI);
    outcome.rowsCode = std::to_string(in.Rows);
    outcome.rows = in.Rows;
    outcome.fpi = in.FPI;
    outcome.circuits = in.Circuits;

    std::string speed = rt::Trim(unit.Speed);
    unit.Fan = engine::GetFanData(data.fans, window.seriesText, in.Size, in.Rows, speed, standardMotor, 0,
                                  in.Range, notifier);
    const std::int16_t airFlowKey = KrveHighSpeedAirFlowKey(data.fans, in.Range, in.Size, standardMotor);
    in.AirFlow = unit.Fan.airflow;
    engine::CoilResult out = PreparedCoilResult(in);
    bool ok = true;
    engine::CalcCoolingCoil(run.Environment(), in, out, ok);
    run.Calculated(in);
    if (out.Error == engine::kCoilMissingData) {
        SearchRun::CoilFailed(outcome, out.Error);
        return;
    }
    // The band is tested on the coil calculation; the catalogue gives the figures shown.
    const bool inside = run.Judge(outcome, out);
    if (out.Error != engine::kCoilOk) {
        outcome.coilError = out.Error;
        outcome.reason += std::string("; coil calculation: ") + engine::CoilErrorText(out.Error);
    }

    const bool waterFlowBasis = rt::Trim(unit.CW.totcapopt) == "WFR";
    const KrveCatalogueResult catalogue =
        KrveCatalogueAfterCoil(data,
                               {.modelNumber = model->modelNumber,
                                .seriesCode = KrveCatalogueSeriesCode(window.rangeText),
                                .speedCode = KrveSpeedCode(window.speedText),
                                .highSpeedAirFlowKey = airFlowKey},
                               in, out, waterFlowBasis, options);
    if (!catalogue.ok) {
        outcome.verdict = PassVerdict::CatalogueFailed;
        outcome.reason = "Catalogue rating failed: " + catalogue.message;
        return;
    }
    if (!inside)
        return;
    run.List(FiguresOfCoil(out, outcome.rowsCode), GridStyle::Catalogue, in.Rows);
}

} // namespace

SearchResult SearchCatalogueModels(RatingData& data, engine::Notifier& notifier,
                                   const SearchRequest& request) {
    const RatingDataReads reads(data);
    SearchRun run(data, notifier, request);
    if (!run.BandUsable())
        return run.Finish();
    const std::vector<std::string> sizes = KrveRangeSizes(request.window.rangeText);
    if (sizes.empty())
        run.Inform("The KRVE series has no sizes for the range \"" + rt::Trim(request.window.rangeText) +
                   "\"");
    for (const std::string& size : sizes) {
        PassOutcome outcome;
        outcome.size = size;
        run.Try(outcome, [&](PassOutcome& o) { RateSize(run, notifier, o); });
    }
    return run.Finish();
}

} // namespace selvane::selection
