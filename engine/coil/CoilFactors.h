#pragma once
// The catalogue factors of the Factors table (engineering database): they trim a model's computed capacity
// and water pressure drop to its catalogue values. One row per Series, Range, Model (size code) and Speed
// ("High", "mid", "Low"). The table is loaded once and held in memory; the program never writes it.

#include "engine/coil/CoilRecords.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace selvane::db {
class Connection;
}

namespace selvane::engine {

struct FactorsRow {
    std::string series, range, model, speed;
    double CS3 = 0, CS4 = 0; // capacity, standard design, 3 and 4 rows
    double CD3 = 0, CD4 = 0; // capacity, DC design
    double WS3 = 0, WS4 = 0; // water pressure drop, standard design
    double WSA = 0;          // water pressure drop, standard design, 3-row 11-FPI coil
    double WD3 = 0, WD4 = 0; // water pressure drop, DC design
};

class FactorsTable {
public:
    FactorsTable() = default;
    explicit FactorsTable(std::vector<FactorsRow> rows);

    // The first row in table order whose keys match, texts compared trimmed and without regard to letter
    // case; nullptr when there is none.
    const FactorsRow* Find(std::string_view series, std::string_view range, std::string_view model,
                           std::string_view speed) const;

private:
    std::vector<FactorsRow> rows_;
    std::unordered_map<std::string, std::size_t> index_; // normalised key -> first row with that key
};

// Reads the Factors table whole. Throws db::DbError naming the table when it is missing.
FactorsTable LoadFactorsTable(db::Connection& engineeringDb);

// The Factors look-ups of the coil calculations. Each writes back into the CoilInput it is given, as the
// calculations' callers expect: Range becomes "CB" for the QBRA series and Speed "Medium" becomes "mid";
// the row is then found by in's Series, Range, Size and Speed.
// CoolingCapacityFactor: CD3/CD4 for the DC design, else CS3/CS4, by in.Rows 3 or 4 (KRVE: the 3-row
// column whatever the rows); 0 for other row counts, without a row being needed.
// WaterPDFactor: WD3/WD4 for the DC design; else WSA when `threeRowElevenFpi`, else WS3/WS4; KRVE and
// other row counts as above.
// Both throw CoilFailure(kCoilMissingData) when a column is needed and the table has no row for the key.
double CoolingCapacityFactor(const FactorsTable& factors, CoilInput& in);
double WaterPDFactor(const FactorsTable& factors, CoilInput& in, bool threeRowElevenFpi);

} // namespace selvane::engine
