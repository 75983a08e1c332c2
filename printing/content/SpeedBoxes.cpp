/*
 * Works out where the selected fan speed is marked, once in the Output Data block and once in the
 * sound table. Both functions first turn the stored speed text into a FanSpeed and return no box
 * when it is not recognised.
 */
#include "printing/content/SpeedBoxes.h"

#include "platform/runtime/Text.h"
#include "printing/content/SheetSpeed.h"
#include "printing/content/SoundBandTexts.h"

#include <array>

namespace selvane::printing {

namespace {

using selection::FanSpeed;

constexpr double kOutputBoxWidth = 1.3;
constexpr double kSoundBoxLeft = 1.1;
constexpr double kSoundBoxWidth = 3.17;
constexpr double kSoundBoxHeight = 0.1388;

double OutputColumnLeft(FanSpeed speed) {
    switch (speed) {
    case FanSpeed::High:
        return 2.7;
    case FanSpeed::Medium:
        return 4.4;
    case FanSpeed::Low:
        break;
    }
    return 6.1;
}

// Box tops beside the rows at their fixed places.
constexpr std::array<double, 3> kSoundBoxFixedTop{7.8596, 8.0026, 8.1456};

// The result indexes both kSoundRowPlaces and kSoundBoxFixedTop, so the three must keep the order
// High, Medium, Low.
std::size_t SoundRowOf(FanSpeed speed) {
    switch (speed) {
    case FanSpeed::High:
        return 0;
    case FanSpeed::Medium:
        return 1;
    case FanSpeed::Low:
        break;
    }
    return 2;
}

} // namespace

std::optional<BoxPlace> OutputSpeedBox(const engine::UnitRecord& unit) {
    const auto speed = SheetSpeed(unit.Speed, SpeedSpelling::AnyCase);
    if (!speed) {
        return std::nullopt;
    }
    const bool coolingCoil = rt::Trim(unit.CoilType) == "CC";
    return BoxPlace{OutputColumnLeft(*speed), coolingCoil ? 4.655 : 4.64, kOutputBoxWidth,
                    coolingCoil ? 1.63 : 2.73};
}

std::optional<SoundBoxPlace> SoundSpeedBox(const engine::UnitRecord& unit) {
    const auto speed = SheetSpeed(unit.Speed, SpeedSpelling::SoundBandList);
    // Stricter than the output box: "HIGH" marks a column there but gets no box here.
    if (!speed) {
        return std::nullopt;
    }
    const std::size_t row = SoundRowOf(*speed);
    // The distance is taken from the fixed places: for High 7.88 - 7.8596 = 0.0204 inch, for Low
    // 8.16 - 8.1456 = 0.0144.
    return SoundBoxPlace{row, kSoundBoxLeft, kSoundBoxWidth, kSoundBoxHeight,
                         kSoundRowPlaces[row].fixedY - kSoundBoxFixedTop[row]};
}

} // namespace selvane::printing
