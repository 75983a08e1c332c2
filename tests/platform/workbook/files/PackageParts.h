#pragma once
// The parts of an .xlsx package, for tests that compare a copy with the workbook it was made from.

#include <zip.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace selvane::workbook::testing {

using PackageParts = std::map<std::string, std::string>;

// Every part of a package by name, unpacked. Throws std::runtime_error when the file is no zip package.
inline PackageParts PartsOf(const std::filesystem::path& file) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) {
        throw std::runtime_error(file.string() + " is no zip package");
    }
    PackageParts parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        std::string data(stat.size, '\0');
        zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        const zip_int64_t read = entry != nullptr ? zip_fread(entry, data.data(), stat.size) : -1;
        if (entry != nullptr) {
            zip_fclose(entry);
        }
        if (read != static_cast<zip_int64_t>(stat.size)) {
            zip_close(archive);
            throw std::runtime_error(file.string() + ": the part " + stat.name + " does not unpack");
        }
        parts[stat.name] = std::move(data);
    }
    zip_close(archive);
    return parts;
}

// A sheet part without its cells: what lies before <sheetData> and after </sheetData>.
inline std::string OutsideCells(const std::string& sheet) {
    const std::size_t start = sheet.find("<sheetData");
    const std::size_t end = sheet.find("</sheetData>");
    return start == std::string::npos || end == std::string::npos
               ? sheet
               : sheet.substr(0, start) + sheet.substr(end);
}

// The parts that a copy with changed cells did not keep as the original has them: missing, added or with
// other bytes. The sheet of the cells is compared outside its cells; the styles (a new fill) and the
// workbook (calculated in full when opened) are not compared.
inline std::vector<std::string> PartsNotKept(const PackageParts& original, const PackageParts& copy,
                                             const std::string& sheetPart) {
    std::vector<std::string> differing;
    for (const auto& [name, data] : original) {
        const auto kept = copy.find(name);
        if (kept == copy.end()) {
            differing.push_back(name + " (missing)");
        } else if (name == sheetPart
                       ? OutsideCells(kept->second) != OutsideCells(data)
                       : name != "xl/styles.xml" && name != "xl/workbook.xml" && kept->second != data) {
            differing.push_back(name);
        }
    }
    for (const auto& [name, data] : copy) {
        if (!original.contains(name)) {
            differing.push_back(name + " (added)");
        }
    }
    return differing;
}

} // namespace selvane::workbook::testing
