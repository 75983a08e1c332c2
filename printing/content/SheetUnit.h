#pragma once
// What every block of the performance data sheet asks of the unit: its series, whether it has heating
// rows, and members printed as stored.

#include "engine/records/FixedText.h"
#include "engine/records/UnitRecord.h"
#include "selection/options/Series.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace selvane::printing {

// The unit's series, its code compared without trailing blanks, exactly ("QBRA ", not "qbra").
selection::Series SheetSeries(const engine::UnitRecord& unit);

// The sheet prints heating rows unless the unit has a cooling-only coil ("CC") without change-over. Without
// them the Output Data block is shorter and every later block moves up.
bool HasHeatingRows(const engine::UnitRecord& unit);

// Option flag `Opt<n>` and special-request flag `sq<n>` (1-based, as the sheet's tables name them), set
// when non-zero.
bool Opt(const engine::UnitRecord& unit, int n);
bool Sq(const engine::UnitRecord& unit, int n);

// Record widths of the fixed-length text members the sheet prints as stored.
namespace stored {
inline constexpr std::size_t kSeries = 5;
inline constexpr std::size_t kRange = 2;
inline constexpr std::size_t kModel = 2;
inline constexpr std::size_t kInlet = 5;
inline constexpr std::size_t kFanMotor = 6;
inline constexpr std::size_t kHand = engine::UnitRecord::kHandWidth;
inline constexpr std::size_t kPowerSupply = 15;
inline constexpr std::size_t kLocation = engine::UnitRecord::kLocationWidth;
} // namespace stored

// A member as the record stores it: padded with blanks to its width in characters, which count when the
// text is centred.
using engine::AsStored;

} // namespace selvane::printing
