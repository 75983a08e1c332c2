/*
 * Fetches the rows of a series from tblheater and walks them until one has the wanted size, then
 * returns its watts as text.
 */
#include "printing/content/HeaterWattage.h"

#include "platform/db/Database.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "selection/ProductDatabase.h"

namespace selvane::printing {

std::string HeaterWattage(const std::filesystem::path& programFolder, std::string_view size,
                          std::string_view series) {
    db::Connection connection;
    db::OpenConnection(connection, selection::ProductDatabasePath(programFolder));
    db::Recordset heaters;
    db::OpenRecordset(heaters, connection, "Select * From tblheater where series = ?", {rt::Trim(series)});
    // Parsed after the query, so an unreadable table throws even when `size` is no number.
    const std::optional<double> wanted = rt::ParseNumber(size);
    if (!wanted) {
        return "";
    }
    for (; !heaters.IsEOF(); heaters.MoveNext()) {
        const db::Value& rowSize = heaters.Field("size");
        // Null is tested before AsDouble, so a row without a size is passed over.
        if (!rowSize.IsNull() && rowSize.AsDouble() == *wanted) {
            return heaters.Field(2).AsText() + " W]";
        }
    }
    return "";
}

} // namespace selvane::printing
