#pragma once
// The sizes of the coil series (QBRA, QDRU, ZOLT) and the coil passes each size is rated in: a
// cooling-only unit in a 3-row and a 4-row pass; a unit with heating in pass "A" (3 cooling rows beside
// the heating row) and, for a QDRU of Standard design, pass "B" (4 cooling rows).

#include "selection/options/Series.h"
#include "selection/rating/CoilGeometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

// QBRA "02" to "08", "10", "12", "14"; QDRU and ZOLT "08" to "20" in steps of 2; none for another series.
std::vector<std::string> CoilSeriesSizes(std::string_view seriesText);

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
};

// The passes of one size, in order. `standardDesign`: the unit's Type is "Std".
std::vector<CoilPass> CoilPassesOf(Series series, bool coolingOnly, bool standardDesign);

// Water circuits of a pass: the coil row's 3-row or 4-row circuits, or the fixed circuits of pass "A"
// (by series, design and size) and "B"; 0 when the size has none.
double PassCircuits(const CoilPass& pass, Series series, bool standardDesign, std::string_view size,
                    const CoilGeometry& geometry);

} // namespace selvane::selection
