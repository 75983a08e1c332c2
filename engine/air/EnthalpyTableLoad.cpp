/*
 * Copies the wet bulbs and enthalpies of tblEnthalpy row by row into a table that is returned only
 * once full.
 */
#include "engine/air/EnthalpyTable.h"

#include "platform/db/Database.h"

#include <string>

namespace selvane::engine {

EnthalpyTable LoadEnthalpyTable(db::Connection& engineeringDb) {
    db::Dynaset rows(engineeringDb, "tblEnthalpy");
    EnthalpyTable table;
    for (int i = 0; i < EnthalpyTable::kRows; ++i) {
        // Tested before the fields are read, so i counts the rows already stored: with 40 rows it
        // throws at i = 40.
        if (rows.IsEOF()) {
            throw db::DbError("Table tblEnthalpy of " + engineeringDb.Path().string() + " holds " +
                              std::to_string(i) + " rows; " + std::to_string(EnthalpyTable::kRows) +
                              " are needed");
        }
        table.wetBulbF[i] = rows.Field("WBT").AsDouble();
        table.enthalpyBtuPerLb[i] = rows.Field("ent").AsDouble();
        rows.MoveNext();
    }
    return table;
}

} // namespace selvane::engine
