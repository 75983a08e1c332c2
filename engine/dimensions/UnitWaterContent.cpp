/*
 * Works out the litres in a unit's cooling and heating coils by look-ups in the product database.
 * UnitWaterContent picks the path by series and calls CoilVolume or KrveVolume, which both run
 * their statement through Volume. A missing row or value travels back as an empty optional, so an
 * unknown content stays distinct from zero litres.
 */
#include "engine/dimensions/UnitWaterContent.h"

#include "engine/records/TypeCode.h"

#include <string>

namespace selvane::engine {

namespace {

// The volume of the first row of a statement; none without a row or value.
std::optional<double> Volume(db::Connection& productDb, std::string_view statement,
                             const std::vector<db::Value>& params) {
    db::Recordset rows;
    db::OpenRecordset(rows, productDb, statement, params);
    return RowNumber(rows, "volume");
}

std::optional<double> CoilVolume(db::Connection& productDb, const BuiltUnit& unit, const std::string& rows) {
    return Volume(productDb, "SELECT volume From WaterVolume where series = ? and [Size] = ? and [Rows] = ?",
                  {db::Value(unit.series), db::Value(unit.size), db::Value(rows)});
}

std::optional<double> KrveVolume(db::Connection& productDb, const BuiltUnit& unit) {
    const std::optional<std::string> type = TypeCodeOf(unit.type);
    if (!type) {
        return std::nullopt;
    }
    // The alias gives this table's column the name that Volume reads, so both tables share one
    // reader.
    return Volume(
        productDb,
        "SELECT WaterVolum as volume From WaterVolumeKRVE where range = ? and [Size] = ? and type = ?",
        {db::Value(unit.range), db::Value(unit.size), db::Value(*type)});
}

} // namespace

std::optional<double> CoilWaterContent::TotalLitres() const {
    if (!coolingLitres && !heatingLitres) {
        return std::nullopt;
    }
    // One known coil is enough: 1.5 litres cooling and no heating value give 1.5, not none.
    return coolingLitres.value_or(0.0) + heatingLitres.value_or(0.0);
}

CoilWaterContent UnitWaterContent(db::Connection& productDb, const BuiltUnit& unit) {
    if (unit.series == "KRVE") {
        return {KrveVolume(productDb, unit), std::nullopt};
    }
    if (unit.series != "QBRA" && unit.series != "QDRU" && unit.series != "ZOLT") {
        return {};
    }
    // Returns before the cooling query, so a QDRU heating unit of 2 rows gets no cooling content
    // either, even if the table lists one.
    if (unit.heatingCoil && unit.series != "QBRA" && unit.rows != 3 && unit.rows != 4) {
        return {};
    }
    CoilWaterContent content{CoilVolume(productDb, unit, std::to_string(unit.rows)), std::nullopt};
    if (!unit.heatingCoil) {
        return content;
    }
    if (unit.series == "QBRA") {
        // With 2.5 litres in the "X" row and 1.5 for the cooling coil, the heating coil gets 1.0.
        if (const auto combined = CoilVolume(productDb, unit, "X")) {
            content.heatingLitres = *combined - content.coolingLitres.value_or(0.0);
        }
    } else {
        content.heatingLitres = CoilVolume(productDb, unit, unit.rows == 3 ? "A" : "B");
    }
    return content;
}

} // namespace selvane::engine
