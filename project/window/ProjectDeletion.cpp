#include "project/window/ProjectDeletion.h"

#include "engine/records/ProjectLock.h"

namespace selvane::project {

ProjectDeletion DeleteProjectFiles(const engine::ProjectFiles& project, const FileRemover& remove) {
    engine::RemoveLeftoverProjects(project.Folder());
    const engine::ProjectLock lock(project);
    return engine::RemoveProjectFiles(project, remove);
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
