#pragma once
// One value for one control of a unit input panel (the unit windows' and the project defaults tab's), and
// the assignments that both make alike from stored defaults: the coils' numbers, the basis and the water
// sides.

#include "engine/records/DefaultsRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

struct PanelAssignment {
    enum class Kind {
        Text,      // a text box takes `text`
        Value,     // a combo box shows `text`, choosing the item of that text when the list holds it
        Entry,     // a combo box chooses its item number `entry`
        RangeCode, // cboRange chooses the item whose code is `text`; none leaves it as it is
        Check,     // a check box is ticked (`on`) or not
        Option,    // option button `control` is chosen
    } kind;
    std::string control;
    std::string text;
    int entry = 0;
    bool on = false;

    bool operator==(const PanelAssignment&) const = default;
};

// A text box shows a number as the plain text of the stored value (point as decimal sign).
PanelAssignment NumberAssignment(std::string control, double value);

// The air side of a coil: txt<prefix>EDB, EWB, LDB and LWB (prefix "" for the cooling coil, "H" for the
// heating coil).
void AddCoilAir(std::vector<PanelAssignment>& out, std::string_view prefix,
                const engine::CoilConditions& coil);
// The duties of a coil: txt<prefix>TotCap and SenCap.
void AddCoilDuties(std::vector<PanelAssignment>& out, std::string_view prefix,
                   const engine::CoilConditions& coil);
// The water side of a coil: txt<prefix>EWT, LWT, WFR and WPD.
void AddCoilWater(std::vector<PanelAssignment>& out, std::string_view prefix,
                  const engine::CoilConditions& coil);

// The buttons a unit window chooses at its set-up: optAFR of the selection basis, optLWT and optHLWT of the
// water sides. Defaults or a stored unit that name none of a group's buttons leave its choice as it was.
std::vector<PanelAssignment> StartingOptions();

// The button a stored selection basis chooses: "AFR" optAFR, "TC" optTotal, "SC" optSensible (the code as
// shown: up to a zero byte, blanks around it passed over); any other basis chooses none.
void AddBasisOption(std::vector<PanelAssignment>& out, std::string_view basis);
// The button a coil's stored water side chooses: "WFR" the water-flow button, "LWT" the leaving-water
// button (the code as shown); any other side chooses neither.
void AddWaterSideOption(std::vector<PanelAssignment>& out, std::string_view side, const char* waterFlowButton,
                        const char* leavingWaterButton);

} // namespace selvane::selection
