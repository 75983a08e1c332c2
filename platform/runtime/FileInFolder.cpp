/*
 * Tries the exact name first and scans the folder only when that fails, so an exact match wins
 * over one that differs in case. File system errors are taken as error codes and end in no result.
 */
#include "platform/runtime/FileInFolder.h"

#include "platform/runtime/Text.h"

#include <system_error>

namespace selvane::rt {

namespace fs = std::filesystem;

std::optional<fs::path> FindFileIgnoringCase(const fs::path& folder, std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string_view::npos) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path exact = folder / name;
    if (fs::is_regular_file(exact, error)) {
        return exact;
    }
    const std::string wanted = LCase(name);
    // An empty path cannot be iterated, so the current folder is scanned; the result is still
    // joined to the folder as given.
    const fs::path searched = folder.empty() ? fs::path(".") : folder;
    for (fs::directory_iterator entry(searched, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path own = entry->path().filename();
        if (LCase(own.string()) == wanted && entry->is_regular_file(error)) {
            return folder / own;
        }
    }
    return std::nullopt;
}

} // namespace selvane::rt
