/*
 * Turns a stored defaults record into what a unit window shows and keeps: a list of control
 * assignments, the label captions, the unit row of the grid and some members of the current unit.
 * The functions share no state; the window variant decides where the two windows differ. Stored
 * text passes through TextAsShown where it is compared or shown trimmed, and through ShownPadded
 * where its full width has to survive, as in the grid columns.
 */
#include "selection/panel/DefaultsPanel.h"

#include "selection/FixedText.h"

namespace selvane::selection {

namespace {

using Kind = PanelAssignment::Kind;
using engine::TextAsShown;

} // namespace

bool HasUnitSystem(const engine::DefaultsRecord& defaults) {
    const std::string units = TextAsShown(defaults.Units);
    return units == "Imperial" || units == "International";
}

std::vector<PanelAssignment> DefaultsAssignments(const engine::DefaultsRecord& d,
                                                 const UnitWindowVariant& variant) {
    std::vector<PanelAssignment> out;
    const std::string series = TextAsShown(d.series);
    out.push_back({Kind::Text, "txtUnitTag", TextAsShown(d.unitTag)});
    out.push_back({Kind::Value, "cboSeries", series});
    out.push_back({Kind::RangeCode, "cboRange", TextAsShown(d.range)});
    const std::string type = TextAsShown(d.Type);
    // A type that is neither code adds no assignment, so the box keeps the choice it had. "Std"
    // chooses entry 0 and "DC" entry 1.
    if (type == "Std" || type == "DC") {
        out.push_back({Kind::Entry, "cboUnitType", {}, type == "Std" ? 0 : 1});
    }
    // With the variant's flag set, a KRVE supply is chosen by position: exactly "220/240 50 Hz."
    // gives entry 0, and any other text, a blank one too, gives entry 1. Otherwise the supply is
    // matched by its text.
    if (variant.krvePowerSupplyByEntry && series == "KRVE") {
        out.push_back({Kind::Entry, "cboPS", {}, TextAsShown(d.ps) == "220/240 50 Hz." ? 0 : 1});
    } else {
        out.push_back({Kind::Value, "cboPS", TextAsShown(d.ps)});
    }
    out.push_back(NumberAssignment("txtAFR", d.AFR));
    out.push_back(NumberAssignment("txtAlt", d.ALT));
    out.push_back({Kind::Value, "cboInlet", TextAsShown(d.Inlet)});
    out.push_back({Kind::Value, "cboSpeed", TextAsShown(d.Speed)});
    out.push_back({Kind::Entry, "cboCoil", {}, TextAsShown(d.CoilType) == "CC" ? 0 : 1});
    out.push_back({Kind::Check, "chkCoilChange", {}, 0, static_cast<bool>(d.Change)});
    if (variant.defaultsSetFilterTick) {
        out.push_back({Kind::Check, "chkFilter", {}, 0, static_cast<bool>(d.FilterPressure)});
    }
    out.push_back({Kind::Value, "cboHand", TextAsShown(d.Hand)});
    out.push_back({Kind::Text, "txtTol1", std::to_string(d.tol1)});
    out.push_back({Kind::Text, "txtTol2", std::to_string(d.tol2)});
    // The push order is the order in which the controls change, so moving a line here alters what
    // a control's change handling finds in the rest of the panel.
    AddBasisOption(out, d.Basis);
    AddCoilAir(out, "", d.CW);
    out.push_back(NumberAssignment("txtESP", d.esp));
    AddCoilDuties(out, "", d.CW);
    AddCoilWater(out, "", d.CW);
    AddWaterSideOption(out, d.CW.totcapopt, "optWFR", "optLWT");
    AddCoilAir(out, "H", d.HW);
    AddCoilDuties(out, "H", d.HW);
    AddCoilWater(out, "H", d.HW);
    AddWaterSideOption(out, d.HW.totcapopt, "optHWFR", "optHLWT");
    return out;
}

PanelCaptions DefaultsCaptions(const engine::UnitCaptions& c) {
    PanelCaptions captions;
    captions.airFlow = TextAsShown(c.AFR);
    captions.altitude = TextAsShown(c.ALT);
    // The temperature caption keeps its stored width of 2. ValidateInput trims it again before it
    // names a unit for a conversion.
    captions.temperature = ShownPadded(c.Temp, 2);
    captions.capacity = TextAsShown(c.cap);
    captions.waterFlow = TextAsShown(c.wfr);
    captions.pressureDrop = TextAsShown(c.wpd);
    captions.heatingPressureDrop = TextAsShown(c.wpd);
    captions.esp = TextAsShown(c.esp);
    return captions;
}

GridRow CaptionRow(const engine::UnitCaptions& c) {
    GridRow row;
    row[2] = "  #      ";
    row[3] = "   " + ShownPadded(c.AFR, 4);
    // Columns 4 and 5 share the capacity caption and columns 6 to 9 the temperature caption. A
    // capacity caption "MBH" padded to 4 gives "   MBH ".
    row[4] = "   " + ShownPadded(c.cap, 4);
    row[5] = "   " + ShownPadded(c.cap, 4);
    row[6] = "   " + ShownPadded(c.Temp, 2);
    row[7] = "   " + ShownPadded(c.Temp, 2);
    row[8] = "  " + ShownPadded(c.Temp, 2);
    row[9] = "  " + ShownPadded(c.Temp, 2);
    row[10] = "    " + ShownPadded(c.wfr, 5);
    row[11] = "    " + ShownPadded(c.wpd, 5);
    row[12] = "    US$";
    return row;
}

void CopyDefaultsToUnit(const engine::DefaultsRecord& defaults, const UnitWindowVariant& variant,
                        engine::UnitRecord& unit) {
    unit.Units = defaults.Units;
    if (variant.defaultsSetUnitSeries) {
        unit.series = defaults.series;
    }
    // The KRVE option flags name their items by the range they were set for: the defaults' range goes with
    // them.
    unit.range = defaults.range;
    // Slots from the count on keep what the unit already held: a count of 8 copies slots 0 to 7, a
    // count of 14 slots 0 to 13.
    for (int slot = 0; slot < variant.defaultsOptionFlagsCopied; ++slot) {
        unit.Opt.at(slot) = defaults.Opt.at(slot);
    }
    unit.sq = defaults.sq;
}

} // namespace selvane::selection
