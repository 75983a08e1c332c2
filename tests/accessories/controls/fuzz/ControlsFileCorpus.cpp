// Writes the first corpus of fuzz_controls_file into the folder given: the controls and valve files that the
// controls file tests save for their three units, in the target's input layout. The files are saved into a
// scratch project of their own, which goes again, also when the program fails.
#include "accessories/controls/ControlsSelections.h"
#include "accessories/controls/ThermostatPrices.h"
#include "accessories/controls/ValveSelection.h"
#include "accessories/controls/ValveSummary.h"
#include "engine/records/ControlsFiles.h"
#include "tests/accessories/controls/ValveUnits.h"
#include "tests/fixtures/ScratchPath.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The corpus file: the length of the controls file (two bytes, little-endian), the controls file, the valve
// file.
std::string SavedFiles() {
    using namespace selvane;
    using namespace selvane::accessories;
    const selvane::testing::ScratchPath folder("selvane_controls_corpus");
    fs::create_directories(folder.Path());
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
    const engine::ProjectFiles project(folder.Path(), "Corpus");
    engine::WriteProjectRecord(project, engine::ProjectRecord{}, engine::ProjectPresence::New);
    SaveControlSelections(project, selections);

    const std::string controls = engine::ReadFileContents(engine::ControlsFilePath(project));
    const std::string length{static_cast<char>(controls.size() & 0xFF),
                             static_cast<char>(controls.size() >> 8)};
    return length + controls + engine::ReadFileContents(engine::ValveFilePath(project));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <corpus folder>\n";
        return 2;
    }
    try {
        const std::string corpus = SavedFiles();
        fs::create_directories(argv[1]);
        std::ofstream out(fs::path(argv[1]) / "three-units", std::ios::binary);
        out << corpus;
        if (!out.flush()) {
            std::cerr << argv[0] << ": the corpus could not be written into " << argv[1] << "\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
