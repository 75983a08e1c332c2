#pragma once
// Deleting a project: the files of the projects folder that its own operations make, and no other.

#include "engine/records/ProjectFiles.h"
#include "engine/records/ProjectRemoval.h"

#include <string>
#include <string_view>

namespace selvane::project {

using FileRemover = engine::FileRemover;
using ProjectDeletion = engine::ProjectRemoval;

// Removes the project's files as engine::RemoveProjectFiles says (the header first, the lock file last),
// under the project's lock (engine::ProjectLock), so that no other copy of the program is changing the
// project meanwhile, and a change another copy makes after it finds the project gone and creates nothing.
// What deletions cut short left of projects of the folder goes first (engine::RemoveLeftoverProjects).
// `remove` removes one file of the project (std::filesystem::remove when empty). Throws
// engine::RecordFileError, with nothing of the project deleted, when the lock is not had or the project is
// gone already.
ProjectDeletion DeleteProjectFiles(const engine::ProjectFiles& project, const FileRemover& remove = {});

// The message for a deletion that left files behind: one whose header could not go deleted nothing and the
// project stays whole; after the header, the files left go with the next deletion of a project, or before a
// new project of the name is made (engine::RemoveLeftoverProject).
std::string DeletionFailureMessage(std::string_view name, const ProjectDeletion& deletion);

} // namespace selvane::project
