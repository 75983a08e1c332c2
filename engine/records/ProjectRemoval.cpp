#include "engine/records/ProjectRemoval.h"

#include "engine/records/ControlsFiles.h"
#include "engine/records/CutOffRecord.h"
#include "engine/records/LegacyUnitRecord.h"
#include "engine/records/LockWait.h"
#include "engine/records/ProjectLock.h"
#include "engine/records/RecordFile.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <memory>
#include <set>
#include <sys/stat.h>

namespace selvane::engine {

namespace fs = std::filesystem;

namespace {

// The files the project's own operations make, each by its whole name, so that no file of another project is
// among them ("X.ctl.pending" is the staged controls file of "X", no file of a project "X.ctl"): the record
// files (with the legacy unit file an import reads), the controls files of a save and the unit file and
// header of an import cut short, staged beside their places (left behind, they would be put in place as the
// files of a project made later under the same name), and the lock file; the records set aside from a cut-off
// unit file are found by their names. The temporary files of the project's replacements are cleared away by
// its lock (ProjectLock).
std::vector<fs::path> NamedFilesOf(const ProjectFiles& project) {
    return {project.HeaderPath(),
            project.DefaultsPath(),
            project.UnitsPath(),
            ControlsFilePath(project),
            ValveFilePath(project),
            LegacyUnitsPath(project),
            StagedPath(ControlsFilePath(project)),
            StagedPath(ValveFilePath(project)),
            StagedPath(project.UnitsPath()),
            StagedPath(project.HeaderPath()),
            project.LockPath()};
}

// Whether an entry of the folder is a file, as a project's files are: anything but a directory (a link is
// taken as what it leads to, a link leading nowhere as a file).
bool IsFileEntry(const fs::path& path) {
    std::error_code error;
    return !fs::is_directory(path, error);
}

// Whether the folder finds a file under the name `path`: an entry of that name (itself, not what a link
// points to) that is a file.
bool FolderFindsFile(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && IsFileEntry(path);
}

// The folder's entries that are files, as it lists them.
std::vector<fs::path> ListedFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (IsFileEntry(entry->path())) {
            files.push_back(entry->path());
        }
    }
    return files;
}

void RemoveFile(const fs::path& path) {
    std::error_code error;
    if (!fs::remove(path, error) && error) {
        throw fs::filesystem_error("Cannot delete the file", path, error);
    }
}

// A project whose lock file is there but whose header is known to be gone. A lock file that cannot be
// examined is not taken for one: nothing is removed on a guess.
bool IsLeftover(const ProjectFiles& project) {
    std::error_code error;
    return fs::exists(fs::symlink_status(project.LockPath(), error)) && HeaderFileGone(project);
}

} // namespace

std::vector<ListedProjectFile> ProjectFilesAmong(const ProjectFiles& project,
                                                 const std::vector<fs::path>& listing,
                                                 const FolderFinds& finds) {
    const std::vector<fs::path> named = NamedFilesOf(project);
    const std::string& name = project.Name();
    const std::string foldedName = rt::LCase(name);
    std::set<std::string> listedNames;
    for (const fs::path& entry : listing) {
        listedNames.insert(entry.filename().string());
    }
    std::vector<ListedProjectFile> files;
    for (const fs::path& entry : listing) {
        // The own name the entry may stand for: the project's name in place of its first letters when those
        // differ from it in letter case alone.
        const std::string entryName = entry.filename().string();
        if (entryName.size() < name.size() || rt::LCase(entryName.substr(0, name.size())) != foldedName) {
            continue;
        }
        const std::string ownName = name + entryName.substr(name.size());
        const fs::path own = project.Folder() / ownName;
        if (std::find(named.begin(), named.end(), own) == named.end() &&
            !IsCutOffRecordName(project, ownName)) {
            continue;
        }
        // Spelled otherwise, the entry is what the folder finds under the own name only when no entry has
        // that name: a folder that tells case apart finds nothing there.
        if (ownName == entryName || (!listedNames.contains(ownName) && finds(own))) {
            files.push_back({entry, own});
        }
    }
    const auto rank = [&project](const ListedProjectFile& file) {
        return file.own == project.HeaderPath() ? 0 : file.own == project.LockPath() ? 2 : 1;
    };
    std::stable_sort(
        files.begin(), files.end(),
        [&rank](const ListedProjectFile& a, const ListedProjectFile& b) { return rank(a) < rank(b); });
    return files;
}

ProjectRemoval RemoveProjectFiles(const ProjectFiles& project, const FileRemover& remove) {
    ProjectRemoval removal;
    for (const auto& [file, own] :
         ProjectFilesAmong(project, ListedFiles(project.Folder()), FolderFindsFile)) {
        // The lock file goes only when everything before it went.
        if (own == project.LockPath() && !removal.Complete()) {
            break;
        }
        try {
            remove ? remove(file) : RemoveFile(file);
            removal.removed.push_back(file);
            removal.headerRemoved = removal.headerRemoved || own == project.HeaderPath();
        } catch (const fs::filesystem_error& error) {
            removal.failures.push_back(file.filename().string() + ": " + error.code().message());
            if (own == project.HeaderPath()) {
                break; // the project stays whole
            }
        }
    }
    return removal;
}

ProjectRemoval RemoveLeftoverProject(const ProjectFiles& project) {
    if (!IsLeftover(project)) {
        return {};
    }
    const ProjectLock lock(project, ProjectPresence::New);
    // A new project of the name may have been made while the lock was waited for.
    return HeaderFileGone(project) ? RemoveProjectFiles(project) : ProjectRemoval{};
}

void RemoveLeftoverProjects(const fs::path& projectsFolder) {
    // A project at work in another copy of the program is not waited for.
    const auto atOnce = std::make_shared<PlainLockWait>(std::chrono::milliseconds(0));
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(projectsFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == ".lock") {
            names.push_back(entry->path().stem().string());
        }
    }
    for (const std::string& name : names) {
        try {
            const ProjectFiles project(projectsFolder, name, atOnce);
            if (project.Name() == name) {
                RemoveLeftoverProject(project);
            }
        } catch (const InvalidProjectName&) {
        } catch (const RecordFileError&) {
        }
    }
}

} // namespace selvane::engine
