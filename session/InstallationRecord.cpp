/*
 * Takes the region name from its fixed place in the first record of the installation file and
 * turns it into a one-letter region code.
 */
#include "session/InstallationRecord.h"

#include "platform/runtime/Codepage.h"

#include <array>
#include <fstream>

namespace selvane {

std::filesystem::path InstallationRecordPath(const std::filesystem::path& programFolder) {
    return programFolder / "projects" / "active.inf";
}

std::optional<InstallationRecord> ReadInstallationRecord(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::array<char, InstallationRecordSize> bytes{};
    in.read(bytes.data(), bytes.size());
    // A file of 105 bytes is refused here rather than giving a cut-off name.
    if (static_cast<std::size_t>(in.gcount()) != bytes.size()) {
        return std::nullopt;
    }
    return InstallationRecord{
        rt::Windows1252ToUtf8(std::string_view(bytes.data() + RegionNameOffset, RegionNameLength))};
}

std::string RegionCodeFromName(std::string_view regionName) {
    const auto first = regionName.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // The name has at least one non-blank here, so the last position exists: "  Asia (GC)  " runs
    // from 2 to 10, 9 characters. Untrimmed, its trailing blanks would hide the "(GC)" ending
    // below.
    const std::string_view name = regionName.substr(first, regionName.find_last_not_of(' ') - first + 1);
    const std::string_view prefix = name.substr(0, 2);
    if (prefix == "Eu") {
        return "E";
    }
    if (prefix == "Mi") {
        return "U";
    }
    if (prefix == "As") {
        return name.ends_with("(GC)") ? "G" : "R";
    }
    if (prefix == "So") {
        return "S";
    }
    return {};
}

} // namespace selvane
