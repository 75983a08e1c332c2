/*
 * Prices the ticked options of a KRVE unit with one query per option. The item text gives an
 * option code, code and range select the row, and the unit's size names the column read there.
 * CountOptionPrice then turns the result into a number and keeps the running totals and the
 * missing prices.
 */
#include "selection/pricing/KrveOptionPrices.h"

#include "engine/prices/PriceCell.h"
#include "platform/runtime/Text.h"
#include "selection/pricing/OptionPrices.h"

#include <string>

namespace selvane::selection {

std::optional<std::string_view> KrveOptionCode(std::string_view text) {
    if (text == "Carbon Filter") {
        return "CF";
    }
    if (text == "2 Way Valve") {
        return "V2";
    }
    if (text == "3 Way Valve") {
        return "V3";
    }
    return std::nullopt;
}

std::optional<float> KrveOptionPrice(db::Connection& connection, std::string_view table,
                                     std::string_view code, std::string_view range, std::string_view model) {
    db::Recordset rows;
    // The range is cut before it is trimmed, so "X 5" is looked up as "X". The table name is
    // spliced in because an SQL parameter can stand only for a value.
    rows.Open(connection,
              "Select * from " + std::string(table) + " where series = 'KRVE' and range = ? and opt = ?",
              {db::Value(rt::Trim(rt::Left(range, 2))), db::Value(code)});
    return engine::PriceInColumn(rows, model);
}

float PriceKrveOptions(db::Connection& connection, std::string_view table, const PricedUnit& unit,
                       const CheckList& options, RunningTotals* totals, MissingPrices* missing) {
    float sum = 0.0F;
    for (std::size_t i = 0; i < options.Count(); ++i) {
        // An unticked item and a text without a code both end up as no code, so neither is
        // reported as missing.
        const auto code = options.IsChecked(i) ? KrveOptionCode(rt::Trim(options.Text(i))) : std::nullopt;
        if (!code) {
            continue;
        }
        sum += CountOptionPrice(KrveOptionPrice(connection, table, *code, unit.range, unit.model), *code,
                                totals, missing);
    }
    return sum;
}

} // namespace selvane::selection
