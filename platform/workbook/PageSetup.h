#pragma once

#include "platform/workbook/Address.h"

#include <cstdint>
#include <optional>
#include <string>

namespace selvane::workbook {

// How a sheet prints. Margins are in inches, as the file holds them.
struct PageSetup {
    bool landscape = false;
    int paperSize = 0; // the file's paper code: 0 the printer's default, 1 Letter, 9 A4
    // Either a scale in percent or a fit to pages (0 pages: as many as needed in that direction).
    int scale = 100;
    bool fitToPages = false;
    int fitToPagesWide = 1;
    int fitToPagesTall = 1;
    double leftMargin = 0.7;
    double rightMargin = 0.7;
    double topMargin = 0.75;
    double bottomMargin = 0.75;
    double headerMargin = 0.3;
    double footerMargin = 0.3;
    std::optional<CellRange> printArea;
    std::string header; // the spreadsheet's header and footer codes ("&CPage &P")
    std::string footer;
    bool printGridlines = false;

    bool operator==(const PageSetup&) const = default;
};

// Sheet protection. A protected sheet refuses changes to its locked cells, its pictures and scenarios;
// cells whose format is unlocked stay editable. The password is held as the file's 16-bit hash.
struct SheetProtection {
    bool enabled = false;
    std::uint16_t passwordHash = 0; // 0: no password
    bool objects = true;
    bool scenarios = true;

    bool operator==(const SheetProtection&) const = default;
};

// The spreadsheet's 16-bit hash of a sheet password (0 for no password).
std::uint16_t SheetPasswordHash(std::string_view password);

// A password whose hash is the given one (any password with that hash unlocks the sheet), to save again
// a protection read from a file; "" for hash 0. Throws WorkbookError for a value no password gives.
std::string PasswordWithHash(std::uint16_t hash);

} // namespace selvane::workbook
