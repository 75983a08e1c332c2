/*
 * Opens the two databases of a rating and fills its in-memory tables from them.
 */
#include "selection/rating/RatingData.h"

#include "engine/data/EngineeringDatabase.h"

namespace selvane::selection {

// Row order matters: KrveCatalogueRating takes the first leaving row whose rounded enthalpy
// matches.
std::vector<CatalogueEnthalpyRow> LoadCatalogueEnthalpy(db::Connection& product) {
    db::Recordset rows;
    rows.Open(product, "select * from enthalphy");
    std::vector<CatalogueEnthalpyRow> table;
    for (; !rows.IsEOF(); rows.MoveNext())
        table.push_back({rows.Field("Wbtm").AsDouble(), rows.Field("Enth").AsDouble()});
    return table;
}

RatingData LoadRatingData(const std::filesystem::path& programFolder) {
    RatingData data;
    // Both connections must be open before the loads below read through them, and they stay open
    // in the returned data.
    data.engineering = engine::OpenEngineeringDatabase(programFolder);
    data.product.Open(programFolder / "FCU.dat");
    data.conversion = engine::LoadConversionTable(data.engineering);
    data.enthalpy = engine::LoadEnthalpyTable(data.engineering);
    data.fans = engine::LoadFanTables(data.engineering);
    data.factors = engine::LoadFactorsTable(data.engineering);
    data.catalogueEnthalpy = LoadCatalogueEnthalpy(data.product);
    return data;
}

} // namespace selvane::selection
