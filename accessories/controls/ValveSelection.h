#pragma once

#include "accessories/controls/ValveDetails.h"

#include "engine/records/ProjectFiles.h"
#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"

#include <filesystem>
#include <string>
#include <vector>

namespace selvane::accessories {

// The valve type and actuator type shown at Select ("2 - Way" / "3 - Way", "On-Off" / "Modulating").
struct ValveChoice {
    std::string valveType;
    std::string actuatorType;
};

// A valve and actuator per unit, and the units the engineer should look at.
struct ValveSelection {
    std::vector<ValveRow> rows; // one per unit in file order
    // One text per unit without a valve, with a re-picked valve outside the authority band, or without a
    // real duty (a Kv of 0 or less), and one for a damaged unit file: "Unit 3 "FCU-3": ...".
    std::vector<std::string> notes;
    // The caption of the rows' pressure drops (PressureDropCaption); set by SelectProjectValves.
    std::string pressureDropCaption;
};

// The authority band of a first pick; both bounds belong to it.
inline constexpr double kLowestAuthority = 0.3;
inline constexpr double kHighestAuthority = 0.69;

// The valve of every unit (records whose tag begins with a zero byte are passed over; the others keep
// their record numbers): the valve with the largest kv not above the unit's required Kv when its authority
// lies in the band, else the valve with the smallest kv not below the required Kv rounded to one decimal.
// A unit without a duty, or without such a valve, gets its number, tag, pressure drop and quantity only.
ValveSelection SelectValves(const std::vector<engine::UnitRecord>& units, db::Connection& valves,
                            const ValveChoice& choice);

// The valve database of the program folder.
inline constexpr const char* kValveDatabase = "Valve.mdb";

// Opens the valve database "Valve.mdb" of the program folder, then selects the valves of the project's
// units (a missing unit file has none and is not created) and names the caption of their pressure drops.
// Throws db::DbError when the database cannot be opened or read, with a message that names the file and not
// the statement that failed, and engine::RecordFileError when the unit file or the defaults file cannot be
// read.
ValveSelection SelectProjectValves(const engine::ProjectFiles& project,
                                   const std::filesystem::path& programFolder, const ValveChoice& choice);

} // namespace selvane::accessories
