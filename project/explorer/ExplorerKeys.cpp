/*
 * Builds each node's key by appending to its parent's, and reads the kind back from the ending
 * alone: project 0 gives "prj0", "prj0sl1" and, for its third unit, "prj0sl12uts".
 */
#include "project/explorer/ExplorerKeys.h"

namespace selvane::project {

NodeKind KindOfKey(std::string_view key) {
    if (key.ends_with("pj1")) {
        return NodeKind::ProjectDetails;
    }
    if (key.ends_with("sl1")) {
        return NodeKind::UnitsSelection;
    }
    if (key.ends_with("uts")) {
        return NodeKind::Unit;
    }
    // Project nodes end up here too: "prj1" ends in "rj1", not "pj1".
    return NodeKind::Other;
}

std::string ProjectKey(int index) {
    return "prj" + std::to_string(index);
}

std::string ProjectDetailsKey(std::string_view projectKey) {
    return std::string(projectKey) + "pj1";
}

std::string UnitsSelectionKey(std::string_view projectKey) {
    return std::string(projectKey) + "sl1";
}

std::string UnitKey(std::string_view unitsSelectionKey, int ordinal) {
    return std::string(unitsSelectionKey) + std::to_string(ordinal) + "uts";
}

std::string FreeProjectKey(int fileCount, const std::function<bool(const std::string&)>& isUsed) {
    int index = fileCount;
    // With three files listed the search starts at "prj3", just past "prj0" to "prj2"; the next
    // project added gets "prj4".
    while (isUsed(ProjectKey(index))) {
        ++index;
    }
    return ProjectKey(index);
}

} // namespace selvane::project
