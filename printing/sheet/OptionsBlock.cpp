#include "printing/sheet/SheetBlocks.h"

#include "printing/sheet/SheetContext.h"

namespace selvane::printing {

// Not drawn yet: the sheet closes up around it.
void PrintOptionsBlock(SheetContext& /*sheet*/) {}

} // namespace selvane::printing
