#include "reports/breakup/BreakUpLines.h"

#include "platform/runtime/Text.h"
#include "selection/options/RecordFlags.h"
#include "selection/options/Series.h"
#include "selection/pricing/MotorEnclosure.h"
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

// An item a cell stands for: whether the unit has it, and its option code or its special request's item.
struct CellItem {
    bool ticked;
    std::string_view name;
};

using PriceOfItem = std::function<std::optional<float>(std::string_view name)>;

// The sum of the prices of the items the unit has, as its pricing added each of them up; "-" when it has
// none of them or none has a price (the pricing counted such an item 0).
BreakUpCell ItemsCell(std::initializer_list<CellItem> items, const PriceOfItem& priceOf) {
    std::optional<float> sum;
    for (const CellItem& item : items) {
        if (!item.ticked) {
            continue;
        }
        if (const auto price = priceOf(item.name)) {
            sum = sum.value_or(0.0F) + *price;
        }
    }
    return PriceOrDash(sum);
}

// A line's unit with what the rules of its special requests read: the members its pricing reads, and the
// enclosure whose row prices its 127 V supply, as the region that priced it named it.
struct LineUnit {
    LineUnit(const engine::UnitRecord& unit, const BreakUpPriceBook& prices)
        : record(unit), priced(selection::PricedUnitOf(unit)),
          enclosure(selection::LowVoltageEnclosure(prices.Rules(), priced, selection::FlagsOf(unit))) {}

    const engine::UnitRecord& record;
    selection::PricedUnit priced;
    std::string enclosure;
};

// Options, by their codes in the option table.
BreakUpCell OptionsCell(std::initializer_list<CellItem> items, const LineUnit& unit,
                        BreakUpPriceBook& prices) {
    return ItemsCell(items, [&](std::string_view code) { return prices.OptionPrice(code, unit.record); });
}

// Special requests, by their items, each priced by the rule of the book that priced the unit.
BreakUpCell RequestsCell(std::initializer_list<CellItem> items, const LineUnit& unit,
                         BreakUpPriceBook& prices) {
    return ItemsCell(items, [&](std::string_view item) {
        return prices.RequestPrice(selection::SqRuleOf(prices.Rules(), item, unit.priced, unit.enclosure),
                                   unit.record);
    });
}

// The fin coating of columns K (QBRA) and J (QDRU): a copper fin makes it "SQ".
BreakUpCell FinCoating(const LineUnit& unit, BreakUpPriceBook& prices) {
    if (Sq(unit.record, 3)) {
        return kOnRequest;
    }
    return RequestsCell({{Sq(unit.record, 1), "Blue Fin"}, {Sq(unit.record, 2), "Gold Fin"}}, unit, prices);
}

} // namespace

bool PricesItemsInQbraLayout(const engine::UnitRecord& unit) {
    return selection::SeriesFromCode(rt::Trim(unit.series)) == selection::Series::QBRA;
}

BreakUpLine QbraBreakUpLine(const engine::UnitRecord& record, BreakUpPriceBook& prices) {
    if (!PricesItemsInQbraLayout(record)) {
        BreakUpLine line;
        for (std::uint32_t column : {5u, 6u, 7u, 8u, 9u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u, 19u}) {
            line.push_back({column, Dash()});
        }
        return line;
    }
    const LineUnit unit(record, prices);
    const auto opt = [&record](int n) { return Opt(record, n); };
    const auto sq = [&record](int n) { return Sq(record, n); };
    return {
        {5, OptionsCell({{opt(1), "E"}}, unit, prices)},
        {6, OptionsCell({{opt(2), "F1"}}, unit, prices)},
        {7, OptionsCell({{opt(3), "G2"}}, unit, prices)},
        {8, OptionsCell({{opt(4), "F2"}}, unit, prices)},
        {9, OptionsCell({{opt(7), "B5"}, {opt(8), "B6"}}, unit, prices)},
        {11, FinCoating(unit, prices)},
        {12, RequestsCell({{sq(4), "6mm PE Return Plenum Insulation"}}, unit, prices)},
        {13, RequestsCell({{sq(5), "Inlet Duct Flange"}}, unit, prices)},
        {14, RequestsCell(
                 {{sq(6), "IP23 50 Hz"}, {sq(7), "IP23 60 Hz"}, {sq(8), "IP42 50 Hz"}, {sq(9), "IP42 60 Hz"}},
                 unit, prices)},
        {15, RequestsCell({{sq(10), "127v/1 Ph/60 Hz"}}, unit, prices)},
        {16, RequestsCell({{sq(11), "Heater Element 220v/50 Hz"},
                           {sq(12), "Heater Element 220v/60 Hz"},
                           {sq(13), "Heater Element 127v/60 Hz"}},
                          unit, prices)},
        {17, RequestsCell({{sq(14), "Extra Terminal Box (for Heater)"}}, unit, prices)},
        {18, RequestsCell({{sq(15), "Powder Coating for Casing"}}, unit, prices)},
        {19, RequestsCell({{sq(16), "Stainless Steel Drain Pan"}}, unit, prices)},
    };
}

BreakUpLine QdruBreakUpLine(const engine::UnitRecord& record, BreakUpPriceBook& prices) {
    const LineUnit unit(record, prices);
    const auto opt = [&record](int n) { return Opt(record, n); };
    const auto sq = [&record](int n) { return Sq(record, n); };
    BreakUpLine line;
    line.push_back({5, OptionsCell({{opt(1), "E"}}, unit, prices)});
    line.push_back({6, OptionsCell({{opt(2), "F2"}}, unit, prices)});
    line.push_back({7, OptionsCell({{opt(3), "B5"}, {opt(4), "B6"}}, unit, prices)});
    if (opt(5)) {
        line.push_back({8, OptionsCell({{true, "CE"}}, unit, prices)});
    }
    line.push_back({10, FinCoating(unit, prices)});
    line.push_back({11, RequestsCell({{sq(4), "Heater Element 220v/50 Hz with Terminal Box"},
                                      {sq(5), "Heater Element 220v/60 Hz with Terminal Box"}},
                                     unit, prices)});
    line.push_back({12, RequestsCell({{sq(6), "Powder Coating for Casing"}}, unit, prices)});
    line.push_back({13, RequestsCell({{sq(7), "Stainless Steel Drain Pan"}}, unit, prices)});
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
