/*
 * Finds rows by key on top of a recordset's own operations. The finding procedures re-query first,
 * which rereads the rows and puts the position at the start, then filter where asked and search
 * forward.
 */
#include "platform/db/Database.h"

namespace selvane::db {

namespace {

// Returns a view into the caller's text, which must outlive it; text of blanks alone becomes
// empty.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

void OpenConnection(Connection& connection, const std::filesystem::path& dataSource) {
    if (!connection.IsOpen())
        connection.Open(dataSource);
}

void OpenRecordset(Recordset& recordset, Connection& connection, std::string_view statement,
                   const std::vector<Value>& params) {
    recordset.Open(connection, statement, params);
}

bool FindRecord(Recordset& recordset, std::string_view field, std::string_view value) {
    recordset.Requery();
    // Key comparison ignores trailing blanks but not leading ones, hence the trimming here. A
    // filter set earlier still limits the search.
    return recordset.Find(field, Value(TrimBlanks(value)));
}

bool FilterFindRecord(Recordset& recordset, std::string_view findField, std::string_view filterField,
                      std::string_view findValue, std::string_view filterValue) {
    recordset.Requery();
    // Replaces the conditions set before, rather than adding to them.
    recordset.SetFilter({{std::string(filterField), Value(filterValue)}});
    return recordset.Find(findField, Value(findValue));
}

bool FilterFindSize(Recordset& recordset, std::string_view field, std::string_view value,
                    std::string_view size) {
    recordset.Requery();
    recordset.SetFilter({{std::string(field), Value(value)}});
    return recordset.Find("Size", Value(size));
}

} // namespace selvane::db
