/*
 * Builds the panel assignments that come from stored numbers and codes, for callers that append
 * them to one list. The Add functions push onto the caller's vector and leave what is already
 * there, so the order of the calls becomes the order of the assignments. Control names are put
 * together from a prefix, which lets the same code serve the cooling and the heating coil.
 */
#include "selection/panel/PanelAssignment.h"

#include "platform/runtime/NumberText.h"

namespace selvane::selection {

namespace {

using Kind = PanelAssignment::Kind;

// For this kind the control is the chosen button itself, not its group, so text, entry and tick
// keep their empty defaults.
PanelAssignment Option(const char* button) {
    return {Kind::Option, button, {}};
}

std::string Box(std::string_view prefix, const char* name) {
    // Prefix "H" and name "EDB" give "txtHEDB"; an empty prefix gives "txtEDB". The result has to
    // match the control's name exactly.
    return "txt" + std::string(prefix) + name;
}

} // namespace

PanelAssignment NumberAssignment(std::string control, double value) {
    return {Kind::Text, std::move(control), rt::CStr(value)};
}

void AddCoilAir(std::vector<PanelAssignment>& out, std::string_view prefix,
                const engine::CoilConditions& coil) {
    out.push_back(NumberAssignment(Box(prefix, "EDB"), coil.EDB));
    out.push_back(NumberAssignment(Box(prefix, "EWB"), coil.EWB));
    out.push_back(NumberAssignment(Box(prefix, "LDB"), coil.ldb));
    out.push_back(NumberAssignment(Box(prefix, "LWB"), coil.lwb));
}

void AddCoilDuties(std::vector<PanelAssignment>& out, std::string_view prefix,
                   const engine::CoilConditions& coil) {
    out.push_back(NumberAssignment(Box(prefix, "TotCap"), coil.TotCap));
    out.push_back(NumberAssignment(Box(prefix, "SenCap"), coil.SenCap));
}

void AddCoilWater(std::vector<PanelAssignment>& out, std::string_view prefix,
                  const engine::CoilConditions& coil) {
    out.push_back(NumberAssignment(Box(prefix, "EWT"), coil.EWT));
    out.push_back(NumberAssignment(Box(prefix, "LWT"), coil.LWT));
    out.push_back(NumberAssignment(Box(prefix, "WFR"), coil.wfr));
    out.push_back(NumberAssignment(Box(prefix, "WPD"), coil.wpd));
}

std::vector<PanelAssignment> StartingOptions() {
    return {Option("optAFR"), Option("optLWT"), Option("optHLWT")};
}

void AddBasisOption(std::vector<PanelAssignment>& out, std::string_view basis) {
    // CopyPanelToUnit in ValidateInput.cpp writes these same three codes, so a code changed here
    // has to change there too, or a stored unit no longer chooses its button.
    const std::string code = engine::TextAsShown(basis);
    if (code == "AFR") {
        out.push_back(Option("optAFR"));
    } else if (code == "TC") {
        out.push_back(Option("optTotal"));
    } else if (code == "SC") {
        out.push_back(Option("optSensible"));
    }
}

void AddWaterSideOption(std::vector<PanelAssignment>& out, std::string_view side, const char* waterFlowButton,
                        const char* leavingWaterButton) {
    // The caller passes the pair of buttons because the stored codes are the same for both coils:
    // "LWT" means optLWT for cooling and optHLWT for heating.
    const std::string code = engine::TextAsShown(side);
    if (code == "WFR") {
        out.push_back(Option(waterFlowButton));
    } else if (code == "LWT") {
        out.push_back(Option(leavingWaterButton));
    }
}

} // namespace selvane::selection
