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

// Gross and net weight as the tables hold them, kg.
struct RowWeights {
    std::optional<double> pack;
    std::optional<double> unit;

    // Singles as the reports print them; a sum of table values is rounded once, so that 35.6 + 3.6 kg gives
    // the single nearest 39.2.
    UnitWeights Singles() const {
        const auto single = [](std::optional<double> kg) {
            return kg ? std::optional(static_cast<float>(*kg)) : std::nullopt;
        };
        return {single(pack), single(unit)};
    }
};

template <typename Column> RowWeights WeightsAt(const db::Recordset& row, Column net, Column gross) {
    return {RowNumber(row, gross), RowNumber(row, net)};
}

// The filter media weights of the options chosen, added to each weight that was found.
void AddFilterMedia(const std::filesystem::path& programFolder, const BuiltUnit& unit, RowWeights& weights) {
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
        for (auto* weight : {&weights.pack, &weights.unit}) {
            if (extra && *weight) {
                **weight += *extra;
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
    RowWeights weights = WeightsAt(row, net, net + kGrossAfterNet);
    AddFilterMedia(programFolder, unit, weights);
    return weights.Singles();
}

// With a heating coil the "A" columns hold the 3-row and the "B" columns the 4-row cooling coil with its
// heating row.
UnitWeights QdruWeights(db::Connection& productDb, const BuiltUnit& unit) {
    const db::Recordset row =
        FindQdruDimensionRow(productDb, unit.type, unit.size, QdruOptionRow(unit.qdruFlags));
    const std::string columns =
        unit.heatingCoil ? (unit.rows == 4 ? "BR" : "AR") : (unit.rows == 3 ? "3R" : "4R");
    return WeightsAt(row, columns + "Net", columns + "Gross").Singles();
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
        return WeightsAt(FindKrveDimensionRow(productDb, unit.range, unit.size), kKrveNet, kKrveGross)
            .Singles();
    }
    return {};
}

} // namespace selvane::engine
