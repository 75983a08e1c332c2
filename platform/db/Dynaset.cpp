/*
 * Searches one table, read whole into a recordset, for rows matching a criterion. Each search
 * first places the recordset's current row, then lets its forward Find run and keeps the outcome
 * for NoMatch.
 */
#include "platform/db/Database.h"

namespace selvane::db {

Dynaset::Dynaset(Connection& connection, std::string_view table) {
    rows_.Open(connection, "Select * From [" + std::string(table) + "]");
}

Dynaset::~Dynaset() = default;

void Dynaset::FindFirst(const std::vector<std::pair<std::string, Value>>& criterion) {
    // Find starts at the current row, so going back to the first makes the search cover the whole
    // table.
    rows_.MoveFirst();
    noMatch_ = !rows_.Find(criterion);
}

void Dynaset::FindNext(const std::vector<std::pair<std::string, Value>>& criterion) {
    // Find includes the current row; without this step it would return the same match again.
    rows_.MoveNext();
    noMatch_ = !rows_.Find(criterion);
}

bool Dynaset::NoMatch() const {
    return noMatch_;
}
Recordset& Dynaset::Rows() {
    return rows_;
}
const Value& Dynaset::Field(std::string_view name) const {
    return rows_.Field(name);
}
const Value& Dynaset::Field(int position) const {
    return rows_.Field(position);
}
bool Dynaset::IsEOF() const {
    return rows_.IsEOF();
}
void Dynaset::MoveNext() {
    rows_.MoveNext();
}
void Dynaset::MoveFirst() {
    rows_.MoveFirst();
}

} // namespace selvane::db
