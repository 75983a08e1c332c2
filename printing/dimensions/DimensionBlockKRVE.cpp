/*
 * Turns the single product table row matching a KRVE unit's range and model into its printed
 * dimension texts. Row, unit system and conversion table are fixed first, and every length then
 * goes through the same two lambdas, so all three lines of the block follow one unit system.
 */
#include "engine/dimensions/DimensionRows.h"
#include "printing/dimensions/DimensionBlockParts.h"

#include "platform/runtime/Text.h"

namespace selvane::printing {

namespace {

// DimensionKRVE by position (millimetres): pack of ranges other than CC, unit.
constexpr int kPackLength = 2;
constexpr int kUnitLength = 5;

} // namespace

DimensionBlock KrveDimensionBlock(BlockSources& sources, const engine::UnitRecord& unit) {
    // A db::DbError thrown by the lookup ends inside ProductRow as a default TableRow, so the
    // block is still built.
    const TableRow row = sources.ProductRow([&](db::Connection& productDb) {
        return engine::FindKrveDimensionRow(productDb, unit.range, unit.model);
    });
    // Only "Imperial" selects inches; any other text, an empty one included, prints millimetres as
    // stored.
    const bool inches = rt::Trim(unit.Units) == "Imperial";
    const engine::ConversionTable& conversions = sources.Conversions();
    // The generic parameter accepts a column position or a column name; both kinds are used below.
    auto length = [&](auto column, const char* pattern) {
        return MillimetreTableText(row.Cell(column), conversions, inches, pattern);
    };
    auto triple = [&](auto first, auto second, auto third, const char* pattern) {
        return AllOf({length(first, pattern), " x ", length(second, pattern), " x ", length(third, pattern)});
    };

    DimensionBlock block;
    block.unitName = inches ? "inch" : "mm";
    block.packUnitName = block.unitName;
    // Reads positions 5, 6 and 7, so these three columns must stay adjacent.
    block.unitDimensions = triple(kUnitLength, kUnitLength + 1, kUnitLength + 2, kDimensionPattern);
    block.letteredDimensions = LetteredGroup(length("A", kDimensionPattern), length("B", kDimensionPattern),
                                             length("C", kDimensionPattern));
    // Cassettes keep their pack in L, W, H.
    block.packDimensions = rt::Left(rt::Trim(unit.range), 2) == "CC"
                               ? triple("L", "W", "H", kPackPattern)
                               : triple(kPackLength, kPackLength + 1, kPackLength + 2, kPackPattern);
    return block;
}

} // namespace selvane::printing
