/*
 * Sound levels are looked up in two stages. GridCase turns a grid, an ESP and the unit's range
 * into a SoundCase, which holds the statement, its parameter and the factor between two rows.
 * ReadSound then runs that case for one size and speed and fills the spectrum. The KRVE look-up
 * builds its case by hand and joins at the second stage. An empty optional means the look-up
 * failed, while a spectrum of zeros is a valid answer.
 */
#include "selection/rating/SoundPressure.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"

#include <cmath>
#include <string>
#include <vector>

namespace selvane::selection {

namespace {

constexpr int kSlots = 9;
// Expressed as a share of the split it gives the factor: 10 / 30 = 1/3, so levels of 40 at 0 Pa
// and 46 at 30 Pa read as 42.
constexpr double kTenPa = 10; // where a grid ESP of a unit outside range CB is read

// Direct takes the first filtered row as it stands, Between needs two rows, and Nothing yields
// zeros without touching the database.
enum class Reading { Direct, Between, Nothing };

// How one look-up reads its table: the statement, the first level's position and slot, and the factor
// along the segment between the first two filtered rows.
struct SoundCase {
    Reading reading = Reading::Nothing;
    std::string statement;
    db::Value parameter;
    int firstPosition = 3;
    int firstSlot = 2;
    // Runs from 0 at the first row to 1 at the second, and passes 1 for an ESP above twice the
    // split.
    double factor = 0;
    bool upperLevelSingle = false;
};

// Both range statements include the split row and sort by ESP, so the first two rows of a size and
// speed are the ends of the segment: 0 and split for `lower`, split and twice the split for
// `upper`. This needs one row per size, speed and ESP; a duplicate would be taken as the upper
// end.
SoundCase GridCase(const SoundGrid& grid, double espPa, bool unitInCB) {
    const double split = grid.splitPa;
    const std::string table = grid.table;
    const std::string lower = "SELECT * From " + table + " where esp <= ? order by esp";
    const std::string upper = "SELECT * From " + table + " where esp >= ? order by esp";
    SoundCase c{Reading::Nothing, "", {}, grid.firstPosition, grid.firstSlot, 0, grid.upperLevelSingle};
    const bool onGrid = espPa == 0 || espPa == split || espPa == 2 * split;
    if (onGrid && (unitInCB || grid.outsideCB == GridOutsideCB::ReadsTheRow)) {
        c.reading = Reading::Direct;
        c.statement = "SELECT * From " + table + " where esp = ? order by esp";
        // Only 0, the split or its double gets here, and the splits are whole numbers, so the cast
        // drops no fraction.
        c.parameter = static_cast<std::int64_t>(espPa);
    } else if (onGrid) {
        if (grid.outsideCB == GridOutsideCB::ReadsNothing)
            return c;
        // The actual ESP no longer matters here: 0, the split and its double all give the same
        // level, read on the lower segment.
        c.reading = Reading::Between;
        c.statement = lower;
        c.parameter = split;
        c.factor = kTenPa / split;
    } else {
        c.reading = Reading::Between;
        c.statement = espPa < split ? lower : upper;
        c.parameter = split;
        // With a split of 30, 12 Pa gives 12 / 30 = 0.4 on the lower segment and 45 Pa gives (45 -
        // 30) / 30 = 0.5 on the upper.
        c.factor = espPa < split ? espPa / split : (espPa - split) / split;
    }
    return c;
}

// Maps a speed text to the value stored in the Speed column, matching case exactly. Null marks an
// unknown speed, which ReadSound turns into an empty result.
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

// The levels of the current row from the case's first position on; none when one holds a Null.
std::optional<std::vector<double>> RowLevels(const db::Recordset& rows, const SoundCase& c) {
    std::vector<double> levels;
    for (int slot = c.firstSlot; slot <= kSlots; ++slot) {
        // Slot and column advance together: with first position 4 and first slot 2, slots 2 to 9
        // read columns 4 to 11.
        const db::Value& value = rows.Field(c.firstPosition + slot - c.firstSlot);
        if (value.IsNull())
            return std::nullopt;
        levels.push_back(value.AsDouble());
    }
    return levels;
}

// Reads the case's rows of the size and speed and gives their levels; none when a row the case needs is
// missing or holds a Null.
std::optional<engine::SoundSpectrum> ReadSound(db::Connection& product, const SoundCase& c,
                                               std::string_view size, std::string_view speed) {
    engine::SoundSpectrum spectrum;
    // Tested before the speed text, so this case gives zeros even for a speed that SpeedFilter
    // would reject.
    if (c.reading == Reading::Nothing)
        return spectrum;
    const char* speedRow = SpeedFilter(speed);
    if (speedRow == nullptr)
        return std::nullopt;

    db::Recordset rows;
    rows.Open(product, c.statement, {c.parameter});
    // The statement selects by ESP or range only; the filter narrows the rows to one size and
    // speed, and must be set before the first row is read.
    rows.SetFilter({{"size", static_cast<std::int64_t>(std::trunc(rt::Val(size)))}, {"Speed", speedRow}});
    if (rows.IsEOF())
        return std::nullopt;
    const auto lower = RowLevels(rows, c);
    if (!lower)
        return std::nullopt;
    std::vector<float> lowerSingle;
    for (const double level : *lower)
        lowerSingle.push_back(rt::CSng(level));
    if (c.reading == Reading::Direct) {
        // Slots count from 1 and the array from 0, hence the - 1.
        for (std::size_t i = 0; i < lowerSingle.size(); ++i)
            spectrum.levels[c.firstSlot - 1 + i] = lowerSingle[i];
        return spectrum;
    }
    // The lower levels are already copied out, so the recordset can move on to the upper row.
    rows.MoveNext();
    if (rows.IsEOF())
        return std::nullopt;
    const auto upper = RowLevels(rows, c);
    if (!upper)
        return std::nullopt;
    for (std::size_t i = 0; i < lowerSingle.size(); ++i) {
        const double l = lowerSingle[i];
        // The choice of precision can change the last digits of the result, so it has to stay as
        // the grid states it.
        const double u = c.upperLevelSingle ? rt::CSng((*upper)[i]) : (*upper)[i];
        spectrum.levels[c.firstSlot - 1 + i] = rt::CSng(l + (u - l) * c.factor);
    }
    return spectrum;
}

} // namespace

std::optional<engine::SoundSpectrum> GridSound(db::Connection& product, const SoundGrid& grid,
                                               std::string_view size, std::string_view speed, double espPa,
                                               bool unitInCB) {
    return ReadSound(product, GridCase(grid, espPa, unitInCB), size, speed);
}

std::optional<engine::SoundSpectrum> SoundPressure(db::Connection& product, std::string_view series,
                                                   std::string_view size, std::string_view speed,
                                                   double espPa, std::string_view range,
                                                   std::string_view unitRange) {
    const std::string code = rt::Trim(series);
    const bool unitInCB = rt::Trim(unitRange) == "CB";
    if (code == "QBRA")
        return GridSound(product, kRatingPressureQBRA, size, speed, espPa, unitInCB);
    if (code == "QDRU")
        return GridSound(product, kRatingPressureQDRU, size, speed, espPa, unitInCB);
    if (code == "KRVE") {
        // `range` is bound as passed, without trimming, and neither the ESP nor the unit's own
        // range plays a part.
        const SoundCase c{Reading::Direct, "SELECT * From SOUNDPresKRVE where RANGE = ?", std::string(range), 3,
                          2, 0, false};
        return ReadSound(product, c, size, speed);
    }
    // An unknown series counts as a successful look-up with zero levels, not as a failed one.
    return engine::SoundSpectrum{};
}

std::optional<engine::SoundSpectrum> UnitSoundPressure(db::Connection& product, std::string_view size,
                                                       std::string_view speed, double espPa) {
    // Passing false makes an ESP of 0, 30 or 60 Pa read at 10 Pa, while other values are
    // interpolated at their own ESP.
    return GridSound(product, kRatingPressureOlder, size, speed, espPa, false);
}

} // namespace selvane::selection
