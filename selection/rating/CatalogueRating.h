#pragma once
// Rating of the KRVE series from the catalogue: one size at one speed (RateKrveSize), which the candidate
// search lists and the rating of a picked unit stores, and the rating of a picked unit at High, Medium and
// Low speed with the fan motor text and the sound pressure (RateFromCatalogue). Each speed takes the coil
// geometry and fan air flow of the KRVE tables, the coil calculation for the fallback leaving wet bulb, and
// the catalogue core (KrveCatalogue.h) for capacities, water flow, water pressure drop and leaving air.
// Cooling only: the heating blocks are left as they are.

#include "engine/coil/CoilRecords.h"
#include "engine/messages/Notifier.h"
#include "engine/records/FanPoint.h"
#include "engine/records/UnitRecord.h"
#include "selection/rating/KrveCatalogue.h"
#include "selection/rating/RatingData.h"
#include "selection/rating/RatingSteps.h"
#include "selection/rating/RatingTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvane::selection {

struct KrveSizeRating {
    engine::CoilInput in;          // as the coil calculation left it
    engine::CoilResult out;        // the catalogue's figures when catalogue.ok
    engine::FanPoint fan;          // the fan look-up at the speed (watts)
    KrveCatalogueResult catalogue; // catalogue.ok: the size is rated
    std::string missing;           // no catalogue model or coil row: "" when the size has both
    bool coilMissingData = false;  // the coil calculation lacked table rows (Factors): not rated
};

// Rates KRVE `size` at `speed` (its text as the unit holds it): the catalogue model of the range of
// `rangeText` (the range box's text; its first two characters), the catalogue series code of that range,
// the factors of `speedCode`; the coil row of KDC (District Cooling motor) or KStandard of the unit's range
// with its rows and 12 fins per inch; the design conditions with the entering wet bulb and water rounded to
// 0.1 °F; the KData air flow at the speed; the coil calculation; the catalogue rating on the unit's water
// side, its water pressure drop held against the largest at the unit's own speed. The catalogue figures
// stand whatever the coil calculation gave; only its lack of table rows fails the size.
KrveSizeRating RateKrveSize(const RatingContext& rating, std::string_view rangeText, std::string_view size,
                            std::string_view speed, int speedCode, const KrveCatalogueOptions& options);

// `options`: KrveCatalogueOptions::RatingSingleUnitWindow() or RatingMultiUnitWindow(). Reads series,
// range, Type, model, esp, Speed, the captions, CW.totcapopt and the fin-coating flags of `unit`; writes
// CoolHigh/Medium/Low, rows and FPI (from the geometry row), FanPowerHigh and Fan.kW (watts), FanMotor and
// SoundHigh/Medium/Low. A speed that fails (missing table row, catalogue check) keeps a block of zeros and
// is named in the report. On the water-flow basis ("WFR") the catalogue is keyed by the difference that
// balances the given water flow, as in the candidate search, and the leaving water stored is the one of
// that difference; on the leaving-water basis by the leaving water given.
RatingReport RateFromCatalogue(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit,
                               const RatingConditions& conditions, const KrveCatalogueOptions& options);

} // namespace selvane::selection
