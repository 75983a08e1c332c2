/*
 * Removes a project's files under the project's lock and words the message for a deletion that
 * could not finish.
 */
#include "project/window/ProjectDeletion.h"

#include "engine/records/ProjectLock.h"

namespace selvane::project {

ProjectDeletion DeleteProjectFiles(const engine::ProjectFiles& project, const FileRemover& remove) {
    engine::RemoveLeftoverProjects(project.Folder());
    // The lock is a local, so it is held until the removal in the return statement below has
    // finished.
    const engine::ProjectLock lock(project);
    return engine::RemoveProjectFiles(project, remove);
}

std::string DeletionFailureMessage(std::string_view name, const ProjectDeletion& deletion) {
    std::string files;
    for (const std::string& failure : deletion.failures) {
        // Each failure begins a line of its own, so the list fits after the colon of either
        // message.
        files += "\n" + failure;
    }
    const std::string project(name);
    if (!deletion.headerRemoved) {
        return "The project " + project +
               " was not deleted; it stays as it was. Its header file could not be deleted:" + files;
    }
    return "The project " + project +
           " was not deleted completely. These files could not be deleted:" + files +
           "\nThey are deleted with the next deletion of a project, or before a new project named " +
           project + " is made.";
}

} // namespace selvane::project
