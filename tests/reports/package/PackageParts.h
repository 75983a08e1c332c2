#pragma once
// What a written .xlsx holds, read straight from the XML parts of its package: sheets with their names,
// cells (value, formula, number format, alignment, font, borders), merged areas, page set-up, gridlines
// and the pictures' anchors and sizes. Independent of the workbook layer, so a fault in its writer and
// reader that cancel each other still shows.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace selvane::testing {

struct PackageBorders {
    std::string left, right, top, bottom; // the file's style names ("thin", "hair"), "" for none
};

struct PackageCell {
    char type = 'n';     // 'n' number, 's' text, 'b' truth value, 'e' error
    std::string text;    // a text value
    double number = 0;   // a number value
    std::string formula; // without "="
    bool hasValue = false;
    std::string numberFormat = "General";
    std::string horizontal; // "" general
    std::string vertical;   // "" bottom
    int indent = 0;
    bool wrap = false;
    bool shrink = false;
    bool bold = false;
    double fontSize = 11;
    std::string fontColor; // "FF0000FF" as the file holds it, "" automatic
    PackageBorders borders;
};

struct PackagePicture {
    int column = 0; // 0-based anchor cell, as the drawing part counts
    int row = 0;
    double offsetXPoints = 0;
    double offsetYPoints = 0;
    double widthPoints = 0;
    double heightPoints = 0;
};

struct PackageSheet {
    std::string name;
    std::map<std::string, PackageCell> cells; // by A1 address
    std::vector<std::string> merges;          // "A4:A6"
    std::map<int, double> columnWidths;       // 1-based column -> width
    bool showGridlines = true;
    bool landscape = false;
    bool fitToPage = false;
    int fitToWidth = 1;
    int fitToHeight = 1;
    std::map<std::string, double> margins; // left, right, top, bottom, header, footer (inches)
    std::vector<PackagePicture> pictures;

    // The cell at an address; a default cell (no value) when the sheet holds none there.
    const PackageCell& Cell(const std::string& address) const;
};

struct PackageWorkbook {
    std::vector<PackageSheet> sheets; // in tab order
    int activeSheet = 0;

    const PackageSheet& Sheet(const std::string& name) const;
};

// Reads the package. Throws std::runtime_error when it is no readable .xlsx.
PackageWorkbook ReadPackage(const std::filesystem::path& file);

// The .xlsx files of a folder, in name order.
std::vector<std::filesystem::path> WorkbookFiles(const std::filesystem::path& folder);

} // namespace selvane::testing
