/*
 * Foretells what the automated selection will do with a sheet row by playing the row through a
 * copy of the multi-unit window's panel. JudgeSheetRow fills the panel from the project defaults,
 * lays the row's cells over it, and runs the window's input check and then the store's conditions
 * on the result. The first refusal ends the judgement. The rows share only the stored tags in the
 * WalkSetting, which grow with each row that is not refused, so rows must be judged once each and
 * in sheet order.
 */
#include "selection/inputsheet/WalkRules.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/Text.h"
#include "selection/inputsheet/InputSheet.h"
#include "selection/inputsheet/RowFaults.h"
#include "selection/inputsheet/SheetRowInputs.h"
#include "selection/panel/ChoiceLists.h"
#include "selection/panel/DefaultsPanel.h"
#include "selection/panel/ValidateInput.h"
#include "selection/panel/WindowLimits.h"
#include "selection/store/UnitStore.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace selvane::selection {

namespace {

// The box of the panel that takes a text input of the cooling side or of the row; nullptr for any other.
std::string* TextBox(PanelSnapshot& panel, std::string_view control) {
    struct Box {
        std::string_view control;
        std::string PanelSnapshot::*member;
    };
    static constexpr Box kBoxes[]{
        {"txtUnitTag", &PanelSnapshot::unitTag},  {"txtQty", &PanelSnapshot::quantity},
        {"txtUnitLoc", &PanelSnapshot::location}, {"txtAFR", &PanelSnapshot::airFlow},
        {"txtAlt", &PanelSnapshot::altitude},     {"txtESP", &PanelSnapshot::esp},
    };
    for (const Box& box : kBoxes) {
        if (control == box.control) {
            return &(panel.*box.member);
        }
    }
    struct CoilBox {
        std::string_view control;
        std::string CoilBoxes::*member;
    };
    static constexpr CoilBox kCoolingBoxes[]{
        {"txtEDB", &CoilBoxes::EDB}, {"txtEWB", &CoilBoxes::EWB},       {"txtLDB", &CoilBoxes::LDB},
        {"txtLWB", &CoilBoxes::LWB}, {"txtTotCap", &CoilBoxes::TotCap}, {"txtSenCap", &CoilBoxes::SenCap},
        {"txtEWT", &CoilBoxes::EWT}, {"txtLWT", &CoilBoxes::LWT},       {"txtWFR", &CoilBoxes::WFR},
        {"txtWPD", &CoilBoxes::WPD},
    };
    for (const CoilBox& box : kCoolingBoxes) {
        if (control == box.control) {
            return &(panel.cooling.*box.member);
        }
    }
    return nullptr;
}

// The range the defaults' code chooses: the item of the series' range list of that code, else its first
// item (the range box starts there when the series is set).
std::string DefaultsRange(std::string_view series, std::string_view code) {
    // The refusal text of RangeOfCode is dropped here: a blank or unknown code in the defaults
    // falls back to the first item, while the same unknown code in a sheet row refuses the row. A
    // series without ranges gives an empty text.
    if (std::optional<std::string> item = RangeOfCode(series, code).item) {
        return *item;
    }
    const std::vector<std::string> ranges =
        RangeItems(series, kMultiUnitWindow).value_or(std::vector<std::string>{});
    return ranges.empty() ? std::string() : ranges.front();
}

// The panel as the walk fills it for each row, cooling only: the window's set-up buttons, then the
// assignments of the defaults in the multi-unit window.
PanelSnapshot DefaultsPanel(const engine::DefaultsRecord& defaults) {
    PanelSnapshot panel;
    std::vector<PanelAssignment> assignments = StartingOptions();
    // The defaults come after the set-up's options, so that where both set the same thing the
    // later assignment, that of the defaults, wins.
    std::ranges::copy(DefaultsAssignments(defaults, kMultiUnitWindow), std::back_inserter(assignments));
    for (const PanelAssignment& assignment : assignments) {
        const std::string_view control = assignment.control;
        if (std::string* box =
                assignment.kind == PanelAssignment::Kind::Text ? TextBox(panel, control) : nullptr) {
            *box = assignment.text;
        } else if (control == "cboSeries") {
            panel.series = assignment.text;
        } else if (control == "cboRange") {
            // Looks the code up in panel.series, so the series must have been assigned before the
            // range.
            panel.range = DefaultsRange(panel.series, assignment.text);
        } else if (control == "cboPS" && assignment.kind == PanelAssignment::Kind::Value) {
            panel.powerSupply = assignment.text;
        } else if (control == "optAFR") {
            panel.basis = SelectionBasis::AirFlow;
        } else if (control == "optTotal") {
            panel.basis = SelectionBasis::TotalDuty;
        } else if (control == "optSensible") {
            panel.basis = SelectionBasis::SensibleDuty;
        } else if (control == "optWFR") {
            panel.coolingSide = WaterSide::WaterFlow;
        } else if (control == "optLWT") {
            panel.coolingSide = WaterSide::LeavingWater;
        }
    }
    panel.coil = std::string(kCoolingOnly);
    panel.changeOver = false;
    panel.captions = DefaultsCaptions(defaults.unit);
    return panel;
}

// The column stays empty when no cell fills the box, as for "txtAlt", whose value comes from the
// project defaults.
WalkJudgement Judged(WalkJudgement::Kind kind, std::string reason, std::string_view box) {
    return {kind, std::move(reason), ColumnOfInput(box)};
}

} // namespace

std::optional<std::string> DefaultsSupplyRefusal(std::string_view series, std::string_view supply,
                                                 const std::vector<std::string>& offered) {
    const std::string shown = rt::Trim(supply);
    // Only the test for blank uses the trimmed text. The search compares the supply as stored, so
    // blanks around it count as a difference.
    if (shown.empty() || std::find(offered.begin(), offered.end(), std::string(supply)) != offered.end()) {
        return std::nullopt;
    }
    return "The project defaults name the power supply \"" + shown +
           "\", which the region of this installation does not offer for the " + std::string(series) +
           " series: the automated selection selects no unit until another power supply is chosen in the "
           "project defaults.";
}

SelectionBasis WalkBasis(const WalkSetting& setting) {
    return DefaultsPanel(setting.defaults).basis;
}

WalkJudgement JudgeSheetRow(const workbook::Sheet& sheet, std::uint32_t row, WalkSetting& setting,
                            const engine::ConversionTable& conversions) {
    // Built anew for each row, so that no value of an earlier row is left in a box.
    PanelSnapshot panel = DefaultsPanel(setting.defaults);
    if (std::optional<std::string> refusal = DefaultsSupplyRefusal(
            panel.series, panel.powerSupply, PowerSupplyItems(panel.series, setting.regionCode))) {
        return {WalkJudgement::Kind::Refused, std::move(*refusal), std::nullopt};
    }
    // Runs before any cell is copied into the panel, so the fault is judged on the sheet's cells
    // with the series and captions of the defaults.
    if (std::optional<RowFault> fault = FirstRowFault(sheet, row, panel.series, panel.captions)) {
        return {WalkJudgement::Kind::Refused, std::move(fault->reason), fault->column};
    }
    const RangeOfRow range = RangeOfCode(panel.series, CellText(sheet, row, kRangeColumn));
    // A blank range cell gives no item, and the range of the defaults stays.
    if (range.item) {
        panel.range = *range.item;
    }
    // Empty cells are copied as well, so a blank cell clears what the defaults put into that box.
    // The range input has no text box and is passed over, as it is handled above.
    for (const RowInput& input : kRowInputs) {
        if (std::string* box = TextBox(panel, input.control)) {
            *box = CellText(sheet, row, input.column);
        }
    }

    // Must follow the copying of the cells, because the limits are worked out with the row's own
    // dry bulb.
    const WindowLimits limits =
        LoadWindowLimits(setting.limits, conversions, panel.captions, panel.cooling.EDB, panel.altitude)
            .limits;
    std::optional<StoredLimits> krveWetBulbRow;
    // Only the KRVE series hands its stored "EWBT" row to the check; for other series the optional
    // stays empty even when such a row exists.
    if (const StoredLimits* stored = setting.limits.Find("EWBT"); stored && panel.series == "KRVE") {
        krveWetBulbRow = *stored;
    }
    const ValidationOutcome outcome = ValidateInput(panel, limits, krveWetBulbRow, conversions, {});
    // A failed check ends with its message; a value the check set for the row follows the message that
    // says so.
    std::string told;
    WalkJudgement judgement;
    // Effects are read in order, each message being kept until a box is set. With a message
    // followed by a new value for "txtAFR", a passed check gives Changed with that message and the
    // air flow column. Only the first such change is reported. A passed check that sets no cell's
    // box stays Taken, and its messages are dropped. After a failed check the loop runs to the
    // end, so the last message becomes the reason.
    for (const PanelEffect& effect : outcome.effects) {
        if (effect.kind == PanelEffect::Kind::Message) {
            told = effect.message.text;
        } else if (outcome.passed && ColumnOfInput(effect.box)) {
            judgement = Judged(WalkJudgement::Kind::Changed, told, effect.box);
            break;
        }
    }
    if (!outcome.passed) {
        return Judged(WalkJudgement::Kind::Refused, told, outcome.failedBox);
    }
    // The unit a pick stores carries the tag and identification as the check copied them.
    if (std::string unstorable = UnstorableTextMessage(outcome.unit); !unstorable.empty()) {
        return {WalkJudgement::Kind::Refused, std::move(unstorable), std::nullopt};
    }
    // The pick of this row stores its unit: a later row of its tag meets it in the unit file.
    if (!setting.storedTags
             .insert(engine::ComparedUnitTag(engine::StoredUnitTag(engine::EncodeRecord(outcome.unit))))
             .second) {
        return {WalkJudgement::Kind::Refused, kDuplicateTagMessage, kTagColumn};
    }
    return judgement;
}

} // namespace selvane::selection
