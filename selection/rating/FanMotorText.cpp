/*
 * Turns the fan motor row of one unit size into short display text, and cuts that text to the
 * record's width.
 */
#include "selection/rating/FanMotorText.h"

#include "platform/runtime/Text.h"

namespace selvane::selection {

namespace {

constexpr std::size_t kFanMotorWidth = 6;

} // namespace

std::string FanMotorData(db::Connection& product, std::string_view series, std::string_view size) {
    const std::string code = rt::Trim(series);
    // The code becomes part of a table name, which cannot be a bound parameter, so only these four
    // reach the SQL.
    if (code != "QBRA" && code != "QDRU" && code != "ZOLT" && code != "KRVE")
        return "";
    db::Recordset rows;
    rows.Open(product, "SELECT * From FanMotor" + code + " where model = ?", {rt::Trim(size)});
    if (rows.RecordCount() != 1)
        return "";
    return rows.Field(1).AsText() + " / " + rows.Field(2).AsText();
}

std::string FanMotorField(std::string_view text) {
    return rt::Left(text, kFanMotorWidth);
}

} // namespace selvane::selection
