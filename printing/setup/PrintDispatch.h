#pragma once

#include "printing/printclass/RunPrintJob.h"

#include <cstdint>
#include <string>

namespace selvane {
struct AppState;
struct PrintSubject;
}

namespace selvane::printing {

// What the printer set-up dialog's "Preview" did.
struct DispatchOutcome {
    bool ran = false;    // false: PrintMode names no job; nothing happened and PrintMode keeps its value
    bool failed = false; // the job stopped; `message` says what failed
    std::string message; // "" or the message for the engineer ("Printing Completed", a failure)
    // "" or what the engineer is told after `message`, with the warning icon: the unit file ends in a
    // cut-off record, whose unit was not printed.
    std::string damage;
};

// Runs the job named by the trimmed state.PrintMode on the subject's project:
//  - "Performance": PrintMLP and PrintInputData take the dialog's check boxes, then the performance data
//    sheet of the subject's unit;
//  - "Controls": the controls price sheet;
//  - "Project": the flags as for "Performance", then the sheet of every stored unit of the project's unit
//    file in file order (the preview prints each at once; to a PDF they make one file, a page per unit).
//    "Printing Completed" follows the last sheet when every sheet was printed (on an installed printer:
//    every job taken); a project without units says so instead; a failed sheet stops the run and names its
//    unit, and on an installed printer, where each sheet is a job of its own, the message counts the
//    sheets printed before it and lists by unit tag those not printed, that one and those after it. A unit
//    file that ends in a cut-off record prints its whole units, and `damage` says so.
// After a job PrintMode is emptied. Reading the unit file never creates it.
DispatchOutcome DispatchPrintJob(AppState& state, const PrintSubject& subject, const PrintDevices& devices,
                                 bool printMLP, bool printInputData);

// The message of a project without units to print.
std::string NoUnitsMessage(const std::string& projectName);

} // namespace selvane::printing
