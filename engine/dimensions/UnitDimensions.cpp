/*
 * Looks up a unit's dimension row and formats length, width and height as one text joined by " x
 * ". Both functions open the product database for the single call, choose the row from the option
 * flags and return no value if the row or one of its three cells is missing. QBRA figures gain the
 * width allowance in millimetres; QDRU figures are read as inches and converted only for the
 * "International" unit system.
 */
#include "engine/dimensions/UnitDimensions.h"

#include "engine/conversion/RoundTo.h"
#include "platform/db/Database.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <array>

namespace selvane::engine {

namespace {

// Field positions shared by the QBRA and QDRU tables; both must keep these three columns in these
// places.
constexpr int kLengthPosition = 6;
constexpr int kWidthPosition = 7;
constexpr int kHeightPosition = 8;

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

} // namespace

std::optional<std::string> UnitDimensionsQBRA(const std::filesystem::path& programFolder,
                                              std::string_view range, std::string_view size,
                                              const QbraDimensionFlags& flags) {
    db::Connection connection;
    db::OpenConnection(connection, programFolder / "FCU.dat");
    // Declared after the connection, so the recordset is destroyed before the connection it was
    // opened on.
    const db::Recordset row = FindQbraDimensionRow(connection, range, size, QbraOptionRow(flags));
    auto dimensions = Dimensions(row);
    if (!dimensions) {
        return std::nullopt;
    }
    (*dimensions)[1] += QbraWidthAllowanceMm(range, flags);
    return Joined(*dimensions);
}

std::optional<std::string> UnitDimensionsQDRU(const std::filesystem::path& programFolder,
                                              std::string_view size, std::string_view unitSystem,
                                              std::string_view unitType, const QdruDimensionFlags& flags,
                                              const ConversionTable& conversions) {
    db::Connection connection;
    db::OpenConnection(connection, programFolder / "FCU.dat");
    const db::Recordset row = FindQdruDimensionRow(connection, unitType, size, QdruOptionRow(flags));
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
        // UnitConvert returns 0 for a pair without a row; the flag keeps that 0 from being shown
        // as a dimension.
        if (!converted) {
            return std::nullopt;
        }
        // Whole millimetres: with a multiplier of 25.4, 31.5 inches gives 800.1, kept as 800.
        millimetres[i] = RoundTo(mm, 0);
    }
    return Joined(millimetres);
}

} // namespace selvane::engine
