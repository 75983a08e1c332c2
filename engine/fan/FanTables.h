#pragma once
// The fan tables of the engineering database, held in memory for the fan operating-point look-ups:
// Fandata (QBRA, QDRU, ZOLT: one row per series, size, speed, coil rows, motor type and ESP grid point)
// and KData (KRVE: one row per range, size, speed and motor type). Rows are found as the database finds
// them: the first row in table order whose text keys match without regard to letter case and trailing
// blanks and whose numbers are equal.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace selvane::db {
class Connection;
}

namespace selvane::engine {

struct FandataRow {
    std::string series;
    std::string size;
    std::string speed; // "High", "mid", "Low"
    std::int64_t rows = 0;
    std::string unitType; // "STANDARD" or "DC"
    double espPa = 0;     // grid point
    double airflowCfm = 0;
    double kW = 0;
    double rpm = 0; // the number at the start of the rpm text
};

struct KDataRow {
    std::string range;
    std::string size;
    std::string speed;
    std::string type;      // "STANDARD" or "DC"
    double airflowCfm = 0; // column at position 4
    double power = 0;      // column at position 5, as the table holds it
};

class FanTables {
public:
    FanTables() = default;
    FanTables(std::vector<FandataRow> fandata, std::vector<KDataRow> kdata);

    const FandataRow* FindFandata(std::string_view series, std::string_view size, std::string_view speed,
                                  std::int64_t rows, std::string_view unitType, double espPa) const;
    const KDataRow* FindKData(std::string_view range, std::string_view size, std::string_view speed,
                              std::string_view type) const;

private:
    std::vector<FandataRow> fandata_;
    std::vector<KDataRow> kdata_;
    // Normalised key -> index of the first row in table order with that key.
    std::unordered_map<std::string, std::size_t> fandataIndex_;
    std::unordered_map<std::string, std::size_t> kdataIndex_;
};

// Reads Fandata and KData whole. Throws db::DbError naming a table that is missing.
FanTables LoadFanTables(db::Connection& engineeringDb);

} // namespace selvane::engine
