#include "reports/schedule/ScheduleMeasures.h"

#include "engine/conversion/UnitConversion.h"
#include "engine/dimensions/UnitDimensions.h"
#include "platform/db/Database.h"
#include "platform/runtime/Text.h"

#include <memory>
#include <optional>

namespace selvane::reports {

MeasureUnit ProductMeasures(const std::filesystem::path& programFolder) {
    auto conversions = std::make_shared<std::optional<engine::ConversionTable>>();
    return [programFolder, conversions](const engine::UnitRecord& unit) {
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
            measures.dimensions =
                engine::UnitDimensionsQDRU(programFolder, unit.model, "International", unit.Type,
                                           engine::QdruDimensionFlagsOf(unit), **conversions);
        }
        return measures;
    };
}

} // namespace selvane::reports
