#pragma once
// Product-database access: a small client-side recordset layer over SQLite that behaves the way the
// rest of the program expects of its databases (whole results held in memory, positioning by Find and
// Filter, re-query, row updates written back). Text keys compare case-insensitively with trailing blanks
// ignored; values are always bound, never pasted into statements.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace selvane::db {

// Any failure of the database layer: missing file, missing table or column, bad statement.
// The message names the file, table or statement concerned.
class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One cell: NULL, integer, real or text (UTF-8).
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : data_(static_cast<std::int64_t>(v)) {}
    Value(std::int64_t v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(std::string_view v) : data_(std::string(v)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool IsText() const { return std::holds_alternative<std::string>(data_); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(data_); }
    // Numeric reading: integers and reals as they are, text by its leading number, NULL as 0.
    double AsDouble() const;
    std::int64_t AsInt() const;
    // Text reading: text as it is, numbers in their shortest form ("12", "0.5"), NULL as "".
    std::string AsText() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string> data_;
};

// An open database file. One SQLite handle per file is shared inside the process, with the statements
// prepared on it: a statement text run again is not parsed again. A connection kept open reads the file at
// its path as a connection opened now would: when another file takes the path (renamed or copied over it,
// or made anew), its next read scope or statement outside read scopes reads the new one (in a command, the
// next command does: CommandScope).
class Connection {
public:
    Connection();
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;

    // Opens the database at `path`; the file name is matched case-insensitively within its folder
    // ("FCU.dTA" opens "FCU.dta"). Throws DbError naming the file when it does not exist.
    void Open(const std::filesystem::path& path);
    bool IsOpen() const;
    void Close();
    const std::filesystem::path& Path() const;

    // Runs a statement that returns no rows ("Delete * from t" is accepted as "Delete from t").
    void Execute(std::string_view statement, const std::vector<Value>& params = {});

    // Internal: the open handle, for the recordset. Throws DbError when the connection is closed.
    struct Impl;
    Impl& Require() const;

private:
    std::unique_ptr<Impl> impl_;
};

class SharedDatabase;

// Holds one read transaction on the database file of `connection` while it lives, so that the look-ups of
// one search or one rating take the file's read lock once instead of once per statement. The reads see the
// file as it was when the scope began, together with whatever this process writes to it meanwhile.
// Scopes on the same file nest; the last to end ends the transaction. A statement that writes ends the
// transaction first and commits on its own, as it would outside a scope; the next read begins it again.
// Inside a scope a query run again with the same values is answered from its earlier result, in this
// scope or an earlier one, while the file holds what that result was read from: a write of this process
// drops the results, and a scope begins by checking that no other has changed the file meanwhile.
class ReadTransaction {
public:
    explicit ReadTransaction(Connection& connection);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    std::shared_ptr<SharedDatabase> database_;
};

// One command of the program on this thread: a search, a pick, a report, a page. A connection kept open
// follows a file that took its path (see Connection) once per command: the first read scope or statement
// outside read scopes of the command that uses a database file looks whether the file at its path is still
// the one read; the later ones of the command read that file without looking again, so that the look-ups of
// a command all read one file and pay for the look once. Outside commands every outermost read scope and
// every statement outside read scopes looks. Commands nest: the outermost one counts.
class CommandScope {
public:
    CommandScope();
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;
};

// A statement's whole result held on the client. Positioning, filtering and finding work on the
// held rows; `Requery` runs the statement again. Rows added, changed or deleted are written back by rowid
// when the statement reads a single table.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    // Runs `statement` on `connection` with `params` bound to its '?' placeholders. Closes the
    // recordset first when it is open. Throws DbError naming the statement on failure.
    void Open(Connection& connection, std::string_view statement, const std::vector<Value>& params = {});
    bool IsOpen() const;
    void Close();

    // Re-runs the statement; the filter stays set and the current row becomes the first one.
    void Requery();

    bool IsEOF() const;
    bool IsBOF() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    // Rows visible through the current filter.
    std::size_t RecordCount() const;

    // Fields of the current row, by name (case-insensitive) or by 0-based position in column order.
    // Throws DbError at the end of the recordset or for an unknown column.
    const Value& Field(std::string_view name) const;
    const Value& Field(int position) const;
    int FieldCount() const;
    std::string FieldName(int position) const;

    // Filter: rows whose `field` equals `value` (text compared as keys are); several conditions combine
    // with AND. Setting a filter moves to the first visible row. `ClearFilter` shows every row again.
    void SetFilter(std::vector<std::pair<std::string, Value>> conditions);
    void ClearFilter();

    // Moves forward from the current row (inclusive) to the first row whose `field` equals `value`;
    // at the end of the recordset when none does. Returns true when a row was found.
    bool Find(std::string_view field, const Value& value);
    // The same with several conditions that must all hold.
    bool Find(const std::vector<std::pair<std::string, Value>>& criterion);

    // Row edits: AddNew starts a new row, SetField fills the row being added or changes the current row,
    // Update writes it to the database; Delete removes the current row from the database.
    void AddNew();
    void SetField(std::string_view name, const Value& value);
    void Update();
    void Delete();

private:
    struct Impl;
    Impl& Require() const;
    std::unique_ptr<Impl> impl_;
};

// DAO-style dynaset over one table of a database: FindFirst/FindNext with a (field, value) criterion,
// NoMatch after each; fields read as on Recordset.
class Dynaset {
public:
    // Opens table `table` of `connection` whole. Throws DbError naming the table when it is missing.
    Dynaset(Connection& connection, std::string_view table);
    ~Dynaset();

    // Criterion: every (field, value) pair must match (AND), text compared as keys are. FindNext searches
    // from the row after the current one. After no match the dynaset is at its end.
    void FindFirst(const std::vector<std::pair<std::string, Value>>& criterion);
    void FindNext(const std::vector<std::pair<std::string, Value>>& criterion);
    bool NoMatch() const;

    Recordset& Rows();
    const Value& Field(std::string_view name) const;
    const Value& Field(int position) const;
    bool IsEOF() const;
    void MoveNext();
    void MoveFirst();

private:
    Recordset rows_;
    bool noMatch_ = true;
};

// The positioning procedures the rest of the program uses on product-database recordsets.
// An open connection is reused unchanged, whatever file it is open on.
void OpenConnection(Connection& connection, const std::filesystem::path& dataSource);
// Closes the recordset first when it is open, then runs the statement.
void OpenRecordset(Recordset& recordset, Connection& connection, std::string_view statement,
                   const std::vector<Value>& params = {});
// Re-queries, then finds the first row whose `field` equals `value` with its outer blanks removed.
bool FindRecord(Recordset& recordset, std::string_view field, std::string_view value);
// Re-queries, filters on filterField = filterValue (the filter stays set), finds findField = findValue.
// Neither value is trimmed.
bool FilterFindRecord(Recordset& recordset, std::string_view findField, std::string_view filterField,
                      std::string_view findValue, std::string_view filterValue);
// Re-queries, filters on field = value (stays set), finds Size = size.
bool FilterFindSize(Recordset& recordset, std::string_view field, std::string_view value,
                    std::string_view size);

} // namespace selvane::db
