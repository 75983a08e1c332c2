#include "printing/setup/PrintDispatch.h"

#include "platform/workbook/Reports.h"
#include "printing/controls/PrintControlsPriceSheet.h"
#include "printing/printclass/PrintFailure.h"
#include "printing/sheet/PrintPerformance.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/Text.h"
#include "session/AppState.h"
#include "session/PrintSubject.h"

#include <vector>

namespace selvane::printing {

namespace {

std::int16_t Flag(bool set) {
    return set ? std::int16_t{-1} : std::int16_t{0};
}

DispatchOutcome Failed(const std::string& message) {
    return {.ran = true, .failed = true, .message = message, .damage = {}};
}

// What a printer that prints each sheet as a job of its own has printed of the project's `units` when the
// sheet of units[stopped] failed: the sheets before it, but not those after it, nor that one unless its job
// went to the printer unconfirmed (`sent`).
std::string SheetsNotPrinted(const std::vector<engine::UnitRecord>& units, std::size_t stopped, bool sent) {
    const std::string of = " of " + std::to_string(units.size()) + ")";
    std::string told;
    if (stopped > 0) {
        told += "\nSheets printed (" + std::to_string(stopped) + of + ": those of the units before it.";
    }
    const std::size_t notPrinted = sent ? stopped + 1 : stopped;
    if (notPrinted == units.size()) {
        return told;
    }
    told += "\nSheets not printed (" + std::to_string(units.size() - notPrinted) + of + ":";
    for (std::size_t i = notPrinted; i < units.size(); ++i) {
        told += "\n" + rt::Trim(units[i].unitTag);
    }
    return told;
}

// The performance data sheet of every stored unit of the project, as one batch of the printer.
// A unit file that ends in a cut-off record: its whole units are printed, and the engineer is told of the
// rest after the closing message.
DispatchOutcome PrintProject(const AppState& state, const std::string& projectName,
                             const PrintDevices& shownDevices) {
    // Every sheet prints at once: into a file, the preview pages would be drawn only to be deleted.
    const PrintDevices devices{shownDevices.printer, shownDevices.preview, shownDevices.printer.WritesFile()};
    std::vector<engine::UnitRecord> units;
    std::string damage;
    try {
        const engine::ProjectFiles project(engine::ProjectsFolder(state.ProgramFolder), projectName);
        engine::UnitFileContents contents = engine::ReadUnitFile(project);
        for (engine::UnitRecord& unit : contents.records) {
            if (!unit.IsEmpty()) {
                units.push_back(std::move(unit));
            }
        }
        damage = std::move(contents.damagedTailMessage);
    } catch (const std::exception& error) {
        return Failed(std::string("The units of the project could not be read: ") + error.what());
    }
    const auto told = [&damage](DispatchOutcome outcome) {
        outcome.damage = damage;
        return outcome;
    };
    const auto done = [&told](std::string message) {
        return told({.ran = true, .failed = false, .message = std::move(message), .damage = {}});
    };
    if (units.empty()) {
        return done(NoUnitsMessage(projectName));
    }
    devices.printer.BeginBatch(
        {projectName, "Performance Data Sheets", "", workbook::ReportsFolder(state.ProgramFolder)});
    for (std::size_t i = 0; i < units.size(); ++i) {
        try {
            PrintPerformance(state, {projectName, units[i]}, devices);
        } catch (const PrintFailure& failure) {
            // The sheets after it are not tried: a printer that refused one refuses the next alike.
            devices.printer.AbandonBatch();
            const bool sent = dynamic_cast<const PrintUnconfirmed*>(&failure) != nullptr;
            std::string message = "The performance data sheet of unit " + rt::Trim(units[i].unitTag) +
                                  (sent ? " may not have been printed. " : " could not be printed. ") +
                                  failure.what();
            if (!devices.printer.WritesFile()) {
                message += SheetsNotPrinted(units, i, sent);
            }
            return told(Failed(message));
        }
    }
    try {
        devices.printer.EndBatch();
    } catch (const PrintFailure& failure) {
        return told(Failed(failure.what()));
    }
    return done("Printing Completed");
}

} // namespace

std::string NoUnitsMessage(const std::string& projectName) {
    return "The project " + rt::Trim(projectName) + " has no units to print.";
}

DispatchOutcome DispatchPrintJob(AppState& state, const PrintSubject& subject, const PrintDevices& devices,
                                 bool printMLP, bool printInputData) {
    const std::string mode = rt::Trim(state.PrintMode);
    DispatchOutcome outcome;
    if (mode == "Performance" || mode == "Project") {
        state.PrintMLP = Flag(printMLP);
        state.PrintInputData = Flag(printInputData);
    }
    if (mode == "Performance" || mode == "Controls") {
        outcome.ran = true;
        try {
            if (mode == "Performance") {
                PrintPerformance(state, subject, devices);
            } else {
                PrintControlsPriceSheet(state, subject.projectName, devices);
            }
        } catch (const PrintFailure& failure) {
            outcome = Failed(failure.what());
        }
    } else if (mode == "Project") {
        outcome = PrintProject(state, subject.projectName, devices);
    } else {
        return outcome;
    }
    state.PrintMode.clear();
    return outcome;
}

} // namespace selvane::printing
