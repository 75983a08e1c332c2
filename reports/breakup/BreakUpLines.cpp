#include "reports/breakup/BreakUpLines.h"

#include "platform/runtime/Text.h"
#include "selection/options/RecordFlags.h"
#include "selection/options/Series.h"
#include "selection/pricing/MotorEnclosure.h"
#include "selection/pricing/SpecialRequestPrices.h"
#include "selection/pricing/UnitPricing.h"

namespace selvane::reports {

namespace {

bool Opt(const engine::UnitRecord& unit, int n) {
    return static_cast<bool>(unit.Opt[static_cast<std::size_t>(n - 1)]);
}

bool Sq(const engine::UnitRecord& unit, int n) {
    return static_cast<bool>(unit.sq[static_cast<std::size_t>(n - 1)]);
}

template <typename Number> BreakUpCell PriceOrDash(const std::optional<Number>& price) {
    if (!price) {
        return kNoPrice;
    }
    return *price;
}

BreakUpCell Dash() {
    return kNoPrice;
}

// The fin coating of columns K (QBRA) and J (QDRU): blue before black; a copper fin makes it "SQ".
BreakUpCell FinCoating(const engine::UnitRecord& unit, BreakUpPriceBook& prices) {
    if (Sq(unit, 3)) {
        return kOnRequest;
    }
    if (Sq(unit, 1)) {
        return PriceOrDash(prices.FinCoatingPrice("Blue", unit));
    }
    if (Sq(unit, 2)) {
        return PriceOrDash(
            prices.FinCoatingPrice(selection::GoldFinCoating(selection::PricedUnitOf(unit)), unit));
    }
    return Dash();
}

// The stainless steel drain pan, extended when the unit has the extended drain pan option.
BreakUpCell StainlessDrainPan(const engine::UnitRecord& unit, BreakUpPriceBook& prices) {
    return PriceOrDash(prices.SpecialRequestPrice(
        Opt(unit, 1) ? "Extended Stainless Steel Drain Pan" : "Stainless Steel Drain Pan", unit));
}

BreakUpCell QbraMotorOption(const engine::UnitRecord& unit, BreakUpPriceBook& prices) {
    if (Opt(unit, 5) || Opt(unit, 6)) {
        return Dash();
    }
    if (Opt(unit, 7)) {
        return PriceOrDash(prices.OptionPrice("B5", unit));
    }
    if (Opt(unit, 8)) {
        return PriceOrDash(prices.OptionPrice("B6", unit));
    }
    return Dash();
}

BreakUpCell QbraMotorEnclosure(const engine::UnitRecord& unit, BreakUpPriceBook& prices) {
    static constexpr std::pair<int, std::string_view> kEnclosures[] = {
        {6, "IP23 50 Hz"}, {7, "IP23 60 Hz"}, {8, "IP42 50 Hz"}, {9, "IP42 60 Hz"}};
    for (const auto& [flag, text] : kEnclosures) {
        if (Sq(unit, flag)) {
            return PriceOrDash(prices.SpecialRequestPrice(text, unit));
        }
    }
    return Dash();
}

// The option price of `code` when the item is ticked, else "-".
BreakUpCell OptionCell(bool ticked, std::string_view code, const engine::UnitRecord& unit,
                       BreakUpPriceBook& prices) {
    return ticked ? PriceOrDash(prices.OptionPrice(code, unit)) : Dash();
}

// The special-request price of `text` when the item is ticked, else "-".
BreakUpCell RequestCell(bool ticked, std::string_view text, const engine::UnitRecord& unit,
                        BreakUpPriceBook& prices) {
    return ticked ? PriceOrDash(prices.SpecialRequestPrice(text, unit)) : Dash();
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
    const bool cb = rt::Trim(unit.range) == "CB";
    // The 127 V supply's row is named by the enclosure the region priced it by.
    const std::string row127V = "127v(" +
                                selection::LowVoltageEnclosure(prices.Rules(), selection::PricedUnitOf(unit),
                                                               selection::FlagsOf(unit)) +
                                ")";
    return {
        {5, OptionCell(Opt(unit, 1), "E", unit, prices)},
        {6, OptionCell(cb && Opt(unit, 2), "F1", unit, prices)},
        {7, OptionCell(cb && !Opt(unit, 2) && Opt(unit, 3), "G2", unit, prices)},
        {8, OptionCell(cb && !Opt(unit, 2) && !Opt(unit, 3) && Opt(unit, 4), "F2", unit, prices)},
        {9, QbraMotorOption(unit, prices)},
        {11, FinCoating(unit, prices)},
        {12, RequestCell(Sq(unit, 4), "6mm PE Return Plenum Insulation", unit, prices)},
        {13, RequestCell(Sq(unit, 5), "Inlet Duct Flange", unit, prices)},
        {14, QbraMotorEnclosure(unit, prices)},
        {15, RequestCell(Sq(unit, 10), row127V, unit, prices)},
        {16, RequestCell(Sq(unit, 11) || Sq(unit, 12) || Sq(unit, 13), "Heater", unit, prices)},
        {17, RequestCell(Sq(unit, 14), "Extra Terminal Box (for Heater)", unit, prices)},
        {18, RequestCell(Sq(unit, 15), "Powder Coating for Casing", unit, prices)},
        {19, Sq(unit, 16) ? StainlessDrainPan(unit, prices) : Dash()},
    };
}

BreakUpLine QdruBreakUpLine(const engine::UnitRecord& unit, BreakUpPriceBook& prices) {
    const bool cb = rt::Trim(unit.range) == "CB";
    BreakUpLine line;
    line.push_back({5, OptionCell(Opt(unit, 1), "E", unit, prices)});
    line.push_back({6, OptionCell(cb && Opt(unit, 2), "F2", unit, prices)});
    if (Opt(unit, 3)) {
        line.push_back({7, PriceOrDash(prices.OptionPrice("B5", unit))});
    } else if (Opt(unit, 4)) {
        line.push_back({7, PriceOrDash(prices.OptionPrice("B6", unit))});
    } else {
        line.push_back({7, Dash()});
    }
    if (Opt(unit, 5)) {
        line.push_back({8, PriceOrDash(prices.OptionPrice("CE", unit))});
    }
    line.push_back({10, FinCoating(unit, prices)});
    line.push_back({11, RequestCell(Sq(unit, 4) || Sq(unit, 5), "Heater", unit, prices)});
    line.push_back({12, RequestCell(Sq(unit, 6), "Powder Coating for Casing", unit, prices)});
    line.push_back({13, Sq(unit, 7) ? StainlessDrainPan(unit, prices) : Dash()});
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
