#include "printing/dimensions/DimensionBlockParts.h"

#include "platform/runtime/Text.h"

namespace selvane::printing {

namespace {

// DimensionKRVE by position (millimetres, kilograms): pack of ranges other than CC, unit, weights.
constexpr int kPackLength = 2;
constexpr int kUnitLength = 5;
constexpr int kUnitWeight = 8;
constexpr int kPackWeight = 9;

} // namespace

DimensionBlock KrveDimensionBlock(BlockSources& sources, const engine::UnitRecord& unit) {
    const TableRow row = sources.ProductRow([&](db::Connection& productDb) {
        db::Recordset rows;
        db::OpenRecordset(rows, productDb, "Select * From dimensionkrve where range = ? and Size = ?",
                          {db::Value(unit.range), db::Value(rt::Trim(unit.model))});
        return rows;
    });
    const bool inches = rt::Trim(unit.Units) == "Imperial";
    const engine::ConversionTable& conversions = sources.Conversions();
    auto length = [&](auto column, const char* pattern) {
        return MillimetreTableText(row.Cell(column), conversions, inches, pattern);
    };
    auto triple = [&](auto first, auto second, auto third, const char* pattern) {
        return AllOf({length(first, pattern), " x ", length(second, pattern), " x ", length(third, pattern)});
    };

    DimensionBlock block;
    block.unitName = inches ? "inch" : "mm";
    block.packUnitName = block.unitName;
    block.unitDimensions = triple(kUnitLength, kUnitLength + 1, kUnitLength + 2, kDimensionPattern);
    block.letteredDimensions = LetteredGroup(length("A", kDimensionPattern), length("B", kDimensionPattern),
                                             length("C", kDimensionPattern));
    // Cassettes keep their pack in L, W, H.
    block.packDimensions = rt::Left(rt::Trim(unit.range), 2) == "CC"
                               ? triple("L", "W", "H", kPackPattern)
                               : triple(kPackLength, kPackLength + 1, kPackLength + 2, kPackPattern);
    block.weights = {WeightOf(row.Cell(kPackWeight)), WeightOf(row.Cell(kUnitWeight))};
    return block;
}

} // namespace selvane::printing
