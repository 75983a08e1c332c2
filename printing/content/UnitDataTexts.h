#pragma once
// The values of the Unit Data block: how the unit is built.

#include "engine/records/UnitRecord.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace selvane::printing {

// The block's twelve values, by its captions.
struct UnitDataTexts {
    std::string fcuRange;       // "FCU Range": "District Cooling" or "Standard"
    std::string arrangement;    // "Type"
    std::string tubeDiameter;   // "Coil Tube Diameter"
    std::string modelSize;      // "Selected Model Size": `model` as stored
    std::string inlet;          // "Inlet Direction": `Inlet` as stored
    std::string finsAndRows;    // "Fin Spacing [FPI]/ Rows": "14 / 3"
    std::string fanPlenum;      // "Fan Plenum"
    std::string filterMedia;    // "Filter Media"
    std::string headerMaterial; // "Header Material"
    std::string fansAndMotors;  // "No. of Fan(s) / Motor(s)": `FanMotor` as stored
    std::string filterRail;     // "Filter Rail"
    std::string coilConnection; // "Coil Connection"
};

// The values for `unit`; the header material of a QDRU cooling-only unit is read from the program
// folder's FCU.dat (db::DbError when that fails).
UnitDataTexts UnitDataOf(const engine::UnitRecord& unit, const std::filesystem::path& programFolder);

// The unit's arrangement by series and range ("Ceiling Concealed with Back Plenum", "Cassette", ...);
// nothing for a combination no series has. Both codes compared without trailing blanks.
std::string ArrangementText(std::string_view series, std::string_view range);

// Filter media and filter rail of the unit's series, range and filter options (Opt2, Opt3, Opt4; ZOLT
// Opt9, Opt10); nothing for KRVE and unknown series.
std::string FilterMediaText(const engine::UnitRecord& unit);
std::string FilterRailText(const engine::UnitRecord& unit);

} // namespace selvane::printing
