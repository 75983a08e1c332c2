/*
 * Gathers the fields of every line into one flat list and only then cuts that list into records of
 * kCatalogueRowFields, so a record's bounds come from counting fields and not from line ends.
 * SplitLine appends to the shared list, and ReadCatalogueRowsFile checks the total once all lines
 * are in. Each failure returns before a record is added, so a result holds either records or an
 * error.
 */
#include "catalogue/CatalogueRowsFile.h"

#include "platform/runtime/Text.h"

#include <fstream>

namespace selvane::catalogue {

namespace {

// The fields of one line: commas separate them, double quotes enclose a field that holds commas.
void SplitLine(std::string_view line, std::vector<std::string>& fields) {
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::string field;
        // Quoted text is kept untrimmed, and whatever stands between the closing quote and the
        // next comma is dropped: "a, b" x,c gives the fields a, b and c, the first holding its
        // comma. Without a closing quote the field runs to the end of the line.
        if (i < line.size() && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? line.size() : close;
            field = std::string(line.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? line.size() : close + 1;
            while (i < line.size() && line[i] != ',')
                ++i;
        } else {
            const std::size_t comma = line.find(',', i);
            const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            field = rt::Trim(line.substr(i, end - i));
            i = end;
        }
        fields.push_back(std::move(field));
        // The end is tested before the comma is passed, so a line ending in a comma goes round
        // once more and adds an empty last field.
        if (i >= line.size())
            return;
        ++i; // past the comma
    }
}

} // namespace

CatalogueRowsRead ReadCatalogueRowsFile(const std::filesystem::path& file) {
    CatalogueRowsRead read;
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        read.error = "The catalogue rows file \"" + name + "\" is missing or cannot be read.";
        return read;
    }
    std::vector<std::string> fields;
    std::string line;
    while (std::getline(in, line)) {
        // The binary stream leaves the carriage return of a CR LF line end in place.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (rt::Trim(line).empty())
            continue;
        SplitLine(line, fields);
    }
    if (fields.empty()) {
        read.error = "The catalogue rows file \"" + name + "\" holds no record.";
        return read;
    }
    const std::size_t whole = fields.size() / kCatalogueRowFields;
    // With 45 fields, whole is 2 and 1 is left over, so the message says record 3 has 1 of its 22
    // fields.
    if (fields.size() % kCatalogueRowFields != 0) {
        read.error = "Record " + std::to_string(whole + 1) + " of the catalogue rows file \"" + name +
                     "\" has " + std::to_string(fields.size() % kCatalogueRowFields) + " of its " +
                     std::to_string(kCatalogueRowFields) + " fields.";
        return read;
    }
    for (std::size_t r = 0; r < whole; ++r)
        read.records.push_back({fields[r * kCatalogueRowFields], fields[r * kCatalogueRowFields + 1]});
    return read;
}

} // namespace selvane::catalogue
