#pragma once
// Deleting a project: every file of the projects folder named after it, whatever its extension.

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

// Removes the files "<name>.<extension>" of the folder whose base name equals `name` exactly (letter
// case counts; "Alpha.v2.prj", "Alpha2.prj", "alpha.prj" and "AlphaTP.fcu" are other files), and the
// controls files of an interrupted save still waiting beside their places. The header
// ".prj" goes last and only when every other file went, so a project whose deletion failed stays a
// project. `remove` removes one file (std::filesystem::remove when empty).
ProjectDeletion DeleteProjectFiles(const std::filesystem::path& projectsFolder, std::string_view name,
                                   const FileRemover& remove = {});

// The message for a deletion that left files behind.
std::string DeletionFailureMessage(std::string_view name, const ProjectDeletion& deletion);

} // namespace selvane::project
