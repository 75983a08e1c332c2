#pragma once
// The project defaults tab as plain values: the texts of its boxes and combo boxes, the chosen option
// buttons and the ticks of its check boxes. The window gathers it; the checks, the record building and the
// unit-system conversion read and change it.

#include "selection/panel/PanelSnapshot.h"

#include <string>

namespace selvane::project {

// The unit lists beside the inputs.
struct DefaultsCaptions {
    std::string airFlow;          // cboAFR
    std::string altitude;         // cboAlt
    std::string esp;              // cboESP
    std::string enteringAir;      // cboEAT
    std::string leavingAir;       // cboLAT
    std::string totalCapacity;    // cboTotCap
    std::string sensibleCapacity; // cboSenCap
    std::string enteringWater;    // cboEWT
    std::string leavingWater;     // cboLWT
    std::string waterFlow;        // cboWFR
    std::string pressureDrop;     // cboWPD

    friend bool operator==(const DefaultsCaptions&, const DefaultsCaptions&) = default;
};

struct DefaultsTab {
    std::string unitSystem;     // cboUnit
    std::string unitTag;        // txtUnitTag
    std::string location;       // txtUnitLoc
    std::string series;         // cboSeries
    std::string range;          // cboRange
    std::string unitType;       // cboUnitType
    std::string powerSupply;    // cboPS
    std::string airFlow;        // txtAFR
    std::string esp;            // txtESP
    std::string altitude;       // txtAlt
    std::string inlet;          // cboInlet
    std::string speed;          // cboSpeed
    std::string coil;           // cboCoil
    std::string hand;           // cboHand
    std::string tolerance1;     // txtTol1, below the specified value
    std::string tolerance2;     // txtTol2, above the specified value
    bool changeOver = false;    // chkCoilChange
    bool accountFilter = false; // chkFilter
    selection::SelectionBasis basis = selection::SelectionBasis::None;
    selection::WaterSide coolingSide = selection::WaterSide::None; // optWFR / optLWT
    selection::WaterSide heatingSide = selection::WaterSide::None; // optHWFR / optHLWT
    selection::CoilBoxes cooling;                                  // txtEDB ... txtWPD
    selection::CoilBoxes heating;                                  // txtHEDB ... txtHWPD (no duties)
    DefaultsCaptions captions;
};

} // namespace selvane::project
