#pragma once
// The operating point of a unit's fan: air flow, power and (QBRA) speed at an external static pressure.

#include "engine/fan/FanTables.h"
#include "engine/messages/Notifier.h"
#include "engine/records/FanPoint.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::engine {

inline constexpr std::string_view kCheckEspMessage = "Please check the ESP.";

// The three ESP grid points (Pa) at which Fandata is read for a series (trimmed), size, speed and
// requested ESP; none when the ESP lies outside the bands of that series and speed or is not a number. The
// speed counts as "High" only when it is exactly that text; the sizes "14" to "20" of QDRU and ZOLT reach up
// to 200 Pa at the other speeds. Throws std::invalid_argument for a series other than QBRA, QDRU and ZOLT.
std::optional<std::array<double, 3>> EspGrid(std::string_view series, std::string_view size,
                                             std::string_view speed, double espPa);

// Looks up the fan of a series, size, coil rows, speed and motor type (standard "STANDARD" or district
// cooling "DC") at an ESP in Pa.
// The power is in watts for every series (KData holds watts, Fandata kW).
// - KRVE (series trimmed): the KData row of range, size, speed and motor type; the ESP plays no part and
//   rpm is 0.
// - QBRA, QDRU, ZOLT: a speed "Medium" (trimmed) is first written back into `speed` as "mid"; the Fandata
//   rows at the three grid points of EspGrid give air flow, power and (QBRA only) rpm by the quadratic
//   through them at the ESP, which extrapolates outside the grid. An ESP outside the bands informs
//   `notifier` with "Please check the ESP." about the size and speed ("size 06 at High speed") and gives a
//   FanPoint of zeros, the speed unchanged; so does an extrapolation that gives no positive air flow (the
//   speed then rewritten).
// Throws db::DbError naming the criterion when the tables lack a row the look-up needs, and
// std::invalid_argument for another series.
FanPoint GetFanData(const FanTables& tables, std::string_view series, std::string_view size, int rows,
                    std::string& speed, bool standardMotor, double espPa, std::string_view range,
                    Notifier& notifier);

} // namespace selvane::engine
