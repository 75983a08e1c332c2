#pragma once
// The files that the import of an older project changes together: its unit file and its header.

#include "engine/records/ProjectFiles.h"

#include <filesystem>
#include <vector>

namespace selvane::engine {

// The unit file, then the header, in the order an import replaces them together (ReplaceFilesTogether): the
// staged header, which carries the stamp, is written last, and decides.
std::vector<std::filesystem::path> ImportedFiles(const ProjectFiles& project);

// Settles an import of the project that was stopped on the way (a kill, a power cut) before the project is
// read: one stopped once everything it writes was staged is finished, one stopped earlier is undone, so that
// the project is either imported whole or as it was before. Does nothing when nothing is staged or when the
// project's header file is gone (what is left of a deleted project goes with RemoveLeftoverProject); else
// takes the project's lock (ProjectLock), which settles it, waiting as the project says for an import under
// way in another copy of the program. Throws RecordFileError, naming the project and the file, when the
// import cannot be settled, so that nothing reads the project half imported.
void SettleStoppedImport(const ProjectFiles& project);

// SettleStoppedImport for one who holds the project's exclusive lock.
void SettleStoppedImportLocked(const ProjectFiles& project);

} // namespace selvane::engine
