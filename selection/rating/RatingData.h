#pragma once
// The data a unit rating reads: the engineering tables held in memory (conversion, enthalpy, fan data,
// catalogue factors), the wet-bulb enthalpy rows of the KRVE catalogue, and open connections to the
// engineering database FCU.dta (coil geometry) and the product database FCU.dat (fan motors, sound,
// KRVE catalogue). Loaded once by the window that rates, and only read by the ratings.

#include "engine/air/EnthalpyTable.h"
#include "engine/coil/CoilFactors.h"
#include "engine/conversion/UnitConversion.h"
#include "engine/fan/FanTables.h"
#include "platform/db/Database.h"

#include <filesystem>
#include <vector>

namespace selvane::selection {

// One row of the product database's `enthalphy` table: enthalpy (Btu/lb) at a wet bulb (°F).
struct CatalogueEnthalpyRow {
    double wetBulbF = 0;
    double enthalpy = 0;
};

struct RatingData {
    engine::ConversionTable conversion;
    engine::EnthalpyTable enthalpy;
    engine::FanTables fans;
    engine::FactorsTable factors;
    std::vector<CatalogueEnthalpyRow> catalogueEnthalpy; // table order
    db::Connection engineering;                          // FCU.dta
    db::Connection product;                              // FCU.dat
};

// One read transaction on each of the two databases for the look-ups of one search or rating.
struct RatingDataReads {
    explicit RatingDataReads(RatingData& data) : engineering(data.engineering), product(data.product) {}
    db::ReadTransaction engineering;
    db::ReadTransaction product;
};

// Reads `enthalphy` of the product database whole, in table order.
std::vector<CatalogueEnthalpyRow> LoadCatalogueEnthalpy(db::Connection& product);

// Opens FCU.dta and FCU.dat of the program folder and loads the tables. Throws db::DbError naming the
// file or table that is missing.
RatingData LoadRatingData(const std::filesystem::path& programFolder);

} // namespace selvane::selection
