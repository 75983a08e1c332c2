#pragma once
// The single-unit window frmFCUSelect and the multi-unit window frmFCUMulti are one window class; every
// difference between the two is one named member here.

namespace selvane::selection {

struct UnitWindowVariant {
    const char* formName; // the window's object name

    // Set-up and modes.
    bool seriesFromDefaultsFile; // the series list comes from the defaults file; else "QBRA", "QDRU", "KRVE"
    bool opensOnUnitList;        // tab 0 "Selected Units" is current after the load (else tab 1)
    bool hasQuickSelection;      // fraQuick with cboUnitTag on tab 0
    bool hasEditorButtons; // Options, Execute, Defaults, Add New, Edit, Delete, Print; else Close and ">"
    bool switchesEditMode; // Add New, Edit, Cancel and Update switch the layout (SetEditMode)
    // What the other windows are answered while this one adds or edits a unit; "": to cancel its mode.
    const char* heldModeRefusal;
    bool locksCoolingTabAtLoad;   // tab 0 of SSTab1 is disabled by the load
    bool coilInputsIncludeFilter; // EnableCoilInputs also sets chkFilter

    // Project defaults in the panel.
    bool readsDefaultsForAnySeries; // record 1 is read whatever the series argument
    bool krvePowerSupplyByEntry;    // a KRVE supply is chosen as entry 0 or 1, not by its text
    bool defaultsSetFilterTick;     // chkFilter takes the defaults' FilterPressure
    bool defaultsSetUnitSeries;     // the window's unit takes the defaults' series (both take their range)
    int defaultsOptionFlagsCopied;  // option flags Opt1.. that the window's unit takes from the defaults

    // Input boxes.
    bool dryBulbChangeRecomputesWetBulb; // a change of txtEDB recomputes the wet-bulb band at once
    bool heatingWaterFlowEvents;         // txtHWFR marks changes and shows its tip
    bool refusesKrveEsp;                 // leaving txtESP with a KRVE ESP other than 0 resets it

    // Choices.
    bool offersZolt;                  // LoadRange knows ZOLT
    bool coilTypeSetsFilter;          // the coil type enables or disables chkFilter
    bool rangeTicksFilter;            // CE, VE and VC tick chkFilter before disabling it
    bool seriesChangeReloadsDefaults; // a series change while editing refills supplies, ranges and defaults;
                                      // else it only refills the ranges, in every mode
    bool krveRangeRefillsSupplies;    // LoadRange of KRVE also refills cboPS, selecting none
    bool districtCoolingLocksCoil; // a type other than "Standard" disables cboCoil; the type sets chkFilter

    // Coil tabs, basis buttons and the options frame.
    bool krveValveCheck;             // O.K. refuses both KRVE valves
    bool okHidesFrameOnlyWhenPassed; // O.K. hides the frame only when the conflict rules pass
    bool ticksShowPriceTotals;       // a tick while editing shows the option and request price totals
    bool guardsWaterFlowBasis;       // optWFR: KRVE refusal, and nothing outside editing

    // Add New.
    bool addNewAlwaysSetsQuantity; // txtQty becomes "1" (else only when it reads 0)
    bool addNewFocusAndMarks;      // focus to txtUnitTag, SQPriceWarned cleared, the QDRU CE mark ticked
};

inline constexpr UnitWindowVariant kSingleUnitWindow{
    .formName = "frmFCUSelect",
    .seriesFromDefaultsFile = true,
    .opensOnUnitList = true,
    .hasQuickSelection = true,
    .hasEditorButtons = true,
    .switchesEditMode = true,
    .heldModeRefusal = "",
    .locksCoolingTabAtLoad = false,
    .coilInputsIncludeFilter = false,
    .readsDefaultsForAnySeries = false,
    .krvePowerSupplyByEntry = true,
    .defaultsSetFilterTick = false,
    .defaultsSetUnitSeries = true,
    .defaultsOptionFlagsCopied = 14,
    .dryBulbChangeRecomputesWetBulb = false,
    .heatingWaterFlowEvents = true,
    .refusesKrveEsp = true,
    .offersZolt = true,
    .coilTypeSetsFilter = false,
    .rangeTicksFilter = false,
    .seriesChangeReloadsDefaults = true,
    .krveRangeRefillsSupplies = false,
    .districtCoolingLocksCoil = false,
    .krveValveCheck = true,
    .okHidesFrameOnlyWhenPassed = false,
    .ticksShowPriceTotals = true,
    .guardsWaterFlowBasis = true,
    .addNewAlwaysSetsQuantity = true,
    .addNewFocusAndMarks = true,
};

inline constexpr UnitWindowVariant kMultiUnitWindow{
    .formName = "frmFCUMulti",
    .seriesFromDefaultsFile = false,
    .opensOnUnitList = false,
    .hasQuickSelection = false,
    .hasEditorButtons = false,
    .switchesEditMode = false,
    // It adds only the rows of a walk, which its Close ends; it has no Cancel.
    .heldModeRefusal = "Please close the automated selection to proceed",
    .locksCoolingTabAtLoad = true,
    .coilInputsIncludeFilter = true,
    .readsDefaultsForAnySeries = true,
    .krvePowerSupplyByEntry = false,
    .defaultsSetFilterTick = true,
    .defaultsSetUnitSeries = false,
    .defaultsOptionFlagsCopied = 8,
    .dryBulbChangeRecomputesWetBulb = true,
    .heatingWaterFlowEvents = false,
    .refusesKrveEsp = false,
    .offersZolt = false,
    .coilTypeSetsFilter = true,
    .rangeTicksFilter = true,
    .seriesChangeReloadsDefaults = false,
    .krveRangeRefillsSupplies = true,
    .districtCoolingLocksCoil = true,
    .krveValveCheck = false,
    .okHidesFrameOnlyWhenPassed = true,
    .ticksShowPriceTotals = false,
    .guardsWaterFlowBasis = false,
    .addNewAlwaysSetsQuantity = false,
    .addNewFocusAndMarks = false,
};

} // namespace selvane::selection
