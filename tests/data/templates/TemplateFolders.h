#pragma once
// Where the template tests find the templates that the build made and the descriptions they were made from.

#include <filesystem>

namespace selvane::templates {

inline const std::filesystem::path kProgramFolder = SELVANE_PROGRAM_DIR;
inline const std::filesystem::path kDescriptions =
    std::filesystem::path(SELVANE_SOURCE_DIR) / "data" / "templates";

} // namespace selvane::templates
