#pragma once
// What the layer reads from and changes in the text of a statement before SQLite runs it.

#include <string>
#include <string_view>

namespace selvane::db {

// Jet spells a whole-table delete "Delete * from t"; SQLite wants "Delete from t". Other statements stay
// as they are.
std::string TranslateStatement(std::string_view statement);

// "Select * From <table>", the table plain or in brackets, alone or followed by ";" or by a Where or
// Order By clause, reads one table whole: its rows can be written back by rowid. Returns the table name,
// or "" for any other statement.
std::string SingleTableOf(std::string_view statement);

// A statement for which SingleTableOf names a table, reading the rowid first as "selvane_rowid".
std::string WithRowid(std::string_view statement);

} // namespace selvane::db
