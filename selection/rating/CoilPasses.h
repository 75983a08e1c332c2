#pragma once
// The sizes of the coil series (QBRA, QDRU, ZOLT) and the coil passes each size is rated in: a
// cooling-only unit in a 3-row and a 4-row pass; a unit with heating in pass "A" (3 cooling rows beside
// the heating row) and, for a QDRU of Standard design, pass "B" (4 cooling rows). The candidate search
// rates every pass of a size; the rating of a picked unit rates the pass its rows stand for, so that it
// calculates the coil of the row picked.

#include "selection/options/Series.h"
#include "selection/rating/CoilGeometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

// QBRA "02" to "08", "10", "12", "14"; QDRU and ZOLT "08" to "20" in steps of 2; none for another series.
std::vector<std::string> CoilSeriesSizes(std::string_view seriesText);

// Coil-row selector of a candidate price: row "A", row "B", or the rows of a cooling-only coil.
inline constexpr int kPriceRowA = 0;
inline constexpr int kPriceRowB = 1;

struct CoilPass {
    std::string rowsCode;         // grid column 2: "3", "4", "A", "B"
    bool coolingOnly = false;     // the 3-row and 4-row passes
    bool dcGeometry = false;      // coil row from fcudc, else fcustandard
    int rows = 0;                 // cooling rows of the coil
    int fpi = 0;                  // fins per inch
    bool writesUnit = false;      // the pass stores its rows and fins per inch in the unit record
    int fanRows = 0;              // rows argument of the fan look-up (one more beside a heating row)
    bool fanStandardMotor = true; // fan data of unit type "STANDARD"
    int priceRows = 0;            // row selector of the list price
    // A pass of no search, for a unit whose rows no pass has: its circuits are those of the geometry's
    // coil of these rows (0: a pass of the search).
    int geometryCircuitsOfRows = 0;
};

// The passes of one size, in order. `standardDesign`: the unit's Type is "Std".
std::vector<CoilPass> CoilPassesOf(Series series, bool coolingOnly, bool standardDesign);

// The pass a unit's rows stand for, as the pick of a candidate sets them: the cooling-only pass of its
// rows (3 or 4), or with heating pass "A" for 3 rows and "B" for 4 (QDRU of Standard design). A unit whose
// rows no pass of the search has (stored elsewhere) is rated as the rating itself sets its coil: cooling
// only its rows, 12 FPI (QBRA 11 for other than 3 rows), fan data of its rows; with heating QBRA 3 rows at
// 11 FPI with the fan data of 4 rows, QDRU its rows at 12 FPI with those of one row more; the circuits of
// the geometry's coil of the unit's rows.
CoilPass CoilPassOf(Series series, bool coolingOnly, bool standardDesign, int rows);

// ESP (Pa) at which a pass looks up its fan: the unit's ESP, but 0 in the cooling-only passes of ranges
// other than "CB".
double PassFanEspPa(const CoilPass& pass, bool rangeCB, double espPa);

// Water circuits of a pass: the coil row's 3-row or 4-row circuits, or the fixed circuits of pass "A"
// (by series, design and size) and "B"; 0 when the size has none.
double PassCircuits(const CoilPass& pass, Series series, bool standardDesign, std::string_view size,
                    const CoilGeometry& geometry);

} // namespace selvane::selection
