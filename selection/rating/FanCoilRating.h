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

// Where the QBRA ratings of the single-unit and the multi-unit window differ.
struct FanCoilWindowOptions {
    // The 3-row cooling coil of a unit with a heating coil takes its circuits from its size (02, 03: 2;
    // 04 to 06: 3; 07, 08: 4; 10 to 14: 6) rather than from the geometry row of the unit's rows.
    bool heatingUnitCoolingCircuitsBySize = false;
    // The one-row hot-water coil has 1 circuit at every size, rather than 1 up to size 08 and 2 from 10.
    bool heatingCoilSingleCircuit = false;
    // Only units of the standard design count a hot-water coil: they alone get the hot-water coil pass,
    // and only their cooling passes take the fan data of the unit with its hot-water row (4 rows), while a
    // District Cooling unit of coil type "HC" takes that of its own rows. Otherwise District Cooling units
    // are treated alike, with their own motor's fan data.
    bool heatingCoilStandardOnly = false;

    static FanCoilWindowOptions SingleUnitWindow();
    static FanCoilWindowOptions MultiUnitWindow();
};

// Rates a QBRA unit: reads series, range, Type, CoilType, rows, model, Change, esp, AFR, Speed, the unit
// captions, CW/HW water-side bases and the fin-coating flags of `unit`; writes CoolHigh/Medium/Low,
// HeatHigh/Medium/Low (when a heating pass runs), FanPowerHigh, Fan.kW, FanMotor, SoundHigh/Medium/Low and
// rows when it is 0. Fan look-ups outside their ESP bands inform `notifier`.
RatingReport RateFanCoil(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit,
                         const RatingConditions& conditions, const FanCoilWindowOptions& window);

// Rates a QDRU unit; run alike by both windows. As RateFanCoil, with the ducted unit's coil (12 FPI,
// geometry by design also for change-over), the air flow of the fan table at an exact ESP for a cooling
// coil without aluminium filter, and its hot-water coil (2 or 3 circuits, fan data of one row more, a
// fixed largest water pressure drop of 60 ft wg).
RatingReport RateDuctedFanCoil(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit,
                               const RatingConditions& conditions);

} // namespace selvane::selection
