// Writes the first corpus of fuzz_legacy_import into the folder given: the legacy units of the import tests,
// each file led by the byte of the steps it asks for.
#include "tests/selection/upgrade/LegacyProject.h"

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using namespace selvane::selection::fixtures;
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <corpus folder>\n";
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    std::filesystem::create_directories(corpus);
    const std::string threeRanges = LegacyUnitBytes({.tag = "FCU-1", .range = "CB", .options = {2, 4}}) +
                                    LegacyUnitBytes({.tag = "FCU-2", .range = "ve"}) +
                                    LegacyUnitBytes({.tag = "FCU-3", .range = "VE", .specialRequests = {4}});
    WriteFile(corpus / "three-ranges-no-steps", std::string(1, '\0') + threeRanges);
    WriteFile(corpus / "three-ranges-both-steps", std::string(1, '\3') + threeRanges);
    WriteFile(corpus / "heating-change-over",
              std::string(1, '\3') + LegacyUnitBytes({.tag = "FCU-H", .coilType = "HC", .changeOver = true}) +
                  LegacyUnitBytes({.tag = "FCU-D", .coilType = "HC", .type = "DC"}));
    WriteFile(corpus / "wet-bulb-above-dry-bulb",
              std::string(1, '\2') + LegacyUnitBytes({.tag = "FCU-F", .espPa = 30, .coolingEWB = 30}));
    return 0;
}
