/*
 * Scans the projects folder, without its subfolders, into a sorted list of names. Errors of the
 * scan arrive as codes, so one that fails midway returns the names gathered until then.
 */
#include "project/explorer/ProjectList.h"

#include "engine/records/FilePresence.h"
#include "engine/records/ProjectFiles.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace selvane::project {

namespace fs = std::filesystem;

std::vector<std::string> ListProjects(const fs::path& projectsFolder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(projectsFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        if (path.extension() != ".prj") {
            continue;
        }
        // A header that cannot be read is listed all the same: opening it tells why, rather than the project
        // seeming gone.
        std::error_code typeError;
        // is_regular_file is false also when the type cannot be read, so a second look decides
        // before the name is dropped.
        if (!entry->is_regular_file(typeError) &&
            engine::LookAtFile(path).presence != engine::FilePresence::Unreadable) {
            continue;
        }
        std::string name = path.stem().string();
        // The explorer trims a node's text before opening its files, so a name with outer blanks
        // would lead to another file.
        if (!engine::ProjectNameError(name) && rt::Trim(name) == name) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string lowerA = rt::LCase(a);
        const std::string lowerB = rt::LCase(b);
        // The byte order of names equal but for case keeps the result independent of the order the
        // folder is read in.
        return lowerA != lowerB ? lowerA < lowerB : a < b;
    });
    return names;
}

} // namespace selvane::project
