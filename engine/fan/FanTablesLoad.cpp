/*
 * Copies Fandata and KData from the database into row lists and hands both to FanTables, whose
 * look-ups then need no database.
 */
#include "engine/fan/FanTables.h"

#include "platform/db/Database.h"
#include "platform/runtime/NumberText.h"

namespace selvane::engine {

FanTables LoadFanTables(db::Connection& engineeringDb) {
    std::vector<FandataRow> fandata;
    for (db::Dynaset rows(engineeringDb, "Fandata"); !rows.IsEOF(); rows.MoveNext()) {
        // The values fill FandataRow by position, so their order here must follow its member
        // order.
        fandata.push_back({rows.Field("series").AsText(), rows.Field("Size").AsText(),
                           rows.Field("Speed").AsText(), rows.Field("Rows").AsInt(),
                           rows.Field("UnitType").AsText(), rows.Field("ESP").AsDouble(),
                           rows.Field("airflow").AsDouble(), rows.Field("kW").AsDouble(),
                           rt::Val(rows.Field("rpm").AsText())});
    }
    std::vector<KDataRow> kdata;
    for (db::Dynaset rows(engineeringDb, "KData"); !rows.IsEOF(); rows.MoveNext()) {
        kdata.push_back({rows.Field("Rang").AsText(), rows.Field("Size").AsText(),
                         rows.Field("Speed").AsText(), rows.Field("Type").AsText(), rows.Field(4).AsDouble(),
                         rows.Field(5).AsDouble()});
    }
    // The lists keep the order in which the rows were read; it decides which of two rows with the
    // same key a look-up finds, namely the first.
    return FanTables(std::move(fandata), std::move(kdata));
}

} // namespace selvane::engine
