#pragma once
// Pricing the ticked special requests of a unit from a special-request price table (sqs or sqsEU), walked
// from the last item to the first: the enclosure items further down the list name the price row of the QBRA
// 127 V supply above them.

#include "platform/db/Database.h"
#include "selection/options/CheckList.h"
#include "selection/pricing/PriceMessages.h"
#include "selection/pricing/PricingTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvane::selection {

// The price rules of a region and series: regions U and R have one table for QBRA and one for QDRU; region E
// has one table for every series.
enum class SqBook { QbraUR, QdruUR, RegionE };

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

// The price `book` gives a special request without a look-up: the QBRA "Inlet Duct Flange" of a unit without
// the nylon filter option (Opt2) in regions U and R; none for every other item, which is priced from its
// row. The reports that show the price of a request ask here first, so that a line shows what its unit was
// priced at.
std::optional<float> FixedRequestPrice(SqBook book, std::string_view text, const PricedUnit& unit);

// The rule of a special-request item text. `enclosure` is updated by the 60 Hz enclosure items before their
// own look-up, and names the row of the 127 V supply.
SqRule SqRuleOf(SqBook book, std::string_view text, const PricedUnit& unit, std::string& enclosure);

// The rows key of a unit's fin-coating price rows: "A" for every coil with heating, else its rows ("3", "4").
// The reports that show a fin-coating price read it from the same rows.
std::string FinCoatingRowsKey(const PricedUnit& unit);

struct SqPricing {
    float sum = 0.0F;
    bool onRequest = false; // a copper fin was ticked where it makes the price "SQ"
};

// Walks the ticked special requests from the last to the first and sums their prices, adding each to
// `totals` when given and naming in `missing`, when given, each one without a price. A QDRU copper fin
// brings up its message at each walk; in region E a copper fin ends the walk at once.
SqPricing PriceSpecialRequests(db::Recordset& rows, const CheckList& specialRequests, const PricedUnit& unit,
                               SqBook book, std::string& enclosure, PriceMessages& messages,
                               RunningTotals* totals, MissingPrices* missing = nullptr);

} // namespace selvane::selection
