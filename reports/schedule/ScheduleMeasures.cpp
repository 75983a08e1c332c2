#include "reports/schedule/ScheduleMeasures.h"

#include "engine/conversion/UnitConversion.h"
#include "engine/dimensions/UnitDimensions.h"
#include "platform/db/Database.h"
#include "platform/runtime/Text.h"
#include "printing/dimensions/DimensionBlock.h"
#include "reports/CoilRowsCode.h"
#include "reports/LabelLookups.h"

#include <memory>
#include <optional>
#include <utility>

namespace selvane::reports {

MeasureUnit ProductMeasures(const std::filesystem::path& programFolder) {
    auto conversions = std::make_shared<std::optional<engine::ConversionTable>>();
    // The product database, opened by the first unit that reads it and kept for the others.
    auto product = std::make_shared<std::optional<db::Connection>>();
    const auto productDb = [programFolder, product]() -> db::Connection& {
        if (!*product) {
            db::Connection opened;
            db::OpenConnection(opened, programFolder / "FCU.dat");
            *product = std::move(opened);
        }
        return **product;
    };
    return [programFolder, conversions, productDb](const engine::UnitRecord& unit) {
        const std::string series = rt::Trim(unit.series);
        UnitMeasures measures;
        if (series == "QBRA") {
            if (const auto qbra =
                    engine::UnitDimensionsQBRA(programFolder, unit.range, unit.model, unit.CoilType,
                                               unit.rows, engine::QbraDimensionFlagsOf(unit))) {
                measures.dimensions = qbra->text;
                measures.weight = qbra->netWeight;
            }
        } else if (series == "QDRU") {
            if (!*conversions) {
                db::Connection engineering;
                db::OpenConnection(engineering, programFolder / "FCU.dta");
                *conversions = engine::LoadConversionTable(engineering);
            }
            const engine::QdruDimensionFlags flags = engine::QdruDimensionFlagsOf(unit);
            measures.dimensions = engine::UnitDimensionsQDRU(programFolder, unit.model, "International",
                                                             unit.Type, flags, **conversions);
            // The net weight of the row the dimensions come from, as the performance data sheet prints it.
            measures.weight = QdruNetWeight(engine::FindQdruDimensionRow(productDb(), unit.Type, unit.model,
                                                                         engine::QdruOptionRow(flags)),
                                            CoilRowsCode(unit));
        } else if (series == "KRVE") {
            // The unit weight its performance data sheet prints, from the sheet's own dimension block.
            if (const auto block = printing::UnitDimensionBlock(productDb(), programFolder, unit, "")) {
                measures.weight = block->weights.UnitWeight;
            }
        }
        return measures;
    };
}

} // namespace selvane::reports
