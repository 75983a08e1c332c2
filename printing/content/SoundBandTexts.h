#pragma once
// The texts of the band below the Output Data block: sound pressure levels at one metre on the left,
// electrical data on the right.

#include "engine/records/UnitRecord.h"

#include <array>
#include <string>
#include <string_view>

namespace selvane::printing {

// One speed row of the sound table: its label and the octave bands 125 Hz to 8 kHz and the overall level
// (values 2 to 9 of the spectrum), each "##0.0"; "-" for a unit not rated. The first band is not printed.
struct SoundRow {
    std::string label; // "High", "Medium", "Low " (one trailing blank)
    std::array<std::string, 8> levels;
};

// Where a speed row (High, Medium, Low) stands: without heating rows at `fixedY` less YOffset, otherwise
// `gap` below where the previous line ended.
struct SoundRowPlace {
    double fixedY;
    float gap;
};
inline constexpr std::array<SoundRowPlace, 3> kSoundRowPlaces{{{7.88, 0.02F}, {8.02, 0.02F}, {8.16, 0.01F}}};

struct SoundBandTexts {
    std::string catalogueNote; // "[Pls. refer to catalogue for conditions]", a single blank for KRVE
    bool ceMark = false; // CE.JPG beside "Electrical Data": QBRA, and QDRU whose Opt5 (CE MARK) is True (-1)
    std::string powerSupply; // "127V/1Ph/60 Hz" with sq10, else `ps` as stored
    std::array<SoundRow, 3> rows;
    std::string
        fanPower; // "Fan.kW / FanPowerHigh", each "##0.0", as stored (watts); "-" for a unit not rated
    std::string ipRating; // MotorIpRating
};

// `regionCode` is RegionCode.
SoundBandTexts SoundBandOf(const engine::UnitRecord& unit, std::string_view regionCode);

} // namespace selvane::printing
