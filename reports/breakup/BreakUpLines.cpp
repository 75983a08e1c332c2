#include "reports/breakup/BreakUpLines.h"

#include "platform/runtime/Text.h"
#include "selection/options/RecordFlags.h"
#include "selection/options/Series.h"
#include "selection/pricing/MotorEnclosure.h"
#include "selection/pricing/SpecialRequestPrices.h"
#include "selection/pricing/UnitPricing.h"

#include <functional>
#include <initializer_list>

namespace selvane::reports {

namespace {

bool Opt(const engine::UnitRecord& unit, int n) {
    return static_cast<bool>(unit.Opt[static_cast<std::size_t>(n - 1)]);
}

bool Sq(const engine::UnitRecord& unit, int n) {
    return static_cast<bool>(unit.sq[static_cast<std::size_t>(n - 1)]);
}

BreakUpCell PriceOrDash(const std::optional<float>& price) {
    if (!price) {
        return kNoPrice;
    }
    return *price;
}

BreakUpCell Dash() {
    return kNoPrice;
}

// An item a cell stands for: whether the unit has it, and the row its price is found by.
struct CellItem {
    bool ticked;
    std::string_view row;
};

using PriceOfRow = std::function<std::optional<float>(std::string_view row)>;

// The sum of the prices of the items the unit has, as its pricing added each of them up; "-" when it has
// none of them or none has a price (the pricing counted such an item 0).
BreakUpCell ItemsCell(std::initializer_list<CellItem> items, const PriceOfRow& priceOf) {
    std::optional<float> sum;
    for (const CellItem& item : items) {
        if (!item.ticked) {
            continue;
        }
        if (const auto price = priceOf(item.row)) {
            sum = sum.value_or(0.0F) + *price;
        }
    }
    return PriceOrDash(sum);
}

// Options, by their codes in the option table.
BreakUpCell OptionsCell(std::initializer_list<CellItem> items, const engine::UnitRecord& unit,
                        BreakUpPriceBook& prices) {
    return ItemsCell(items, [&](std::string_view code) { return prices.OptionPrice(code, unit); });
}

// Special requests, by their rows in the special-request table.
BreakUpCell RequestsCell(std::initializer_list<CellItem> items, const engine::UnitRecord& unit,
                         BreakUpPriceBook& prices) {
    return ItemsCell(items, [&](std::string_view text) { return prices.SpecialRequestPrice(text, unit); });
}

// The fin coating of columns K (QBRA) and J (QDRU): a copper fin makes it "SQ".
BreakUpCell FinCoating(const engine::UnitRecord& unit, BreakUpPriceBook& prices) {
    if (Sq(unit, 3)) {
        return kOnRequest;
    }
    const std::string_view gold = selection::GoldFinCoating(selection::PricedUnitOf(unit));
    return ItemsCell({{Sq(unit, 1), "Blue"}, {Sq(unit, 2), gold}},
                     [&](std::string_view coating) { return prices.FinCoatingPrice(coating, unit); });
}

// The stainless steel drain pan, extended when the unit has the extended drain pan option.
BreakUpCell StainlessDrainPan(bool ticked, const engine::UnitRecord& unit, BreakUpPriceBook& prices) {
    return RequestsCell(
        {{ticked, Opt(unit, 1) ? "Extended Stainless Steel Drain Pan" : "Stainless Steel Drain Pan"}}, unit,
        prices);
}

} // namespace

bool PricesItemsInQbraLayout(const engine::UnitRecord& unit) {
    return selection::SeriesFromCode(rt::Trim(unit.series)) == selection::Series::QBRA;
}

BreakUpLine QbraBreakUpLine(const engine::UnitRecord& unit, BreakUpPriceBook& prices) {
    if (!PricesItemsInQbraLayout(unit)) {
        BreakUpLine line;
        for (std::uint32_t column : {5u, 6u, 7u, 8u, 9u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u, 19u}) {
            line.push_back({column, Dash()});
        }
        return line;
    }
    // The 127 V supply's row is named by the enclosure the region priced it by.
    const std::string row127V = "127v(" +
                                selection::LowVoltageEnclosure(prices.Rules(), selection::PricedUnitOf(unit),
                                                               selection::FlagsOf(unit)) +
                                ")";
    return {
        {5, OptionsCell({{Opt(unit, 1), "E"}}, unit, prices)},
        {6, OptionsCell({{Opt(unit, 2), "F1"}}, unit, prices)},
        {7, OptionsCell({{Opt(unit, 3), "G2"}}, unit, prices)},
        {8, OptionsCell({{Opt(unit, 4), "F2"}}, unit, prices)},
        {9, OptionsCell({{Opt(unit, 7), "B5"}, {Opt(unit, 8), "B6"}}, unit, prices)},
        {11, FinCoating(unit, prices)},
        {12, RequestsCell({{Sq(unit, 4), "6mm PE Return Plenum Insulation"}}, unit, prices)},
        {13, RequestsCell({{Sq(unit, 5), "Inlet Duct Flange"}}, unit, prices)},
        {14, RequestsCell({{Sq(unit, 6), "IP23 50 Hz"},
                           {Sq(unit, 7), "IP23 60 Hz"},
                           {Sq(unit, 8), "IP42 50 Hz"},
                           {Sq(unit, 9), "IP42 60 Hz"}},
                          unit, prices)},
        {15, RequestsCell({{Sq(unit, 10), row127V}}, unit, prices)},
        {16, RequestsCell({{Sq(unit, 11), "Heater"}, {Sq(unit, 12), "Heater"}, {Sq(unit, 13), "Heater"}},
                          unit, prices)},
        {17, RequestsCell({{Sq(unit, 14), "Extra Terminal Box (for Heater)"}}, unit, prices)},
        {18, RequestsCell({{Sq(unit, 15), "Powder Coating for Casing"}}, unit, prices)},
        {19, StainlessDrainPan(Sq(unit, 16), unit, prices)},
    };
}

BreakUpLine QdruBreakUpLine(const engine::UnitRecord& unit, BreakUpPriceBook& prices) {
    BreakUpLine line;
    line.push_back({5, OptionsCell({{Opt(unit, 1), "E"}}, unit, prices)});
    line.push_back({6, OptionsCell({{Opt(unit, 2), "F2"}}, unit, prices)});
    line.push_back({7, OptionsCell({{Opt(unit, 3), "B5"}, {Opt(unit, 4), "B6"}}, unit, prices)});
    if (Opt(unit, 5)) {
        line.push_back({8, OptionsCell({{true, "CE"}}, unit, prices)});
    }
    line.push_back({10, FinCoating(unit, prices)});
    line.push_back({11, RequestsCell({{Sq(unit, 4), "Heater"}, {Sq(unit, 5), "Heater"}}, unit, prices)});
    line.push_back({12, RequestsCell({{Sq(unit, 6), "Powder Coating for Casing"}}, unit, prices)});
    line.push_back({13, StainlessDrainPan(Sq(unit, 7), unit, prices)});
    return line;
}

BreakUpLine KrveBreakUpLine(const engine::UnitRecord& unit, BreakUpPriceBook& prices) {
    const bool hw = rt::Trim(unit.range) == "HW";
    // The flags name other items by range: HW has the carbon filter first.
    const bool twoWay = hw ? Opt(unit, 2) : Opt(unit, 1);
    const bool threeWay = hw ? Opt(unit, 3) : Opt(unit, 2);
    const bool carbonFilter = hw && Opt(unit, 1);
    BreakUpLine line;
    const auto add = [&](std::uint32_t column, bool ticked, std::string_view code) {
        if (!ticked) {
            line.push_back({column, Dash()});
        } else if (const auto price = prices.KrveOptionPrice(code, unit)) {
            line.push_back({column, *price});
        }
    };
    add(5, twoWay, "V2");
    add(6, threeWay, "V3");
    add(7, carbonFilter, "CF");
    return line;
}

} // namespace selvane::reports
