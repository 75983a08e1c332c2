#pragma once
// The projects that the project upgrade offers.

#include <filesystem>
#include <string>
#include <vector>

namespace selvane::project {

// The projects of the folder (ListProjects: names that can name a project, sorted) whose project file
// carries no version (selection::CarriesNoVersion). A project file that cannot be read is left out.
std::vector<std::string> ProjectsToUpgrade(const std::filesystem::path& projectsFolder);

} // namespace selvane::project
