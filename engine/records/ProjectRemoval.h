#pragma once
// Removing a project's files: its deletion, and finishing a deletion that was cut short.

#include "engine/records/ProjectFiles.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace selvane::engine {

// Removes one file; throws std::filesystem::filesystem_error when it cannot.
using FileRemover = std::function<void(const std::filesystem::path&)>;

// What a removal of a project's files did.
struct ProjectRemoval {
    std::vector<std::filesystem::path> removed;
    std::vector<std::string> failures; // one line per file that could not go ("<file name>: <why>")
    bool headerRemoved = false;        // the project is no longer listed

    bool Complete() const { return failures.empty(); }
};

// Whether the folder finds a file when asked for the name `path`.
using FolderFinds = std::function<bool(const std::filesystem::path& path)>;

// One of a project's files as its folder lists it.
struct ListedProjectFile {
    std::filesystem::path path; // as the folder lists it
    std::filesystem::path own;  // the project's name for it
};

// The project's files among `listing` (the files of its folder as the folder lists them), in the order a
// removal takes them: the header first, the lock file last. An entry is the project's when its name is one of
// the project's own (see RemoveProjectFiles), or differs from one in letter case alone while the folder
// finds a file under that name (`finds`) that it does not list: a folder whose names ignore letter case (a
// FAT stick, a Windows share) opens "Lobby.ctl" for "LOBBY.ctl", so that file is the project LOBBY's, and
// would be taken over by it if left. A folder that tells case apart finds no such file.
std::vector<ListedProjectFile> ProjectFilesAmong(const ProjectFiles& project,
                                                 const std::vector<std::filesystem::path>& listing,
                                                 const FolderFinds& finds);

// Removes the files of the projects folder that the project's own operations make, each known by its whole
// name: the header ".prj", the defaults ".def", the unit file ".fcu", the controls files ".ctl" and ".val",
// the legacy unit file ".sel", the files of an interrupted controls save or import still waiting beside their
// places (".ctl.pending", ".val.pending", ".fcu.pending", ".prj.pending"), the records set aside from a
// cut-off unit file (".incomplete-record", see CutOffRecordPath) and the lock file ".lock". Letter case
// counts as the folder counts it (see ProjectFilesAmong), and no other file goes: not "Alpha.v2.prj",
// "Alpha2.prj", "AlphaTP.fcu" or "Alpha.txt" for the project "Alpha", nor "alpha.prj" where the folder tells
// letter case apart, nor the files of a project "Alpha.ctl" for the project "Alpha" or of "Alpha" for
// "Alpha.ctl". The caller holds the project's lock, which has cleared away the temporary files of the
// project's replacements. The header goes first: the projects are listed by their headers, so a removal cut
// short at any point (a kill, a power cut) leaves the project listed whole or not at all; when the header
// cannot go, nothing goes. The lock file goes last, and only when every other file went: it marks what is
// left of a project whose header is gone (see RemoveLeftoverProject). `remove` removes one file
// (std::filesystem::remove when empty).
ProjectRemoval RemoveProjectFiles(const ProjectFiles& project, const FileRemover& remove = {});

// Finishes the removal of a project that was cut short: when the project's lock file is there but its header
// is known to be gone (HeaderFileGone; a deletion, or the making of a new project, stopped on the way), what
// is left of its files goes as RemoveProjectFiles removes it, under the project's lock (ProjectLock, which it
// takes and which waits as the project says). Nothing is done for a project that is whole or has no lock
// file. Throws RecordFileError when the lock is not had.
ProjectRemoval RemoveLeftoverProject(const ProjectFiles& project);

// RemoveLeftoverProject for every project of the projects folder whose lock file is there without its
// header. A project whose lock another copy of the program holds now, and a file that cannot go, are left
// for the next time.
void RemoveLeftoverProjects(const std::filesystem::path& projectsFolder);

} // namespace selvane::engine
