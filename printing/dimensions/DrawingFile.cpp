#include "printing/dimensions/DrawingFile.h"

#include "platform/runtime/Text.h"

namespace selvane::printing {

namespace fs = std::filesystem;

std::optional<fs::path> FindDrawingFile(const fs::path& programFolder, std::string_view name) {
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos ||
        name.find("..") != std::string_view::npos) {
        return std::nullopt;
    }
    const fs::path folder = programFolder / "Drawings";
    const std::string wanted = rt::LCase(name);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (rt::LCase(entry.path().filename().string()) == wanted && entry.is_regular_file(error)) {
            return entry.path();
        }
    }
    return std::nullopt;
}

} // namespace selvane::printing
