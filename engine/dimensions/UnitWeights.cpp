#include "engine/dimensions/UnitWeights.h"

namespace selvane::engine {

namespace {

// DimensionQBRA by position: net and gross weight of a cooling-only coil of 3 rows, of any other number of
// rows, and of a unit with a heating coil.
constexpr int kQbraThreeRowNet = 15;
constexpr int kQbraOtherRowNet = 17;
constexpr int kQbraHeatingNet = 19;
constexpr int kGrossAfterNet = 1;
// DimensionKRVE by position.
constexpr int kKrveNet = 8;
constexpr int kKrveGross = 9;
// OptionWeight by position: the weights of the nylon and of the aluminium filter media.
constexpr int kNylonFilterWeight = 2;
constexpr int kAluminiumFilterWeight = 3;

template <typename Column> std::optional<float> Kilograms(const db::Recordset& row, Column column) {
    const auto kg = RowNumber(row, column);
    return kg ? std::optional(static_cast<float>(*kg)) : std::nullopt;
}

template <typename Column> UnitWeights WeightsAt(const db::Recordset& row, Column net, Column gross) {
    return {Kilograms(row, gross), Kilograms(row, net)};
}

// The filter media weights of the options chosen, added to each weight that was found.
void AddFilterMedia(const std::filesystem::path& programFolder, const BuiltUnit& unit, UnitWeights& weights) {
    const QbraDimensionFlags& flags = unit.qbraFlags;
    if (!flags.nylonFilter && !flags.aluminiumFilter) {
        return;
    }
    db::Connection engineeringDb;
    db::OpenConnection(engineeringDb, programFolder / "FCU.dta");
    db::Recordset optionWeights;
    db::OpenRecordset(optionWeights, engineeringDb, "Select * From OptionWeight where Model = ?",
                      {db::Value(unit.size)});
    auto add = [&](int position) {
        const auto extra = RowNumber(optionWeights, position);
        for (auto* weight : {&weights.packKg, &weights.unitKg}) {
            if (extra && *weight) {
                **weight = static_cast<float>(static_cast<double>(**weight) + *extra);
            }
        }
    };
    if (flags.nylonFilter) {
        add(kNylonFilterWeight);
    }
    if (flags.aluminiumFilter) {
        add(kAluminiumFilterWeight);
    }
}

UnitWeights QbraWeights(db::Connection& productDb, const std::filesystem::path& programFolder,
                        const BuiltUnit& unit) {
    const db::Recordset row =
        FindQbraDimensionRow(productDb, unit.range, unit.size, QbraOptionRow(unit.qbraFlags));
    const int net = unit.heatingCoil ? kQbraHeatingNet : unit.rows == 3 ? kQbraThreeRowNet : kQbraOtherRowNet;
    UnitWeights weights = WeightsAt(row, net, net + kGrossAfterNet);
    AddFilterMedia(programFolder, unit, weights);
    return weights;
}

// With a heating coil the "A" columns hold the 3-row and the "B" columns the 4-row cooling coil with its
// heating row.
UnitWeights QdruWeights(db::Connection& productDb, const BuiltUnit& unit) {
    const db::Recordset row =
        FindQdruDimensionRow(productDb, unit.type, unit.size, QdruOptionRow(unit.qdruFlags));
    const std::string columns =
        unit.heatingCoil ? (unit.rows == 4 ? "BR" : "AR") : (unit.rows == 3 ? "3R" : "4R");
    return WeightsAt(row, columns + "Net", columns + "Gross");
}

} // namespace

UnitWeights UnitWeightsAsBuilt(db::Connection& productDb, const std::filesystem::path& programFolder,
                               const BuiltUnit& unit) {
    if (unit.series == "QBRA") {
        return QbraWeights(productDb, programFolder, unit);
    }
    if (unit.series == "QDRU") {
        return QdruWeights(productDb, unit);
    }
    if (unit.series == "KRVE") {
        return WeightsAt(FindKrveDimensionRow(productDb, unit.range, unit.size), kKrveNet, kKrveGross);
    }
    return {};
}

} // namespace selvane::engine
