/*
 * Connects the unit record with the list-price computations: the members that pricing reads are
 * copied out, a region's procedure computes the prices, and the three price texts are written
 * back. PriceUnitForRegion chooses the procedure by region code. ListPriceTotal and
 * UnitPriceCaption later work from the stored texts alone, so they show the last pricing and do
 * not start a new one.
 */
#include "selection/pricing/UnitPricing.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "selection/pricing/ListPrices.h"
#include "selection/pricing/PriceText.h"

namespace selvane::selection {

namespace {

// Positions in the record's Opt array, which counts from 0 while the option names count from 1.
constexpr int kOpt1 = 0;
constexpr int kOpt2 = 1;

// Writes the three texts together, after the computation has returned: if that throws, the unit
// keeps its former prices.
RunningTotals Store(engine::UnitRecord& unit, const ListPrices& prices) {
    unit.UnitMLP = prices.unitMLP;
    unit.OptMLP = prices.optMLP;
    unit.SQMlp = prices.sqMLP;
    return prices.totals;
}

} // namespace

PricedUnit PricedUnitOf(const engine::UnitRecord& unit) {
    return {unit.series,
            unit.model,
            unit.CoilType,
            unit.range,
            unit.rows,
            static_cast<bool>(unit.Opt[kOpt1]),
            static_cast<bool>(unit.Opt[kOpt2])};
}

RunningTotals CalculateMLP(engine::UnitRecord& unit, const PriceChoices& choices, db::Connection& connTemp,
                           const std::filesystem::path& programFolder, PriceMessages& messages) {
    return Store(unit, ComputeListPricesUR(PricedUnitOf(unit), choices, connTemp, programFolder, messages));
}

RunningTotals CalculateMLPEU(engine::UnitRecord& unit, const PriceChoices& choices,
                             const std::filesystem::path& programFolder, PriceMessages& messages) {
    return Store(unit, ComputeListPricesEU(PricedUnitOf(unit), choices, programFolder, messages));
}

std::optional<RunningTotals> PriceUnitForRegion(engine::UnitRecord& unit, const PriceChoices& choices,
                                                std::string_view regionCode, db::Connection& connTemp,
                                                const std::filesystem::path& programFolder,
                                                PriceMessages& messages) {
    // An unknown region code ends here, before anything is written to the unit.
    const auto book = ItemPriceBook(regionCode);
    if (!book) {
        return std::nullopt;
    }
    // Only the pricing for regions U and R uses `connTemp`; region E works from the program
    // folder.
    return *book == PriceBook::RegionE ? CalculateMLPEU(unit, choices, programFolder, messages)
                                       : CalculateMLP(unit, choices, connTemp, programFolder, messages);
}

std::string ListPriceTotal(const engine::UnitRecord& unit, const char* pattern) {
    // The parts are checked before any is summed, so one "SQ" among them decides the result
    // whatever numbers the others hold.
    for (const std::string* part : {&unit.UnitMLP, &unit.OptMLP, &unit.SQMlp}) {
        if (engine::TextAsShown(*part) == kPriceOnRequest) {
            return kPriceOnRequest;
        }
    }
    // Texts of 1200.00, 86.00 and 0.00 add up to 1286, which the caption's pattern shows as
    // 1,286.00.
    return rt::Format(rt::Val(unit.UnitMLP) + rt::Val(unit.OptMLP) + rt::Val(unit.SQMlp), pattern);
}

std::string UnitPriceCaption(const engine::UnitRecord& unit) {
    return ListPriceTotal(unit, "##,#00.00");
}

} // namespace selvane::selection
