#pragma once
// The engineering values of a QBRA or QDRU label line, looked up in the product database: the fan motor
// power input, the coil water content and the QBRA net weight. A look-up without its row (or with an empty
// value) gives nothing, and the label leaves its cell empty.

#include "platform/db/Database.h"

#include <optional>
#include <string_view>

namespace selvane::reports {

// Motor power input at high speed, W: mpi of the first high-speed FanData row of the series and size in
// ascending order of esp.
std::optional<float> FanPowerInput(db::Connection& productDb, std::string_view size, std::string_view series);

// Coil water content, litres: volume of the WaterVolume row of the series, size and rows code ("3", "4",
// "X", "A", "B").
std::optional<float> WaterContent(db::Connection& productDb, std::string_view size, std::string_view rows,
                                  std::string_view series);

// Net weight of a QBRA unit, kg, from the DimensionQBRA row of the range (VE reads CE), size and option row
// (blank: "S"): with a heating coil (coil type "HC") its xrnet; otherwise the 3-row net weight when rows
// reads 3, the 4-row one when it reads 4, and 0 for any other rows (without a look-up).
std::optional<float> UnitWeightQBRA(db::Connection& productDb, std::string_view size, std::string_view range,
                                    std::string_view rows, std::string_view coilType,
                                    std::string_view optionRow);

// Net weight of a QDRU unit, kg, from its DimensionQDRU row (none when the recordset stands on no row): the
// column of its coil rows code, "3RNet", "4RNet", or with the heating row "ARNet" (3 rows), "BRNet" (4 rows);
// nothing for any other code.
std::optional<float> QdruNetWeight(const db::Recordset& dimensionRow, std::string_view rowsCode);

} // namespace selvane::reports
