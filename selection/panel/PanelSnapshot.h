#pragma once
// The input panel of a unit window as plain values: the texts of its boxes and combo boxes, which option
// buttons are chosen, the ticks of its check boxes and the unit captions beside the inputs. The window
// gathers it; the checks and copies of the core read it.

#include <string>

namespace selvane::selection {

// The design-condition boxes of one coil (txtEDB ... txtWPD, txtHEDB ... txtHWPD), as typed.
struct CoilBoxes {
    std::string EDB, EWB, LDB, LWB, TotCap, SenCap, EWT, LWT, WFR, WPD;
};

// The selection basis: optAFR, optTotal, optSensible, or none of them.
enum class SelectionBasis { None, AirFlow, TotalDuty, SensibleDuty };
// A water side: optWFR/optHWFR, optLWT/optHLWT, or neither.
enum class WaterSide { None, WaterFlow, LeavingWater };

// The unit captions shown beside the inputs, as the labels hold them.
struct PanelCaptions {
    std::string airFlow;             // lblAFR
    std::string altitude;            // lblAlt
    std::string temperature;         // lblCEAT (every temperature, air and water)
    std::string capacity;            // lblCTC
    std::string waterFlow;           // lblCWFR
    std::string pressureDrop;        // lblCWPD
    std::string heatingPressureDrop; // lblHWPD
    std::string esp;                 // lblESP

    friend bool operator==(const PanelCaptions&, const PanelCaptions&) = default;
};

struct PanelSnapshot {
    std::string unitTag;        // txtUnitTag
    std::string quantity;       // txtQty
    std::string location;       // txtUnitLoc
    std::string series;         // cboSeries
    std::string range;          // cboRange
    std::string unitType;       // cboUnitType
    std::string powerSupply;    // cboPS
    std::string speed;          // cboSpeed
    std::string inlet;          // cboInlet
    std::string airFlow;        // txtAFR
    std::string altitude;       // txtAlt
    std::string esp;            // txtESP
    std::string coil;           // cboCoil
    std::string hand;           // cboHand
    std::string tolerance1;     // txtTol1
    std::string tolerance2;     // txtTol2
    bool changeOver = false;    // chkCoilChange ticked (or greyed)
    bool accountFilter = false; // chkFilter ticked
    SelectionBasis basis = SelectionBasis::None;
    WaterSide coolingSide = WaterSide::None;
    WaterSide heatingSide = WaterSide::None;
    CoilBoxes cooling;
    CoilBoxes heating;
    PanelCaptions captions;
};

} // namespace selvane::selection
