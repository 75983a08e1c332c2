/*
 * Narrows the folder's project names to those whose project file carries no version, keeping the
 * order ListProjects gives.
 */
#include "project/import/ProjectsToUpgrade.h"

#include "engine/records/RecordFile.h"
#include "project/explorer/ProjectList.h"
#include "selection/upgrade/ProjectUpgrade.h"

namespace selvane::project {

std::vector<std::string> ProjectsToUpgrade(const std::filesystem::path& projectsFolder) {
    std::vector<std::string> names;
    for (std::string& name : ListProjects(projectsFolder)) {
        // The try sits inside the loop, so an unreadable file costs only its own name and the rest
        // are still tested.
        try {
            if (selection::CarriesNoVersion(engine::ProjectFiles(projectsFolder, name)))
                names.push_back(std::move(name));
        } catch (const engine::RecordFileError&) { // unreadable: not offered
        }
    }
    return names;
}

} // namespace selvane::project
