/*
 * Finds the motor power input for a label line with a bound query, trimming the text arguments
 * because label lines carry blank-padded texts.
 */
#include "reports/LabelLookups.h"

#include "platform/runtime/Text.h"

#include <string>

namespace selvane::reports {
namespace {

std::optional<float> ValueOf(const db::Recordset& rows, std::string_view field) {
    // The end test comes first, so a field is not read when there is no current row.
    if (rows.IsEOF() || rows.Field(field).IsNull()) {
        return std::nullopt;
    }
    return static_cast<float>(rows.Field(field).AsDouble());
}

} // namespace

std::optional<float> FanPowerInput(db::Connection& productDb, std::string_view size,
                                   std::string_view series) {
    db::Recordset rows;
    rows.Open(productDb, "Select * From FanData where series = ? order by esp", {rt::Trim(series)});
    rows.SetFilter({{"speed", db::Value("high")}});
    // Find works on the high-speed rows, already sorted by esp, so it stops at the lowest esp of
    // that size.
    rows.Find("size", db::Value(rt::Trim(size)));
    return ValueOf(rows, "mpi");
}

std::optional<float> KrvePowerInput(db::Connection& engineeringDb, std::string_view size,
                                    std::string_view speed, std::string_view range, bool standard) {
    db::Recordset rows;
    rows.Open(engineeringDb, "select W from KData where size = ? and speed = ? and rang = ? and type = ?",
              {rt::Trim(size), rt::Trim(speed), rt::Trim(range), standard ? "STANDARD" : "DC"});
    return ValueOf(rows, "W");
}

} // namespace selvane::reports
