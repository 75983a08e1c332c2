#pragma once
// The input limits of a series as the product database's Limits table stores them: one row per limit
// code, minimum and maximum in the Imperial units of the table (see StoredCaption in LimitConversion.h).

#include "selection/Notice.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::db {
class Connection;
}

namespace selvane::selection {

// One Limits row's values as stored.
struct StoredLimits {
    double minimum = 0;
    double maximum = 0;
};

// Limit codes compare as the database's text keys do (letter case and trailing blanks do not count).
struct LimitCodeLess {
    bool operator()(std::string_view a, std::string_view b) const;
    using is_transparent = void;
};

struct SeriesLimits {
    std::string series; // the series the rows belong to ("QBRA" for a blank series)
    std::map<std::string, StoredLimits, LimitCodeLess> rows;

    // The row of `code`, or nullptr when the series has none.
    const StoredLimits* Find(std::string_view code) const;
    // Those of `codes` that have no row, in the order given.
    std::vector<std::string> MissingCodes(std::span<const std::string_view> codes) const;
};

// Reads every Limits row of `series` from the product database, keyed by code. A series that is blank after
// trimming reads the rows of "QBRA"; otherwise the series is compared as given (the database ignores letter
// case and trailing blanks). Row order does not matter; when a code has several rows the first one in code
// order counts. Throws db::DbError when the table is missing.
SeriesLimits LoadSeriesLimits(db::Connection& product, std::string_view series);

// The one message that names the codes a caller needs but the series lacks: those values are not checked
// and their tips show no limits. Empty text when nothing is missing.
Notice MissingLimitsNotice(std::string_view series, const std::vector<std::string>& missingCodes);

} // namespace selvane::selection
