#pragma once
// The set-up every report workbook starts from: the values of each report in one table, and the two
// steps that apply them, one for a new workbook and one for each further sheet a report adds.

#include "platform/workbook/Picture.h"
#include "platform/workbook/Workbook.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace selvane::reports {

// How a report sheet prints: landscape, the spreadsheet's default orientation (portrait), or no page
// set-up at all (the label summary sheets).
enum class PageLayout { Landscape, Default, None };

// A picture of the program folder placed at the sheet's top left corner, its size in points.
struct Logo {
    std::string_view file;
    double widthPoints = 0;
    double heightPoints = 0;
};

// What one report sheet gets before the report writes into it.
struct ReportSheetSetUp {
    std::string_view sheetName; // "" where the report names each sheet itself (the order sheets)
    PageLayout layout = PageLayout::Default;
    bool gridlinesOff = false;
    Logo logo;
};

// What a report workbook gets: the name of its file in the Reports folder, whether it starts with one
// sheet (else with the three sheets of a new workbook), and the set-up of its first sheet.
struct ReportSetUp {
    std::string_view reportName;
    bool oneSheet = true;
    ReportSheetSetUp firstSheet;
};

// The values of every report.
namespace setups {
inline constexpr std::string_view kCompanyLogo = "ruvidir.uro";
inline constexpr std::string_view kOrderFormLogo = "lq.jpg";

inline constexpr ReportSetUp kPriceSummary{
    "Price Summary", true, {"Summary", PageLayout::Default, false, {kCompanyLogo, 110, 30}}};
inline constexpr ReportSetUp kScheduleSheet{
    "Schedule Sheet", true, {"Schedule", PageLayout::Landscape, false, {kCompanyLogo, 150, 35}}};
inline constexpr ReportSetUp kValveSubmittal{
    "Valve Submittal Sheet", true, {"Summary", PageLayout::Default, false, {kCompanyLogo, 110, 30}}};
// The container sheet's workbook keeps the three sheets of a new workbook, the first one named.
inline constexpr ReportSetUp kContainerSheet{
    "Containerization Sheet",
    false,
    {"Containerization", PageLayout::Landscape, false, {kCompanyLogo, 130, 31.5}}};
// The order forms of every series: each order sheet is named by the series code and its number (QBRA2,
// QBRA3, ...), the first one through NewReportWorkbook, every further one through PrepareReportSheet.
inline constexpr ReportSetUp kOrderForm{
    "Order Form", true, {"", PageLayout::Landscape, true, {kOrderFormLogo, 110, 35}}};
// The label summary sheet that ends every order form.
inline constexpr ReportSheetSetUp kLabelSummary{
    "Label Summary", PageLayout::None, true, {kOrderFormLogo, 100, 30}};
// The price break-ups start from their templates (OpenTemplate) and are saved under this name.
inline constexpr std::string_view kPriceBreakUpName = "Price Break-Up";
} // namespace setups

// A report workbook being written: the in-memory workbook, the report's name and the program folder its
// pictures come from. Saved once, at the end, into the Reports folder.
class ReportWorkbook {
public:
    ReportWorkbook(workbook::Workbook book, std::filesystem::path programFolder, std::string reportName);

    workbook::Workbook& Book() { return book_; }
    const workbook::Workbook& Book() const { return book_; }
    workbook::Sheet& ActiveSheet() { return book_.ActiveSheet(); }
    const std::filesystem::path& ProgramFolder() const { return programFolder_; }
    const std::string& ReportName() const { return reportName_; }

    // A picture of the program folder, its name matched without regard to case, read once per workbook.
    // Throws ReportError naming the file and the folder when it is missing or is no picture.
    const workbook::Picture& ProgramPicture(std::string_view file);

    // Saves the workbook as "<project> <report name>.xlsx" in the Reports folder beside the projects
    // folder, never over an existing file, and returns the path written. Throws ReportError when it cannot
    // be written; no file is left behind then.
    std::filesystem::path Save(std::string_view projectName) const;

private:
    workbook::Workbook book_;
    std::filesystem::path programFolder_;
    std::string reportName_;
    std::map<std::string, workbook::Picture, std::less<>> pictures_;
};

// A new report workbook with its first sheet prepared (PrepareSheet) and active: one sheet, or the three
// sheets of a new workbook with the first one named. `firstSheetName` overrides the table's sheet name
// (the order forms name their first sheet by its series code and number). Throws ReportError when the
// logo is missing; nothing is written then.
ReportWorkbook NewReportWorkbook(const ReportSetUp& setUp, const std::filesystem::path& programFolder,
                                 std::string_view firstSheetName = {});

// Adds a sheet before the active sheet (as the spreadsheet adds a worksheet), makes it the active sheet,
// names it `name` (or the set-up's sheet name when empty) and prepares it. Returns the sheet.
workbook::Sheet& PrepareReportSheet(ReportWorkbook& report, const ReportSheetSetUp& setUp,
                                    std::string_view name = {});

// The sheet set-up itself: gridlines, page set-up (landscape when asked, fit to one page, margins 0.5 in
// left and right, 0.25 in top and bottom, none for header and footer) and the logo at the top left corner.
void PrepareSheet(workbook::Sheet& sheet, const ReportSheetSetUp& setUp, const workbook::Picture& logo);

} // namespace selvane::reports
