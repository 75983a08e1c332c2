#include "printing/content/SpeedBoxes.h"

#include "platform/runtime/Text.h"
#include "printing/content/SheetSpeed.h"
#include "printing/content/SheetUnit.h"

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

// Top of the sound row box: at the fixed rows of a sheet without heating rows, else where the rows follow
// the heating data.
double SoundRowTop(FanSpeed speed, bool heatingRows) {
    switch (speed) {
    case FanSpeed::High:
        return heatingRows ? 7.7196 : 7.8596;
    case FanSpeed::Medium:
        return heatingRows ? 7.852 : 8.0026;
    case FanSpeed::Low:
        break;
    }
    return heatingRows ? 8.014 : 8.1456;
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

std::optional<BoxPlace> SoundSpeedBox(const engine::UnitRecord& unit) {
    const auto speed = SheetSpeed(unit.Speed, SpeedSpelling::SoundBandList);
    if (!speed) {
        return std::nullopt;
    }
    return BoxPlace{kSoundBoxLeft, SoundRowTop(*speed, HasHeatingRows(unit)), kSoundBoxWidth,
                    kSoundBoxHeight};
}

} // namespace selvane::printing
