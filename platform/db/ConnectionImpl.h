#pragma once
// Internals shared by the connection and the recordset: the open SQLite handle and a prepared statement.

#include "platform/db/Database.h"

#include <sqlite3.h>

namespace selvane::db {

struct Connection::Impl {
    std::shared_ptr<sqlite3> handle;
    std::filesystem::path path;
    std::string Name() const;
};

// A prepared statement with its values bound; errors name the database file and the statement.
class Statement {
public:
    Statement(const Connection::Impl& connection, std::string_view text, const std::vector<Value>& params);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Step(); // true while a row is available
    Value Column(int index) const;
    int ColumnCount() const;
    std::string ColumnName(int index) const;

private:
    DbError Fail(std::string_view sql) const;
    const Connection::Impl& connection_;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace selvane::db
