#include "selection/rating/SoundPressure.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace selvane::selection {

namespace {

constexpr int kLevels = 8; // 125 Hz to 8 kHz and the overall level, elements 1 to 8 of the spectrum

enum class Reading { Direct, Between, Nothing };

// How one look-up reads its table: the statement, the first level's position and the factor along the
// segment between the first two filtered rows.
struct SoundCase {
    Reading reading = Reading::Nothing;
    std::string statement;
    db::Value parameter;
    int firstPosition = 3;
    double factor = 0;
};

// A grid table of QBRA or QDRU: grid points 0, `middle`, 2 x `middle` Pa.
SoundCase GridCase(const std::string& table, double middle, int firstPosition, double espPa, bool rangeCB,
                   bool gridOutsideCBReadsAtTenPa) {
    SoundCase c;
    c.firstPosition = firstPosition;
    const bool onGrid = espPa == 0 || espPa == middle || espPa == 2 * middle;
    const std::string lower = "SELECT * From " + table + " where esp <= ? order by esp";
    const std::string upper = "SELECT * From " + table + " where esp >= ? order by esp";
    if (onGrid && rangeCB) {
        c.reading = Reading::Direct;
        c.statement = "SELECT * From " + table + " where esp = ? order by esp";
        c.parameter = static_cast<std::int64_t>(espPa);
    } else if (onGrid) {
        if (!gridOutsideCBReadsAtTenPa)
            return c;
        constexpr double kTenPa = 10;
        c = {Reading::Between, lower, middle, firstPosition, kTenPa / middle};
    } else if (espPa < middle) {
        c = {Reading::Between, lower, middle, firstPosition, espPa / middle};
    } else {
        c = {Reading::Between, upper, middle, firstPosition, (espPa - middle) / middle};
    }
    return c;
}

const char* SpeedFilter(std::string_view speed) {
    const std::string trimmed = rt::Trim(speed);
    if (trimmed == "High")
        return "High";
    if (trimmed == "Medium" || trimmed == "mid")
        return "Medium";
    if (trimmed == "Low")
        return "Low";
    return nullptr;
}

// Reads the case's rows of the size and speed and gives their levels; none when a row the case needs is
// missing or holds a Null.
std::optional<engine::SoundSpectrum> ReadSound(db::Connection& product, const SoundCase& c,
                                               std::string_view size, std::string_view speed) {
    engine::SoundSpectrum spectrum;
    if (c.reading == Reading::Nothing)
        return spectrum;
    const char* speedRow = SpeedFilter(speed);
    if (speedRow == nullptr)
        return std::nullopt;

    db::Recordset rows;
    rows.Open(product, c.statement, {c.parameter});
    rows.SetFilter({{"size", static_cast<std::int64_t>(std::trunc(rt::Val(size)))}, {"Speed", speedRow}});
    if (rows.IsEOF())
        return std::nullopt;
    std::array<float, kLevels> lower{};
    for (int i = 0; i < kLevels; ++i) {
        const db::Value& value = rows.Field(c.firstPosition + i);
        if (value.IsNull())
            return std::nullopt;
        lower[i] = rt::CSng(value.AsDouble());
    }
    if (c.reading == Reading::Direct) {
        std::copy(lower.begin(), lower.end(), spectrum.levels.begin() + 1);
        return spectrum;
    }
    rows.MoveNext();
    if (rows.IsEOF())
        return std::nullopt;
    for (int i = 0; i < kLevels; ++i) {
        const db::Value& value = rows.Field(c.firstPosition + i);
        if (value.IsNull())
            return std::nullopt;
        const double upper = value.AsDouble();
        spectrum.levels[i + 1] = rt::CSng(lower[i] + (upper - lower[i]) * c.factor);
    }
    return spectrum;
}

} // namespace

std::optional<engine::SoundSpectrum> SoundPressure(db::Connection& product, std::string_view series,
                                                   std::string_view size, std::string_view speed,
                                                   double espPa, std::string_view range,
                                                   std::string_view unitRange) {
    const std::string code = rt::Trim(series);
    const bool rangeCB = rt::Trim(unitRange) == "CB";
    SoundCase c;
    if (code == "QBRA") {
        c = GridCase("SOUNDPresQBRA", 30, 3, espPa, rangeCB, true);
    } else if (code == "QDRU") {
        c = GridCase("SOUNDPresQDRU", 50, 4, espPa, rangeCB, false);
    } else if (code == "KRVE") {
        c = {Reading::Direct, "SELECT * From SOUNDPresKRVE where RANGE = ?", std::string(range), 3, 0};
    }
    return ReadSound(product, c, size, speed);
}

std::optional<engine::SoundSpectrum> UnitSoundPressure(db::Connection& product, std::string_view size,
                                                       std::string_view speed, double espPa) {
    return ReadSound(product, GridCase("SOUNDPres", 30, 3, espPa, false, true), size, speed);
}

} // namespace selvane::selection
