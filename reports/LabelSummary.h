#pragma once
// The "Label Summary" sheet that ends every order form: one line per consolidated order line with what
// the unit labels need (designation, power supply, power input, net weight, water content, quantity,
// special requests). One writer for every series; the series differ in their title, model text, power
// supply text, look-ups and the width of the framed block.

#include "engine/dimensions/BuiltUnit.h"
#include "platform/db/Database.h"
#include "platform/workbook/Sheet.h"
#include "reports/ConsolidatedLine.h"
#include "reports/OrderLineRules.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::reports {

// The engineering values of one label line, singles as the product tables hold them; nothing leaves the
// cell empty.
struct LabelValues {
    std::optional<float> powerInputW;
    std::optional<float> weightKg;
    std::optional<float> waterContentLitres;

    bool operator==(const LabelValues&) const = default;
};

// The unit of a line as the label weighs it and measures its water: the line's range, size, design, coil
// and flags, the cooling rows read from its rows code. Its data sheet and the schedule weigh the units of
// the line alike, at the dimension row the same flags choose.
engine::BuiltUnit LabelUnit(OrderSeries series, const ConsolidatedLine& line);

// The power supply text of the label: QDRU names its two single-phase supplies as the label shows them;
// every other text as stored.
std::string LabelPowerSupply(OrderSeries series, std::string_view ps);

// The values of a line: the fan power input (KRVE from the engineering database), the net weight of its
// unit as built (engine::UnitWeightsAsBuilt, filter media included; QBRA to one decimal) and all the water
// its coils hold (engine::UnitWaterContent, cooling and heating coil; QBRA and QDRU to one decimal), as its
// performance data sheet gives them. The option weights are read from FCU.dta of the program folder.
LabelValues LabelValuesOf(OrderSeries series, const ConsolidatedLine& line,
                          const std::filesystem::path& programFolder, db::Connection& productDb,
                          db::Connection& engineeringDb);

// Writes the sheet below its logo: `projectName` as the program holds it, padded to 30 characters.
void WriteLabelSummary(workbook::Sheet& sheet, OrderSeries series, std::string_view projectName,
                       const std::vector<ConsolidatedLine>& lines, const std::filesystem::path& programFolder,
                       db::Connection& productDb, db::Connection& engineeringDb);

} // namespace selvane::reports
