#pragma once
// The prices of a unit's ticked options and special requests by the rules of a region's book: one walk for
// the pricing of the unit windows and for the new prices of a unit imported from an older project.

#include "platform/db/Database.h"
#include "selection/options/CheckList.h"
#include "selection/pricing/PriceMessages.h"
#include "selection/pricing/PricingTypes.h"

namespace selvane::selection {

// Prices the ticked `options` and `specialRequests` of `unit` into `prices`, whose UnitMLP holds the model's
// price: OptMLP, SQMlp and the running totals.
// - Regions U and R: options from opt (a KRVE unit's by its range and size, read on `krveConnection`; none of
//   a series without a table of items), special requests from sqs for QBRA and QDRU only.
// - Region E: options from optEU (a KRVE unit's by range and size too), special requests from sqsEU for every
//   series.
// Each series keeps its own items' rules and reads only its own rows (a QDRU unit by the QDRU table, with its
// CE mark and its heaters with terminal box). A copper fin that the book prices on request makes UnitMLP and
// SQMlp "SQ" (region E ends the walk there); a QDRU copper fin in regions U and R brings up its message and
// adds nothing. Prices not found count 0 and are named in `missing` when given.
void PriceItems(PriceBook book, db::Connection& connection, db::Connection& krveConnection,
                const PricedUnit& unit, const CheckList& options, const CheckList& specialRequests,
                PriceMessages& messages, ListPrices& prices, MissingPrices* missing = nullptr);

} // namespace selvane::selection
