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
    if (rule.kind == Kind::FinCoating) {
        return "special request \"" + FinCoatingRowsKey(unit) + "\" " + std::string(rule.coating);
    }
    return "special request \"" + rule.row + "\"";
}

} // namespace

std::optional<float> FixedRequestPrice(SqBook book, std::string_view text, const PricedUnit& unit) {
    if (book == SqBook::QbraUR && SeriesFromCode(rt::Trim(unit.series)) == Series::QBRA &&
        text == "Inlet Duct Flange" && !unit.opt2) {
        return kInletDuctFlangePrice;
    }
    return std::nullopt;
}

std::string FinCoatingRowsKey(const PricedUnit& unit) {
    return rt::Trim(unit.coilType) == "HC" ? "A" : std::to_string(unit.rows);
}

SqRule SqRuleOf(SqBook book, std::string_view text, const PricedUnit& unit, std::string& enclosure) {
    const bool qdru = book == SqBook::QdruUR;
    if (text == "IP23 60 Hz" || text == "IP42 60 Hz") {
        enclosure = text.substr(0, 4);
    }
    if (text == "Blue Fin") {
        return {Kind::FinCoating, {}, "Blue", 0.0F};
    }
    if (text == "Gold Fin") {
        return {Kind::FinCoating, {}, qdru ? "Black" : "Blk", 0.0F};
    }
    if (text == "Copper Fin") {
        return {Kind::CopperFin, {}, {}, 0.0F};
    }
    if (text == "Stainless Steel Drain Pan") {
        return RowRule(unit.opt1 ? "Extended Stainless Steel Drain Pan" : "Stainless Steel Drain Pan");
    }
    if (qdru) {
        if (Contains(kQdruOwnRows, text)) {
            return RowRule(text);
        }
        return Contains(kQdruHeaters, text) ? RowRule("Heater") : SqRule{};
    }
    if (const auto fixed = FixedRequestPrice(book, text, unit)) {
        return {Kind::Fixed, {}, {}, *fixed};
    }
    if (Contains(kQbraOwnRows, text)) {
        return RowRule(text);
    }
    if (text == "127v/1 Ph/60 Hz") {
        return RowRule("127v(" + std::string(rt::Trim(enclosure)) + ")");
    }
    return Contains(kQbraHeaters, text) ? RowRule("Heater") : SqRule{};
}

SqPricing PriceSpecialRequests(db::Recordset& rows, const CheckList& specialRequests, const PricedUnit& unit,
                               SqBook book, std::string& enclosure, PriceMessages& messages,
                               RunningTotals* totals, MissingPrices* missing) {
    SqPricing pricing;
    for (std::size_t i = specialRequests.Count(); i-- > 0;) {
        if (!specialRequests.IsChecked(i)) {
            continue;
        }
        const SqRule rule = SqRuleOf(book, rt::Trim(specialRequests.Text(i)), unit, enclosure);
        std::optional<float> found;
        switch (rule.kind) {
        case Kind::None:
            continue;
        case Kind::CopperFin:
            if (book == SqBook::QdruUR) {
                messages.Add({std::string(kCopperFinMessage), NoticeIcon::None});
                continue;
            }
            pricing.onRequest = true;
            if (book == SqBook::RegionE) {
                return pricing;
            }
            continue;
        case Kind::Fixed:
            found = rule.fixedPrice;
            break;
        case Kind::Row:
            rows.ClearFilter();
            db::FindRecord(rows, "SQ", rule.row);
            found = engine::PriceInColumn(rows, unit.model);
            break;
        case Kind::FinCoating:
            db::FilterFindRecord(rows, "Rem", "SQ", rule.coating, FinCoatingRowsKey(unit));
            found = engine::PriceInColumn(rows, unit.model);
            break;
        }
        if (!found && missing != nullptr) {
            missing->push_back(MissingRequestName(rule, unit));
        }
        const float price = rule.kind == Kind::Fixed ? *found : SeriesPrice(found, unit.series, messages);
        pricing.sum += price;
        if (totals != nullptr) {
            AddToCurrencyTotal(totals->sqPriceTotal, price);
        }
    }
    return pricing;
}

} // namespace selvane::selection
