// Writes the first corpus of fuzz_controls_file into the folder given: the controls and valve files that the
// controls file tests save for their three units, in the target's input layout.
#include "accessories/controls/ControlsSelections.h"
#include "accessories/controls/ThermostatPrices.h"
#include "accessories/controls/ValveSelection.h"
#include "accessories/controls/ValveSummary.h"
#include "engine/records/ControlsFiles.h"
#include "tests/accessories/controls/ValveUnits.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    using namespace selvane;
    using namespace selvane::accessories;
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <corpus folder>\n";
        return 2;
    }
    const fs::path folder =
        fs::temp_directory_path() / ("selvane_controls_corpus_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    db::Connection valves;
    db::OpenConnection(valves, fs::path(SELVANE_PROGRAM_DIR) / "Valve.mdb");
    ControlsSelections selections;
    selections.valves = SelectValves(testing::ThreeUnits(), valves, {"2 - Way", "On-Off"}).rows;
    selections.summary = SummarizeValves(selections.valves, "On-Off");
    ValveSelectionTotal(selections.summary);
    selections.actuator = selections.summary.back();
    selections.summary.pop_back();
    selections.thermostats[0].quantity = "10";
    selections.thermostats[5].quantity = "2";
    db::Connection products;
    db::OpenConnection(products, fs::path(SELVANE_PROGRAM_DIR) / "FCU.dat");
    PriceThermostatLines(selections.thermostats, ReadControlsPrices(products));
    const engine::ProjectFiles project(folder, "Corpus");
    SaveControlSelections(project, selections);

    const std::string controls = engine::ReadFileContents(engine::ControlsFilePath(project));
    const std::string valveFile = engine::ReadFileContents(engine::ValveFilePath(project));
    fs::remove_all(folder);
    fs::create_directories(argv[1]);
    const std::string length{static_cast<char>(controls.size() & 0xFF),
                             static_cast<char>(controls.size() >> 8)};
    std::ofstream(fs::path(argv[1]) / "three-units", std::ios::binary) << length << controls << valveFile;
    return 0;
}
