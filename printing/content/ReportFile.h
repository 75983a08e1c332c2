#pragma once

#include <filesystem>
#include <string_view>

namespace selvane::printing {

// The folder of the program's reports: "Reports" beside the projects folder.
std::filesystem::path ReportsFolder(const std::filesystem::path& programFolder);

// A new file in `folder` named after the project, the report and (when given) the unit tag, with
// `extension` (".pdf"): "<project> <report> <tag>.pdf". Characters a file name cannot hold become "_".
// An existing file is never reused: " (2)", " (3)", ... are added until the name is free.
std::filesystem::path NewReportFile(const std::filesystem::path& folder, std::string_view projectName,
                                    std::string_view reportName, std::string_view unitTag,
                                    std::string_view extension);

} // namespace selvane::printing
