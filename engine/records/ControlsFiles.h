#pragma once

#include "engine/records/ControlsRecord.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectFiles.h"
#include "engine/records/RecordFile.h"
#include "engine/records/ValveRecord.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace selvane::engine {

// The controls file (.ctl) and the valve file (.val) of a project, which keep the controls window's lines.
std::filesystem::path ControlsFilePath(const ProjectFiles& project);
std::filesystem::path ValveFilePath(const ProjectFiles& project);

// Every whole record of the file, in order; `damage` names a cut-off record at its end. Reading creates no
// file: a missing file has no records. Throws RecordFileError when the file cannot be read.
RecordRead<std::vector<ControlsRecord>> ReadControlsFile(const ProjectFiles& project);
RecordRead<std::vector<ValveRecord>> ReadValveFile(const ProjectFiles& project);

// A failure injected into one of the two file replacements (tests of the failure paths).
using ControlsFailureInjector = std::function<void(const std::filesystem::path& target, ReplaceStep step)>;

// Replaces both files with the records given, each through a temporary file and a rename. Either both
// files are replaced or neither: when the valve file fails, the controls file gets its old content back
// (a file that was missing is removed again). Throws RecordFileError naming the file that failed.
void WriteControlsAndValveFiles(const ProjectFiles& project, const std::vector<ControlsRecord>& controls,
                                const std::vector<ValveRecord>& valves,
                                const ControlsFailureInjector& inject = {});

} // namespace selvane::engine
