#pragma once
// What the series' dimension blocks share: their entry points, the lettered group, and reading without
// failing. The blocks print the unit's texts; its weights come from engine::UnitWeightsAsBuilt.

#include "printing/dimensions/CellText.h"
#include "printing/dimensions/DimensionBlock.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace selvane::printing {

// The databases a block reads. Reading never fails: a database or table that cannot be read has no rows.
class BlockSources {
public:
    BlockSources(db::Connection& productDb, std::filesystem::path programFolder)
        : productDb_(productDb), programFolder_(std::move(programFolder)) {}

    // The row that `lookUp(productDb)` (returning a db::Recordset) finds.
    template <typename LookUp> TableRow ProductRow(LookUp&& lookUp) {
        try {
            return TableRow(lookUp(productDb_));
        } catch (const db::DbError&) {
            return TableRow();
        }
    }
    // tblConv; empty (nothing converts) when it cannot be read.
    const engine::ConversionTable& Conversions();

private:
    db::Connection& Engineering();

    db::Connection& productDb_;
    std::filesystem::path programFolder_;
    db::Connection engineeringDb_;
    std::optional<engine::ConversionTable> conversions_;
};

DimensionBlock QbraDimensionBlock(BlockSources& sources, const engine::UnitRecord& unit);
DimensionBlock QdruDimensionBlock(BlockSources& sources, const engine::UnitRecord& unit,
                                  std::string_view drawingKey);
DimensionBlock KrveDimensionBlock(BlockSources& sources, const engine::UnitRecord& unit);

// " A    : " a, " ", "  B    : " b, " ", "  C    : " c as one text.
std::optional<std::string> LetteredGroup(const std::optional<std::string>& a,
                                         const std::optional<std::string>& b,
                                         const std::optional<std::string>& c);

// How QBRA and KRVE print inches: unit, outlet and lettered dimensions, and the pack (one place fewer).
inline constexpr const char* kDimensionPattern = "####.00";
inline constexpr const char* kPackPattern = "###.00";

// A millimetre value of the QBRA and KRVE tables in the unit's system: in inches converted and formatted
// with `pattern`, in millimetres as stored.
std::optional<std::string> MillimetreTableText(const std::optional<db::Value>& cell,
                                               const engine::ConversionTable& conversions, bool inches,
                                               const char* pattern);

} // namespace selvane::printing
