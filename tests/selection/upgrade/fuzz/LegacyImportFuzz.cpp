// Feeds any bytes to the upgrade of an older project as its legacy unit file, on copies of the demo
// databases: the first byte chooses the steps (bit 0 new prices, bit 1 new performance), the rest is the
// file. Every input must end in the closing message or a refusal, never in a crash or an exception that
// escapes. Start its corpus with the files fuzz_legacy_import_corpus writes.
#include "selection/upgrade/ProjectUpgrade.h"
#include "tests/selection/upgrade/LegacyProject.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A program folder of this process with copies of the product databases and an empty projects folder.
fs::path ProgramFolder() {
    const fs::path folder = fs::temp_directory_path() / ("selvane_fuzz_legacy_" + std::to_string(::getpid()));
    fs::create_directories(folder / "projects");
    for (const char* database : {"FCU.dat", "FCU.dta"}) {
        fs::copy_file(fs::path(SELVANE_PROGRAM_DIR) / database, folder / database,
                      fs::copy_options::overwrite_existing);
    }
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace selvane::selection;
    static const fs::path program = ProgramFolder();
    if (size == 0) {
        return 0;
    }
    const fs::path projects = program / "projects";
    fs::remove(projects / "Legacy.fcu");
    fixtures::WriteFile(projects / "Legacy.prj", fixtures::HeaderBytes("Legacy"));
    fixtures::WriteFile(projects / "Legacy.sel",
                        std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    ImportProject(program, "U", "Legacy", {(data[0] & 1) != 0, (data[0] & 2) != 0});
    return 0;
}
