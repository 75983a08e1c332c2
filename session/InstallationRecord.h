#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace selvane {

// Record 1 of the installation record file projects/active.inf (106-byte records). The program uses
// only the region name; the first 86 bytes are not interpreted. The program never writes the file.
struct InstallationRecord {
    std::string RegionName; // the 20 characters as stored (blanks kept), UTF-8
};

inline constexpr std::size_t InstallationRecordSize = 106;
inline constexpr std::size_t RegionNameOffset = 86;
inline constexpr std::size_t RegionNameLength = 20;

// programFolder/projects/active.inf
std::filesystem::path InstallationRecordPath(const std::filesystem::path& programFolder);

// Record 1 of the file; no value when the file is missing or shorter than one record.
std::optional<InstallationRecord> ReadInstallationRecord(const std::filesystem::path& file);

// The region code of a region name: the name without leading and trailing blanks, its first two
// characters compared case-sensitively: "Eu" gives "E", "Mi" "U", "As" "G" when the name ends with
// "(GC)" and "R" otherwise, "So" "S". Any other name gives the empty code.
std::string RegionCodeFromName(std::string_view regionName);

} // namespace selvane
