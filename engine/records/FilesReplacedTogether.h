#pragma once
// Several files of a project replaced whole together or not at all, also when the program is killed on the
// way: the controls and valve files of a controls save, the unit file and header of an import.

#include "engine/records/RecordFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace selvane::engine {

// A failure injected into one of the replacements (tests of the failure paths), with the file it concerns.
using FilesFailureInjector = std::function<void(const std::filesystem::path& target, ReplaceStep step)>;

struct NewFileContents {
    std::filesystem::path target;
    std::string contents;
};

// A change that failed after the last file was staged whole and whose staged copy could not be removed: it
// was not undone, and the next settling (SettleStagedFiles) finishes it; the message says so.
class ChangeLeftStaged : public RecordFileError {
public:
    using RecordFileError::RecordFileError;
};

// Replaces every file with its new contents, all or none. Each new file is first staged complete beside its
// old one, in the order given (StageFileContents, "<target>.pending"; `inject` sees TemporaryWritten of
// each), then each takes its old file's place in the same order (CommitStagedFile; `inject` sees
// BeforeRename of each). The staged copy of the last file decides: once it is there every new file is
// complete, and a change stopped from then on is finished by SettleStagedFiles; a change stopped before it
// is undone there. A failure puts back the old files already replaced (a file that was missing is removed
// again), removes what was staged, the last file's copy first, and throws RecordFileError naming the file
// that failed. When the last file's copy cannot be removed, the change is left for the next settling to finish
// (nothing is put back) and ChangeLeftStaged is thrown. The caller holds the project's lock (ProjectLock).
void ReplaceFilesTogether(const std::vector<NewFileContents>& files, const FilesFailureInjector& inject = {});

// True when one of `targets` has a staged copy beside it.
bool AnyStaged(const std::vector<std::filesystem::path>& targets);

// Settles a change of `targets` (the files of one ReplaceFilesTogether, in its order) that was stopped on the
// way: when the last target is staged, the staged copies take their files' places in order (those already
// in place are passed over); otherwise the staged copies are removed and the old files stay. The caller holds
// the project's lock. Throws RecordFileError when a staged copy cannot take its place.
void SettleStagedFiles(const std::vector<std::filesystem::path>& targets);

} // namespace selvane::engine
