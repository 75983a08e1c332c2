// Feeds any bytes to the upgrade of an older project as its legacy unit file, on copies of the demo
// databases: the first byte chooses the steps (bit 0 new prices, bit 1 new performance), the rest is the
// file. Every input must end in the closing message or a refusal, never in a crash or an exception that
// escapes. Start its corpus with the files fuzz_legacy_import_corpus writes.
#include "selection/upgrade/ProjectUpgrade.h"
#include "tests/fixtures/ScratchPath.h"
#include "tests/selection/upgrade/LegacyProject.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// A program folder of this process with copies of the product databases and an empty projects folder.
class ProgramFolder : public selvane::testing::ScratchPath {
public:
    ProgramFolder() : ScratchPath("selvane_fuzz_legacy") {
        fs::create_directories(Path() / "projects");
        for (const char* database : {"FCU.dat", "FCU.dta"}) {
            fs::copy_file(fs::path(SELVANE_PROGRAM_DIR) / database, Path() / database,
                          fs::copy_options::overwrite_existing);
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace selvane::selection;
    static const ProgramFolder folder;
    const fs::path& program = folder.Path();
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
