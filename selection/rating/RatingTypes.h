#pragma once
// Plain values a unit rating takes besides the unit record, and what it reports back. The windows gather
// their input panel into RatingConditions; the rating writes its results into the UnitRecord and tells
// in a RatingReport which speed of which pass could not be rated.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

enum class FanSpeed { High, Medium, Low };
inline constexpr std::array<FanSpeed, 3> kRatingSpeeds{FanSpeed::High, FanSpeed::Medium, FanSpeed::Low};

// "High", "Medium", "Low".
std::string_view SpeedText(FanSpeed speed);

// Design conditions of one coil as the input panel holds them, each in the unit's display captions
// (temperatures in unit.Temp, water flow in unit.wfr, the largest water pressure drop in unit.wpd).
struct CoilDesignInputs {
    double EDB = 0;       // entering air dry bulb
    double EWB = 0;       // entering air wet bulb
    double EWT = 0;       // entering water temperature
    double LWT = 0;       // leaving water temperature (used on the "LWT" water-side basis)
    double waterFlow = 0; // water flow (used on the "WFR" water-side basis)
    double maxWPD = 0;    // largest allowed water pressure drop
};

// Everything a rating reads besides the unit record: the cooling and heating conditions, the altitude
// (unit.ALT caption), and the filter that the search set up ("Nylon", "Aluminum" or empty, and whether
// its pressure drop counts against the fan).
struct RatingConditions {
    CoilDesignInputs cooling;
    CoilDesignInputs heating;
    double altitude = 0;
    std::string filterMedia;
    bool accountFilter = false;
};

// Where a rating reads the sound pressure: the table of the unit's series (SoundPressure), or the table
// without series with which the units of older projects were rated (UnitSoundPressure).
enum class SoundTable { OfSeries, WithoutSeries };

enum class RatingPass { Cooling, ChangeOver, HeatingCoil, Catalogue, Sound };

// "Cooling", "Change-over heating", "Heating coil", "Catalogue", "Sound".
std::string_view PassText(RatingPass pass);

// One speed that could not be rated: its result block holds zeros. `coilError` is the coil calculation's
// error code, 0 when something else failed (a missing table row, a catalogue check).
struct SpeedFailure {
    RatingPass pass = RatingPass::Cooling;
    FanSpeed speed = FanSpeed::High;
    int coilError = 0;
    std::string message; // e.g. "Cooling at Medium speed not rated: ..."
};

// What a rating tells besides the unit. Each rating runs every pass the unit's coil type needs (cooling;
// the change-over run or the hot-water coil; the sound look-ups), so the unit counts as rated exactly when
// none of them failed at any speed, whatever levels the unit holds.
struct RatingReport {
    std::vector<SpeedFailure> failures;
    bool IsRated() const { return failures.empty(); }
};

} // namespace selvane::selection
