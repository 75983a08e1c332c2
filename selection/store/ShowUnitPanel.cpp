/*
 * Translates a unit record into what displays it: panel assignments, captions and a grid row.
 * ShowUnitAssignments only builds a list and sets no box itself, so its entries take effect when
 * the list is applied, in the order given. SpeedBlock maps the unit's speed text to one of six
 * blocks; UnitRow reads its figures through it, and a pick without a rating writes through it.
 */
#include "selection/store/ShowUnitPanel.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "selection/FixedText.h"

#include <utility>

namespace selvane::selection {

namespace {

using Kind = PanelAssignment::Kind;
using engine::TextAsShown;

// Both coils go through the same helpers; only the prefix, empty for cooling and "H" for heating,
// tells their boxes apart.
void AddCoil(std::vector<PanelAssignment>& out, std::string_view prefix, const engine::CoilConditions& coil) {
    AddCoilAir(out, prefix, coil);
    AddCoilDuties(out, prefix, coil);
    AddCoilWater(out, prefix, coil);
}

} // namespace

// The pointer leads into unit and is valid only while that record lives. Spellings are matched
// exactly, so "medium" or "Mid" gives null, which callers must test for.
const engine::SpeedPerformance* SpeedBlock(const engine::UnitRecord& unit, bool heating) {
    const std::string speed = TextAsShown(unit.Speed);
    if (speed == "High" || speed == "high") {
        return heating ? &unit.HeatHigh : &unit.CoolHigh;
    }
    if (speed == "Medium" || speed == "mid") {
        return heating ? &unit.HeatMedium : &unit.CoolMedium;
    }
    if (speed == "Low" || speed == "low") {
        return heating ? &unit.HeatLow : &unit.CoolLow;
    }
    return nullptr;
}

engine::SpeedPerformance* SpeedBlock(engine::UnitRecord& unit, bool heating) {
    // The record passed in is not const, so the cast may drop the const again. Without
    // std::as_const this overload would call itself without end.
    return const_cast<engine::SpeedPerformance*>(SpeedBlock(std::as_const(unit), heating));
}

std::vector<PanelAssignment> ShowUnitAssignments(const engine::UnitRecord& u,
                                                 const UnitWindowVariant& variant) {
    std::vector<PanelAssignment> out;
    const bool single = variant.hasEditorButtons;
    if (single) {
        // txtUnitLoc is emptied here and filled further down, so these entries must stay ahead of
        // the unit's own values.
        out.push_back({Kind::Text, "txtTol1", ""});
        out.push_back({Kind::Text, "txtTol2", ""});
        out.push_back({Kind::Text, "txtUnitLoc", ""});
    }
    const std::string series = TextAsShown(u.series);
    // The tag and the identification show as typed, without the record's blank padding: a box that looked
    // short while full of blanks would drop the keys typed into it. Blanks they begin with were typed: Update
    // stores them again.
    out.push_back({Kind::Text, "txtUnitTag", engine::TextAsTyped(u.unitTag)});
    out.push_back({Kind::Text, "txtQty", std::to_string(u.qty)});
    out.push_back({Kind::Text, "txtUnitLoc", engine::TextAsTyped(u.Loc)});
    out.push_back({Kind::Value, "cboSeries", series});
    out.push_back({Kind::RangeCode, "cboRange", TextAsShown(u.range)});
    // Any stored type other than "Std", a blank one included, shows as "District Cooling".
    out.push_back(
        {Kind::Value, "cboUnitType", TextAsShown(u.Type) == "Std" ? "Standard" : "District Cooling"});
    const std::string ps = TextAsShown(u.ps);
    if (single && series == "KRVE") {
        // This entry is chosen by its position, not by its text, so a blank or unknown supply
        // still selects entry 1.
        out.push_back({Kind::Entry, "cboPS", {}, ps == "220V/1P/50 Hz." || ps == "220/240 50 Hz." ? 0 : 1});
    } else {
        out.push_back({Kind::Value, "cboPS", ps});
    }
    out.push_back(NumberAssignment("txtAFR", u.AFR));
    out.push_back(NumberAssignment("txtAlt", u.ALT));
    out.push_back({Kind::Value, "cboInlet", TextAsShown(u.Inlet)});
    const std::string speed = TextAsShown(u.Speed);
    out.push_back({Kind::Value, "cboSpeed", speed == "mid" ? "Medium" : speed});
    out.push_back(NumberAssignment("txtESP", u.esp));
    // Only "CC" shows as "Cooling"; every other coil type, a blank one included, shows as
    // "Cooling+Heating".
    out.push_back({Kind::Value, "cboCoil", TextAsShown(u.CoilType) == "CC" ? "Cooling" : "Cooling+Heating"});
    AddBasisOption(out, u.Basis);
    AddCoil(out, "", u.CW);
    AddWaterSideOption(out, u.CW.totcapopt, "optWFR", "optLWT");
    AddCoil(out, "H", u.HW);
    // One of the two heating options is always chosen: whatever is not "WFR", a blank included,
    // falls to optHLWT.
    out.push_back({Kind::Option, TextAsShown(u.HW.totcapopt) == "WFR" ? "optHWFR" : "optHLWT", {}});
    out.push_back({Kind::Value, "cboHand", TextAsShown(u.Hand)});
    if (single) {
        out.push_back({Kind::Check, "chkCoilChange", {}, 0, static_cast<bool>(u.Change)});
    }
    return out;
}

PanelCaptions ShownUnitCaptions(const engine::UnitCaptions& c) {
    PanelCaptions captions;
    captions.altitude = TextAsShown(c.ALT);
    captions.airFlow = TextAsShown(c.AFR);
    captions.waterFlow = TextAsShown(c.wfr);
    captions.esp = TextAsShown(c.esp);
    captions.pressureDrop = TextAsShown(c.wpd);
    captions.temperature = ShownPadded(c.Temp, 2);
    captions.capacity = TextAsShown(c.cap);
    return captions;
}

GridRow UnitRow(const engine::UnitRecord& unit) {
    GridRow row{"1", TextAsShown(unit.model), std::to_string(unit.rows)};
    // Without a block for the speed, the figure columns stay blank instead of showing zeros.
    if (const engine::SpeedPerformance* block = SpeedBlock(unit, false)) {
        const double figures[] = {block->AFR, block->TotCap, block->SenCap, block->ldb, block->lwb,
                                  block->EWT, block->LWT,    block->wfr,    block->wpd};
        for (std::size_t i = 0; i < std::size(figures); ++i) {
            // The nine figures fill columns 3 to 11, the air flow first and the water pressure
            // drop last. TakeRowFigures reads a row by the same positions, so both must change
            // together.
            row[3 + i] = rt::CStr(figures[i]);
        }
    }
    // Written outside the block test, so the price shows even for a speed without figures.
    row[kGridPriceColumn] = PriceCell(unit.UnitMLP);
    return row;
}

std::string PriceCell(const std::string& price) {
    const auto number = rt::ParseNumber(price);
    // The parse decides: "1234.5" shows as "1,234.50", while "SQ" gives no number and passes
    // through as text.
    return number ? rt::Format(*number, "##,#00.00") : TextAsShown(price);
}

} // namespace selvane::selection
