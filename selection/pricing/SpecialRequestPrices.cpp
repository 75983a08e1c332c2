/*
 * Turns the text of a ticked special request into a pricing rule, looks the rule up in the price
 * table and sums what it finds. PriceSpecialRequests drives the walk: SqRuleOf picks the rule from
 * the book, the series and the unit's options, and FindRequestPrice searches the shared recordset
 * `rows` for it. Copper fins do not reach that look-up; they bring up a message or mark the result
 * as priced on request. Item texts are compared exactly, so the wording held here must match the
 * item lists and the price tables.
 */
#include "selection/pricing/SpecialRequestPrices.h"

#include "engine/prices/PriceCell.h"
#include "platform/runtime/Text.h"
#include "selection/options/Series.h"
#include "selection/pricing/PriceLookup.h"
#include "selection/pricing/RunningTotal.h"

#include <array>

namespace selvane::selection {

namespace {

using Kind = SqRule::Kind;

constexpr std::string_view kCopperFinMessage = "Please check the price of copper fin with Marketing";

// Items priced from the row of their own text, per book.
constexpr std::array<std::string_view, 8> kQbraOwnRows = {
    "6mm PE Return Plenum Insulation",
    "IP23 50 Hz",
    "IP23 60 Hz",
    "IP42 50 Hz",
    "IP42 60 Hz",
    "Extra Terminal Box (for Heater)",
    "Powder Coating for Casing",
    "Inlet Duct Flange",
};
constexpr std::array<std::string_view, 6> kQdruOwnRows = {
    "Inlet Duct Flange", "IP23 50 Hz", "IP23 60 Hz", "IP42 50 Hz", "IP42 60 Hz", "Powder Coating for Casing",
};
// These texts, like the QDRU ones below, all lead to the single row "Heater": voltage and
// frequency do not choose the price row.
constexpr std::array<std::string_view, 3> kQbraHeaters = {
    "Heater Element 220v/50 Hz", "Heater Element 220v/60 Hz", "Heater Element 127v/60 Hz"};
constexpr std::array<std::string_view, 2> kQdruHeaters = {"Heater Element 220v/50 Hz with Terminal Box",
                                                          "Heater Element 220v/60 Hz with Terminal Box"};

template <std::size_t N> bool Contains(const std::array<std::string_view, N>& texts, std::string_view text) {
    for (const std::string_view entry : texts) {
        if (entry == text) {
            return true;
        }
    }
    return false;
}

SqRule RowRule(std::string_view row) {
    return {Kind::Row, std::string(row), {}, 0.0F};
}

// A request without a price, named by its row, or by the rows key and coating of a fin coating.
std::string MissingRequestName(const SqRule& rule, const PricedUnit& unit) {
    // A fin coating has no row text of its own, so its name is built from the look-up keys: Blue
    // Fin on an "HC" coil gives special request "A" Blue.
    if (rule.kind == Kind::FinCoating) {
        return "special request \"" + FinCoatingRowsKey(unit) + "\" " + std::string(rule.coating);
    }
    return "special request \"" + rule.row + "\"";
}

bool IsQdru(const PricedUnit& unit) {
    return SeriesFromCode(rt::Trim(unit.series)) == Series::QDRU;
}

std::string_view StainlessDrainPanRow(const PricedUnit& unit) {
    return unit.opt1 ? "Extended Stainless Steel Drain Pan" : "Stainless Steel Drain Pan";
}

// SqRule keeps the coating as a view, so what is returned here must outlive the rule; string
// literals do.
std::string_view GoldFinCoating(const PricedUnit& unit) {
    return IsQdru(unit) ? "Black" : "Blk";
}

// The price a request has without a look-up in `book`; none for an item priced from its row.
std::optional<float> FixedRequestPrice(PriceBook book, std::string_view text, const PricedUnit& unit) {
    // Each of the four conditions is needed. A flange in region E, on another series or with Opt2
    // set gets no fixed price and is priced from its row.
    if (book == PriceBook::RegionsUR && SeriesFromCode(rt::Trim(unit.series)) == Series::QBRA &&
        text == "Inlet Duct Flange" && !unit.opt2) {
        return kInletDuctFlangePrice;
    }
    return std::nullopt;
}

} // namespace

std::string FinCoatingRowsKey(const PricedUnit& unit) {
    return rt::Trim(unit.coilType) == "HC" ? "A" : std::to_string(unit.rows);
}

// `text` must come trimmed, as PriceSpecialRequests passes it. The four texts tested first apply
// to every series; after them the QDRU and QBRA lists part. A text that no branch knows gives a
// default rule of kind None, which adds nothing.
SqRule SqRuleOf(PriceBook book, std::string_view text, const PricedUnit& unit, std::string_view enclosure) {
    const bool qdru = IsQdru(unit);
    if (text == "Blue Fin") {
        return {Kind::FinCoating, {}, "Blue", 0.0F};
    }
    if (text == "Gold Fin") {
        return {Kind::FinCoating, {}, GoldFinCoating(unit), 0.0F};
    }
    if (text == "Copper Fin") {
        return {Kind::CopperFin, {}, {}, 0.0F};
    }
    if (text == "Stainless Steel Drain Pan") {
        return RowRule(StainlessDrainPanRow(unit));
    }
    if (qdru) {
        if (Contains(kQdruOwnRows, text)) {
            return RowRule(text);
        }
        return Contains(kQdruHeaters, text) ? RowRule("Heater") : SqRule{};
    }
    // Must come before the own-row test: "Inlet Duct Flange" is also in kQbraOwnRows, and the row
    // would otherwise win over the fixed price.
    if (const auto fixed = FixedRequestPrice(book, text, unit)) {
        return {Kind::Fixed, {}, {}, *fixed};
    }
    if (Contains(kQbraOwnRows, text)) {
        return RowRule(text);
    }
    // The enclosure becomes part of the row text: "IP42" gives the row "127v(IP42)".
    if (text == "127v/1 Ph/60 Hz") {
        return RowRule("127v(" + std::string(rt::Trim(enclosure)) + ")");
    }
    return Contains(kQbraHeaters, text) ? RowRule("Heater") : SqRule{};
}

FoundRequest FindRequestPrice(db::Recordset& rows, const SqRule& rule, const PricedUnit& unit) {
    switch (rule.kind) {
    case Kind::Fixed:
        return {true, rule.fixedPrice};
    case Kind::Row:
        // The same recordset serves every item of a walk, so a filter left by an earlier fin
        // coating has to go first, or the search could miss rows outside it.
        rows.ClearFilter();
        if (!db::FindRecord(rows, "SQ", rule.row)) {
            return {};
        }
        // The row counts as found even when it holds no price for the model; callers can tell the
        // two cases apart by `row` and `price`.
        return {true, engine::PriceInColumn(rows, unit.model)};
    case Kind::FinCoating:
        if (!db::FilterFindRecord(rows, "Rem", "SQ", rule.coating, FinCoatingRowsKey(unit))) {
            return {};
        }
        return {true, engine::PriceInColumn(rows, unit.model)};
    case Kind::None:
    case Kind::CopperFin:
        break;
    }
    return {};
}

SqPricing PriceSpecialRequests(db::Recordset& rows, const CheckList& specialRequests, const PricedUnit& unit,
                               PriceBook book, std::string_view enclosure, PriceMessages& messages,
                               RunningTotals* totals, MissingPrices* missing) {
    SqPricing pricing;
    // The test runs before the decrement, so the unsigned index goes from Count() - 1 down to 0
    // and an empty list is not entered.
    for (std::size_t i = specialRequests.Count(); i-- > 0;) {
        if (!specialRequests.IsChecked(i)) {
            continue;
        }
        const SqRule rule = SqRuleOf(book, rt::Trim(specialRequests.Text(i)), unit, enclosure);
        // Unknown texts leave here, before the look-up, so they are not named in `missing`.
        if (rule.kind == Kind::None) {
            continue;
        }
        if (rule.kind == Kind::CopperFin) {
            if (book == PriceBook::RegionsUR && IsQdru(unit)) {
                messages.Add({std::string(kCopperFinMessage), NoticeIcon::None});
                continue;
            }
            pricing.onRequest = true;
            // The sum then holds just the items after the copper fin in the list. With five ticked
            // items and the copper fin at index 2, items 4 and 3 are summed and 1 and 0 are
            // neither priced nor reported missing. In the other book the walk goes on and the sum
            // stays complete beside the flag.
            if (book == PriceBook::RegionE) {
                return pricing;
            }
            continue;
        }
        const std::optional<float> found = FindRequestPrice(rows, rule, unit).price;
        if (!found && missing != nullptr) {
            missing->push_back(MissingRequestName(rule, unit));
        }
        // A Fixed rule always carries a price, so the dereference holds, and it bypasses
        // SeriesPrice. Other kinds may arrive here without a price.
        const float price = rule.kind == Kind::Fixed ? *found : SeriesPrice(found, unit.series, messages);
        pricing.sum += price;
        // The running total is rounded to four decimals at each addition, while `sum` stays an
        // unrounded float: 12.34567 added to a total of 0 gives 12.3457.
        if (totals != nullptr) {
            AddToCurrencyTotal(totals->sqPriceTotal, price);
        }
    }
    return pricing;
}

} // namespace selvane::selection
