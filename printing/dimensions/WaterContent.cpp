#include "printing/dimensions/WaterContent.h"

#include "engine/conversion/RoundTo.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "printing/dimensions/CellText.h"

#include <optional>

namespace selvane::printing {

namespace {

// The volume of the first row of a statement; none without a row.
std::optional<db::Value> Volume(db::Connection& productDb, std::string_view statement,
                                const std::vector<db::Value>& params) {
    db::Recordset rows;
    db::OpenRecordset(rows, productDb, statement, params);
    return TableRow(std::move(rows)).Cell("volume");
}

std::optional<db::Value> CoilVolume(db::Connection& productDb, const engine::UnitRecord& unit,
                                    const std::string& rows) {
    return Volume(productDb, "SELECT volume From WaterVolume where series = ? and [Size] = ? and [Rows] = ?",
                  {db::Value(rt::Trim(unit.series)), db::Value(rt::Trim(unit.model)), db::Value(rows)});
}

std::string KrveWaterContent(db::Connection& productDb, const engine::UnitRecord& unit) {
    const std::string type = rt::UCase(rt::Left(rt::Trim(unit.Type), 2));
    const auto volume =
        Volume(productDb,
               "SELECT WaterVolum as volume From WaterVolumeKRVE where range = ? and [Size] = ? "
               "and type = ?",
               {db::Value(rt::Trim(unit.range)), db::Value(rt::Trim(unit.model)), db::Value(type)});
    return StoredText(volume).value_or("");
}

// Cooling content, " / " and the heating content: the "X" coil's volume less the cooling coil's.
std::string QbraHeatingWaterContent(db::Connection& productDb, const engine::UnitRecord& unit,
                                    const std::string& rows) {
    const auto cooling = CoilVolume(productDb, unit, rows);
    std::string text = StoredText(cooling).value_or("");
    const auto combined = CellNumber(CoilVolume(productDb, unit, "X"));
    if (combined) {
        text += " / " + rt::CStr(engine::RoundTo(*combined - CellNumber(cooling).value_or(0.0), 2));
    }
    return text;
}

// Cooling content, " / " and the heating row's own volume ("A" with 3 rows, "B" with 4): QDRU, and ZOLT,
// whose table rows are keyed alike.
std::string QdruHeatingWaterContent(db::Connection& productDb, const engine::UnitRecord& unit,
                                    const std::string& rows) {
    std::string text = StoredText(CoilVolume(productDb, unit, rows)).value_or("");
    const auto heating = StoredText(CoilVolume(productDb, unit, unit.rows == 3 ? "A" : "B"));
    if (heating) {
        text += " / " + *heating;
    }
    return text;
}

} // namespace

std::string WaterContentText(db::Connection& productDb, const engine::UnitRecord& unit) {
    const std::string series = rt::Trim(unit.series);
    if (series == "KRVE") {
        return KrveWaterContent(productDb, unit);
    }
    if (series != "QBRA" && series != "QDRU" && series != "ZOLT") {
        return "";
    }
    const std::string rows = std::to_string(unit.rows);
    if (rt::Trim(unit.CoilType) == "CC") {
        return StoredText(CoilVolume(productDb, unit, rows)).value_or("");
    }
    if (series == "QBRA") {
        return QbraHeatingWaterContent(productDb, unit, rows);
    }
    if (unit.rows == 3 || unit.rows == 4) {
        return QdruHeatingWaterContent(productDb, unit, rows);
    }
    return "";
}

} // namespace selvane::printing
