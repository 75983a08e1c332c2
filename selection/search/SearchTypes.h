#pragma once
// Plain values of the model search: what it reads of the selection window besides the unit record, the
// candidate rows of the grid fgModel it produces, why each size or coil pass was listed or not, and the
// state it leaves for the rating of a picked candidate.

#include "engine/records/FanPoint.h"
#include "engine/records/UnitRecord.h"
#include "selection/Notice.h"
#include "selection/rating/RatingTypes.h"
#include "selection/search/ToleranceBand.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace selvane::selection {

// The two selection windows run the same search; they differ only in the missing-price message of the
// candidate list price, which the single-unit window shows once until Add New or Edit, and the multi-unit
// window collects once per search, for showing beside its row rather than in a message box.
enum class SelectionWindow { SingleUnit, MultiUnit };

// What the search reads of the window's input panel at Execute, as plain values. Everything else comes
// from the unit record that the input check filled (basis and targets, series, range, type, coil type,
// speed, ESP, water-side basis, fin-coating flags and display captions).
struct SearchWindowInputs {
    double tolerance1Percent = 0; // txtTol1: below the target (the window reads it with Val)
    double tolerance2Percent = 0; // txtTol2: above the target
    CoilDesignInputs cooling;     // txtEDB, txtEWB, txtEWT, txtLWT, txtWFR, txtWPD, in the unit's captions
    double altitude = 0;          // txtAlt, in unit.ALT
    std::string seriesText;       // cboSeries: chooses the size loop
    std::string rangeText;        // cboRange: "CB  Ceiling Concealed ...", the first two characters count
    std::string speedText;        // cboSpeed: "High", "Medium" or "Low" (KRVE speed factors)
    std::string unitTypeText;     // cboUnitType: "Standard" or "District Cooling" (price type)
    std::string powerSupplyText;  // cboPS: the frequency of the price row
    std::string regionCode;       // RegionCode: the model table of the list price (ModelPriceTable)
    bool aluminumFilter = false;  // AluminumFilterFlag
    bool nylonFilter = false;     // NylonFilterFlag
    std::string filterMedia;      // the filter media Execute set up ("Nylon", "Aluminum" or empty)
    bool accountFilter = false;   // whether Execute counts the filter pressure drop
    SelectionWindow window = SelectionWindow::SingleUnit;
    bool sqPriceWarned = false; // the single-unit window's missing-price flag as it stands
};

struct SearchRequest {
    engine::UnitRecord unit; // the current unit as the input check left it
    SearchWindowInputs window;
};

// Columns of fgModel: 0 S.No., 1 Size, 2 Rows, 3 AFR, 4 Tot. Duty, 5 Sen. Duty, 6 OffCoilDB, 7 OffCoil WB,
// 8 EWT, 9 LWT, 10 WFR, 11 WPD, 12 Unit MLP, 13 the hidden water velocity (ft/s).
inline constexpr std::size_t kGridColumns = 14;
inline constexpr int kGridPriceColumn = 12;
using GridRow = std::array<std::string, kGridColumns>;

// The headings of row 0 (column 13 has none).
extern const GridRow kGridHeadings;

enum class PassVerdict {
    Listed,          // rated and inside the band
    OutsideBand,     // rated, the value on the basis lies outside the band
    CoilFailed,      // the coil calculation failed (coil series): not listed
    MissingData,     // a table row the size needs is missing: skipped
    CatalogueFailed, // KRVE: the catalogue has no rating for the conditions: not listed
};

// What became of one coil pass (coil series) or one size (KRVE).
struct PassOutcome {
    std::string size;
    std::string rowsCode; // "3", "4", "A", "B"; KRVE the coil rows
    int rows = 0;
    int fpi = 0;
    double circuits = 0;
    PassVerdict verdict = PassVerdict::Listed;
    int coilError = 0;    // the coil calculation's error code (0 = rated)
    double bandValue = 0; // the rated value on the basis, in the unit's captions
    std::string reason;   // a sentence for the window
};

struct Candidate {
    GridRow cells;
    double listPrice = 0; // US$
};

// What the search leaves in the coil input for the rating of a picked candidate.
struct SearchCoilState {
    std::string series;
    std::string range;
    std::string speed; // the unit's speed ("mid" where the fan look-up rewrote "Medium")
    std::string fin;   // "Plain-3/8"
    std::string filterMedia;
    bool accountFilter = false;
    double waterFlowUsgpm = 0; // 0 on the leaving-water basis
};

// The members of the unit record that the search changes, as the last size or pass left them.
struct UnitAfterSearch {
    double AFR = 0;        // rounded air flow of the last calculation, in unit.AFR
    std::int16_t rows = 0; // of the last pass that sets them
    std::int16_t FPI = 0;
    engine::FanPoint Fan;
    std::string Speed;
};

struct SearchResult {
    ToleranceBand band;
    std::vector<Candidate> candidates; // grid rows 2, 3, ... in size and pass order
    std::vector<PassOutcome> passes;   // every pass or size tried, in order
    std::vector<Notice> notices;       // messages for the engineer (missing price, unusable band)
    SearchCoilState coilState;
    UnitAfterSearch unit;
    bool sqPriceWarned = false; // the single-unit window's missing-price flag afterwards
};

// Copies the members the search changed into the unit record.
void ApplySearchToUnit(const SearchResult& result, engine::UnitRecord& unit);

// The conditions with which the pick of a candidate of `result` rates the unit: the search's cooling design
// inputs and altitude, the panel's `heating` inputs, and the filter the search rated with, so that the
// unit is rated with the coil input of its candidate row.
RatingConditions PickConditions(const SearchRequest& request, const SearchResult& result,
                                const CoilDesignInputs& heating);

} // namespace selvane::selection
