#pragma once
// Projects for the container estimate: units of a given range, size, quantity and fittings, written into
// the project's unit file by the record layer.

#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectFiles.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace selvane::testing {

struct PlannedUnit {
    const char* range;
    const char* size;
    std::int16_t qty = 1;
    bool extendedDrainPan = false;  // Opt1
    bool terminalBox = false;       // sq14
    bool stainlessDrainPan = false; // sq17
    bool selected = true;
};

inline engine::UnitRecord MakeUnit(const PlannedUnit& wanted, int number) {
    engine::UnitRecord unit;
    unit.unitTag = "FCU-" + std::to_string(number);
    unit.series = "QBRA";
    unit.range = wanted.range;
    unit.model = wanted.size;
    unit.qty = wanted.qty;
    unit.Opt[0] = wanted.extendedDrainPan;
    unit.sq[13] = wanted.terminalBox;
    unit.sq[16] = wanted.stainlessDrainPan;
    unit.Selected = wanted.selected;
    return unit;
}

inline void WriteUnits(const std::filesystem::path& programFolder, const std::string& project,
                       const std::vector<PlannedUnit>& units) {
    std::filesystem::create_directories(engine::ProjectsFolder(programFolder));
    const engine::ProjectFiles files(engine::ProjectsFolder(programFolder), project);
    int number = 0;
    for (const PlannedUnit& wanted : units) {
        engine::AppendUnitRecord(files, MakeUnit(wanted, ++number));
    }
}

} // namespace selvane::testing
