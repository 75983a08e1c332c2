/*
 * Maps a stored speed text to a fan speed through one of three fixed spelling tables. SheetSpeed
 * trims the text, picks the table for the place on the sheet, and leaves the comparison to Find.
 */
#include "printing/content/SheetSpeed.h"

#include "platform/runtime/Text.h"

#include <algorithm>
#include <array>
#include <string>

namespace selvane::printing {

namespace {

using selection::FanSpeed;

struct Spelling {
    std::string_view text;
    FanSpeed speed;
};

// Entries must be in capitals, because the text is put in upper case before it is compared; a
// small letter here would never match.
constexpr std::array<Spelling, 4> kAnyCase{{
    {"HIGH", FanSpeed::High},
    {"MEDIUM", FanSpeed::Medium},
    {"MID", FanSpeed::Medium},
    {"LOW", FanSpeed::Low},
}};

// Compared letter by letter as stored, so "Mid" finds nothing here although the sound band table
// below accepts it.
constexpr std::array<Spelling, 7> kInputDataList{{
    {"high", FanSpeed::High},
    {"High", FanSpeed::High},
    {"mid", FanSpeed::Medium},
    {"medium", FanSpeed::Medium},
    {"Medium", FanSpeed::Medium},
    {"low", FanSpeed::Low},
    {"Low", FanSpeed::Low},
}};

constexpr std::array<Spelling, 5> kSoundBandList{{
    {"High", FanSpeed::High},
    {"Medium", FanSpeed::Medium},
    {"Mid", FanSpeed::Medium},
    {"mid", FanSpeed::Medium},
    {"Low", FanSpeed::Low},
}};

// Templated on the length so that tables of different sizes share one exact-match search; text
// that matches no entry gives an empty result.
template <std::size_t N>
std::optional<FanSpeed> Find(const std::array<Spelling, N>& spellings, std::string_view text) {
    const auto found =
        std::find_if(spellings.begin(), spellings.end(), [&](const Spelling& s) { return s.text == text; });
    return found == spellings.end() ? std::nullopt : std::optional(found->speed);
}

} // namespace

std::optional<selection::FanSpeed> SheetSpeed(std::string_view storedSpeed, SpeedSpelling spelling) {
    const std::string speed = rt::Trim(storedSpeed);
    switch (spelling) {
    case SpeedSpelling::AnyCase:
        return Find(kAnyCase, rt::UCase(speed));
    case SpeedSpelling::InputDataList:
        return Find(kInputDataList, speed);
    case SpeedSpelling::SoundBandList:
        return Find(kSoundBandList, speed);
    }
    return std::nullopt;
}

} // namespace selvane::printing
