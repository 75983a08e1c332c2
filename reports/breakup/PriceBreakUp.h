#pragma once
// The price break-up workbooks of a project, made from their templates: a line per unit with its model
// list price, the price of each option and special request in a column of its own, and the totals of each
// line as formulas. A unit's item prices are those of the book that priced it (BookThatPricedItems), so
// that its cells add up to its stored option and special-request prices also where a unit priced in
// another region is shown; the procedure's own tables serve where that does not tell the books apart. Six
// procedures by region and series:
// PriceBreakUpME (the QBRA layout, selected units), PriceBreakUpEU (the QBRA layout on the region E tables
// first, every unit), PriceBreakUpQDRUME (every unit), PriceBreakUpQDRUEU (the QDRU layout on the region E
// tables first, every unit), PriceBreakUpKRVEME (selected units) and PriceBreakUpKRVEEU (the KRVE layout on
// the region E tables first, every unit).

#include "engine/records/ProjectFiles.h"
#include "platform/workbook/Workbook.h"
#include "selection/Notice.h"

#include <filesystem>
#include <string>
#include <vector>

namespace selvane::reports {

// The project a break-up is written for.
struct BreakUpProject {
    std::filesystem::path programFolder; // the templates and the product database FCU.dat
    engine::ProjectFiles files;          // the unit file
    std::string projectName;             // as the program holds it; written padded to 30 characters
    // The single-unit window's missing-price flag (a QDRU special request without a price says so once
    // until the flag is cleared); nullptr: once per report.
    bool* sqPriceWarned = nullptr;
};

// The workbook written, and what to tell the engineer after it (in order).
struct BreakUpReport {
    workbook::Workbook book;
    std::vector<selection::Notice> notices;
};

// The message after a QBRA-layout break-up that lists units of other series.
inline constexpr const char* kOtherSeriesMessage =
    "Option and special request prices are shown for QBRA units only; the other units show their model "
    "list price.";

// Each throws workbook::WorkbookError when the template is missing or cannot be read, and db::DbError when
// the product database cannot be read; a missing unit file lists no unit and is not created.
BreakUpReport PriceBreakUpME(const BreakUpProject& project);
BreakUpReport PriceBreakUpEU(const BreakUpProject& project);
BreakUpReport PriceBreakUpQDRUME(const BreakUpProject& project);
BreakUpReport PriceBreakUpQDRUEU(const BreakUpProject& project);
BreakUpReport PriceBreakUpKRVEME(const BreakUpProject& project);
BreakUpReport PriceBreakUpKRVEEU(const BreakUpProject& project);

// Saves the workbook as "<project> Price Break-Up.xlsx" in the Reports folder, never over an existing file,
// and returns the path written. Throws ReportError when it cannot be written; no file is left then.
std::filesystem::path SaveBreakUp(BreakUpReport& report, const BreakUpProject& project);

} // namespace selvane::reports
