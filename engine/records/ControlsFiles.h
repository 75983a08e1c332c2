#pragma once

#include "engine/records/ControlsRecord.h"
#include "engine/records/FilesReplacedTogether.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectFiles.h"
#include "engine/records/RecordFile.h"
#include "engine/records/ValveRecord.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace selvane::engine {

// The controls file (.ctl) and the valve file (.val) of a project, which keep the controls window's lines.
std::filesystem::path ControlsFilePath(const ProjectFiles& project);
std::filesystem::path ValveFilePath(const ProjectFiles& project);

// Every whole record of the controls file, in order; `damage` names a cut-off record at its end. Reading
// creates no file: a missing file has no records. A save of both files that a kill interrupted is first
// finished or undone (see WriteControlsAndValveFiles). Throws RecordFileError when the file cannot be read.
RecordRead<std::vector<ControlsRecord>> ReadControlsFile(const ProjectFiles& project);

// Both files read as ReadControlsFile reads one, under the project's shared lock, so that they come from
// one save even while another copy of the program saves. `storedForm` is what a save compares to tell
// whether another copy saved the files since (ControlsStoredForm of the whole records as they are stored).
struct ControlsAndValveFiles {
    RecordRead<std::vector<ControlsRecord>> controls;
    RecordRead<std::vector<ValveRecord>> valves;
    RecordBytes storedForm;
};
ControlsAndValveFiles ReadControlsAndValveFiles(const ProjectFiles& project);

// A failure injected into one of the two file replacements (tests of the failure paths).
using ControlsFailureInjector = FilesFailureInjector;

// The stored form (ControlsAndValveFiles::storedForm) of both files once they hold these records: the
// number of controls records, then the bytes of every whole record of both files, as stored.
RecordBytes ControlsStoredForm(const std::vector<ControlsRecord>& controls,
                               const std::vector<ValveRecord>& valves);

// Replaces both files with the records given, under the project's lock (ProjectLock, which it takes).
// Either both files are replaced or neither, also when the program is killed on the way: both new
// files are first staged complete beside the old ones ("<project>.ctl.pending", then
// "<project>.val.pending"; `inject` sees TemporaryWritten of each), then each takes its old file's place
// (`inject` sees BeforeRename of each). A staged valve file is a save whose new files are both complete,
// which the next save or read finishes; a staged controls file alone is a save interrupted before that,
// which is undone. A failure puts both old files back (a file that was missing is removed again) and
// throws RecordFileError naming the file that failed, or ChangeLeftStaged when the save is to be finished
// by the next read or save.
// With `beganFrom`, the stored form of the files as a window read or last saved them, nothing is written
// when the files as stored under the lock (a stopped save settled first) no longer have that form: another
// copy of the program saved them since. Their stored form is then returned; given as `beganFrom`, it lets
// a save with the engineer's consent write over that change and no later one. Without it nothing is
// compared.
std::optional<RecordBytes>
WriteControlsAndValveFiles(const ProjectFiles& project, const std::vector<ControlsRecord>& controls,
                           const std::vector<ValveRecord>& valves, const ControlsFailureInjector& inject = {},
                           const std::optional<RecordBytes>& beganFrom = std::nullopt);

} // namespace selvane::engine
