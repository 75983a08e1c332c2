#include "project/window/ProjectDeletion.h"

#include "engine/records/ControlsFiles.h"
#include "engine/records/ProjectLock.h"
#include "engine/records/RecordFile.h"

#include <algorithm>

namespace selvane::project {

namespace fs = std::filesystem;

namespace {

// The controls files of a save cut short, staged beside their places: left behind, they would be put in
// place as the controls of a project made later under the same name.
std::vector<fs::path> StagedControlsFiles(const engine::ProjectFiles& project) {
    return {engine::StagedPath(engine::ControlsFilePath(project)),
            engine::StagedPath(engine::ValveFilePath(project))};
}

// The project's files in the order they go: the header after the others, the lock file last.
std::vector<fs::path> FilesOfProject(const engine::ProjectFiles& project) {
    const std::vector<fs::path> staged = StagedControlsFiles(project);
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(project.Folder(), error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        std::error_code typeError;
        const bool own = (path.stem() == project.Name() && path.has_extension()) ||
                         std::find(staged.begin(), staged.end(), path) != staged.end();
        if (own && !entry->is_directory(typeError)) {
            files.push_back(path);
        }
    }
    const auto rank = [&project](const fs::path& path) {
        return path == project.LockPath() ? 2 : path == project.HeaderPath() ? 1 : 0;
    };
    std::stable_sort(files.begin(), files.end(),
                     [&rank](const fs::path& a, const fs::path& b) { return rank(a) < rank(b); });
    return files;
}

void RemoveFile(const fs::path& path) {
    std::error_code error;
    if (!fs::remove(path, error) && error) {
        throw fs::filesystem_error("Cannot delete the file", path, error);
    }
}

} // namespace

ProjectDeletion DeleteProjectFiles(const engine::ProjectFiles& project, const FileRemover& remove) {
    const engine::ProjectLock lock(project);
    ProjectDeletion deletion;
    for (const fs::path& file : FilesOfProject(project)) {
        // The header and the lock file go only when everything before them went.
        if ((file == project.HeaderPath() || file == project.LockPath()) && !deletion.Complete()) {
            break;
        }
        try {
            remove ? remove(file) : RemoveFile(file);
            deletion.removed.push_back(file);
        } catch (const fs::filesystem_error& error) {
            deletion.failures.push_back(file.filename().string() + ": " + error.code().message());
        }
    }
    return deletion;
}

std::string DeletionFailureMessage(std::string_view name, const ProjectDeletion& deletion) {
    std::string text = "The project " + std::string(name) +
                       " was not deleted completely. These files could "
                       "not be deleted:";
    for (const std::string& failure : deletion.failures) {
        text += "\n" + failure;
    }
    return text;
}

} // namespace selvane::project
