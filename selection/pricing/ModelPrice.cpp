/*
 * Finds a model's list price by building a parameterised query, reading the size's column from the
 * result and passing it through SeriesPrice. The coil rows key is worked out first, because it
 * decides whether the query gets a row condition, or is built at all. StoredModelPrice derives the
 * frequency and the type and range codes from record texts and then takes the same path.
 */
#include "selection/pricing/ModelPrice.h"

#include "engine/prices/PriceCell.h"
#include "engine/records/TypeCode.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"
#include "selection/options/PowerSupply.h"
#include "selection/options/Series.h"
#include "selection/panel/BoxNumber.h"
#include "selection/pricing/PriceLookup.h"

namespace selvane::selection {

// Not a full inverse of CoilRowsKey: a 4-row QBRA coil with heating has the key "A", which comes
// back from here as 3.
std::int16_t RowsOfCode(std::string_view code) {
    const std::string trimmed = rt::Trim(code);
    if (trimmed == "A") {
        return 3;
    }
    if (trimmed == "B") {
        return 4;
    }
    return rt::CInt(BoxNumber(trimmed));
}

std::optional<std::string> CoilRowsKey(const PricedUnit& unit) {
    const bool heating = rt::Trim(unit.coilType) == "HC";
    switch (SeriesFromCode(rt::Trim(unit.series))) {
    case Series::QBRA:
        return heating ? "A" : std::to_string(unit.rows);
    case Series::QDRU:
    case Series::ZOLT:
        if (!heating) {
            return std::to_string(unit.rows);
        }
        if (unit.rows == 3) {
            return "A";
        }
        if (unit.rows == 4) {
            return "B";
        }
        // Without a key no statement is built, so a 2-row QDRU coil with heating ends as a missing
        // price instead of taking another coil's.
        return std::nullopt;
    case Series::KRVE:
    case Series::Other:
        break;
    }
    return std::nullopt;
}

std::string_view ModelPriceTable(std::string_view regionCode) {
    return rt::Trim(regionCode) == "E" ? kModelTableEU : kModelTable;
}

std::optional<PriceStatement> ModelPriceStatement(std::string_view table, const PricedUnit& unit,
                                                  std::string_view typeCode, std::string_view rangeCode,
                                                  int hz) {
    const Series series = SeriesFromCode(rt::Trim(unit.series));
    const auto rowsKey = CoilRowsKey(unit);
    // KRVE passes without a key because its query has no row condition; for the other series no
    // key means no query.
    if (series == Series::Other || (series != Series::KRVE && !rowsKey)) {
        return std::nullopt;
    }
    PriceStatement statement{"Select * From " + std::string(table) +
                                 " where series = ? and type = ? and range = ?",
                             {db::Value(rt::Trim(unit.series)), db::Value(typeCode), db::Value(rangeCode)}};
    // Parameters bind by position, so each condition is appended together with its value: for a
    // 3-row ZOLT coil with heating at 60 Hz the last two values are "A" and 60.
    if (rowsKey) {
        statement.text += " and row = ?";
        statement.params.emplace_back(*rowsKey);
    }
    statement.text += " and Hz = ?";
    statement.params.emplace_back(hz);
    return statement;
}

float ModelPrice(db::Connection& connection, std::string_view table, const PricedUnit& unit,
                 std::string_view typeCode, std::string_view rangeCode, int hz, PriceMessages& messages,
                 MissingPrices* missing) {
    std::optional<float> found;
    if (const auto statement = ModelPriceStatement(table, unit, typeCode, rangeCode, hz)) {
        db::Recordset rows;
        db::OpenRecordset(rows, connection, statement->text, statement->params);
        found = engine::PriceInColumn(rows, unit.model);
    }
    // A price of 0 in the table counts as found here, although SeriesPrice still raises the
    // message for it with QDRU and ZOLT.
    if (!found && missing != nullptr) {
        missing->emplace_back("the model");
    }
    return SeriesPrice(found, unit.series, messages);
}

float StoredModelPrice(db::Connection& connection, std::string_view table, const PricedUnit& unit,
                       std::string_view storedType, std::string_view powerSupply, PriceMessages& messages,
                       MissingPrices* missing) {
    return ModelPrice(connection, table, unit, engine::TypeCodeOf(storedType).value_or(""),
                      rt::Left(unit.range, 2), SupplyFrequencyHz(powerSupply), messages, missing);
}

} // namespace selvane::selection
