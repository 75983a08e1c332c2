/*
 * Carries the state of one search from pass to pass and turns it into a result at the end.
 * Construction copies the unit record and derives the band from it; each pass then runs inside
 * Try, where its result is judged and, if inside the band, priced and added as a row. The working
 * unit, the filter and the last coil input are shared, so a pass starts from what earlier ones
 * left. Finish comes last, and the two free functions take its result on to the unit record and to
 * the rating of a pick.
 */
#include "selection/search/SearchRun.h"

#include "platform/db/Database.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "selection/options/Series.h"
#include "selection/rating/CoolingPass.h"
#include "selection/search/CandidatePrice.h"

#include <stdexcept>

namespace selvane::selection {

namespace {

std::string BandText(const ToleranceBand& band) {
    return rt::CStr(band.lower) + " to " + rt::CStr(band.upper);
}

} // namespace

// The window inputs are held by reference, so the request must outlive the run, whereas the unit
// is a copy and the caller's record stays untouched. The context is built from unit_ and
// conditions_, which must therefore stay declared before it. Only the single-unit window passes
// its warning flag on to the messages.
SearchRun::SearchRun(RatingData& data, engine::Notifier& notifier, const SearchRequest& request)
    : data_(data), window_(request.window), unit_(request.unit), conditions_{request.window.cooling,
                                                                             {},
                                                                             request.window.altitude,
                                                                             request.window.filterMedia,
                                                                             request.window.accountFilter},
      context_{data, notifier, unit_, conditions_, {}}, sqPriceWarned_(request.window.sqPriceWarned),
      messages_(request.window.window == SelectionWindow::SingleUnit ? &sqPriceWarned_ : nullptr) {
    const engine::UnitRecord& unit = request.unit;
    result_.band =
        MakeToleranceBand(unit.Basis, BasisTarget(unit.Basis, unit.AFR, unit.CW.TotCap, unit.CW.SenCap),
                          window_.tolerance1Percent, window_.tolerance2Percent);
    // Seeded from the unit so that Finish has a series and range to report even when no pass gets
    // as far as a calculation.
    lastInput_.Series = rt::Trim(unit.series);
    lastInput_.Range = rt::Trim(unit.range);
    lastInput_.Speed = rt::Trim(unit.Speed);
}

bool SearchRun::BandUsable() {
    if (result_.band.kind != BandKind::Invalid)
        return true;
    Inform(result_.band.reason);
    return false;
}

engine::CoilInput SearchRun::SizeInput(std::string_view size) const {
    return DesignCoolingInput(context_, size, unit_.Speed);
}

// The callback fills this function's own copy of the outcome, so what it wrote before throwing,
// such as the circuits, is still recorded. Exceptions of other types leave the search.
void SearchRun::Try(PassOutcome outcome, const std::function<void(PassOutcome&)>& rate) {
    try {
        rate(outcome);
    } catch (const db::DbError& error) {
        outcome.verdict = PassVerdict::MissingData;
        outcome.reason = error.what();
    } catch (const std::invalid_argument& error) {
        outcome.verdict = PassVerdict::MissingData;
        outcome.reason = error.what();
    }
    result_.passes.push_back(std::move(outcome));
}

bool SearchRun::Judge(PassOutcome& outcome, const engine::CoilResult& out) {
    const engine::ConversionTable& conversion = data_.conversion;
    // Stored before the band test, so a pass outside the band also changes the unit's air flow.
    unit_.AFR = RoundedAirFlow(conversion, out.AirFlow, unit_.unit.AFR);
    outcome.bandValue = BasisValue(conversion, unit_.Basis, unit_.unit, out);
    const ToleranceBand& band = result_.band;
    if (!band.Contains(outcome.bandValue)) {
        outcome.verdict = PassVerdict::OutsideBand;
        outcome.reason =
            rt::Trim(unit_.Basis) + " " + rt::CStr(outcome.bandValue) + " lies outside " + BandText(band);
        return false;
    }
    // Without a range every value passes, and the reason is then the band's own explanation
    // instead of a comparison with limits.
    outcome.verdict = PassVerdict::Listed;
    outcome.reason =
        band.kind == BandKind::Range
            ? rt::Trim(unit_.Basis) + " " + rt::CStr(outcome.bandValue) + " lies inside " + BandText(band)
            : band.reason;
    return true;
}

void SearchRun::CoilFailed(PassOutcome& outcome, int coilError) {
    outcome.verdict =
        coilError == engine::kCoilMissingData ? PassVerdict::MissingData : PassVerdict::CoilFailed;
    outcome.coilError = coilError;
    outcome.reason = std::string("Coil calculation failed: ") + engine::CoilErrorText(coilError);
}

void SearchRun::List(CandidateFigures figures, GridStyle style, int priceRows) {
    // Priced before the row is added: if the look-up throws, no row appears and Try marks the pass
    // MissingData.
    figures.listPrice = UnitListPrice(data_.product, window_, figures.size, priceRows, messages_);
    // Counts listed candidates only, so after two rows the next is 3 however many passes were
    // rejected between them.
    const int serial = static_cast<int>(result_.candidates.size()) + 1;
    result_.candidates.push_back(
        {MakeGridRow(data_.conversion, unit_.unit, serial, figures, style), figures.listPrice});
}

// Moves the result out, so the run must not be used afterwards. Price messages follow the notices
// added by Inform.
SearchResult SearchRun::Finish() {
    result_.coilState = {lastInput_.Series,  lastInput_.Range,        rt::Trim(unit_.Speed),
                         lastInput_.Fin,     conditions_.filterMedia, conditions_.accountFilter,
                         lastInput_.FlowRate};
    result_.unit = {unit_.AFR, unit_.rows, unit_.FPI, unit_.Fan, unit_.Speed};
    for (const Notice& notice : messages_.Notices())
        result_.notices.push_back(notice);
    result_.sqPriceWarned = sqPriceWarned_;
    return std::move(result_);
}

RatingConditions PickConditions(const SearchRequest& request, const SearchResult& result,
                                const CoilDesignInputs& heating) {
    // The filter comes from the result, not the window, because a cooling-only pass may have
    // replaced it during the search.
    return {request.window.cooling, heating, request.window.altitude, result.coilState.filterMedia,
            result.coilState.accountFilter};
}

// If no pass changed anything, these are the values the request's unit came with.
void ApplySearchToUnit(const SearchResult& result, engine::UnitRecord& unit) {
    unit.AFR = result.unit.AFR;
    unit.rows = result.unit.rows;
    unit.FPI = result.unit.FPI;
    unit.Fan = result.unit.Fan;
    unit.Speed = result.unit.Speed;
}

} // namespace selvane::selection
