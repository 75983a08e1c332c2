#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace selvane::printing {

// The picture file named `name` inside the Drawings folder of the program folder, its name matched
// without regard to letter case ("VCI.jpg" finds "VCi.jpg"). A name that could lead out of the folder
// (a path separator, "..") or that names no file there finds nothing (rt::FindFileIgnoringCase).
std::optional<std::filesystem::path> FindDrawingFile(const std::filesystem::path& programFolder,
                                                     std::string_view name);

} // namespace selvane::printing
