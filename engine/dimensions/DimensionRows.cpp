#include "engine/dimensions/DimensionRows.h"

#include "platform/runtime/Text.h"

#include <string>

namespace selvane::engine {

namespace {

// Width additions of a CB unit, mm.
constexpr double kFlangeWithFilterMm = 42.0;
constexpr double kFlangeMm = 25.0;
constexpr double kFilterMm = 17.0;

constexpr WeightPositions kThreeRowWeights{15, 16};
constexpr WeightPositions kOtherRowWeights{17, 18};
constexpr WeightPositions kHeatingCoilWeights{19, 20};

std::string_view OptionRow(bool drainPan, bool terminalBox) {
    if (terminalBox) {
        return drainPan ? "ET" : "T";
    }
    return drainPan ? "E" : "S";
}

db::Recordset FindDimensionRow(db::Connection& connection, std::string_view table, std::string_view keyColumn,
                               std::string_view key, std::string_view size, std::string_view optionRow) {
    db::Recordset rows;
    db::OpenRecordset(rows, connection,
                      "Select * From " + std::string(table) + " where " + std::string(keyColumn) +
                          " = ? and Size = ? and option = ?",
                      {db::Value(key), db::Value(rt::Trim(size)), db::Value(optionRow)});
    return rows;
}

} // namespace

QbraDimensionFlags QbraDimensionFlagsOf(const UnitRecord& unit) {
    return {.extendedDrainPan = static_cast<bool>(unit.Opt[0]),
            .filterRail = static_cast<bool>(unit.Opt[2]),
            .aluminiumFilter = static_cast<bool>(unit.Opt[3]),
            .inletDuctFlange = static_cast<bool>(unit.sq[4]),
            .extraTerminalBox = static_cast<bool>(unit.sq[13]),
            .extendedStainlessDrainPan = static_cast<bool>(unit.sq[16])};
}

QdruDimensionFlags QdruDimensionFlagsOf(const UnitRecord& unit) {
    return {.extendedDrainPan = static_cast<bool>(unit.Opt[0]),
            .heater50Hz = static_cast<bool>(unit.sq[3]),
            .heater60Hz = static_cast<bool>(unit.sq[4]),
            .stainlessDrainPan = static_cast<bool>(unit.sq[6])};
}

std::string_view QbraOptionRow(const QbraDimensionFlags& flags) {
    return OptionRow(flags.extendedDrainPan || flags.extendedStainlessDrainPan, flags.extraTerminalBox);
}

std::string_view QdruOptionRow(const QdruDimensionFlags& flags) {
    return OptionRow(flags.extendedDrainPan || flags.stainlessDrainPan, flags.heater50Hz || flags.heater60Hz);
}

std::string QbraDimensionRange(std::string_view range) {
    const std::string code = rt::Trim(range);
    return code == "VE" ? "CE" : code;
}

double QbraWidthAllowanceMm(std::string_view range, const QbraDimensionFlags& flags) {
    if (rt::Trim(range) != "CB") {
        return 0.0;
    }
    const bool filter = flags.filterRail || flags.aluminiumFilter;
    if (flags.inletDuctFlange) {
        return filter ? kFlangeWithFilterMm : kFlangeMm;
    }
    return filter ? kFilterMm : 0.0;
}

db::Recordset FindQbraDimensionRow(db::Connection& productDb, std::string_view range, std::string_view size,
                                   std::string_view optionRow) {
    return FindDimensionRow(productDb, "dimensionqbra", "range", QbraDimensionRange(range), size, optionRow);
}

db::Recordset FindQdruDimensionRow(db::Connection& productDb, std::string_view unitType,
                                   std::string_view size, std::string_view optionRow) {
    return FindDimensionRow(productDb, "dimensionqdru", "type", rt::Trim(unitType) == "DC" ? "DC" : "ST",
                            size, optionRow);
}

WeightPositions QbraWeightPositions(std::string_view coilType, int rows) {
    if (rt::Trim(coilType) != "CC") {
        return kHeatingCoilWeights;
    }
    return rows == 3 ? kThreeRowWeights : kOtherRowWeights;
}

} // namespace selvane::engine
