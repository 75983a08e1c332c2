#pragma once
// A coil result stored as one speed block of the unit record: every value converted from its engine unit
// into the unit's display caption, formatted with a fixed pattern and read back, so that the stored number
// carries the pattern's rounding (halves away from zero).

#include "engine/coil/CoilRecords.h"
#include "engine/conversion/UnitConversion.h"
#include "engine/records/UnitRecordParts.h"

#include <string_view>

namespace selvane::selection {

// `value` converted from `engineCaption` to `displayCaption`, formatted with `pattern` and read back as a
// number. A text with no digits (an air flow of 0 under "######") reads back as 0.
double StoredValue(const engine::ConversionTable& conversion, double value, std::string_view engineCaption,
                   std::string_view displayCaption, std::string_view pattern);

// AFR "######", TotCap "#######.00", SenCap "######.00", ldb, lwb, EWT, LWT "###.00", wfr "##0.00#",
// wpd "##0.00"; from cfm, Btuh, °F, USgpm and ft.wg into the captions of `captions`.
engine::SpeedPerformance SpeedResultFromCoil(const engine::ConversionTable& conversion,
                                             const engine::UnitCaptions& captions,
                                             const engine::CoilResult& out);

} // namespace selvane::selection
