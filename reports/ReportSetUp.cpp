/*
 * Builds report workbooks from the set-up table and saves them. NewReportWorkbook makes the
 * workbook and its first sheet, PrepareReportSheet adds further ones, and both take the logo from
 * the ReportWorkbook and hand the sheet to PrepareSheet. Workbook errors raised while loading a
 * picture or saving leave as ReportError with the report's name.
 */
#include "reports/ReportSetUp.h"

#include "platform/runtime/FileInFolder.h"
#include "platform/workbook/Reports.h"
#include "platform/workbook/WorkbookError.h"
#include "reports/ReportError.h"

namespace selvane::reports {

namespace fs = std::filesystem;
using workbook::Picture;
using workbook::Sheet;

namespace {

// Report margins in inches.
constexpr double kSideMargin = 0.5;
constexpr double kTopBottomMargin = 0.25;

// The sheets of a new workbook when the report does not ask for a one-sheet workbook.
constexpr int kSheetsInNewWorkbook = 3;

} // namespace

ReportWorkbook::ReportWorkbook(workbook::Workbook book, fs::path programFolder, std::string reportName)
    : book_(std::move(book)), programFolder_(std::move(programFolder)), reportName_(std::move(reportName)) {}

// The returned reference stays valid while more pictures are added, since a std::map does not move
// its elements. The key is the name as given, so another spelling of it is read from disk again.
const Picture& ReportWorkbook::ProgramPicture(std::string_view file) {
    if (const auto known = pictures_.find(file); known != pictures_.end()) {
        return known->second;
    }
    const std::optional<fs::path> path = rt::FindFileIgnoringCase(programFolder_, file);
    if (!path) {
        throw ReportError("The picture \"" + std::string(file) + "\" is missing from the program folder \"" +
                          programFolder_.string() + "\"; the report \"" + reportName_ + "\" is not written.");
    }
    try {
        return pictures_.emplace(std::string(file), workbook::LoadPicture(*path)).first->second;
    } catch (const workbook::WorkbookError& error) {
        throw ReportError(std::string(error.what()) + " The report \"" + reportName_ + "\" is not written.");
    }
}

fs::path ReportWorkbook::Save(std::string_view projectName) const {
    try {
        return workbook::SaveReport(book_, programFolder_, projectName, reportName_);
    } catch (const workbook::WorkbookError& error) {
        throw ReportError("The report \"" + reportName_ + "\" cannot be written: " + error.what());
    }
}

void PrepareSheet(Sheet& sheet, const ReportSheetSetUp& setUp, const Picture& logo) {
    if (setUp.gridlinesOff) {
        sheet.SetShowGridlines(false);
    }
    // PageLayout::Default still gets the one-page fit and the margins; only its orientation is
    // left alone. None skips the whole block.
    if (setUp.layout != PageLayout::None) {
        workbook::PageSetup& page = sheet.Page();
        if (setUp.layout == PageLayout::Landscape) {
            page.landscape = true;
        }
        page.fitToPages = true;
        page.fitToPagesWide = 1;
        page.fitToPagesTall = 1;
        page.leftMargin = kSideMargin;
        page.rightMargin = kSideMargin;
        page.topMargin = kTopBottomMargin;
        page.bottomMargin = kTopBottomMargin;
        page.headerMargin = 0;
        page.footerMargin = 0;
    }
    // Size and anchor are set on a copy because the picture is shared: the same file is placed at
    // 110 by 35 points on an order form and at 100 by 30 on its label summary.
    Picture placed = logo;
    placed.anchor = workbook::MakeAddress(1, 1);
    placed.offsetX = 0;
    placed.offsetY = 0;
    placed.width = setUp.logo.widthPoints;
    placed.height = setUp.logo.heightPoints;
    sheet.AddPicture(std::move(placed));
}

ReportWorkbook NewReportWorkbook(const ReportSetUp& setUp, const fs::path& programFolder,
                                 std::string_view firstSheetName) {
    const std::string_view name = firstSheetName.empty() ? setUp.firstSheet.sheetName : firstSheetName;
    workbook::Workbook book;
    book.AddSheet(name);
    if (!setUp.oneSheet) {
        // Counting starts at 2 because the named first sheet already exists; this adds "Sheet2"
        // and "Sheet3".
        for (int n = 2; n <= kSheetsInNewWorkbook; ++n) {
            book.AddSheet("Sheet" + std::to_string(n));
        }
    }
    // PrepareSheet below works on the active sheet, so the first one must be active by then.
    book.Activate(0);
    ReportWorkbook report(std::move(book), programFolder, std::string(setUp.reportName));
    PrepareSheet(report.ActiveSheet(), setUp.firstSheet, report.ProgramPicture(setUp.firstSheet.logo.file));
    return report;
}

Sheet& PrepareReportSheet(ReportWorkbook& report, const ReportSheetSetUp& setUp, std::string_view name) {
    // Fetched before the sheet is added, so a missing logo throws while the workbook still has its
    // old sheets.
    const Picture& logo = report.ProgramPicture(setUp.logo.file);
    Sheet& sheet = report.Book().AddSheetBeforeActive(name.empty() ? setUp.sheetName : name);
    PrepareSheet(sheet, setUp, logo);
    return sheet;
}

} // namespace selvane::reports
