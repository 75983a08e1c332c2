/*
 * Turns a requested ESP into a fan's air flow, power and rpm from tables held in memory.
 * GetFanData answers KRVE from a single KData row; for QBRA, QDRU and ZOLT it asks EspGrid for
 * three grid points, reads a Fandata row at each and evaluates the curve through them. An ESP
 * without a grid and a curve without positive air flow both end in a message and a zero FanPoint,
 * while a missing table row throws. The caller's speed text may be rewritten on the way, so later
 * look-ups with it see the new text.
 */
#include "engine/fan/FanData.h"

#include "engine/numeric/Interpolation.h"
#include "platform/db/Database.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <cmath>
#include <stdexcept>

namespace selvane::engine {

namespace {

using Grid = std::array<double, 3>;

// Serves QBRA at every finite ESP, negative ones included: 90 Pa is extrapolated from 0, 30 and
// 60.
constexpr Grid kQbraGrid = {0, 30, 60};
constexpr Grid kGrid20To60 = {20, 40, 60};
constexpr Grid kGrid40To80 = {40, 60, 80};
constexpr Grid kGrid60To100 = {60, 80, 100};
constexpr Grid kGrid80To120 = {80, 100, 120};
constexpr Grid kGrid120To160 = {120, 140, 160};
constexpr Grid kGrid160To200 = {160, 180, 200};

// The ESP up to which the grid 60, 80, 100 serves: QDRU at High speed reaches 150 Pa.
constexpr double kQdruHighLimitPa = 150.0;
// The limit of the same grid for ZOLT at High speed and for both series at the other speeds.
constexpr double kLowerSpeedLimitPa = 100.0;
constexpr double kLargeSizeLimitPa = 200.0;

constexpr double kWattsPerKilowatt = 1000.0;

bool IsLargeSize(std::string_view size) {
    return size == "14" || size == "16" || size == "18" || size == "20";
}

std::string MotorType(bool standardMotor) {
    return standardMotor ? "STANDARD" : "DC";
}

FanPoint KrveFanPoint(const FanTables& tables, std::string_view range, std::string_view size,
                      std::string_view speed, bool standardMotor) {
    const std::string type = MotorType(standardMotor);
    const KDataRow* row = tables.FindKData(range, size, speed, type);
    if (row == nullptr) {
        throw db::DbError("KData has no row for range " + std::string(range) + ", size " + std::string(size) +
                          ", speed " + std::string(speed) + ", type " + type);
    }
    return FanPoint{row->airflowCfm, row->power, 0.0}; // KData holds watts
}

// What an ESP message concerns: "size 06 at High speed" (the look-up's "mid" is the Medium speed).
std::string LookUpAbout(std::string_view size, std::string_view speed) {
    const std::string lower = rt::LCase(rt::Trim(speed));
    const std::string name = lower == "mid" || lower == "medium" ? "Medium"
                             : lower == "high"                   ? "High"
                             : lower == "low"                    ? "Low"
                                                                 : rt::Trim(speed);
    return "size " + rt::Trim(size) + " at " + name + " speed";
}

} // namespace

std::optional<Grid> EspGrid(std::string_view series, std::string_view size, std::string_view speed,
                            double espPa) {
    const std::string code = rt::Trim(series);
    // Must come before the bands: every ordered comparison with NaN is false, so a large size at
    // Low speed would otherwise fall through to the last grid.
    if (!std::isfinite(espPa)) {
        return std::nullopt;
    }
    if (code == "QBRA") {
        return kQbraGrid;
    }
    if (code != "QDRU" && code != "ZOLT") {
        throw std::invalid_argument("No ESP grid for the series \"" + code + "\"");
    }
    if (espPa < 0.0) {
        return std::nullopt;
    }
    // Upper bounds are inclusive and tested in rising order: 60 Pa takes 20, 40, 60, while 61 Pa
    // takes 40, 60, 80.
    if (espPa <= 60.0) {
        return kGrid20To60;
    }
    if (espPa <= 80.0) {
        return kGrid40To80;
    }
    const bool high = speed == "High";
    const double gridLimit = high && code == "QDRU" ? kQdruHighLimitPa : kLowerSpeedLimitPa;
    if (espPa <= gridLimit) {
        return kGrid60To100;
    }
    // Beyond gridLimit only the large sizes below High speed go on. At 130 Pa size 14 on Low gets
    // 120, 140, 160 and size 06 gets none, while QDRU on High has already returned with 60, 80,
    // 100.
    if (high || espPa > kLargeSizeLimitPa || !IsLargeSize(size)) {
        return std::nullopt;
    }
    if (espPa <= 120.0) {
        return kGrid80To120;
    }
    if (espPa <= 160.0) {
        return kGrid120To160;
    }
    return kGrid160To200;
}

FanPoint GetFanData(const FanTables& tables, std::string_view series, std::string_view size, int rows,
                    std::string& speed, bool standardMotor, double espPa, std::string_view range,
                    Notifier& notifier) {
    if (rt::Trim(series) == "KRVE") {
        return KrveFanPoint(tables, range, size, speed, standardMotor);
    }
    const std::optional<Grid> grid = EspGrid(series, size, speed, espPa);
    if (!grid) {
        notifier.InformAbout(kCheckEspMessage, LookUpAbout(size, speed));
        return FanPoint{};
    }
    // Done only once a grid is found, so a refused ESP leaves the caller's text alone. EspGrid
    // tests the speed for "High" only, so the rewrite has no bearing on the grid.
    if (rt::Trim(speed) == "Medium") {
        speed = "mid";
    }
    const std::string type = MotorType(standardMotor);
    const bool withRpm = series == "QBRA";
    Grid airflow{}, power{}, rpm{};
    for (std::size_t i = 0; i < grid->size(); ++i) {
        // The ESP must equal the row's exactly, so each grid point needs its own row; one absent
        // point stops the whole look-up, as the curve needs all three.
        const FandataRow* row = tables.FindFandata(series, size, speed, rows, type, (*grid)[i]);
        if (row == nullptr) {
            throw db::DbError("Fandata has no row for series " + std::string(series) + ", size " +
                              std::string(size) + ", speed " + speed + ", rows " + std::to_string(rows) +
                              ", type " + type + ", ESP " + rt::CStr((*grid)[i]));
        }
        airflow[i] = row->airflowCfm;
        power[i] = row->kW;
        rpm[i] = row->rpm;
    }
    // Fandata holds kW; the fan point gives watts, as KData does.
    const FanPoint point{Lagrange3(airflow, *grid, espPa), kWattsPerKilowatt * Lagrange3(power, *grid, espPa),
                         withRpm ? Lagrange3(rpm, *grid, espPa) : 0.0};
    // Written as a negation so that a NaN air flow is refused too.
    if (!(point.airflow > 0.0)) { // the curve extrapolated past the ESP at which the fan still moves air
        notifier.InformAbout(kCheckEspMessage, LookUpAbout(size, speed));
        return FanPoint{};
    }
    return point;
}

} // namespace selvane::engine
