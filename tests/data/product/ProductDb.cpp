/*
 * Opens the product database read-only, returns query results as rows of optional text, and spells
 * out in code the series, ranges, sizes and frequencies that the tests walk. Columns goes through
 * Rows, and Number turns one cell of such a row into a double. AllSizes combines AllSeries,
 * RangesOf and SizesOf, so a change to one of those lists changes the triples it returns.
 */
#include "ProductDb.h"

#include <stdexcept>

namespace selvane::testdata {

std::string ProgramDir() {
    return SELVANE_PROGRAM_DIR;
}

ProductDb::ProductDb() {
    const std::string path = ProgramDir() + "/FCU.dat";
    // SQLite can hand back a handle even when opening fails, and the destructor does not run after
    // a constructor throws, so the handle is closed here.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + path);
    }
}

ProductDb::~ProductDb() {
    sqlite3_close(db_);
}

std::vector<Row> ProductDb::Rows(const std::string& sql, const std::vector<std::string>& args) const {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    // Placeholders count from 1, so args[0] goes to index 1.
    for (std::size_t i = 0; i < args.size(); ++i)
        sqlite3_bind_text(stmt, static_cast<int>(i + 1), args[i].c_str(), -1, SQLITE_TRANSIENT);
    std::vector<Row> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            const auto* text = sqlite3_column_text(stmt, c);
            // SQL NULL comes back as a null pointer and becomes an empty cell; empty text stays a
            // cell holding "".
            row.push_back(text ? Cell(reinterpret_cast<const char*>(text)) : Cell());
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    return rows;
}

std::vector<std::string> ProductDb::Columns(const std::string& table) const {
    std::vector<std::string> names;
    for (const Row& row : Rows("SELECT name FROM pragma_table_info(?)", {table}))
        names.push_back(*row[0]);
    return names;
}

double Number(const Cell& cell) {
    if (!cell)
        throw std::runtime_error("NULL where a number is expected");
    return std::stod(*cell);
}

const std::vector<std::string>& AllSeries() {
    static const std::vector<std::string> series{"QBRA", "QDRU", "ZOLT", "KRVE"};
    return series;
}

const std::vector<std::string>& Regions() {
    static const std::vector<std::string> regions{"E", "U", "G", "R", "S"};
    return regions;
}

const std::vector<std::string>& Speeds() {
    static const std::vector<std::string> speeds{"High", "Medium", "Low"};
    return speeds;
}

const std::vector<std::string>& Types() {
    static const std::vector<std::string> types{"ST", "DC"};
    return types;
}

std::vector<std::string> RangesOf(const std::string& series) {
    if (series == "QBRA")
        return {"CB", "CE", "VC", "VE"};
    if (series == "KRVE")
        return {"CC", "HW", "FM", "CM"};
    return {"CB"};
}

std::vector<std::string> SizesOf(const std::string& series, const std::string& range) {
    if (series == "QBRA")
        return {"02", "03", "04", "05", "06", "07", "08", "10", "12", "14"};
    if (series != "KRVE")
        return {"08", "10", "12", "14", "16", "18", "20"};
    if (range == "HW")
        return {"03", "04", "06", "08"};
    if (range == "CC")
        return {"09", "12", "18", "24", "30"};
    return {"12", "18", "24", "30", "36"};
}

std::vector<int> FrequenciesOf(const std::string& series, const std::string& region) {
    if (series == "KRVE" || region == "U" || region == "R")
        return {50, 60};
    return {50};
}

// QBRA gives 4 x 10 = 40 triples, QDRU and ZOLT 7 each, and KRVE 5 + 4 + 5 + 5 = 19, so 73 in all.
std::vector<SeriesSize> AllSizes() {
    std::vector<SeriesSize> all;
    for (const auto& series : AllSeries())
        for (const auto& range : RangesOf(series))
            for (const auto& size : SizesOf(series, range))
                all.push_back({series, range, size});
    return all;
}

} // namespace selvane::testdata
