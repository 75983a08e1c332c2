#pragma once

#include "accessories/controls/ThermostatPrices.h"
#include "accessories/controls/ValveDetails.h"

#include "engine/records/ControlsFiles.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::accessories {

// What the controls window keeps with a project: the valve summary lines and, after them, the summary's
// actuator line (none before a Select, and none in files saved before the line was kept), the spare lines,
// the six thermostat lines and the valve details rows.
struct ControlsSelections {
    std::vector<PartLine> summary;
    std::optional<PartLine> actuator;
    std::vector<PartLine> spares;
    ThermostatLines thermostats = EmptyThermostatLines();
    std::vector<ValveRow> valves;

    friend bool operator==(const ControlsSelections&, const ControlsSelections&) = default;
};

// Why the quantities cannot be saved ("" when they can): every quantity of the summary (the actuator line
// included), spare and thermostat lines must be empty (0) or a whole number from 0 to 32767 written in
// digits alone, blanks around it allowed, so that the number saved is the one shown. The text names the
// first line refused and its quantity.
std::string QuantityRefusal(const ControlsSelections& selections);

// The records of the controls file: a "Valve" line per summary line, the "Actua" line when there is an
// actuator line, a "Spare" line per spare line, then the six "Therm" lines; and of the valve file: a
// placeholder of zeros and blanks, then one per valve row.
std::vector<engine::ControlsRecord> ControlsRecords(const ControlsSelections& selections);
std::vector<engine::ValveRecord> ValveRecords(const std::vector<ValveRow>& rows);

// Writes both files of the project (after QuantityRefusal found nothing to refuse). With `beganFrom`, the
// stored form of the files as the window read or last saved them (LoadedSelections::storedForm,
// StoredFormOf), writes nothing when another copy of the program saved them since and returns their stored
// form, as engine::WriteControlsAndValveFiles does. Throws engine::RecordFileError naming the file when a
// file cannot be written; both old files then stay, unless engine::ChangeLeftStaged says that the next read
// or save finishes the save.
std::optional<engine::RecordBytes>
SaveControlSelections(const engine::ProjectFiles& project, const ControlsSelections& selections,
                      const engine::ControlsFailureInjector& inject = {},
                      const std::optional<engine::RecordBytes>& beganFrom = std::nullopt);

// The stored form of the files once they hold `selections` (engine::ControlsStoredForm).
engine::RecordBytes StoredFormOf(const ControlsSelections& selections);

// The question of controls that another copy of the program saved since the window showed them.
std::string ControlsChangedMessage(std::string_view projectName);

// The selections as the files keep them, with what the engineer should know of damaged files, the
// caption of the valve rows' pressure drops (PressureDropCaption) and the files' stored form as read
// (engine::ControlsAndValveFiles::storedForm), from which a save tells a change another copy made since.
struct LoadedSelections {
    ControlsSelections selections;
    std::vector<std::string> notes;
    std::string pressureDropCaption;
    engine::RecordBytes storedForm;
};

// Reads both files (missing ones are empty and are not created). Valve and spare lines come back with
// their quantity, unit MLP and Total MLP; the actuator line with its quantity and, as the summary shows it,
// no unit MLP or Total MLP while its price is 0; the "Therm" lines set the thermostat lines in order
// (quantity, unit MLP and total); valve rows come back cell by cell from the second record on (those of
// units without a valve with their valve cells empty, not zeros). A thermostat block shorter or longer
// than six lines, a second actuator line, or a file ending in a cut-off record, is read as far as it is
// whole and named in a note. The pressure drops are stored in the captions of the project's units (its unit
// file and defaults, read for the caption). Throws engine::RecordFileError when a file cannot be read.
LoadedSelections LoadControlSelections(const engine::ProjectFiles& project);

// The lines of the project's controls file as a controls window opened now shows them: the lines that
// LoadControlSelections reads (valve, actuator, spare and the six thermostat lines, values that are no
// numbers empty), the thermostat lines then priced from the product database of `programFolder` as the
// window prices them (PriceThermostatLinesFrom; lines it cannot price keep their saved prices). The valve
// rows are not read. Throws engine::RecordFileError when the file cannot be read.
ControlsSelections ShownControlsLines(const engine::ProjectFiles& project,
                                      const std::filesystem::path& programFolder);

// What is said of a project deleted while its controls window stayed open, which keeps no file, prints no
// sheet and writes no workbook of it: "The project <name> no longer exists; <notDone>.".
std::string ProjectGoneMessage(const std::string& projectName, const std::string& notDone);

} // namespace selvane::accessories
