/*
 * Turns ticked option texts into price codes and sums the prices found for them. OptionRuleOf
 * picks the code table by series and book, OptionCodePrice moves the shared recordset to the
 * code's row and reads the size's price, and CountOptionPrice makes a missing price 0 and does the
 * bookkeeping. A rule may also name a motor enclosure, which PriceOptions ignores and
 * LowVoltageEnclosure uses.
 */
#include "selection/pricing/OptionPrices.h"

#include "platform/runtime/Text.h"
#include "selection/options/Series.h"
#include "selection/pricing/MotorEnclosure.h"
#include "selection/pricing/PriceLookup.h"
#include "selection/pricing/RunningTotal.h"

#include <array>
#include <utility>

namespace selvane::selection {

namespace {

using CodeRow = std::pair<std::string_view, std::string_view>;

constexpr std::array<CodeRow, 4> kFilterAndPanCodes = {{
    {"Extended Drain Pan", "E"},
    {"6mm Nylon Filter media with Rail", "F1"},
    {"27mm Filter Rail", "G2"},
    {"25mm Al Filter media with Rail", "F2"},
}};

constexpr std::array<CodeRow, 5> kQdruCodes = {{
    {"Extended Drain Pan", "E"},
    {"25mm Al Filter media with Rail", "F2"},
    {"IP54 50 Hz.", "B5"},
    {"IP54 60 Hz.", "B6"},
    {"CE MARK", "CE"},
}};

// The two drain pans are absent because their codes depend on neighbouring ticks (ZoltRule). Two
// texts share "Bl", so if both are ticked that row's price is counted twice.
constexpr std::array<CodeRow, 12> kZoltCodes = {{
    {"Double Insulation (12mm PE Foam)", "DI"},
    {"Epoxy Paint (Casing)", "EP"},
    {"Blue Fin", "Bl"},
    {"Hydrophillic Fin", "Bl"},
    {"Heresite Fin", "He"},
    {"Copper Header", "CH"},
    {"25mm Rail Only (For 8mm Nylon Filter)", "G1"},
    {"8mm Nylon Filter media with rail", "F1"},
    {"23mm Al Filter media with Rail", "F2"},
    {"Electric Heater", "EH"},
    {"IP54 50 Hz.", "B5"},
    {"IP54 60 Hz.", "B6"},
}};

// The match is exact, case and punctuation included, so callers trim the text first.
template <std::size_t N>
std::optional<std::string> CodeIn(const std::array<CodeRow, N>& rows, std::string_view text) {
    for (const auto& [item, code] : rows) {
        if (item == text) {
            return std::string(code);
        }
    }
    return std::nullopt;
}

// The motor enclosures of QBRA in regions U and R, and of every series but QDRU and ZOLT in region E.
OptionRule MotorRule(PriceBook book, std::string_view text) {
    // The 50 Hz item has a price code but names no enclosure, so ticking it leaves the enclosure
    // found so far unchanged.
    if (text == "IP54 50 Hz.") {
        return {"B5", std::nullopt};
    }
    if (text == "IP54 60 Hz.") {
        return {"B6", "IP54"};
    }
    // Has no price row; its effect is to put the enclosure back to the book's standard after an
    // earlier ticked item set IP54.
    if (text == "IP20 60 Hz.") {
        return {std::nullopt, StandardEnclosure(book)};
    }
    return {};
}

// Only the neighbour's tick is looked at, not its text, so this relies on the two drain pans
// standing next to each other, the extended one first. With both ticked, the first gives "ES" and
// the second no code, so one combined row is priced instead of "E" plus "XS".
OptionRule ZoltRule(const CheckList& options, std::size_t index, std::string_view text) {
    if (text == "Extended Drain Pan") {
        return {options.IsChecked(index + 1) ? "ES" : "E", std::nullopt};
    }
    if (text == "Stainless Steel Drain Pan") {
        // The index test must come first: at item 0 the unsigned subtraction would wrap to a huge
        // index.
        const bool previousTicked = index > 0 && options.IsChecked(index - 1);
        return {previousTicked ? std::nullopt : std::optional<std::string>("XS"), std::nullopt};
    }
    return {CodeIn(kZoltCodes, text), std::nullopt};
}

} // namespace

OptionRule OptionRuleOf(PriceBook book, std::string_view series, const CheckList& options,
                        std::size_t index) {
    const std::string text = rt::Trim(options.Text(index));
    const Series code = SeriesFromCode(rt::Trim(series));
    // A series' items keep their codes in every region; only the price table follows the region.
    if (code == Series::QDRU) {
        return {CodeIn(kQdruCodes, text), std::nullopt};
    }
    if (code == Series::ZOLT) {
        return ZoltRule(options, index, text);
    }
    if (book == PriceBook::RegionE || code == Series::QBRA) {
        if (auto filterOrPan = CodeIn(kFilterAndPanCodes, text)) {
            return {std::move(filterOrPan), std::nullopt};
        }
        return MotorRule(book, text);
    }
    return {};
}

// Adds to the totals without resetting them, so one RunningTotals can gather several walks;
// clearing it is up to the caller.
float CountOptionPrice(std::optional<float> found, std::string_view code, RunningTotals* totals,
                       MissingPrices* missing) {
    if (!found && missing != nullptr) {
        missing->push_back("option " + std::string(code));
    }
    const float price = found.value_or(0.0F);
    if (totals != nullptr) {
        AddToCurrencyTotal(totals->optionPriceTotal, price);
    }
    return price;
}

std::optional<float> OptionCodePrice(db::Recordset& rows, std::string_view code, const PricedUnit& unit) {
    // The recordset is reused for every option of a walk, and a filter left on it could hide the
    // row searched for.
    rows.ClearFilter();
    db::FindRecord(rows, "Opt", code);
    return OptionPriceFound(rows, unit.model, unit.series);
}

float PriceOptions(db::Recordset& rows, const CheckList& options, const PricedUnit& unit, PriceBook book,
                   RunningTotals* totals, MissingPrices* missing) {
    float sum = 0.0F;
    for (std::size_t i = 0; i < options.Count(); ++i) {
        if (!options.IsChecked(i)) {
            continue;
        }
        const OptionRule rule = OptionRuleOf(book, unit.series, options, i);
        // An item without a code is passed over silently; only a code whose price is not found is
        // named in `missing`.
        if (!rule.code) {
            continue;
        }
        sum += CountOptionPrice(OptionCodePrice(rows, *rule.code, unit), *rule.code, totals, missing);
    }
    return sum;
}

} // namespace selvane::selection
