#pragma once
// The fan motor power input of a label line: QBRA and QDRU from the product database, KRVE from the
// engineering database. A look-up without its row (or with an empty value) gives nothing, and the label
// leaves its cell empty.

#include "platform/db/Database.h"

#include <optional>
#include <string_view>

namespace selvane::reports {

// Motor power input at high speed, W: mpi of the first high-speed FanData row of the series and size in
// ascending order of esp.
std::optional<float> FanPowerInput(db::Connection& productDb, std::string_view size, std::string_view series);

// KRVE motor power input, W: W of the KData row of the size, speed, range and design ("STANDARD" for a
// standard unit, "DC").
std::optional<float> KrvePowerInput(db::Connection& engineeringDb, std::string_view size,
                                    std::string_view speed, std::string_view range, bool standard);

} // namespace selvane::reports
