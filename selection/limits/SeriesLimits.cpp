/*
 * Reads the limit rows of one series into a lookup by code and reports which wanted codes it
 * lacks. Missing rows are not an error: Find gives null, MissingCodes collects the names, and
 * MissingLimitsNotice words them for the user.
 */
#include "selection/limits/SeriesLimits.h"

#include "platform/db/Database.h"
#include "platform/db/KeyText.h"
#include "platform/runtime/Text.h"

namespace selvane::selection {

namespace {

constexpr std::string_view kDefaultSeries = "QBRA";

} // namespace

bool LimitCodeLess::operator()(std::string_view a, std::string_view b) const {
    // Codes are matched by the database's key comparison, so two codes it finds equal are one key
    // here.
    return db::CompareKeyText(a, b) < 0;
}

// The pointer leads into the rows of this object, so it must not be used after they are destroyed.
const StoredLimits* SeriesLimits::Find(std::string_view code) const {
    const auto found = rows.find(code);
    return found == rows.end() ? nullptr : &found->second;
}

std::vector<std::string> SeriesLimits::MissingCodes(std::span<const std::string_view> codes) const {
    std::vector<std::string> missing;
    for (std::string_view code : codes) {
        if (Find(code) == nullptr) {
            missing.emplace_back(code);
        }
    }
    return missing;
}

SeriesLimits LoadSeriesLimits(db::Connection& product, std::string_view series) {
    SeriesLimits limits;
    // Only a blank series is replaced; any other is kept untrimmed. A series without rows gives an
    // empty set, and every Find on it returns null.
    limits.series = rt::Trim(series).empty() ? std::string(kDefaultSeries) : std::string(series);
    db::Recordset rows;
    db::OpenRecordset(rows, product,
                      "Select VALUE, Minimum, Maximum From Limits WHERE SERIES = ? order by value",
                      {db::Value(limits.series)});
    for (; !rows.IsEOF(); rows.MoveNext()) {
        limits.rows.emplace(rows.Field("VALUE").AsText(),
                            StoredLimits{rows.Field("Minimum").AsDouble(), rows.Field("Maximum").AsDouble()});
    }
    return limits;
}

Notice MissingLimitsNotice(std::string_view series, const std::vector<std::string>& missingCodes) {
    if (missingCodes.empty()) {
        return {};
    }
    std::string codes;
    for (const std::string& code : missingCodes) {
        // The codes "ESP" and "LWT" become "ESP, LWT".
        codes += (codes.empty() ? "" : ", ") + code;
    }
    return {"The Limits table holds no row for series " + rt::Trim(series) + " and code(s) " + codes +
                ". These values are not checked against limits.",
            NoticeIcon::Information};
}

} // namespace selvane::selection
