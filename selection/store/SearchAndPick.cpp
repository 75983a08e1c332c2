/*
 * Turns the panel's texts into the inputs of a search, carries those conditions on to the rating
 * of a pick, and words what either step could not do. PickConditions reads cooling and altitude
 * from the search inputs instead of the panel, so boxes edited after the inputs were built do not
 * reach the rating. For a pick without a rating, TakeRowFigures fills one speed block from the
 * grid row. ClearRatedBlocks has to run before it, because it would wipe those figures.
 */
#include "selection/store/SearchAndPick.h"

#include "platform/runtime/Text.h"
#include "selection/panel/BoxNumber.h"
#include "selection/store/ShowUnitPanel.h"

namespace selvane::selection {

SearchWindowInputs SearchInputsOf(const PanelSnapshot& panel, const FilterSetup& filter,
                                  const UnitWindowVariant& variant, bool sqPriceWarned) {
    SearchWindowInputs inputs;
    inputs.tolerance1Percent = BoxNumber(panel.tolerance1);
    inputs.tolerance2Percent = BoxNumber(panel.tolerance2);
    // The six values are given by position, so two swapped entries would exchange conditions
    // without any error.
    inputs.cooling = {BoxNumber(panel.cooling.EDB), BoxNumber(panel.cooling.EWB),
                      BoxNumber(panel.cooling.EWT), BoxNumber(panel.cooling.LWT),
                      BoxNumber(panel.cooling.WFR), BoxNumber(panel.cooling.WPD)};
    inputs.altitude = BoxNumber(panel.altitude);
    inputs.seriesText = panel.series;
    inputs.rangeText = panel.range;
    inputs.speedText = panel.speed;
    inputs.unitTypeText = panel.unitType;
    inputs.powerSupplyText = panel.powerSupply;
    inputs.aluminumFilter = filter.aluminumTicked;
    inputs.nylonFilter = filter.nylonTicked;
    inputs.filterMedia = filter.media;
    inputs.accountFilter = filter.accountFilter;
    inputs.window = variant.hasEditorButtons ? SelectionWindow::SingleUnit : SelectionWindow::MultiUnit;
    inputs.sqPriceWarned = sqPriceWarned;
    return inputs;
}

RatingConditions PickConditions(const SearchWindowInputs& search, const SearchCoilState& coil,
                                const engine::UnitRecord& unit) {
    RatingConditions conditions;
    conditions.cooling = search.cooling;
    // The heating side comes from the unit record because the search inputs built above carry
    // cooling conditions only.
    const engine::CoilConditions& hw = unit.HW;
    conditions.heating = {hw.EDB, hw.EWB, hw.EWT, hw.LWT, hw.wfr, hw.wpd};
    conditions.altitude = search.altitude;
    // The filter is taken from the coil state of the search, not from the window inputs, which
    // have filter fields of their own.
    conditions.filterMedia = coil.filterMedia;
    conditions.accountFilter = coil.accountFilter;
    return conditions;
}

std::optional<std::string> SkippedSizesMessage(const SearchResult& result) {
    // A single listed candidate suppresses the message, even when other sizes were skipped.
    if (!result.candidates.empty()) {
        return std::nullopt;
    }
    std::string sizes;
    for (const PassOutcome& pass : result.passes) {
        if (pass.verdict == PassVerdict::MissingData) {
            // Two skipped passes read like "A (3), B (4)". A size skipped in several passes is
            // named once for each.
            sizes += (sizes.empty() ? "" : ", ") + pass.size + " (" + pass.rowsCode + ")";
        }
    }
    if (sizes.empty()) {
        return std::nullopt;
    }
    return "No size could be listed. These sizes (rows) were skipped because the product data lack rows for "
           "them: " +
           sizes + ".";
}

// Resets results only: the unit's model, speed, coil conditions and price are left as they are.
void ClearRatedBlocks(engine::UnitRecord& unit) {
    for (engine::SpeedPerformance* block :
         {&unit.CoolHigh, &unit.CoolMedium, &unit.CoolLow, &unit.HeatHigh, &unit.HeatMedium, &unit.HeatLow}) {
        *block = {};
    }
    unit.Fan = {};
    unit.FanPowerHigh = 0;
    unit.FanMotor.clear();
    unit.SoundHigh = {};
    unit.SoundMedium = {};
    unit.SoundLow = {};
}

bool TakeRowFigures(const GridRow& row, engine::UnitRecord& unit) {
    // The block follows unit.Speed, so the unit must already hold the speed of the search when
    // this is called.
    engine::SpeedPerformance* block = SpeedBlock(unit, false);
    if (block == nullptr) {
        return false;
    }
    // Columns 3 to 11 must keep the order in which UnitRow writes its figures, or a shown unit
    // would swap values between columns.
    block->AFR = BoxNumber(row[3]);
    block->TotCap = BoxNumber(row[4]);
    block->SenCap = BoxNumber(row[5]);
    block->ldb = BoxNumber(row[6]);
    block->lwb = BoxNumber(row[7]);
    block->EWT = BoxNumber(row[8]);
    block->LWT = BoxNumber(row[9]);
    block->wfr = BoxNumber(row[10]);
    block->wpd = BoxNumber(row[11]);
    // A row whose air flow reads as 0 still overwrites the block, but is reported as false.
    return block->AFR > 0;
}

std::optional<std::string> RatingFailuresMessage(const RatingReport& report) {
    if (report.IsRated()) {
        return std::nullopt;
    }
    std::string message = "The unit could not be rated completely, so it cannot be printed or saved:";
    for (const SpeedFailure& failure : report.failures) {
        message += "\r\n" + failure.message;
    }
    return message;
}

} // namespace selvane::selection
