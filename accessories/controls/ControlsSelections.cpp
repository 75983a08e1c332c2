/*
 * Turns what the controls window shows into the records of a project's controls and valve files,
 * and turns those records back into cell texts. Quantities and prices are text in the window and
 * 16-bit integers and Singles in the files, so a save needs QuantityRefusal to come back empty
 * before SaveControlSelections converts anything. Loading sorts the controls lines by their kind,
 * rebuilds the totals and collects notes on values or lines it could not show. The stored form
 * read with the files, or worked out by StoredFormOf after a save, is what the next save is
 * compared against.
 */
#include "accessories/controls/ControlsSelections.h"

#include "accessories/controls/PressureDropCaption.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace selvane::accessories {

namespace {

// A cell's text as a number: the whole text, 0 when it is none.
double CellNumber(const std::string& text) {
    return rt::ParseNumber(text).value_or(0.0);
}

// A text that is no number becomes 0 here, so an empty cell and a cell showing 0 are stored alike;
// the loaders decide afterwards which zeros are shown empty again.
std::int16_t CellInteger(const std::string& text) {
    return rt::CInt(CellNumber(text));
}

float CellSingle(const std::string& text) {
    return rt::CSng(CellNumber(text));
}

// A quantity the files can keep as the window shows it: blanks around it aside, the text is empty (0) or
// digits alone up to 32767 ("007" is 7). A sign, a separator, a point or a letter refuses it, since the
// number saved would be another than the one typed ("1,000" would go as 1, "12a" as 12).
bool IsStorableQuantity(const std::string& text) {
    const std::string digits = rt::Trim(text);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // Leading zeros are dropped before the length is judged. For an empty text or one of zeros
    // alone find_first_not_of gives npos, which min turns into the length, so substr yields an
    // empty text and the quantity passes as 0.
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string significant = digits.substr(first);
    // Up to four significant digits always fit. Five are compared by value, so 32767 passes and
    // 32768 does not. Six or more are refused before std::stoi is reached, which keeps a very long
    // text from overflowing it.
    return significant.size() < 5 ||
           (significant.size() == 5 && std::stoi(significant) <= std::numeric_limits<std::int16_t>::max());
}

std::string Refusal(const std::string& line, const std::string& quantity) {
    return "The quantity \"" + quantity + "\" of " + line +
           " is not a whole number from 0 to 32767 written in digits alone (blanks before or after it are "
           "ignored). Nothing was saved.";
}

// The line's Total MLP is not stored, since PartLineOf works it out again from quantity and price.
// The description of a part line is a full width of zero bytes, while thermostat lines carry a
// real one.
engine::ControlsRecord PartRecord(const PartLine& line, std::string_view kind) {
    return {line.partNo, std::string(engine::ControlsRecord::kDescriptionWidth, '\0'), std::string(kind),
            CellInteger(line.quantity), CellSingle(line.unitMLP)};
}

// A Single of the files as its cell shows it. A value that is no finite number (a damaged file, or a total
// beyond a Single) shows empty and is counted, so that the load can name its file.
std::string Shown(float value, std::size_t& unreadable) {
    // The count belongs to the caller and grows across many calls, so one note can speak for a
    // whole file.
    if (!std::isfinite(value)) {
        ++unreadable;
        return {};
    }
    return rt::CStr(value);
}

std::string UnreadableNote(const std::filesystem::path& file, std::size_t unreadable) {
    return "The file \"" + file.filename().string() + "\" holds " + std::to_string(unreadable) +
           (unreadable == 1 ? " value that is no number; its cell is"
                            : " values that are no numbers; their cells are") +
           " shown empty.";
}

// Quantity 3 at a unit price of 12.5 gives a total of 37.5. When the price is no finite number the
// product is none either, so both cells are empty and the count grows by two: it counts cells, not
// records.
PartLine PartLineOf(const engine::ControlsRecord& record, std::size_t& unreadable) {
    // Integer times Single is a Single.
    const float total = static_cast<float>(record.Qty) * record.UnitPrice;
    return {record.PartNo, std::to_string(record.Qty), Shown(record.UnitPrice, unreadable),
            Shown(total, unreadable)};
}

// The actuators are priced with their valves: the summary shows their line without a unit MLP or Total MLP.
PartLine ActuatorLineOf(const engine::ControlsRecord& record, std::size_t& unreadable) {
    // Only a price of exactly zero hides the two cells. A price that is not a number fails this
    // comparison and goes on to PartLineOf, where it is counted as unreadable.
    if (record.UnitPrice == 0.0F) {
        return {record.PartNo, std::to_string(record.Qty), {}, {}};
    }
    return PartLineOf(record, unreadable);
}

std::string Number(std::int16_t value) {
    return std::to_string(value);
}

} // namespace

// Stops at the first line that does not fit, in the order summary, actuator, spares, thermostats,
// and names that line only. An empty result is the go-ahead for saving.
std::string QuantityRefusal(const ControlsSelections& selections) {
    for (const PartLine& line : selections.summary) {
        if (!IsStorableQuantity(line.quantity)) {
            return Refusal("the valve " + line.partNo, line.quantity);
        }
    }
    if (selections.actuator && !IsStorableQuantity(selections.actuator->quantity)) {
        return Refusal("the actuator " + selections.actuator->partNo, selections.actuator->quantity);
    }
    for (const PartLine& line : selections.spares) {
        if (!IsStorableQuantity(line.quantity)) {
            return Refusal("the spare part " + line.partNo, line.quantity);
        }
    }
    for (const ThermostatLine& line : selections.thermostats) {
        if (!IsStorableQuantity(line.quantity)) {
            return Refusal("the thermostat " + line.model + " (" + line.description + ")", line.quantity);
        }
    }
    return {};
}

// The order within a kind matters most for the thermostats: the loader matches them to their lines
// by position alone and does not read model or description back.
std::vector<engine::ControlsRecord> ControlsRecords(const ControlsSelections& selections) {
    std::vector<engine::ControlsRecord> records;
    for (const PartLine& line : selections.summary) {
        records.push_back(PartRecord(line, engine::kValveLine));
    }
    if (selections.actuator) {
        records.push_back(PartRecord(*selections.actuator, engine::kActuatorLine));
    }
    for (const PartLine& line : selections.spares) {
        records.push_back(PartRecord(line, engine::kSpareLine));
    }
    for (const ThermostatLine& line : selections.thermostats) {
        records.push_back({line.model, line.description, std::string(engine::kThermostatLine),
                           rt::CInt(rt::Val(line.quantity)), CellSingle(line.unitMLP)});
    }
    return records;
}

std::vector<engine::ValveRecord> ValveRecords(const std::vector<ValveRow>& rows) {
    // The loader starts at index 1, so without this blank record the first valve row would be lost
    // on reading. It is written even when there are no rows.
    std::vector<engine::ValveRecord> records(1); // the units row of the grid
    for (const ValveRow& row : rows) {
        // The values follow the field order of ValveRecord, which the loader mirrors when it fills
        // a row. Cells left empty for a unit without a valve are stored as zeros.
        records.push_back({CellInteger(row[kSno]), row[kUnitTag], row[kValve], CellInteger(row[kSizeMM]),
                           CellSingle(row[kKv]), CellSingle(row[kPressureDrop]), CellSingle(row[kCloseOff]),
                           CellSingle(row[kAuthority]), row[kActuator], row[kActuatorType],
                           CellInteger(row[kQty]), CellSingle(row[kPrice]), CellSingle(row[kWaterFlow]),
                           row[kFlowUnit], row[kWpdUnit]});
    }
    return records;
}

std::optional<engine::RecordBytes>
SaveControlSelections(const engine::ProjectFiles& project, const ControlsSelections& selections,
                      const engine::ControlsFailureInjector& inject,
                      const std::optional<engine::RecordBytes>& beganFrom) {
    return engine::WriteControlsAndValveFiles(project, ControlsRecords(selections),
                                              ValveRecords(selections.valves), inject, beganFrom);
}

// Built from the same two record lists as a save, so that the result can serve as beganFrom for
// the next one.
engine::RecordBytes StoredFormOf(const ControlsSelections& selections) {
    return engine::ControlsStoredForm(ControlsRecords(selections), ValveRecords(selections.valves));
}

std::string ControlsChangedMessage(std::string_view projectName) {
    return "The controls of the project \"" + rt::Trim(projectName) +
           "\" were saved since this window showed them. Save over them?\r\n"
           "Yes replaces them by the controls shown; No saves nothing and keeps the controls shown.";
}

namespace {

// The lines of the controls file as the controls window shows them once read, with the notes on what a
// damaged file lacks (`file` names it): the summary's valve lines, its first actuator line, the spare lines
// and the first six thermostat lines with their saved quantities and prices.
LoadedSelections ControlsLinesOf(const engine::RecordRead<std::vector<engine::ControlsRecord>>& controls,
                                 const std::filesystem::path& file) {
    // Only the controls lines and their notes are filled in here; valve rows, caption and stored
    // form are left to LoadControlSelections.
    LoadedSelections loaded;
    ControlsSelections& selections = loaded.selections;
    std::size_t unreadable = 0;
    std::size_t thermostats = 0;
    std::size_t extraThermostats = 0;
    std::size_t extraActuators = 0;
    for (const engine::ControlsRecord& record : controls.record) {
        if (record.Kind == engine::kValveLine) {
            selections.summary.push_back(PartLineOf(record, unreadable));
        } else if (record.Kind == engine::kActuatorLine) {
            // The test comes before the conversion, so unreadable values of a passed-over actuator
            // line are not counted: no cell shows them.
            if (selections.actuator) {
                ++extraActuators;
                continue;
            }
            selections.actuator = ActuatorLineOf(record, unreadable);
        } else if (record.Kind == engine::kSpareLine) {
            selections.spares.push_back(PartLineOf(record, unreadable));
        } else if (record.Kind == engine::kThermostatLine) {
            // Keeps the index below within the six lines. With eight thermostat records the first
            // six are taken and extraThermostats ends at 2.
            if (thermostats == kThermostatLines) {
                ++extraThermostats;
                continue;
            }
            // The n-th thermostat record fills the n-th line. Model and description stay as the
            // default lines have them; only quantity and prices come from the file.
            ThermostatLine& line = selections.thermostats[thermostats++];
            line.quantity = Number(record.Qty);
            SetUnitMLP(line, Shown(record.UnitPrice, unreadable));
        }
    }
    if (!controls.damage.empty()) {
        loaded.notes.push_back(controls.damage);
    }
    if (unreadable > 0) {
        loaded.notes.push_back(UnreadableNote(file, unreadable));
    }
    // No thermostat lines at all is not reported, since a missing file reads as empty too.
    if (thermostats > 0 && thermostats < kThermostatLines) {
        loaded.notes.push_back("The controls file holds " + std::to_string(thermostats) +
                               " of the six thermostat lines; the others are empty.");
    }
    if (extraThermostats > 0) {
        loaded.notes.push_back("The controls file holds " + std::to_string(extraThermostats) +
                               " thermostat lines more than six; they were passed over.");
    }
    if (extraActuators > 0) {
        // The count left out the line that was kept, hence the one added: three actuator lines
        // give two extra and a note of three.
        loaded.notes.push_back("The controls file holds " + std::to_string(extraActuators + 1) +
                               " actuator lines; only the first was read.");
    }
    return loaded;
}

} // namespace

ControlsSelections ShownControlsLines(const engine::ProjectFiles& project,
                                      const std::filesystem::path& programFolder) {
    // Only the selections are kept; the notes on a damaged file are dropped here. The prices come
    // second, over the saved ones, so that a line without a price in the database still has its
    // saved one.
    ControlsSelections shown =
        ControlsLinesOf(engine::ReadControlsFile(project), engine::ControlsFilePath(project)).selections;
    PriceThermostatLinesFrom(shown.thermostats, programFolder);
    return shown;
}

std::string ProjectGoneMessage(const std::string& projectName, const std::string& notDone) {
    return "The project " + projectName + " no longer exists; " + notDone + ".";
}

LoadedSelections LoadControlSelections(const engine::ProjectFiles& project) {
    const engine::ControlsAndValveFiles files = engine::ReadControlsAndValveFiles(project);
    LoadedSelections loaded = ControlsLinesOf(files.controls, engine::ControlsFilePath(project));
    loaded.storedForm = files.storedForm;
    ControlsSelections& selections = loaded.selections;
    // A count of its own, apart from the one in ControlsLinesOf, so that each note names the file
    // its values came from.
    std::size_t unreadable = 0;

    const auto& valves = files.valves;
    // Index 0 is the placeholder that ValveRecords writes. An empty file has no records and the
    // loop does not run.
    for (std::size_t r = 1; r < valves.record.size(); ++r) {
        const engine::ValveRecord& record = valves.record[r];
        ValveRow row{Number(record.Sno),
                     record.UnitTag,
                     record.Valve,
                     Number(record.SizeMM),
                     Shown(record.Kv, unreadable),
                     Shown(record.PressureDrop, unreadable),
                     Shown(record.CloseOff, unreadable),
                     Shown(record.Authority, unreadable),
                     record.Actuator,
                     record.ActuatorType,
                     Number(record.Qty),
                     Shown(record.Price, unreadable),
                     {},
                     record.FlowUnit,
                     record.WpdUnit};
        // The row starts with this cell empty. A flow of 0 with a flow unit is a real figure and
        // shows as a number; a flow of 0 without a unit means none was stored and stays empty.
        if (!record.FlowUnit.empty() || record.WaterFlow != 0.0F) {
            row[kWaterFlow] = Shown(record.WaterFlow, unreadable);
        }
        // A unit that got no valve shows its valve cells empty again, not as zeros.
        if (record.Valve.empty()) {
            // The pressure drop and the quantity are not among these and keep what was read.
            for (const DetailsColumn column : {kSizeMM, kKv, kCloseOff, kAuthority, kPrice}) {
                row[column].clear();
            }
        }
        selections.valves.push_back(std::move(row));
    }
    if (!valves.damage.empty()) {
        loaded.notes.push_back(valves.damage);
    }
    if (unreadable > 0) {
        loaded.notes.push_back(UnreadableNote(engine::ValveFilePath(project), unreadable));
    }
    // Comes after the loop because the caption depends on which rows have a pressure drop and
    // which caption each row carries. It reads two more project files, so an unreadable one of
    // these fails the whole load.
    loaded.pressureDropCaption =
        ProjectPressureDropCaption(project, selections.valves, engine::ReadUnitFile(project).records);
    return loaded;
}

} // namespace selvane::accessories
