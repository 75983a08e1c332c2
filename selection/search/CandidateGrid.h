#pragma once
// The texts of one candidate row of the grid fgModel: each figure converted from its engine unit into the
// unit's display caption and formatted with the column's pattern.

#include "engine/coil/CoilRecords.h"
#include "engine/conversion/UnitConversion.h"
#include "engine/records/UnitRecordParts.h"
#include "selection/search/SearchTypes.h"

#include <string>
#include <string_view>

namespace selvane::selection {

// The figures of a candidate in engine units (cfm, Btu/h, °F, US gpm, ft of water, ft/s) and US$.
struct CandidateFigures {
    std::string size;
    std::string rowsCode;
    double airFlowCfm = 0;
    double totalBtuh = 0;
    double sensibleBtuh = 0;
    double leavingDryBulbF = 0;
    double leavingWetBulbF = 0;
    double ewtF = 0;
    double lwtF = 0;
    double waterFlowUsgpm = 0;
    double wpdFtWg = 0;
    double listPrice = 0;
    double tubeVelocityFtS = 0;
};

// How the coil pass shows its figures: passes "A" and "B" show whole Btuh duties (when the capacity
// caption is "Btuh") and the water flow with up to six decimals ("##0.00####"); the others "##0.00#".
enum class GridStyle { CoolingOnlyPass, HeatingPass, Catalogue };

// The air flow as the grid and the unit record hold it: converted into `caption` and rounded once to whole
// units ("######", halves away from zero).
double RoundedAirFlow(const engine::ConversionTable& conversion, double airFlowCfm, std::string_view caption);

// The rated value on the selection basis in the display captions: "AFR" the air flow, "TC" the total and
// "SC" the sensible capacity; 0 for any other basis.
double BasisValue(const engine::ConversionTable& conversion, std::string_view basis,
                  const engine::UnitCaptions& captions, const engine::CoilResult& out);

// The cells of grid row `serial` + 1 (the candidate numbered `serial`, from 1).
GridRow MakeGridRow(const engine::ConversionTable& conversion, const engine::UnitCaptions& captions,
                    int serial, const CandidateFigures& figures, GridStyle style);

// Figures of a coil result: air flow, capacities, leaving air, water temperatures, flow, pressure drop and
// water velocity.
CandidateFigures FiguresOfCoil(const engine::CoilResult& out, std::string rowsCode);

} // namespace selvane::selection
