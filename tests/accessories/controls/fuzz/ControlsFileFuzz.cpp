// Feeds any bytes to the reading of a project's controls file and valve file, as the controls window loads
// them, and writes the lines read back into records as its save would: the first two bytes (little-endian)
// say how many of the rest are the controls file (.ctl), the others are the valve file (.val). Every input
// must end in the lines read or a RecordFileError. Start its corpus with the files fuzz_controls_file_corpus writes.
#include "accessories/controls/ControlsSelections.h"
#include "engine/records/ControlsFiles.h"
#include "tests/fixtures/ScratchPath.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace selvane;
    static const selvane::testing::ScratchPath scratch("selvane_fuzz_controls");
    const fs::path& folder = scratch.Path();
    fs::create_directories(folder);
    if (size < 2) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t controlsLength = std::min<std::size_t>(data[0] | (data[1] << 8), rest.size());
    const engine::ProjectFiles project(folder, "Fuzz");
    Write(engine::ControlsFilePath(project), rest.substr(0, controlsLength));
    Write(engine::ValveFilePath(project), rest.substr(controlsLength));
    try {
        const accessories::LoadedSelections loaded = accessories::LoadControlSelections(project);
        accessories::ControlsRecords(loaded.selections);
        accessories::ValveRecords(loaded.selections.valves);
        accessories::QuantityRefusal(loaded.selections);
    } catch (const engine::RecordFileError&) {
    }
    return 0;
}
