#include "printing/sheet/SheetBlocks.h"

#include "printing/sheet/SheetContext.h"

namespace selvane::printing {

// Not drawn yet: the sheet closes up around it.
void PrintUnitDataBlock(SheetContext& /*sheet*/) {}

} // namespace selvane::printing
