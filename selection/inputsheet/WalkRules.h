#pragma once
// What the automated selection's walk will do with a unit row, judged before the walk by the walk's own
// rules: the range that column C names (RangeOfCode), the check of the inputs that the multi-unit window's
// Execute makes (ValidateInput) on the row's values in the panel that the project's defaults fill, and the
// store's refusals of the unit its pick would store (a tag or identification the unit file cannot hold, a tag
// the project holds already). The heating side of the panel, which the defaults fill alike for every row, is
// not the row's to judge and is left out.

#include "engine/conversion/UnitConversion.h"
#include "engine/records/DefaultsRecord.h"
#include "platform/workbook/Sheet.h"
#include "selection/limits/SeriesLimits.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace selvane::selection {

// What the multi-unit window takes from the project for every row.
struct WalkSetting {
    engine::DefaultsRecord defaults; // record 1 of the project's defaults
    SeriesLimits limits;             // the Limits rows of the defaults' series
    std::set<std::string>
        storedTags; // the tags of the project's unit file as it compares them (StoredUnitTag)
};

struct WalkJudgement {
    enum class Kind {
        Taken,   // the walk searches the row as it stands
        Changed, // the walk searches it with a value set as the series' rules want it, and says so
        Refused, // the walk selects nothing for the row, and says why
    };
    Kind kind = Kind::Taken;
    std::string reason;                  // what the walk says of the row ("" when it is taken)
    std::optional<std::uint32_t> column; // the row's cell the reason is about, when it is one

    bool operator==(const WalkJudgement&) const = default;
};

// The walk's judgement of `row`, as the check sees the sheet (its quantities put in).
WalkJudgement JudgeSheetRow(const workbook::Sheet& sheet, std::uint32_t row, const WalkSetting& setting,
                            const engine::ConversionTable& conversions);

} // namespace selvane::selection
