#pragma once

#include "printing/printclass/RunPrintJob.h"

#include <string>

namespace selvane {
struct AppState;
}

namespace selvane::printing {

// The "CONTROLS PRICE SHEET" of the project `projectName`, one print job: the project header (record 1 of the
// project file, read once), then in every pass the saved lines of the project's controls file as a controls
// window opened on it shows them (accessories::ShownControlsLines: the thermostat lines priced from the
// product database as the window prices them), those with a quantity above zero, each with its part
// designation, the thermostat lines with their description, quantity, unit price and total (the actuator
// line, priced with its valves, without a price of its own), and the grand total in US$. Lines that do not
// fit continue on further pages under the same headings, each page footed "Page n of N". A missing controls
// file reads as empty and is not created. A project whose header file is gone (deleted while its controls
// window stayed open) prints nothing: PrintFailure says that the project no longer exists. Throws
// PrintFailure naming what failed.
void PrintControlsPriceSheet(const AppState& state, const std::string& projectName,
                             const PrintDevices& devices);

} // namespace selvane::printing
