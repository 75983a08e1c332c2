#pragma once
// Full rating of a picked fan coil unit of the coil-rated series, QBRA (RateFanCoil) and the ducted QDRU
// (RateDuctedFanCoil): the chilled-water coil at High, Medium and Low speed, the coil run on hot water
// when change-over is allowed, the separate hot-water coil of coil type "HC", the fan power, the fan motor
// text and the sound pressure at the three speeds. Results go into the unit record in its display units.
// A speed whose calculation fails keeps a block of zeros and is named in the report.

#include "engine/messages/Notifier.h"
#include "engine/records/UnitRecord.h"
#include "selection/rating/RatingData.h"
#include "selection/rating/RatingTypes.h"

namespace selvane::selection {

// The QBRA ratings of the single-unit and the multi-unit window. They rate alike: the multi-unit window's
// copy of the rating took the cooling circuits of a unit with a heating coil by its size, gave its one-row
// hot-water coil one circuit at every size and rated no hot-water coil of a District Cooling unit (whose
// cooling then took other fan data than its candidate row); each of these made the stored unit differ from
// the row picked, so both windows take the single-unit window's rating.
// The re-rating of a unit imported from an older project differs from them where the older program's rating
// did: the two members below.
struct FanCoilWindowOptions {
    // The separate hot-water coil keeps its one row also in a unit with change-over, rather than taking the
    // rows of the change-over coil.
    bool heatingCoilOneRowWithChangeOver = false;
    // Where the sound pressure is read.
    SoundTable soundTable = SoundTable::OfSeries;
    // The cooling coil and the separate hot-water coil are rated from their leaving water temperatures,
    // whatever water-side basis the unit was selected on.
    bool fromLeavingWater = false;

    static FanCoilWindowOptions SingleUnitWindow();
    static FanCoilWindowOptions MultiUnitWindow();
    // The re-rating of a unit imported from an older project: the single-unit window's rating with the
    // one-row hot-water coil, the sound table of older projects (SoundTable::WithoutSeries), and the coils
    // rated from their leaving water temperatures.
    static FanCoilWindowOptions ProjectUpgrade();
};

// Rates a QBRA unit: reads series, range, Type, CoilType, rows, model, Change, esp, AFR, Speed, the unit
// captions, CW/HW water-side bases and the fin-coating flags of `unit`; writes CoolHigh/Medium/Low,
// HeatHigh/Medium/Low (when a heating pass runs), FanPowerHigh and Fan.kW (watts), FanMotor and
// SoundHigh/Medium/Low. The chilled-water coil is the one of the search's coil pass that the unit's rows
// stand for ("3", "4"; with a heating coil "A" for 3 rows, "B" for 4), calculated as the search calculates
// it (CoolingPass.h): at the speed of the search the unit holds the figures of its candidate row. The
// largest water pressure drops hold at the unit's own speed only. Fan look-ups outside their ESP bands
// inform `notifier`.
RatingReport RateFanCoil(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit,
                         const RatingConditions& conditions, const FanCoilWindowOptions& window);

// Rates a QDRU unit; run alike by both windows. As RateFanCoil, with the ducted unit's coil (12 FPI,
// geometry by design also for change-over), the air flow of the fan table at an exact ESP for a cooling
// coil without aluminium filter, and its hot-water coil (2 or 3 circuits, fan data of one row more, a
// fixed largest water pressure drop of 60 ft wg at the unit's own speed).
RatingReport RateDuctedFanCoil(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit,
                               const RatingConditions& conditions);

} // namespace selvane::selection
