#pragma once
// What the automated selection's walk will do with a unit row, judged before the walk by the walk's own
// rules: the power supply of the project defaults, which the region must offer (DefaultsSupplyRefusal), the
// row's cells as the engineer sees them (FirstRowFault: among them the range that column C names,
// RangeOfCode), the check of the inputs that the multi-unit window's Execute makes (ValidateInput) on the
// row's values in the panel that the project's defaults fill (on the buttons the window's set-up chooses
// where the defaults name none), and the store's refusals of the unit its pick would store (a tag or
// identification the unit file cannot hold, a tag the project holds already or will hold by then). The
// heating side of the panel, which the defaults fill alike for every row, is not the row's to judge and is
// left out.

#include "engine/conversion/UnitConversion.h"
#include "engine/records/DefaultsRecord.h"
#include "platform/workbook/Sheet.h"
#include "selection/limits/SeriesLimits.h"
#include "selection/panel/PanelSnapshot.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

// What the multi-unit window takes from the project for every row.
struct WalkSetting {
    engine::DefaultsRecord defaults; // record 1 of the project's defaults
    SeriesLimits limits;             // the Limits rows of the defaults' series
    // The tags the project's unit file holds, as it compares them (ComparedUnitTag): those it holds before
    // the walk, and those of the rows judged so far whose units the walk will store.
    std::set<std::string> storedTags;
    std::string regionCode; // of this installation, whose lists offer the power supplies
};

// Why the walk selects no unit at all: the power supply that the project defaults give the multi-unit
// window is one its list `offered` lacks (a project made in a region that offers 60 Hz, opened in one that
// does not); it names the supply and asks for another in the project defaults. Nothing when the supply is
// offered, or blank. One rule for the check, which gives it every row, and the walk, which says it once.
std::optional<std::string> DefaultsSupplyRefusal(std::string_view series, std::string_view supply,
                                                 const std::vector<std::string>& offered);

// The selection basis the walk searches every row on: the defaults', else the air-flow basis the window's
// set-up starts with.
SelectionBasis WalkBasis(const WalkSetting& setting);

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

// The walk's judgement of `row`, as the check sees the sheet (its quantities put in), the rows before it
// judged first and in order: a row the walk will store (taken or changed) adds its tag to
// `setting.storedTags`, so that a later row of that tag, or of a tag equal to it in the characters the unit
// file keeps, is refused as the store will refuse it.
WalkJudgement JudgeSheetRow(const workbook::Sheet& sheet, std::uint32_t row, WalkSetting& setting,
                            const engine::ConversionTable& conversions);

} // namespace selvane::selection
