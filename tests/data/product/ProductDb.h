// Read-only access to the built product database for the data tests, and the product vocabulary
// (series, ranges, sizes, speeds, regions) that the program's look-ups walk.
#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

namespace selvane::testdata {

using Cell = std::optional<std::string>; // NULL stays empty
using Row = std::vector<Cell>;

class ProductDb {
public:
    ProductDb();
    ~ProductDb();
    ProductDb(const ProductDb&) = delete;
    ProductDb& operator=(const ProductDb&) = delete;

    // Rows of a statement with '?' placeholders bound to the texts given, in table column order.
    std::vector<Row> Rows(const std::string& sql, const std::vector<std::string>& args = {}) const;
    std::vector<std::string> Columns(const std::string& table) const;

private:
    sqlite3* db_ = nullptr;
};

double Number(const Cell& cell);
std::string ProgramDir();

const std::vector<std::string>& AllSeries();
const std::vector<std::string>& Regions();
const std::vector<std::string>& Speeds();
const std::vector<std::string>& Types();
std::vector<std::string> RangesOf(const std::string& series);
std::vector<std::string> SizesOf(const std::string& series, const std::string& range);
std::vector<int> FrequenciesOf(const std::string& series, const std::string& region);

// Every (series, range, size) the program offers.
struct SeriesSize {
    std::string series, range, size;
};
std::vector<SeriesSize> AllSizes();

} // namespace selvane::testdata
