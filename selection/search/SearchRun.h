#pragma once
// What the candidate search of the coil series and the catalogue search of KRVE share: the band, the coil
// input of a size at the design conditions, the judging of a rated pass against the band, the candidate
// rows with their list prices, the outcome of every pass, and the state the run leaves behind.

#include "engine/coil/CoilRecords.h"
#include "engine/messages/Notifier.h"
#include "selection/pricing/PriceMessages.h"
#include "selection/rating/RatingData.h"
#include "selection/rating/RatingSteps.h"
#include "selection/search/CandidateGrid.h"
#include "selection/search/SearchTypes.h"

#include <functional>
#include <string_view>

namespace selvane::selection {

class SearchRun {
public:
    SearchRun(RatingData& data, engine::Notifier& notifier, const SearchRequest& request);
    SearchRun(const SearchRun&) = delete;
    SearchRun& operator=(const SearchRun&) = delete;

    RatingData& Data() { return data_; }
    RatingContext& Context() { return context_; }
    engine::UnitRecord& Unit() { return unit_; }
    const SearchWindowInputs& Window() const { return window_; }
    engine::CoilEnvironment Environment() const { return context_.Environment(); }

    // Adds a message for the engineer (information icon).
    void Inform(std::string text) { result_.notices.push_back({std::move(text), NoticeIcon::Information}); }

    // False, with the band's reason among the notices, when the tolerances give no band.
    bool BandUsable();

    // The coil input of `size` at the design conditions and the unit's speed (DesignCoolingInput), with the
    // filter as the run holds it. Throws std::invalid_argument for an unknown fan speed.
    engine::CoilInput SizeInput(std::string_view size) const;

    // The filter the coil passes use; the cooling-only passes of QBRA and QDRU set it from the window's
    // filter flags, and it stays so for the passes after them.
    void SetFilter(std::string media) {
        conditions_.filterMedia = std::move(media);
        conditions_.accountFilter = true;
    }

    // Runs `rate` for one pass and records its outcome; a missing table row (db::DbError) or a key the
    // tables do not know (std::invalid_argument) makes the pass MissingData with the error's text.
    void Try(PassOutcome outcome, const std::function<void(PassOutcome&)>& rate);

    // The rated value on the basis, the air flow the unit record keeps, and the verdict of a coil result
    // whose calculation succeeded (Listed or OutsideBand, with the reason). Returns whether it is listed.
    bool Judge(PassOutcome& outcome, const engine::CoilResult& out);

    // Records a failed coil calculation: its error code and text; a calculation that lacked table rows
    // (Factors) makes the pass MissingData, any other failure CoilFailed.
    static void CoilFailed(PassOutcome& outcome, int coilError);

    // Adds the listed candidate with its list price (row selector `priceRows`, CandidatePrice.h).
    void List(CandidateFigures figures, GridStyle style, int priceRows);

    // Remembers the coil input of the last calculation (the state the pick's rating relies on).
    void Calculated(const engine::CoilInput& in) { lastInput_ = in; }

    SearchResult Finish();

private:
    RatingData& data_;
    const SearchWindowInputs& window_;
    engine::UnitRecord unit_;
    RatingConditions conditions_;
    RatingContext context_;
    bool sqPriceWarned_;
    PriceMessages messages_;
    engine::CoilInput lastInput_;
    SearchResult result_;
};

} // namespace selvane::selection
