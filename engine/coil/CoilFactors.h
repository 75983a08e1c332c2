#pragma once
// The catalogue factors of the Factors table (engineering database): they trim a model's computed capacity
// and water pressure drop to its catalogue values. One row per Series, Range, Model (size code) and Speed
// ("High", "mid", "Low").

#include "engine/coil/CoilRecords.h"

#include <optional>
#include <string>

namespace selvane::db {
class Connection;
}

namespace selvane::engine {

struct FactorsRow {
    double CS3 = 0, CS4 = 0; // capacity, standard design, 3 and 4 rows
    double CD3 = 0, CD4 = 0; // capacity, DC design
    double WS3 = 0, WS4 = 0; // water pressure drop, standard design
    double WSA = 0;          // water pressure drop, standard design, 3-row 11-FPI coil
    double WD3 = 0, WD4 = 0; // water pressure drop, DC design
};

// The row of the Factors table for the key (texts compared trimmed, without regard to case); none when the
// table holds no such row. Throws db::DbError when the table is missing.
std::optional<FactorsRow> ReadFactorsRow(db::Connection& engineering, const std::string& series,
                                         const std::string& range, const std::string& size,
                                         const std::string& speed);

// The two Factors look-ups of one coil calculation. Each look-up writes back into the CoilInput it is given,
// as the calculations' callers expect: Range becomes "CB" for the QBRA series and Speed "Medium" becomes
// "mid". The row is read from the database at the first look-up that needs a field and kept for the rest
// of the calculation (the key does not change within one calculation).
class CoilFactors {
public:
    explicit CoilFactors(db::Connection& engineering) : engineering_(engineering) {}

    // CD3/CD4 for the DC design, else CS3/CS4, by in.Rows (KRVE: the 3-row column whatever the rows);
    // 0 for other row counts. Throws CoilFailure(kCoilMissingData) when a field is needed and the row is
    // missing.
    double CoolingCapacityFactor(CoilInput& in);
    // WD3/WD4 for the DC design; else WSA when `threeRowElevenFpi`, else WS3/WS4; KRVE and 0 as above.
    double WaterPDFactor(CoilInput& in, bool threeRowElevenFpi);

private:
    // The row of in's key, read once; throws CoilFailure(kCoilMissingData) when there is none.
    const FactorsRow& Row(const CoilInput& in);

    db::Connection& engineering_;
    std::optional<FactorsRow> row_;
    bool loaded_ = false;
};

} // namespace selvane::engine
