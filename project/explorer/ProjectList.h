#pragma once
// The projects the explorer lists: one per project file of the projects folder.

#include <filesystem>
#include <string>
#include <vector>

namespace selvane::project {

// The base names of the files "<name>.prj" of the folder (the extension compared exactly), sorted without
// regard to letter case ("a" before "B"; names equal but for case in byte order). Names that cannot name a
// project (engine::ProjectNameError) are left out, so every listed name opens its files. A missing or
// unreadable folder lists nothing.
std::vector<std::string> ListProjects(const std::filesystem::path& projectsFolder);

} // namespace selvane::project
