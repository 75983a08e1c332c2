// SearchCatalogueModels: the candidate search of the catalogue-rated series KRVE.

#include "platform/runtime/Text.h"
#include "selection/rating/CatalogueRating.h"
#include "selection/search/ModelSearch.h"
#include "selection/search/SearchRun.h"

namespace selvane::selection {

namespace {

// Rates one size and fills its outcome; each early return leaves a verdict and a reason, and only
// a size that passes all the checks reaches List.
void RateSize(SearchRun& run, PassOutcome& outcome) {
    engine::UnitRecord& unit = run.Unit();
    const SearchWindowInputs& window = run.Window();
    const KrveSizeRating rated =
        RateKrveSize(run.Context(), window.rangeText, outcome.size, unit.Speed,
                     KrveSpeedCode(window.speedText), KrveCatalogueOptions::Search());
    if (!rated.missing.empty()) {
        outcome.verdict = PassVerdict::MissingData;
        outcome.reason = rated.missing;
        return;
    }
    const engine::CoilInput& in = rated.in;
    // From here the working unit holds this size's rows, fins and fan even if a later step rejects
    // it, so Finish reports the last size that had its data, not the last one listed.
    unit.rows = static_cast<std::int16_t>(in.Rows);
    unit.FPI = static_cast<std::int16_t>(in.FPI);
    unit.Fan = rated.fan;
    outcome.rowsCode = std::to_string(in.Rows);
    outcome.rows = in.Rows;
    outcome.fpi = in.FPI;
    outcome.circuits = in.Circuits;
    run.Calculated(in);
    if (rated.coilMissingData) {
        SearchRun::CoilFailed(outcome, rated.out.Error);
        return;
    }
    // The band is tested on the figures the grid shows: the catalogue's.
    const bool inside = run.Judge(outcome, rated.out);
    // Judge has already set a verdict and the unit's air flow. A failed catalogue replaces that
    // verdict, so a size inside the band is still not listed.
    if (!rated.catalogue.ok) {
        outcome.verdict = PassVerdict::CatalogueFailed;
        outcome.reason = "Catalogue rating failed: " + rated.catalogue.message;
        return;
    }
    if (inside)
        run.List(FiguresOfCoil(rated.out, outcome.rowsCode), GridStyle::Catalogue, in.Rows);
}

} // namespace

SearchResult SearchCatalogueModels(RatingData& data, engine::Notifier& notifier,
                                   const SearchRequest& request) {
    const RatingDataReads reads(data);
    SearchRun run(data, notifier, request);
    // An invalid band ends the search before any size is rated; the result then holds the reason
    // as a notice and no passes.
    if (!run.BandUsable())
        return run.Finish();
    const std::vector<std::string> sizes = KrveRangeSizes(request.window.rangeText);
    if (sizes.empty())
        run.Inform("The KRVE series has no sizes for the range \"" + rt::Trim(request.window.rangeText) +
                   "\"");
    for (const std::string& size : sizes) {
        PassOutcome outcome;
        outcome.size = size;
        // Try records an outcome even when the rating throws one of the errors it handles, so one
        // size without table rows does not stop the next.
        run.Try(outcome, [&](PassOutcome& o) { RateSize(run, o); });
    }
    return run.Finish();
}

} // namespace selvane::selection
