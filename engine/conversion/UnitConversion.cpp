/*
 * Loads the conversion table into memory and converts values by a linear search of it. The table
 * keeps the order in which the recordset delivers its rows, because the first matching row
 * decides. Equal captions skip the search, so they need no row.
 */
#include "engine/conversion/UnitConversion.h"

#include "platform/db/Database.h"
#include "platform/db/KeyText.h"
#include "platform/runtime/Text.h"

namespace selvane::engine {

ConversionTable LoadConversionTable(db::Connection& engineeringDb) {
    db::Dynaset rows(engineeringDb, "tblConv");
    ConversionTable table;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        table.push_back(
            {rows.Field("From").AsText(), rows.Field("To").AsText(), rows.Field("multiplier").AsDouble()});
    }
    return table;
}

double UnitConvert(const ConversionTable& table, double value, std::string_view fromCaption,
                   std::string_view toCaption, bool* pairFound) {
    const std::string from = rt::Trim(fromCaption);
    const std::string to = rt::Trim(toCaption);
    // Set ahead of the search so that each successful return leaves it true; only falling out of
    // the loop clears it again.
    if (pairFound != nullptr) {
        *pairFound = true;
    }
    if (from == to) {
        return value;
    }
    for (const ConversionRow& row : table) {
        if (!db::KeyTextEqual(row.from, from) || row.to != to) {
            continue;
        }
        // The temperature scales are offset, not proportional: their rows only mark the pair as known.
        if (fromCaption == "°F") {
            return (value - 32.0) / 1.8;
        }
        if (fromCaption == "°C") {
            return value * 1.8 + 32.0;
        }
        return value * row.multiplier;
    }
    if (pairFound != nullptr) {
        *pairFound = false;
    }
    return 0.0;
}

} // namespace selvane::engine
