#include "reports/LabelLookups.h"

#include "engine/dimensions/DimensionRows.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <string>

namespace selvane::reports {
namespace {

std::optional<float> ValueOf(const db::Recordset& rows, std::string_view field) {
    if (rows.IsEOF() || rows.Field(field).IsNull()) {
        return std::nullopt;
    }
    return static_cast<float>(rows.Field(field).AsDouble());
}

std::optional<float> ValueAt(const db::Recordset& rows, int position) {
    if (rows.IsEOF() || rows.Field(position).IsNull()) {
        return std::nullopt;
    }
    return static_cast<float>(rows.Field(position).AsDouble());
}

// Positions (from 0) of the 3-row and 4-row net weights in DimensionQBRA.
constexpr int kNet3RowsPosition = 15;
constexpr int kNet4RowsPosition = 17;

} // namespace

std::optional<float> FanPowerInput(db::Connection& productDb, std::string_view size, std::string_view series) {
    db::Recordset rows;
    rows.Open(productDb, "Select * From FanData where series = ? order by esp", {rt::Trim(series)});
    rows.SetFilter({{"speed", db::Value("high")}});
    rows.Find("size", db::Value(rt::Trim(size)));
    return ValueOf(rows, "mpi");
}

std::optional<float> WaterContent(db::Connection& productDb, std::string_view size, std::string_view rows,
                                  std::string_view series) {
    db::Recordset volumes;
    volumes.Open(productDb, "Select * From WaterVolume where series = ?", {rt::Trim(series)});
    volumes.SetFilter({{"size", db::Value(rt::Trim(size))}});
    volumes.Find("rows", db::Value(rt::Trim(rows)));
    return ValueOf(volumes, "volume");
}

std::optional<float> UnitWeightQBRA(db::Connection& productDb, std::string_view size, std::string_view range,
                                    std::string_view rows, std::string_view coilType,
                                    std::string_view optionRow) {
    const bool heatingCoil = coilType == "HC";
    const double rowCount = rt::Val(rows);
    if (!heatingCoil && rowCount != 3 && rowCount != 4) {
        return 0.0F;
    }
    const std::string option = rt::Trim(optionRow).empty() ? std::string("S") : rt::Trim(optionRow);
    const db::Recordset row = engine::FindQbraDimensionRow(productDb, range, size, option);
    if (heatingCoil) {
        return ValueOf(row, "xrnet");
    }
    return ValueAt(row, rowCount == 3 ? kNet3RowsPosition : kNet4RowsPosition);
}

std::optional<float> QdruNetWeight(const db::Recordset& dimensionRow, std::string_view rowsCode) {
    const std::string code = rt::Trim(rowsCode);
    if (code != "3" && code != "4" && code != "A" && code != "B") {
        return std::nullopt;
    }
    return ValueOf(dimensionRow, code + "RNet");
}

} // namespace selvane::reports
