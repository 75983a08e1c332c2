/*
 * Returns a function that looks up the dimensions and weight of one unit at a time. The function
 * owns a product database connection and a conversion table that it fills on demand, so a sheet
 * with many units pays for them once. The series decides which dimension table is asked, and the
 * weight is asked for every series.
 */
#include "reports/schedule/ScheduleMeasures.h"

#include "engine/conversion/UnitConversion.h"
#include "engine/dimensions/UnitDimensions.h"
#include "engine/dimensions/UnitWeights.h"
#include "platform/db/Database.h"
#include "platform/runtime/Text.h"

#include <memory>
#include <optional>
#include <utility>

namespace selvane::reports {

MeasureUnit ProductMeasures(const std::filesystem::path& programFolder) {
    // Held by shared pointer because a std::function can be copied: all copies then use the same
    // table and connection instead of each loading its own.
    auto conversions = std::make_shared<std::optional<engine::ConversionTable>>();
    // The product database, opened by the first unit that reads it and kept for the others.
    auto product = std::make_shared<db::Connection>();
    return [programFolder, conversions, product](const engine::UnitRecord& unit) {
        // Stands before the series check because the weight lookup needs the connection whatever
        // the series.
        db::OpenConnection(*product, programFolder / "FCU.dat");
        const std::string series = rt::Trim(unit.series);
        UnitMeasures measures;
        if (series == "QBRA") {
            measures.dimensions = engine::UnitDimensionsQBRA(programFolder, unit.range, unit.model,
                                                             engine::QbraDimensionFlagsOf(unit));
        } else if (series == "QDRU") {
            // The optional stays empty until a QDRU unit comes. If loading throws, it is still
            // empty and the next QDRU unit tries again.
            if (!*conversions) {
                // Needed only while the table is loaded, so this connection ends with the block.
                db::Connection engineering;
                db::OpenConnection(engineering, programFolder / "FCU.dta");
                *conversions = engine::LoadConversionTable(engineering);
            }
            measures.dimensions =
                engine::UnitDimensionsQDRU(programFolder, unit.model, "International", unit.Type,
                                           engine::QdruDimensionFlagsOf(unit), **conversions);
        }
        // The weight its performance data sheet prints.
        measures.weight =
            engine::UnitWeightsAsBuilt(*product, programFolder, engine::BuiltUnitOf(unit)).unitKg;
        return measures;
    };
}

} // namespace selvane::reports
