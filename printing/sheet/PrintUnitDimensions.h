#pragma once

#include "printing/dimensions/DimensionBlock.h"

namespace selvane::printing {

struct SheetContext;

// The dimension block of the sheet's unit, at fixed rows from y 10.2 (QDRU's letter row) to 10.79 (the pack
// line): QBRA's outlet connection on the open water content line, the unit and pack dimensions with their
// unit brackets, and the weight captions, the pack line left open for the weights. Returns the unit's
// weights for the sheet to print; none where none was found. A series without a block (ZOLT) draws
// nothing. Never fails: a missing table, row or value leaves its texts and weights out.
BandWeights PrintUnitDimensions(SheetContext& sheet);

} // namespace selvane::printing
