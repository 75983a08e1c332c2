/*
 * Fills the two check lists from the product database. Both loaders take the same path: they
 * refuse an incomplete request, query one table through OfferedItems, then replace the list's
 * contents through Fill. The query has finished before the list is touched, so a database error
 * leaves the old items in place. The loaders differ only in what follows the fill, a preset tick
 * for options and the enabled state for special requests.
 */
#include "selection/options/OptionLists.h"

#include "platform/db/Database.h"
#include "platform/runtime/Text.h"
#include "selection/ProductDatabase.h"

#include <vector>

namespace selvane::selection {

namespace {

// Zero-based, so 3 is the fourth item offered; rows skipped for a missing text do not count.
constexpr std::size_t kCeMarkIndex = 3;

bool IsListRequest(std::string_view range, int hz, std::string_view series) {
    return !rt::Trim(range).empty() && !rt::Trim(series).empty() && hz != 0;
}

// The item texts offered in sno order; rows without a text are left out (an item must have a text to be
// matched or priced).
std::vector<std::string> OfferedItems(std::string_view table, std::string_view range, int hz,
                                      std::string_view series, const OptionListContext& context) {
    db::Connection connection;
    db::OpenConnection(connection, ProductDatabasePath(context.programFolder));
    db::Recordset rows;
    const std::string statement = "Select * From " + std::string(table) +
                                  " where region = ? and hz = ? and Series = ? and Range = ? order by sno";
    // The values are bound in the order of the question marks: region, hz, Series, Range. Only the
    // region code is trimmed here; series and range go into the query as passed.
    db::OpenRecordset(
        rows, connection, statement,
        {db::Value(rt::Trim(context.regionCode)), db::Value(hz), db::Value(series), db::Value(range)});
    std::vector<std::string> items;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const db::Value& option = rows.Field("Option");
        if (!option.IsNull()) {
            items.push_back(option.AsText());
        }
    }
    return items;
}

void Fill(CheckList& list, const std::vector<std::string>& items) {
    list.Clear();
    list.SetEnabled(true);
    for (const std::string& item : items) {
        list.AddItem(item);
    }
}

} // namespace

void LoadOptionList(CheckList& list, std::string_view range, int hz, std::string_view series,
                    const OptionListContext& context) {
    if (!IsListRequest(range, hz, series)) {
        return;
    }
    Fill(list, OfferedItems("tbloption", range, hz, series, context));
    if (context.editMode == "Add" && rt::Trim(series) == "QDRU") {
        // The tick has to follow Fill, which clears the list first.
        list.SetChecked(kCeMarkIndex, true);
    }
}

void LoadSQList(CheckList& list, std::string_view range, int hz, std::string_view series,
                const OptionListContext& context) {
    if (!IsListRequest(range, hz, series)) {
        return;
    }
    Fill(list, OfferedItems("tblSQ", range, hz, series, context));
    // Fill has just enabled the list unconditionally, so an empty result is disabled again here.
    list.SetEnabled(!list.IsEmpty());
}

} // namespace selvane::selection
