#include "engine/dimensions/UnitDimensions.h"

#include "engine/conversion/RoundTo.h"
#include "platform/db/Database.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <array>

namespace selvane::engine {

namespace {

constexpr int kLengthPosition = 6;
constexpr int kWidthPosition = 7;
constexpr int kHeightPosition = 8;
constexpr int kThreeRowNetPosition = 15;
constexpr int kFourRowNetPosition = 17;
constexpr int kHeatingNetPosition = 19;

// Width additions of a CB unit, mm.
constexpr double kFlangeWithFilterMm = 42.0;
constexpr double kFlangeMm = 25.0;
constexpr double kFilterMm = 17.0;

// The option row of a unit: S standard, E extended drain pan, T terminal box, ET both.
std::string_view OptionRow(bool drainPan, bool terminalBox) {
    if (terminalBox) {
        return drainPan ? "ET" : "T";
    }
    return drainPan ? "E" : "S";
}

// The dimension row, or an empty recordset when the table has none.
db::Recordset DimensionRow(db::Connection& connection, std::string_view table, std::string_view keyColumn,
                           std::string_view key, std::string_view size, std::string_view option) {
    db::Recordset rows;
    db::OpenRecordset(rows, connection,
                      "Select * From " + std::string(table) + " where " + std::string(keyColumn) +
                          " = ? and Size = ? and option = ?",
                      {db::Value(key), db::Value(rt::Trim(size)), db::Value(option)});
    return rows;
}

// Length, width and height of the current row; no value when the row or a dimension is missing.
std::optional<std::array<double, 3>> Dimensions(const db::Recordset& rows) {
    if (rows.IsEOF()) {
        return std::nullopt;
    }
    std::array<double, 3> dimensions{};
    const std::array<int, 3> positions = {kLengthPosition, kWidthPosition, kHeightPosition};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const db::Value& cell = rows.Field(positions[i]);
        if (cell.IsNull()) {
            return std::nullopt;
        }
        dimensions[i] = cell.AsDouble();
    }
    return dimensions;
}

template <typename Number> std::string Joined(const std::array<Number, 3>& dimensions) {
    return rt::CStr(dimensions[0]) + " x " + rt::CStr(dimensions[1]) + " x " + rt::CStr(dimensions[2]);
}

std::string_view QbraRangeRows(std::string_view range) {
    if (range == "CE" || range == "VE") {
        return "CE";
    }
    return range;
}

double CbWidthAddition(const QbraDimensionFlags& flags) {
    const bool filter = flags.filterRail || flags.aluminiumFilter;
    if (flags.inletDuctFlange) {
        return filter ? kFlangeWithFilterMm : kFlangeMm;
    }
    return filter ? kFilterMm : 0.0;
}

} // namespace

std::optional<QbraDimensions> UnitDimensionsQBRA(const std::filesystem::path& programFolder,
                                                 std::string_view range, std::string_view size,
                                                 std::string_view coilType, int rows,
                                                 const QbraDimensionFlags& flags) {
    db::Connection connection;
    db::OpenConnection(connection, programFolder / "FCU.dat");
    const std::string rangeCode = rt::Trim(range);
    const bool drainPan = flags.extendedDrainPan || flags.extendedStainlessDrainPan;
    const db::Recordset row = DimensionRow(connection, "dimensionqbra", "range", QbraRangeRows(rangeCode),
                                           size, OptionRow(drainPan, flags.extraTerminalBox));
    auto dimensions = Dimensions(row);
    if (!dimensions) {
        return std::nullopt;
    }
    if (rangeCode == "CB") {
        (*dimensions)[1] += CbWidthAddition(flags);
    }
    int weightPosition = kHeatingNetPosition;
    if (rt::Trim(coilType) == "CC") {
        weightPosition = rows == 3 ? kThreeRowNetPosition : kFourRowNetPosition;
    }
    return QbraDimensions{Joined(*dimensions), static_cast<float>(row.Field(weightPosition).AsDouble())};
}

std::optional<std::string> UnitDimensionsQDRU(const std::filesystem::path& programFolder,
                                              std::string_view size, std::string_view unitSystem,
                                              std::string_view unitType, const QdruDimensionFlags& flags,
                                              const ConversionTable& conversions) {
    db::Connection connection;
    db::OpenConnection(connection, programFolder / "FCU.dat");
    const bool drainPan = flags.extendedDrainPan || flags.stainlessDrainPan;
    const bool heater = flags.heater50Hz || flags.heater60Hz;
    const db::Recordset row =
        DimensionRow(connection, "dimensionqdru", "type", rt::Trim(unitType) == "DC" ? "DC" : "ST", size,
                     OptionRow(drainPan, heater));
    const auto inches = Dimensions(row);
    if (!inches) {
        return std::nullopt;
    }
    if (rt::Trim(unitSystem) != "International") {
        return Joined(*inches);
    }
    std::array<float, 3> millimetres{};
    for (std::size_t i = 0; i < inches->size(); ++i) {
        bool converted = false;
        const double mm = UnitConvert(conversions, (*inches)[i], "inch", "mm", &converted);
        if (!converted) {
            return std::nullopt;
        }
        millimetres[i] = RoundTo(mm, 0);
    }
    return Joined(millimetres);
}

} // namespace selvane::engine
