#pragma once
// Everything the catalogue generator window shows when Generate is clicked, gathered into one plain value:
// the pages, the checks and the window's list rules read this, never the controls.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace selvane::catalogue {

// The fin type buttons Option1 to Option4.
enum class FinType { Standard = 1, BlueFin = 2, GoldFin = 3, CopperFin = 4 };

// Display unit captions of the window's unit combos.
struct CatalogueCaptions {
    std::string temperature = "°C"; // cboTemp
    std::string airFlow = "L/s";    // cboFlow
    std::string duty = "kW";        // cboDuty
    std::string waterFlow = "L/s";  // cboWFR
    std::string waterDrop = "kPa";  // cboWPD
    std::string esp = "Pa";         // cboESP
};

struct CatalogueConditions {
    std::string series = "QBRA";     // cboSeries, as listed
    std::string range = "CB";        // cboRange text
    int rangeIndex = 0;              // cboRange list position (the KRVE page reads it)
    std::string type = "Standard";   // cboType: "Standard" or "District Cooling"
    std::string rows = "3";          // cboRows: "3", "4", "A", "B"
    std::string filter = "8mm Rail"; // cboFilter ("" when nothing is chosen)
    std::string ip = "IP20";         // cboIP
    bool fiftyHz = true;             // opt50H chosen (else opt60H)
    FinType fin = FinType::Standard;
    bool changeOver = false; // Check1 "Change Over Coil" ticked

    // Chilled-water coil boxes txtDB, txtWB, txtEWT, txtLWT and hot-water boxes txtHWDB, txtHWEWT,
    // txtHWLWT, as typed, in the temperature caption.
    std::string dryBulb = "24", wetBulb = "18", enteringWater = "7", leavingWater = "12";
    std::string hotDryBulb = "20", hotEnteringWater = "50", hotLeavingWater;
    // txtESP(0) to (2), in the ESP caption.
    std::array<std::string, 3> esp{"0", "30", "60"};
    // ESPs in Pa entered after the window's custom ESP code: the next page of range CB takes them in place
    // of the ESP boxes.
    std::optional<std::array<std::int16_t, 3>> customEsp;

    CatalogueCaptions captions;
    std::string regionCode = "U"; // the installation's region code
};

} // namespace selvane::catalogue
