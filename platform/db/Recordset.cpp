/*
 * Runs a statement, holds its whole result in memory, and positions, filters and finds on the held
 * rows. Load fetches the rows, ApplyFilter turns them into a list of visible row indices, and the
 * position is an index into that list. Edits gather as pending name and value pairs until Update
 * sends them as one statement and reads the row back, while Delete acts at once. The rows may be
 * shared with the results the database keeps, so a change first takes a private copy.
 */
#include "platform/db/ConnectionImpl.h"
#include "platform/db/KeyText.h"
#include "platform/db/StatementText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace selvane::db {

namespace {

// The whole text (trailing blanks aside) as a number, with "." as the decimal point whatever the locale.
bool ParseNumber(const std::string& text, double& number) {
    std::string_view trimmed = TrimTrailingBlanks(text);
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t'))
        trimmed.remove_prefix(1);
    // from_chars does not accept a leading plus sign, so "+5" would otherwise fail to parse.
    if (!trimmed.empty() && trimmed.front() == '+')
        trimmed.remove_prefix(1);
    const auto result = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    // The parse must reach the end of the text, so "12A" is no number. The finite check turns away
    // "inf" and "nan", which from_chars accepts.
    return result.ec == std::errc() && result.ptr == trimmed.data() + trimmed.size() && std::isfinite(number);
}

// A cell matches a key when both are numbers of equal value, or both read as the same key text.
bool CellMatches(const Value& cell, const Value& key) {
    // NULL matches only NULL, not an empty text or 0.
    if (cell.IsNull() || key.IsNull())
        return cell.IsNull() && key.IsNull();
    // Two texts are compared as keys even when both look numeric: "10" and "10.0" differ here,
    // while the text "10.0" and the number 10 match below.
    if (cell.IsText() && key.IsText())
        return KeyTextEqual(cell.AsText(), key.AsText());
    double a = 0, b = 0;
    const bool numbers = (cell.IsText() ? ParseNumber(cell.AsText(), a) : (a = cell.AsDouble(), true)) &&
                         (key.IsText() ? ParseNumber(key.AsText(), b) : (b = key.AsDouble(), true));
    // When one side is not a number, both are compared as text: "12A" against 12 compares "12A"
    // with "12" and fails.
    return numbers ? a == b : KeyTextEqual(cell.AsText(), key.AsText());
}

// SQLite takes a bracketed name as an identifier, so names with blanks or keywords such as Order
// work.
std::string Bracketed(std::string_view name) {
    return "[" + std::string(name) + "]";
}

} // namespace

// State of an open recordset. The entries of deleted, like those of rows and rowids in the result,
// belong together by row index, so a row is marked as deleted rather than taken out.
struct Recordset::Impl {
    // A copy that shares ownership of the database, so the recordset can still re-query after the
    // caller closes its connection.
    Connection::Impl connection;
    std::string statement;
    std::string query; // the statement as run: translated, and reading the rowid of a single table
    std::vector<Value> params;
    std::string table; // "" when the rows cannot be written back
    // The rows as read, shared with the results the database keeps until this recordset changes them.
    std::shared_ptr<const QueryResult> result;
    std::shared_ptr<QueryResult> owned;        // `result` once this recordset has its own copy
    std::uint64_t generation = 0;              // of the handle the rows were read through
    std::vector<std::size_t> columnKeyLengths; // column names without trailing blanks
    std::vector<bool> deleted;
    std::vector<std::pair<std::string, Value>> filter;
    std::vector<std::size_t> visible; // indices into rows, through the filter
    // Equal to the size of visible when past the last row.
    long position = 0;                // index into visible; -1 before the first row
    bool adding = false;
    std::vector<std::pair<std::string, Value>> pending;

    // Runs the query, or takes its result from earlier in the same read transaction.
    void Load() {
        SharedDatabase& database = *connection.database;
        // Held until the method returns, so the generation noted below belongs to the handle that
        // gave the rows. Statement takes the same lock again, which the recursive mutex allows.
        const auto lock = database.Lock();
        const std::string key = ResultKey();
        result = database.FindResult(key);
        owned.reset();
        if (!result) {
            auto fresh = std::make_shared<QueryResult>();
            bool readsOnly = false;
            {
                Statement run(connection, query, params);
                readsOnly = run.ReadsOnly();
                // For a single table the query puts the rowid in column 0. Starting at 1 keeps it
                // out of the fields: of rowid, Code and Size, Code becomes field 0.
                const int first = table.empty() ? 0 : 1;
                const int count = run.ColumnCount();
                for (int i = first; i < count; ++i)
                    fresh->columns.push_back(run.ColumnName(i));
                while (run.Step()) {
                    std::vector<Value> row;
                    row.reserve(fresh->columns.size());
                    for (int i = first; i < count; ++i)
                        row.push_back(run.Column(i));
                    fresh->rows.push_back(std::move(row));
                    fresh->rowids.push_back(table.empty() ? 0 : run.Column(0).AsInt());
                }
            }
            // A result that only reads may now be shared with other recordsets, so it must not be
            // changed in place. The other kind is held by this recordset alone and needs no copy
            // before an edit.
            if (readsOnly)
                database.KeepResult(key, fresh);
            else
                owned = fresh;
            result = std::move(fresh);
        }
        generation = database.Generation();
        columnKeyLengths.clear();
        // Lengths are taken once per load, so that ColumnIndex can pass over most names without
        // comparing their text.
        for (const std::string& column : result->columns)
            columnKeyLengths.push_back(TrimTrailingBlanks(column).size());
        deleted.assign(result->rows.size(), false);
        ApplyFilter();
    }

    // The rows for a change written back: a copy of its own the first time.
    QueryResult& Writable() {
        // The kept result stays as it was read for others using it. References handed out by Field
        // point into the rows held before, so they should not be kept across a change.
        if (!owned) {
            owned = std::make_shared<QueryResult>(*result);
            result = owned;
        }
        return *owned;
    }

    // The query and its values as one text, for the results kept in a read transaction.
    std::string ResultKey() const {
        std::string key = query;
        for (const Value& value : params) {
            // A type letter follows the separator, so the integer 5 (i5) and the text "5" (t1:5)
            // give different keys.
            key += '\x1f';
            if (value.IsNull()) {
                key += 'n';
            } else if (value.IsText()) {
                const std::string text = value.AsText();
                key += 't';
                // The length marks where the text ends, even when it contains the separator
                // itself: "AB" is written as t2:AB.
                key += std::to_string(text.size());
                key += ':';
                key += text;
            } else if (value.IsInteger()) {
                key += 'i';
                key += std::to_string(value.AsInt());
            } else {
                const double number = value.AsDouble();
                char bytes[sizeof number];
                // The raw bytes keep the exact value, where a decimal form could round two close
                // numbers to one key.
                std::memcpy(bytes, &number, sizeof number);
                key += 'r';
                key.append(bytes, sizeof bytes);
            }
        }
        return key;
    }

    void ApplyFilter() {
        visible.clear();
        const auto& rows = result->rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (deleted[i])
                continue;
            // With no conditions all_of is true, so every row not deleted is visible.
            const bool keep = std::all_of(filter.begin(), filter.end(), [&](const auto& condition) {
                return CellMatches(rows[i][ColumnIndex(condition.first)], condition.second);
            });
            if (keep)
                visible.push_back(i);
        }
        // With nothing visible, position 0 is already the end.
        position = 0;
    }

    int ColumnIndex(std::string_view name) const {
        const std::size_t length = TrimTrailingBlanks(name).size();
        const auto& columns = result->columns;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columnKeyLengths[i] == length && KeyTextEqual(columns[i], name))
                return static_cast<int>(i);
        }
        throw DbError(connection.Name() + ": no column " + std::string(name) + " in \"" + statement + "\"");
    }

    bool AtEnd() const { return position >= static_cast<long>(visible.size()); }

    std::size_t CurrentIndex() const {
        if (position < 0 || AtEnd())
            throw DbError(connection.Name() + ": no current row in \"" + statement + "\"");
        return visible[static_cast<std::size_t>(position)];
    }
    const std::vector<Value>& CurrentRow() const { return result->rows[CurrentIndex()]; }

    void RequireWritable() const {
        if (table.empty())
            throw DbError(connection.Name() + ": rows of \"" + statement + "\" cannot be written back");
    }

    // A row is changed by its rowid in the file it was read from: once the file was replaced, the rowid may
    // name another row of another file. Checked once the statement that changes it is ready to run.
    void RequireRowsOfTheFileOpen() const {
        if (generation != connection.database->Generation())
            throw DbError(connection.Name() + ": the database file was replaced since the rows of \"" +
                          statement + "\" were read; read them again to change them");
    }

    // Reads back one row by rowid, for the columns and defaults the database filled in.
    std::vector<Value> FetchRow(std::int64_t rowid) {
        // Callers still hold their own statement here, and with it the lock and the handle, so the
        // rowid is looked up in the file just written.
        Statement query(connection, "Select * From " + Bracketed(table) + " Where rowid = ?", {rowid});
        std::vector<Value> row;
        if (query.Step()) {
            for (int i = 0; i < query.ColumnCount(); ++i)
                row.push_back(query.Column(i));
        }
        return row;
    }
};

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

void Recordset::Open(Connection& connection, std::string_view statement, const std::vector<Value>& params) {
    Close();
    auto impl = std::make_unique<Impl>();
    impl->connection = connection.Require();
    impl->statement = std::string(statement);
    impl->params = params;
    impl->table = SingleTableOf(statement);
    impl->query = impl->table.empty() ? TranslateStatement(statement) : WithRowid(statement);
    // The new state is installed only after loading succeeds; when the query throws, the recordset
    // stays closed.
    impl->Load();
    impl_ = std::move(impl);
}

bool Recordset::IsOpen() const {
    return impl_ != nullptr;
}
void Recordset::Close() {
    impl_.reset();
}

Recordset::Impl& Recordset::Require() const {
    if (!impl_)
        throw DbError("The recordset is not open");
    return *impl_;
}

void Recordset::Requery() {
    auto& impl = Require();
    // An edit not yet written by Update is dropped.
    impl.adding = false;
    impl.pending.clear();
    impl.Load();
}

bool Recordset::IsEOF() const {
    return Require().AtEnd();
}
bool Recordset::IsBOF() const {
    return Require().position < 0 || Require().visible.empty();
}
void Recordset::MoveFirst() {
    Require().position = 0;
}
void Recordset::MoveLast() {
    // Without visible rows this gives -1, the place before the first row.
    Require().position = static_cast<long>(Require().visible.size()) - 1;
}

void Recordset::MoveNext() {
    auto& impl = Require();
    // Stops one past the last row, so MovePrevious from the end returns to the last row.
    if (!impl.AtEnd())
        ++impl.position;
}

void Recordset::MovePrevious() {
    auto& impl = Require();
    if (impl.position >= 0)
        --impl.position;
}

std::size_t Recordset::RecordCount() const {
    return Require().visible.size();
}

const Value& Recordset::Field(std::string_view name) const {
    auto& impl = Require();
    return impl.CurrentRow()[static_cast<std::size_t>(impl.ColumnIndex(name))];
}

const Value& Recordset::Field(int position) const {
    auto& impl = Require();
    if (position < 0 || position >= FieldCount())
        throw DbError(impl.connection.Name() + ": no column at position " + std::to_string(position) +
                      " in \"" + impl.statement + "\"");
    return impl.CurrentRow()[static_cast<std::size_t>(position)];
}

int Recordset::FieldCount() const {
    return static_cast<int>(Require().result->columns.size());
}

std::string Recordset::FieldName(int position) const {
    const auto& columns = Require().result->columns;
    if (position < 0 || position >= static_cast<int>(columns.size()))
        throw DbError("No column at position " + std::to_string(position));
    return columns[static_cast<std::size_t>(position)];
}

void Recordset::SetFilter(std::vector<std::pair<std::string, Value>> conditions) {
    auto& impl = Require();
    // All names are checked before the filter is replaced, so an error leaves the old filter in
    // force.
    for (const auto& condition : conditions)
        impl.ColumnIndex(condition.first); // an unknown column is an error now, not a silent empty filter
    impl.filter = std::move(conditions);
    impl.ApplyFilter();
}

void Recordset::ClearFilter() {
    auto& impl = Require();
    impl.filter.clear();
    impl.ApplyFilter();
}

bool Recordset::Find(std::string_view field, const Value& value) {
    return Find(std::vector<std::pair<std::string, Value>>{{std::string(field), value}});
}

bool Recordset::Find(const std::vector<std::pair<std::string, Value>>& criterion) {
    auto& impl = Require();
    std::vector<std::pair<std::size_t, const Value*>> conditions;
    // Columns are looked up once, before the position moves. The pointers refer to the caller's
    // values, which outlive this call.
    for (const auto& [field, value] : criterion)
        conditions.emplace_back(static_cast<std::size_t>(impl.ColumnIndex(field)), &value);
    // A position before the first row is raised to 0. The current row is tested too, so a repeated
    // search needs MoveNext first.
    for (impl.position = std::max(impl.position, 0L); !impl.AtEnd(); ++impl.position) {
        const auto& row = impl.result->rows[impl.visible[static_cast<std::size_t>(impl.position)]];
        if (std::all_of(conditions.begin(), conditions.end(), [&](const auto& condition) {
                return CellMatches(row[condition.first], *condition.second);
            }))
            return true;
    }
    return false;
}

void Recordset::AddNew() {
    auto& impl = Require();
    impl.RequireWritable();
    impl.adding = true;
    impl.pending.clear();
}

void Recordset::SetField(std::string_view name, const Value& value) {
    auto& impl = Require();
    impl.RequireWritable();
    const int column = impl.ColumnIndex(name);
    if (!impl.adding)
        impl.CurrentRow(); // editing needs a current row
    // The column's own spelling is stored, and Update builds its statement from it.
    impl.pending.emplace_back(impl.result->columns[static_cast<std::size_t>(column)], value);
}

void Recordset::Update() {
    auto& impl = Require();
    impl.RequireWritable();
    std::vector<Value> values;
    std::string names, marks, assignments;
    // For Code and Size this builds "[Code], [Size]", "?, ?" and "[Code] = ?, [Size] = ?", with
    // the values in the same order as the marks.
    for (const auto& [name, value] : impl.pending) {
        names += (names.empty() ? "" : ", ") + Bracketed(name);
        marks += marks.empty() ? "?" : ", ?";
        assignments += (assignments.empty() ? "" : ", ") + Bracketed(name) + " = ?";
        values.push_back(value);
    }
    if (impl.adding) {
        const std::string sql =
            impl.pending.empty()
                ? "Insert Into " + Bracketed(impl.table) + " Default Values"
                : "Insert Into " + Bracketed(impl.table) + " (" + names + ") Values (" + marks + ")";
        Statement insert(impl.connection, sql, values);
        insert.Step();
        // SQLite keeps this number per handle. The insert statement still holds the lock, so no
        // other thread can insert through the handle in between.
        const std::int64_t rowid = sqlite3_last_insert_rowid(impl.connection.Handle());
        QueryResult& rows = impl.Writable();
        rows.rows.push_back(impl.FetchRow(rowid));
        rows.rowids.push_back(rowid);
        impl.deleted.push_back(false);
        // The new row is shown without being tested against the filter; the next ApplyFilter
        // decides whether it stays visible.
        impl.visible.push_back(rows.rows.size() - 1);
        impl.position = static_cast<long>(impl.visible.size()) - 1; // the new row becomes current
    } else if (!impl.pending.empty()) {
        const std::size_t index = impl.CurrentIndex();
        const std::int64_t rowid = impl.result->rowids[index];
        // Bound last, to match the mark in the Where clause after the assignments.
        values.push_back(rowid);
        Statement update(impl.connection,
                         "Update " + Bracketed(impl.table) + " Set " + assignments + " Where rowid = ?",
                         values);
        // Preparing the statement may have reopened the handle on another file, so the check comes
        // after it. From here the statement holds the handle, and the generation cannot change
        // before Step.
        impl.RequireRowsOfTheFileOpen();
        update.Step();
        impl.Writable().rows[index] = impl.FetchRow(rowid);
    }
    // Reached only without an exception, so a refused write leaves the pending values in place.
    impl.adding = false;
    impl.pending.clear();
}

void Recordset::Delete() {
    auto& impl = Require();
    impl.RequireWritable();
    const std::size_t index = impl.CurrentIndex();
    Statement remove(impl.connection, "Delete From " + Bracketed(impl.table) + " Where rowid = ?",
                     {impl.result->rowids[index]});
    impl.RequireRowsOfTheFileOpen();
    remove.Step();
    // The row keeps its place in the result, so the indices in visible stay valid.
    impl.deleted[index] = true;
    // With visible rows 0, 2, 5 and position 1, row 2 goes and position 1 now means row 5.
    // Deleting the last visible row leaves the recordset at its end.
    impl.visible.erase(impl.visible.begin() + impl.position); // the next row becomes current
}

} // namespace selvane::db
