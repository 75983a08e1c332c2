#pragma once
// The price cells of one unit's line in the price break-up workbooks: which option or special-request price
// each column shows, by the layout of the project's series, without touching a workbook or a database.

#include "engine/records/UnitRecord.h"
#include "selection/pricing/PricingTypes.h"
#include "selection/pricing/SpecialRequestPrices.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace selvane::reports {

// The text of a price cell without a price.
inline constexpr std::string_view kNoPrice = "-";
// The text of a fin coating priced on request (copper fin).
inline constexpr std::string_view kOnRequest = "SQ";

// A price cell: left unwritten, a price of one unit, or one of the texts above.
using BreakUpCell = std::variant<std::monostate, float, std::string_view>;

// One written cell of a line, by its column number (A = 1).
struct LineCell {
    std::uint32_t column = 0;
    BreakUpCell value;
};
using BreakUpLine = std::vector<LineCell>;

// The price look-ups of a line. Each gives no value when the price table has no row for the item or no
// price for the unit's size; what a line shows then is the layout's to say.
class BreakUpPriceBook {
public:
    virtual ~BreakUpPriceBook() = default;
    // The option row of `code` (column Opt), read at the position of the unit's size.
    virtual std::optional<float> OptionPrice(std::string_view code, const engine::UnitRecord& unit) = 0;
    // A special request by the rule the book prices it by (SqRuleOf): its row (column SQ) or its fin-coating
    // row, read in the column named by the unit's size, or its fixed price.
    virtual std::optional<float> RequestPrice(const selection::SqRule& rule,
                                              const engine::UnitRecord& unit) = 0;
    // The KRVE option row of `code` ("V2", "V3", "CF") for the unit's range, read in the size's column.
    virtual std::optional<float> KrveOptionPrice(std::string_view code, const engine::UnitRecord& unit) = 0;
    // The rules the region priced the units by, which name some of the rows (the 127 V supply's).
    virtual selection::PriceBook Rules() const = 0;
};

// Columns E to S of the QBRA layout (J, T and up are the sheet's). Each column shows the prices of the items
// it stands for that the unit has, whatever its range, added up as the unit's pricing added them (the two
// motor options, the four motor enclosures, the three heaters), each special request priced by the rule the
// unit's pricing priced it by, so that a line's option and special-request cells add up to the unit's stored
// option and special-request prices; "-" where it has none. A unit of
// another series keeps the item prices of this layout's flag meanings out: its columns hold "-".
BreakUpLine QbraBreakUpLine(const engine::UnitRecord& unit, BreakUpPriceBook& prices);

// Columns E to H and J to M of the QDRU layout, by the same rule (the two motor options, the two heaters);
// H is written only for the CE mark.
BreakUpLine QdruBreakUpLine(const engine::UnitRecord& unit, BreakUpPriceBook& prices);

// Columns E to G of the KRVE layout: the valves and, for the range HW, the carbon filter. A price the table
// lacks leaves its cell unwritten.
BreakUpLine KrveBreakUpLine(const engine::UnitRecord& unit, BreakUpPriceBook& prices);

// Whether the QBRA layout shows item prices for the unit (its series is QBRA).
bool PricesItemsInQbraLayout(const engine::UnitRecord& unit);

} // namespace selvane::reports
