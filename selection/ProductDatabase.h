#pragma once
// Where the product database lies: the file "FCU.dat" in the program folder.

#include <filesystem>

namespace selvane::selection {

inline std::filesystem::path ProductDatabasePath(const std::filesystem::path& programFolder) {
    return programFolder / "FCU.dat";
}

} // namespace selvane::selection
