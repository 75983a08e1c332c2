#pragma once

#include "printing/printclass/RunPrintJob.h"

namespace selvane {
struct AppState;
}

namespace selvane::printing {

// The "CONTROLS PRICE SHEET" of state.ProjectName, one print job: the project header (record 1 of the
// project file, read once), then in every pass the saved lines of the project's controls file as a controls
// window opened on it shows them (accessories::ShownControlsLines: the thermostat lines priced from the
// product database as the window prices them), those with a quantity above zero, each with its part
// designation, the thermostat lines with their description, quantity, unit price and total (the actuator
// line, priced with its valves, without a price of its own), and the grand total in US$. Lines that do not
// fit continue on further pages under the same headings, each page footed "Page n of N". A missing project
// or controls file reads as empty and is not created. Throws PrintFailure naming what failed.
void PrintControlsPriceSheet(const AppState& state, const PrintDevices& devices);

} // namespace selvane::printing
