#include "project/defaults/DefaultsAssignments.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

namespace selvane::project {

namespace {

using Kind = PanelAssignment::Kind;

// A stored text as its box or list shows it: up to a zero byte, blanks at both ends removed.
std::string Trimmed(const std::string& text) {
    return rt::Trim(engine::TextUpToZeroByte(text));
}

PanelAssignment Value(const char* combo, const std::string& stored) {
    return {Kind::Value, combo, Trimmed(stored)};
}

PanelAssignment Entry(const char* combo, int entry) {
    return {Kind::Entry, combo, {}, entry};
}

PanelAssignment Number(const char* box, double value) {
    return {Kind::Text, box, rt::CStr(value)};
}

PanelAssignment Text(const char* box, const char* text) {
    return {Kind::Text, box, text};
}

PanelAssignment Check(const char* box, bool on) {
    return {Kind::Check, box, {}, 0, on};
}

PanelAssignment Option(const char* button) {
    return {Kind::Option, button, {}};
}

void AddBasis(std::vector<PanelAssignment>& out, const std::string& stored) {
    const std::string basis = Trimmed(stored);
    if (basis == "AFR") {
        out.push_back(Option("optAFR"));
    } else if (basis == "TC") {
        out.push_back(Option("optTotal"));
    } else if (basis == "SC") {
        out.push_back(Option("optSensible"));
    }
}

void AddWaterSide(std::vector<PanelAssignment>& out, const std::string& stored, const char* waterFlow,
                  const char* leavingWater) {
    const std::string side = Trimmed(stored);
    if (side == "WFR") {
        out.push_back(Option(waterFlow));
    } else if (side == "LWT") {
        out.push_back(Option(leavingWater));
    }
}

void AddHeating(std::vector<PanelAssignment>& out, const engine::CoilConditions& hw) {
    out.push_back(Number("txtHEDB", hw.EDB));
    out.push_back(Number("txtHEWB", hw.EWB));
    out.push_back(Number("txtHLDB", hw.ldb));
    out.push_back(Number("txtHLWB", hw.lwb));
    out.push_back(Number("txtHEWT", hw.EWT));
    out.push_back(Number("txtHLWT", hw.LWT));
    out.push_back(Number("txtHWFR", hw.wfr));
    out.push_back(Number("txtHWPD", hw.wpd));
    AddWaterSide(out, hw.totcapopt, "optHWFR", "optHLWT");
}

void AddCoolingWater(std::vector<PanelAssignment>& out, const engine::CoilConditions& cw) {
    out.push_back(Number("txtTotCap", cw.TotCap));
    out.push_back(Number("txtSenCap", cw.SenCap));
    out.push_back(Number("txtEWT", cw.EWT));
    out.push_back(Number("txtLWT", cw.LWT));
    out.push_back(Number("txtWFR", cw.wfr));
    out.push_back(Number("txtWPD", cw.wpd));
}

void AddCoolingAir(std::vector<PanelAssignment>& out, const engine::CoilConditions& cw) {
    out.push_back(Number("txtEDB", cw.EDB));
    out.push_back(Number("txtEWB", cw.EWB));
    out.push_back(Number("txtLDB", cw.ldb));
    out.push_back(Number("txtLWB", cw.lwb));
}

} // namespace

bool HasStoredDefaults(const engine::DefaultsRecord& record) {
    const std::string units = Trimmed(record.Units);
    return units == "Imperial" || units == "International";
}

std::vector<PanelAssignment> StoredDefaultsAssignments(const engine::DefaultsRecord& d) {
    std::vector<PanelAssignment> out;
    out.push_back(Value("cboUnit", d.Units));
    out.push_back({Kind::Text, "txtUnitTag", std::string(engine::TextUpToZeroByte(d.unitTag))});
    out.push_back({Kind::Text, "txtUnitLoc", std::string(engine::TextUpToZeroByte(d.Loc))});
    out.push_back(Value("cboSeries", d.series));
    out.push_back({Kind::RangeCode, "cboRange", Trimmed(d.range)});
    const std::string type = Trimmed(d.Type);
    if (type == "Std" || type == "DC") {
        out.push_back(Entry("cboUnitType", type == "Std" ? 0 : 1));
    }
    out.push_back(Value("cboPS", d.ps));
    out.push_back(Number("txtAFR", d.AFR));
    out.push_back(Number("txtAlt", d.ALT));
    out.push_back(Value("cboInlet", d.Inlet));
    out.push_back(Value("cboSpeed", d.Speed));
    out.push_back(Entry("cboCoil", Trimmed(d.CoilType) == "CC" ? 0 : 1));
    if (d.Change) {
        out.push_back(Check("chkCoilChange", true));
    }
    if (d.FilterPressure) {
        out.push_back(Check("chkFilter", true));
    }
    out.push_back(Value("cboHand", d.Hand));
    out.push_back({Kind::Text, "txtTol1", std::to_string(d.tol1)});
    out.push_back({Kind::Text, "txtTol2", std::to_string(d.tol2)});
    AddCoolingAir(out, d.CW);
    out.push_back(Number("txtESP", d.esp));
    AddBasis(out, d.Basis);
    AddCoolingWater(out, d.CW);
    AddWaterSide(out, d.CW.totcapopt, "optWFR", "optLWT");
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
    return {Entry("cboRange", 0),  Entry("cboUnitType", 0), Entry("cboPS", 0),       Entry("cboInlet", 0),
            Entry("cboSpeed", 1),  Entry("cboCoil", 0),     Entry("cboUnitType", 0), Entry("cboHand", 0),
            Text("txtESP", "30"),  Text("txtEDB", "24"),    Text("txtEWB", "18"),    Text("txtEWT", "7"),
            Text("txtLWT", "12"),  Text("txtWPD", "60"),    Text("txtHEDB", "20"),   Text("txtHEWB", "16"),
            Text("txtHEWT", "60"), Text("txtHLWT", "40"),   Text("txtHWPD", "60")};
}

std::vector<PanelAssignment> SeriesDefaultsAssignments(const engine::DefaultsRecord& d) {
    const std::string type = Trimmed(d.Type);
    if (type != "Std" && type != "DC") {
        return {};
    }
    std::vector<PanelAssignment> out;
    out.push_back(Value("cboUnit", d.Units));
    out.push_back({Kind::Text, "txtUnitTag", std::string(engine::TextUpToZeroByte(d.unitTag))});
    out.push_back({Kind::Text, "txtUnitLoc", std::string(engine::TextUpToZeroByte(d.Loc))});
    out.push_back({Kind::Value, "cboUnitType", type == "Std" ? "Standard" : "DC"});
    out.push_back(Value("cboPS", d.ps));
    out.push_back(Check("chkCoilChange", static_cast<bool>(d.Change)));
    out.push_back(Number("txtAFR", d.AFR));
    out.push_back(Number("txtAlt", d.ALT));
    out.push_back(Value("cboInlet", d.Inlet));
    out.push_back(Value("cboSpeed", d.Speed));
    out.push_back(Number("txtESP", d.esp));
    if (Trimmed(d.CoilType) == "CC") {
        out.push_back({Kind::Value, "cboCoil", "Cooling"});
    } else {
        out.push_back(Entry("cboCoil", 1));
    }
    AddBasis(out, d.Basis);
    AddCoolingAir(out, d.CW);
    AddCoolingWater(out, d.CW);
    AddWaterSide(out, d.CW.totcapopt, "optWFR", "optLWT");
    AddHeating(out, d.HW);
    out.push_back(Check("chkFilter", static_cast<bool>(d.FilterPressure)));
    return out;
}

} // namespace selvane::project
