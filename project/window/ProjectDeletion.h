#pragma once
// Deleting a project: every file of the projects folder named after it, whatever its extension.

#include "engine/records/ProjectFiles.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::project {

// Removes one file; throws std::filesystem::filesystem_error when it cannot.
using FileRemover = std::function<void(const std::filesystem::path&)>;

struct ProjectDeletion {
    std::vector<std::filesystem::path> removed;
    std::vector<std::string> failures; // one line per file that could not go

    bool Complete() const { return failures.empty(); }
};

// Removes the files "<name>.<extension>" of the projects folder whose base name equals the project's name
// exactly (letter case counts; "Alpha.v2.prj", "Alpha2.prj", "alpha.prj" and "AlphaTP.fcu" are other files),
// and the controls files of an interrupted save still waiting beside their places. It runs under the
// project's lock (engine::ProjectLock), so that no other copy of the program is changing the project
// meanwhile, and a change another copy makes after it finds the project gone and creates nothing. The header
// ".prj" goes after the others and only when every other file went, so a project whose deletion failed stays
// a project; the lock file goes last. `remove` removes one file (std::filesystem::remove when empty). Throws
// engine::RecordFileError, with nothing deleted, when the lock is not had or the project is gone already.
ProjectDeletion DeleteProjectFiles(const engine::ProjectFiles& project, const FileRemover& remove = {});

// The message for a deletion that left files behind.
std::string DeletionFailureMessage(std::string_view name, const ProjectDeletion& deletion);

} // namespace selvane::project
