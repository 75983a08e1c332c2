// SearchModels: the candidate search of the coil series QBRA, QDRU and ZOLT.

#include "platform/runtime/Text.h"
#include "selection/rating/CoilPasses.h"
#include "selection/rating/CoolingPass.h"
#include "selection/search/ModelSearch.h"
#include "selection/search/SearchRun.h"

namespace selvane::selection {

namespace {

// The cooling-only passes of QBRA and QDRU take the filter media chosen among the options; nylon wins
// over aluminium.
void ChooseFilter(SearchRun& run, Series series) {
    const SearchWindowInputs& window = run.Window();
    if ((series == Series::QBRA || series == Series::QDRU) && window.aluminumFilter)
        run.SetFilter("Aluminum");
    // Tested second so that it replaces the aluminium choice when both flags are set on a QBRA.
    // With no matching flag the run keeps the filter it already has.
    if (series == Series::QBRA && window.nylonFilter)
        run.SetFilter("Nylon");
}

void RatePass(SearchRun& run, Series series, const CoilPass& pass, PassOutcome& outcome) {
    engine::UnitRecord& unit = run.Unit();
    // The filter has to be chosen before SizeInput below, which builds the coil input with the
    // filter the run holds at that moment.
    if (pass.coolingOnly)
        ChooseFilter(run, series);
    CoolingPassResult rated = RateCoolingPass(run.Context(), series, pass, run.SizeInput(outcome.size));
    // Leaving here keeps the working unit's rows, fins, fan and speed as the previous pass left
    // them.
    if (!rated.face) {
        outcome.verdict = PassVerdict::MissingData;
        outcome.reason = rated.failure;
        return;
    }
    if (pass.writesUnit) {
        unit.rows = static_cast<std::int16_t>(pass.rows);
        unit.FPI = static_cast<std::int16_t>(pass.fpi);
    }
    outcome.circuits = rated.in.Circuits;
    unit.Fan = rated.fan;
    // The fan look-up may have rewritten the speed ("Medium" to "mid"); SizeInput reads it from
    // the unit, so the next pass starts with the rewritten text.
    unit.Speed = rated.fanSpeed;
    if (!rated.Calculated()) {
        outcome.verdict = PassVerdict::CoilFailed;
        outcome.reason = rated.failure;
        return;
    }
    const engine::CoilResult& out = rated.out;
    run.Calculated(rated.in);
    // Judging comes before the error test, so the unit's air flow is updated for a failed
    // calculation too; CoilFailed then replaces the verdict and reason.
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
    // Any other coil type, an empty one included, is searched with the heating passes.
    const bool coolingOnly = rt::Trim(unit.CoilType) == "CC";
    const auto passes = CoilPassesOf(series, coolingOnly, rt::Trim(unit.Type) == "Std");
    const std::vector<std::string> sizes = CoilSeriesSizes(request.window.seriesText);
    if (sizes.empty())
        run.Inform("No sizes are searched for the series \"" + request.window.seriesText + "\"");
    // Sizes run outside and passes inside, which fixes the order of the grid rows and of the state
    // handed on. A QDRU of Standard design with heating has 7 sizes in passes "A" and "B", so 14
    // outcomes.
    for (const std::string& size : sizes) {
        for (const CoilPass& pass : passes) {
            PassOutcome outcome;
            outcome.size = size;
            outcome.rowsCode = pass.rowsCode;
            outcome.rows = pass.rows;
            outcome.fpi = pass.fpi;
            run.Try(outcome, [&](PassOutcome& o) { RatePass(run, series, pass, o); });
        }
    }
    return run.Finish();
}

} // namespace selvane::selection
