/*
 * Holds the Factors table in memory and picks the capacity or water pressure drop factor for a
 * coil input. Loading turns each record into a row indexed by a normalised key. A look-up first
 * rewrites the input's range and speed, then builds the same kind of key and chooses a column by
 * design and row count.
 */
#include "engine/coil/CoilFactors.h"

#include "engine/coil/CoilFailure.h"
#include "platform/db/Database.h"
#include "platform/runtime/Text.h"

namespace selvane::engine {

namespace {

// Writes the key into `key`: texts trimmed of blanks at both ends and in lower case, each ended by a line
// break. The look-ups reuse one buffer and allocate nothing once it has grown.
void Key(std::string& key, std::string_view series, std::string_view range, std::string_view model,
         std::string_view speed) {
    key.clear();
    for (std::string_view part : {series, range, model, speed}) {
        const std::size_t first = part.find_first_not_of(' ');
        const std::size_t last = part.find_last_not_of(' ');
        const std::size_t start = key.size();
        // A blank part adds no text but still gets its line break, so the four parts keep their
        // places and "ab", "c" cannot collide with "a", "bc".
        if (first != std::string_view::npos)
            key.append(part.substr(first, last - first + 1));
        for (std::size_t i = start; i < key.size(); ++i) {
            if (key[i] >= 'A' && key[i] <= 'Z')
                key[i] = static_cast<char>(key[i] - 'A' + 'a');
        }
        key += '\n';
    }
}

// The look-ups' rewrite of their key, which the callers of the coil calculations rely on.
void RewriteKey(CoilInput& in) {
    // These comparisons are case-sensitive, unlike the key match: "medium" is not rewritten.
    if (rt::Trim(in.Series) == "QBRA")
        in.Range = "CB";
    if (rt::Trim(in.Speed) == "Medium")
        in.Speed = "mid";
}

// The reference points into the table and is valid only while the table lives.
const FactorsRow& Row(const FactorsTable& factors, const CoilInput& in) {
    const FactorsRow* row = factors.Find(in.Series, in.Range, in.Size, in.Speed);
    if (!row)
        throw CoilFailure(kCoilMissingData);
    return *row;
}

} // namespace

FactorsTable::FactorsTable(std::vector<FactorsRow> rows) : rows_(std::move(rows)) {
    std::string key;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Key(key, rows_[i].series, rows_[i].range, rows_[i].model, rows_[i].speed);
        // emplace leaves an existing key alone, so the first of several duplicate rows wins.
        // Storing positions instead of pointers keeps the index valid when the table is copied or
        // moved.
        index_.emplace(key, i);
    }
}

const FactorsRow* FactorsTable::Find(std::string_view series, std::string_view range, std::string_view model,
                                     std::string_view speed) const {
    // One buffer per thread lets several threads search the same table at once without sharing the
    // key.
    thread_local std::string key;
    Key(key, series, range, model, speed);
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &rows_[found->second];
}

FactorsTable LoadFactorsTable(db::Connection& engineeringDb) {
    db::Recordset table;
    table.Open(engineeringDb, "Select * From Factors");
    std::vector<FactorsRow> rows;
    for (; !table.IsEOF(); table.MoveNext()) {
        const auto text = [&](const char* column) { return table.Field(column).AsText(); };
        const auto number = [&](const char* column) { return table.Field(column).AsDouble(); };
        // Values are assigned by position, so their order must follow the members of FactorsRow.
        rows.push_back({text("Series"), text("Range"), text("Model"), text("Speed"), number("CS3"),
                        number("CS4"), number("CD3"), number("CD4"), number("WS3"), number("WS4"),
                        number("WSA"), number("WD3"), number("WD4")});
    }
    return FactorsTable(std::move(rows));
}

double CoolingCapacityFactor(const FactorsTable& factors, CoilInput& in) {
    // Must come before the row is sought, since range and speed are part of the key; it changes
    // the input even when the result is 0.
    RewriteKey(in);
    const bool dc = rt::Trim(in.Design) == "DC";
    if (rt::Trim(in.Series) == "KRVE" || in.Rows == 3)
        return dc ? Row(factors, in).CD3 : Row(factors, in).CS3;
    if (in.Rows == 4)
        return dc ? Row(factors, in).CD4 : Row(factors, in).CS4;
    return 0;
}

double WaterPDFactor(const FactorsTable& factors, CoilInput& in, bool threeRowElevenFpi) {
    RewriteKey(in);
    const bool dc = rt::Trim(in.Design) == "DC";
    const bool threeRowColumn = rt::Trim(in.Series) == "KRVE" || in.Rows == 3;
    // Returning before the look-up keeps a missing row from failing a calculation that needs no
    // column.
    if (!threeRowColumn && in.Rows != 4)
        return 0;
    const FactorsRow& row = Row(factors, in);
    // The DC design is decided first, so threeRowElevenFpi has no effect on it.
    if (dc)
        return threeRowColumn ? row.WD3 : row.WD4;
    if (threeRowElevenFpi)
        return row.WSA;
    return threeRowColumn ? row.WS3 : row.WS4;
}

} // namespace selvane::engine
