#pragma once
// The QBRA catalogue rows file "3Rstd.csv" of the program folder: comma-separated records of 22 fields,
// one per catalogue row (size, fan speed and ESP), of which the sound sheet lists the model and the speed.

#include <filesystem>
#include <string>
#include <vector>

namespace selvane::catalogue {

inline constexpr const char* kCatalogueRowsFileName = "3Rstd.csv";
inline constexpr int kCatalogueRowFields = 22;

struct CatalogueRowRecord {
    std::string model; // field 1: series code, a blank, the two-digit size, then further text
    std::string speed; // field 2: "high", "mid" or "low"
};

struct CatalogueRowsRead {
    std::vector<CatalogueRowRecord> records;
    std::string error; // why the file cannot be listed: "" when it was read whole
};

// Reads the file field by field: commas and line ends both end a field (a record may run over several
// lines), a field in double quotes is taken as it stands between them, blanks around an unquoted field do
// not count, empty lines are passed over. A missing or empty file, or fields that do not make whole
// records, give no records and an error naming the file and the record.
CatalogueRowsRead ReadCatalogueRowsFile(const std::filesystem::path& file);

} // namespace selvane::catalogue
