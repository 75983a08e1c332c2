/*
 * Works out where a report goes and finds a free file name for it. Only the path is produced;
 * neither the folder nor the file is created here.
 */
#include "printing/content/ReportFile.h"

#include "platform/runtime/Text.h"

#include <string>

namespace selvane::printing {

namespace fs = std::filesystem;

namespace {

std::string FileNamePart(std::string_view text) {
    std::string part = rt::Trim(text);
    for (char& c : part) {
        // Where char is signed, bytes above 0x7F would be negative and pass for control characters
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    return part;
}

} // namespace

fs::path ReportsFolder(const fs::path& programFolder) {
    return programFolder / "Reports";
}

fs::path NewReportFile(const fs::path& folder, std::string_view projectName, std::string_view reportName,
                       std::string_view unitTag, std::string_view extension) {
    std::string base = FileNamePart(projectName) + " " + FileNamePart(reportName);
    if (const std::string tag = FileNamePart(unitTag); !tag.empty()) {
        base += " " + tag;
    }
    fs::path candidate = folder / fs::path(base + std::string(extension));
    // With an error code, exists returns false on failure and does not throw, so the loop ends and
    // the current candidate is returned. Since nothing is created, a second call before the file
    // is written gives the same name.
    std::error_code error;
    for (int copy = 2; fs::exists(candidate, error); ++copy) {
        candidate = folder / fs::path(base + " (" + std::to_string(copy) + ")" + std::string(extension));
    }
    return candidate;
}

} // namespace selvane::printing
