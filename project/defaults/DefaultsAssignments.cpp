/*
 * Turns a defaults record, or a fixed set of starting values, into an ordered list of control
 * assignments, without touching a control itself. The small builders make one assignment each, and
 * the selection helpers append whole groups for coils, water sides and basis to the same vector,
 * so the place in the vector is the order of application. One list serves a full load of stored
 * defaults, one a tab without them, and one the refill after a series change.
 */
#include "project/defaults/DefaultsAssignments.h"

#include "engine/records/RecordCodec.h"

namespace selvane::project {

namespace {

using Kind = PanelAssignment::Kind;
using selection::AddBasisOption;
using selection::AddCoilAir;
using selection::AddCoilDuties;
using selection::AddCoilWater;
using selection::AddWaterSideOption;
using selection::NumberAssignment;

PanelAssignment Value(const char* combo, const std::string& stored) {
    return {Kind::Value, combo, engine::TextAsShown(stored)};
}

// The entry is a zero-based index into the control's list, so the lists in DefaultsLists.cpp must
// keep their item order.
PanelAssignment Entry(const char* combo, int entry) {
    return {Kind::Entry, combo, {}, entry};
}

PanelAssignment Text(const char* box, const char* text) {
    return {Kind::Text, box, text};
}

PanelAssignment Check(const char* box, bool on) {
    return {Kind::Check, box, {}, 0, on};
}

// Only air and water values are added, since this tab has no duties for the heating coil. The "H"
// tells its boxes from those of the cooling coil.
void AddHeating(std::vector<PanelAssignment>& out, const engine::CoilConditions& hw) {
    AddCoilAir(out, "H", hw);
    AddCoilWater(out, "H", hw);
    AddWaterSideOption(out, hw.totcapopt, "optHWFR", "optHLWT");
}

// Leaves out the air conditions of the cooling coil, because the two callers add them at different
// places in their order.
void AddCoolingWater(std::vector<PanelAssignment>& out, const engine::CoilConditions& cw) {
    AddCoilDuties(out, "", cw);
    AddCoilWater(out, "", cw);
    AddWaterSideOption(out, cw.totcapopt, "optWFR", "optLWT");
}

} // namespace

bool HasStoredDefaults(const engine::DefaultsRecord& record) {
    const std::string units = engine::TextAsShown(record.Units);
    return units == "Imperial" || units == "International";
}

std::vector<PanelAssignment> StoredDefaultsAssignments(const engine::DefaultsRecord& d) {
    std::vector<PanelAssignment> out;
    out.push_back(Value("cboUnit", d.Units));
    out.push_back({Kind::Text, "txtUnitTag", std::string(engine::TextUpToZeroByte(d.unitTag))});
    out.push_back({Kind::Text, "txtUnitLoc", std::string(engine::TextUpToZeroByte(d.Loc))});
    out.push_back(Value("cboSeries", d.series));
    // The record holds only the first two characters of the range text, so the item is looked up
    // by code and not by its full text.
    out.push_back({Kind::RangeCode, "cboRange", engine::TextAsShown(d.range)});
    const std::string type = engine::TextAsShown(d.Type);
    // Another stored type adds no assignment, so the unit type stays as the series change left it.
    if (type == "Std" || type == "DC") {
        out.push_back(Entry("cboUnitType", type == "Std" ? 0 : 1));
    }
    out.push_back(Value("cboPS", d.ps));
    out.push_back(NumberAssignment("txtAFR", d.AFR));
    out.push_back(NumberAssignment("txtAlt", d.ALT));
    out.push_back(Value("cboInlet", d.Inlet));
    out.push_back(Value("cboSpeed", d.Speed));
    // Every stored text but "CC", an empty one included, chooses the second coil type.
    out.push_back(Entry("cboCoil", engine::TextAsShown(d.CoilType) == "CC" ? 0 : 1));
    // A false flag adds nothing here, so the box keeps the state it has; the same holds for the
    // filter below.
    if (d.Change) {
        out.push_back(Check("chkCoilChange", true));
    }
    if (d.FilterPressure) {
        out.push_back(Check("chkFilter", true));
    }
    out.push_back(Value("cboHand", d.Hand));
    out.push_back({Kind::Text, "txtTol1", std::to_string(d.tol1)});
    out.push_back({Kind::Text, "txtTol2", std::to_string(d.tol2)});
    AddCoilAir(out, "", d.CW);
    out.push_back(NumberAssignment("txtESP", d.esp));
    AddBasisOption(out, d.Basis);
    AddCoolingWater(out, d.CW);
    AddHeating(out, d.HW);
    out.push_back(Value("cboAlt", d.unit.ALT));
    out.push_back(Value("cboAFR", d.unit.AFR));
    out.push_back(Value("cboWFR", d.unit.wfr));
    out.push_back(Value("cboESP", d.unit.esp));
    out.push_back(Value("cboWPD", d.unit.wpd));
    out.push_back(Value("cboTotCap", d.unit.cap));
    return out;
}

std::vector<PanelAssignment> InitialDefaultsAssignments() {
    // Cooling water warms from 7 to 12 while heating water cools from 60 to 40. The cooling pair
    // has to rise, because the check before saving refuses a leaving temperature that is not above
    // the entering one.
    return {Entry("cboRange", 0),  Entry("cboUnitType", 0), Entry("cboPS", 0),       Entry("cboInlet", 0),
            Entry("cboSpeed", 1),  Entry("cboCoil", 0),     Entry("cboUnitType", 0), Entry("cboHand", 0),
            Text("txtESP", "30"),  Text("txtEDB", "24"),    Text("txtEWB", "18"),    Text("txtEWT", "7"),
            Text("txtLWT", "12"),  Text("txtWPD", "60"),    Text("txtHEDB", "20"),   Text("txtHEWB", "16"),
            Text("txtHEWT", "60"), Text("txtHLWT", "40"),   Text("txtHWPD", "60")};
}

std::vector<PanelAssignment> SeriesDefaultsAssignments(const engine::DefaultsRecord& d) {
    const std::string type = engine::TextAsShown(d.Type);
    if (type != "Std" && type != "DC") {
        return {};
    }
    std::vector<PanelAssignment> out;
    // The series is not among these assignments: its change has already run, and assigning it
    // would run that handling again.
    out.push_back(Value("cboUnit", d.Units));
    out.push_back({Kind::Text, "txtUnitTag", std::string(engine::TextUpToZeroByte(d.unitTag))});
    out.push_back({Kind::Text, "txtUnitLoc", std::string(engine::TextUpToZeroByte(d.Loc))});
    out.push_back({Kind::Value, "cboUnitType", type == "Std" ? "Standard" : "DC"});
    out.push_back(Value("cboPS", d.ps));
    // Both states are assigned, so a stored false also clears a tick that is already there.
    out.push_back(Check("chkCoilChange", static_cast<bool>(d.Change)));
    out.push_back(NumberAssignment("txtAFR", d.AFR));
    out.push_back(NumberAssignment("txtAlt", d.ALT));
    out.push_back(Value("cboInlet", d.Inlet));
    out.push_back(Value("cboSpeed", d.Speed));
    out.push_back(NumberAssignment("txtESP", d.esp));
    if (engine::TextAsShown(d.CoilType) == "CC") {
        out.push_back({Kind::Value, "cboCoil", "Cooling"});
    } else {
        out.push_back(Entry("cboCoil", 1));
    }
    AddBasisOption(out, d.Basis);
    AddCoilAir(out, "", d.CW);
    AddCoolingWater(out, d.CW);
    AddHeating(out, d.HW);
    out.push_back(Check("chkFilter", static_cast<bool>(d.FilterPressure)));
    return out;
}

} // namespace selvane::project
