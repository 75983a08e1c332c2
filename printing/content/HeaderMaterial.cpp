/*
 * Chooses the header material text of a unit: HeaderMaterialText decides by series and coil type,
 * and goes to the tblheader lookup in GetHeaderMaterial just for a QDRU unit with coil type "CC".
 */
#include "printing/content/HeaderMaterial.h"

#include "platform/db/Database.h"
#include "platform/runtime/Text.h"
#include "printing/content/SheetUnit.h"
#include "selection/ProductDatabase.h"

namespace selvane::printing {

std::string GetHeaderMaterial(const std::filesystem::path& programFolder, std::string_view series,
                              std::string_view type) {
    db::Connection connection;
    db::OpenConnection(connection, selection::ProductDatabasePath(programFolder));
    db::Recordset headers;
    db::OpenRecordset(headers, connection, "Select * from tblheader where series = ? and type = ?",
                      {rt::Trim(series), rt::Trim(type)});
    // The material is read by position from the first row found, so with "Select *" the column
    // order of tblheader matters.
    return headers.RecordCount() == 0 ? "Steel" : headers.Field(2).AsText();
}

std::string HeaderMaterialText(const engine::UnitRecord& unit, const std::filesystem::path& programFolder) {
    if (SheetSeries(unit) != selection::Series::QDRU) {
        return "";
    }
    return rt::Trim(unit.CoilType) == "CC" ? GetHeaderMaterial(programFolder, unit.series, unit.Type)
                                           : "Copper";
}

} // namespace selvane::printing
