#pragma once
// The cells of a catalogue page row that every row pass writes alike: conditions in the engine's units,
// the filter of the coil calculations, the speed and ESP shown, the cooling and heating values converted
// into the window's captions, and "-" for a row whose calculation failed.

#include "catalogue/RowPass.h"
#include "engine/coil/CoilEntry.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace selvane::catalogue {

inline constexpr const char* kFailedCell = "-";
inline constexpr std::uint32_t kCoolingValueCount = 8; // air flow to fan power
inline constexpr std::uint32_t kHeatingValueCount = 4; // heat output to water pressure drop

bool RangeCB(const PassContext& pass);
// A temperature of the window's boxes in °F.
double ToFahrenheit(const PassContext& pass, double value);
// A value of the engine converted into a caption of the window and rounded.
float Shown(const PassContext& pass, double value, std::string_view engineCaption,
            std::string_view windowCaption, int decimals);

// The filter of the coil calculations: "Nylon" counted in the fan pressure on ranges other than "CB"; on
// "CB" the chosen filter, nylon and aluminium counted, rail filters not; any other text no filter.
void SetFilter(const PassContext& pass, engine::CoilInput& in);

// The entering wet bulb of a heating row (°F): the wet bulb given, but never above the heating air's dry
// bulb. Heating adds no moisture, so the wet bulb only sets the air's density; a wet bulb above the dry bulb
// would be no air at all (the page's chilled-water wet bulb of 18 °C against a heating air of 17.9 °C).
double HeatingWetBulb(double wetBulbF, double dryBulbF);

// "high", "mid", "low" as a page shows them: "High", "Medium", "Low"; any other text as it is.
std::string ShownSpeed(const std::string& speed);

engine::CoilEnvironment Environment(const PassContext& pass);

void WriteDashes(workbook::Sheet& sheet, std::uint32_t row, std::uint32_t firstColumn, std::uint32_t count);
void WriteSingles(workbook::Sheet& sheet, std::uint32_t row, std::uint32_t firstColumn,
                  std::initializer_list<float> values);
// Air flow, total and sensible capacity, leaving dry and wet bulb, water flow, water pressure drop and the
// fan power from `firstColumn`.
void WriteCoolingValues(const PassContext& pass, std::uint32_t row, std::uint32_t firstColumn,
                        const engine::CoilResult& out, double fanWatts);
// Column C: the ESP in Pa as it is, in another caption converted and rounded to 2 decimals.
void WriteEspCell(const PassContext& pass, std::uint32_t row, double espPa);

// The third heating value: the leaving water of a coil run at a given flow, or the flow a one-row coil needs.
enum class HeatingThird { LeavingWater, WaterFlow };

// Rates `in` on hot water and writes its heat output, leaving dry bulb, third value and water pressure drop
// from column `first`; "-" when the calculation fails.
void WriteHeatingRow(const PassContext& pass, const engine::CoilEnvironment& env, engine::CoilInput& in,
                     std::uint32_t row, std::uint32_t first, HeatingThird third);

} // namespace selvane::catalogue
