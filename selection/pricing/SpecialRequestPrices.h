#pragma once
// Pricing the ticked special requests of a unit from a special-request price table (sqs or sqsEU), walked
// from the last item to the first.

#include "platform/db/Database.h"
#include "selection/options/CheckList.h"
#include "selection/pricing/PriceMessages.h"
#include "selection/pricing/PricingTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvane::selection {

struct SqRule {
    enum class Kind {
        None,       // adds nothing
        Row,        // the row whose SQ holds `row`
        FinCoating, // the fin-coating row of `coating` among the rows of the coil's rows key
        Fixed,      // `fixedPrice`, no look-up
        CopperFin,  // priced on request
    };
    Kind kind = Kind::None;
    std::string row;
    std::string_view coating;
    float fixedPrice = 0.0F;
};

// The QBRA inlet duct flange without the nylon filter option has a fixed price.
inline constexpr float kInletDuctFlangePrice = 86.0F;

// The rule of a special-request item text: a QDRU unit's by the QDRU table, any other unit's by the QBRA
// table (in regions U and R only QBRA and QDRU units have special requests priced). `enclosure` names the
// row of the 127 V supply (LowVoltageEnclosure); the stainless steel drain pan is priced from the row of the
// extended one when the unit has the extended drain pan option (Opt1); the gold fin from the coating "Black"
// for QDRU, "Blk" for every other series; the QBRA "Inlet Duct Flange" of a unit without the nylon filter
// option (Opt2) in regions U and R at its fixed price. The unit windows price each item by it, and so do the
// reports that show an item's price.
SqRule SqRuleOf(PriceBook book, std::string_view text, const PricedUnit& unit, std::string_view enclosure);

// The rows key of a unit's fin-coating price rows: "A" for every coil with heating, else its rows ("3", "4").
std::string FinCoatingRowsKey(const PricedUnit& unit);

// What a rule finds in a special-request price table: whether it has the rule's row (a fixed price needs
// none), and the price of the unit's size there (none when the row or the price is not there).
struct FoundRequest {
    bool row = false;
    std::optional<float> price;
};

// Looks up the rule in `rows` (the special-request rows of a price table): a Row rule's row by its text, a
// FinCoating rule's among the rows of the unit's FinCoatingRowsKey; a Fixed rule gives its price. A rule
// without a price (None, CopperFin) finds nothing. `rows` is left on the row found.
FoundRequest FindRequestPrice(db::Recordset& rows, const SqRule& rule, const PricedUnit& unit);

struct SqPricing {
    float sum = 0.0F;
    bool onRequest = false; // a copper fin was ticked where it makes the price "SQ"
};

// Walks the ticked special requests from the last to the first and sums their prices, adding each to
// `totals` when given and naming in `missing`, when given, each one without a price. In regions U and R a
// QDRU copper fin brings up its message at each walk; in region E a copper fin ends the walk at once.
SqPricing PriceSpecialRequests(db::Recordset& rows, const CheckList& specialRequests, const PricedUnit& unit,
                               PriceBook book, std::string_view enclosure, PriceMessages& messages,
                               RunningTotals* totals, MissingPrices* missing = nullptr);

} // namespace selvane::selection
