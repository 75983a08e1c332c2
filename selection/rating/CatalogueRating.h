#pragma once
// Rating of a picked KRVE unit from the catalogue (RateFromCatalogue): at High, Medium and Low speed the
// coil geometry and fan air flow of the KRVE tables, the coil calculation for the water temperatures, and
// the catalogue core (KrveCatalogue.h) for capacities, water flow, water pressure drop and leaving air;
// then the fan motor text and the sound pressure. Cooling only: the heating blocks are left as they are.

#include "engine/messages/Notifier.h"
#include "engine/records/UnitRecord.h"
#include "selection/rating/KrveCatalogue.h"
#include "selection/rating/RatingData.h"
#include "selection/rating/RatingTypes.h"

namespace selvane::selection {

// `options`: KrveCatalogueOptions::RatingSingleUnitWindow() or RatingMultiUnitWindow(). Reads series,
// range, Type, rows, model, esp, Speed, the captions, CW.totcapopt and the fin-coating flags of `unit`;
// writes CoolHigh/Medium/Low, rows and FPI (from the geometry row), FanPowerHigh, Fan.kW, FanMotor and
// SoundHigh/Medium/Low. A speed that fails (coil calculation, missing table row, catalogue check) keeps a
// block of zeros and is named in the report. On the water-flow basis ("WFR") the catalogue is keyed by the
// difference that balances the given water flow, as in the candidate search, and the leaving water stored
// is the one of that difference; on the leaving-water basis by the leaving water given.
RatingReport RateFromCatalogue(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit,
                               const RatingConditions& conditions, const KrveCatalogueOptions& options);

} // namespace selvane::selection
