/*
 * Prints a project's controls price table on as many pages as it needs. PrintControlsPriceSheet
 * reads the project header first and turns a failure into PrintFailure before a print job is
 * started; inside the job it builds the price table and passes it to DrawControlsPriceSheet. That
 * prints the first page head, plans the page of each line and of the grand total, then prints by
 * the plan. Planning has to come before the first page foot, which names the page count. Position,
 * font and colour are state of the shared print object, so the order of calls matters.
 */
#include "printing/controls/PrintControlsPriceSheet.h"

#include "platform/workbook/Reports.h"
#include "printing/content/ControlsPriceLines.h"
#include "printing/header/ProjectHeader.h"
#include "printing/printclass/PrintFailure.h"
#include "printing/printclass/clsPrintPreview.h"

#include "accessories/controls/ControlsSelections.h"
#include "engine/records/ProjectFileAccess.h"
#include "session/AppState.h"

#include <optional>
#include <vector>

namespace selvane::printing {

namespace {

// The table ends above the bottom of the page frame (10.95) with room to spare.
constexpr float kTableBottom = 10.85F;

const ProjectHeaderLayout kControlsHeader{
    .leftCaptions = {"Project Name :", "Location", "Engineer/Consultant", "Contractor"},
    .rightCaptions = {"Sold To", "P.O. No.", "Vexa Contract No. :", "Date"},
    .leftCaptionX = 2.05F,
    .leftValueX = 3.1F,
    .rightCaptionX = 5.15F,
    .rightValueX = 6.1F,
    .leftValueEnd = 5.05F,  // the rule between the columns at 5.1
    .rightValueEnd = 7.65F, // the page frame at 7.7
    .dateFontSize = 7};

// Holds references only, so it must not outlive the objects it was built from; it is made as a
// temporary for one drawing pass.
struct ControlsSheet {
    clsPrintPreview& PrintJob;
    const AppState& state;
    const std::string& projectName;
    const engine::ProjectRecord& project;
};

// Logo, project header, frame, title and the column headings: the top of every page.
void PrintPageHead(const ControlsSheet& sheet) {
    clsPrintPreview& PrintJob = sheet.PrintJob;
    PrintJob.pPrintPicture(sheet.state.ProgramFolder /
                               (sheet.state.ColorPrinting != 0 ? "RuviDIR.uro" : "VexaBnW.bmp"),
                           0.28F, 0.2F, 1.7F, 2.0F);
    PrintJob.ForeColor(kBlue);
    // A box of zero width is a vertical rule, here between the logo and the project header.
    PrintJob.pBox(2.0F, 0.16F, 0.0F, 0.67F);
    PrintProjectHeader(PrintJob, kControlsHeader, sheet.projectName, sheet.project);
    // The colour is set again after the project header, so the rule and the frame do not depend on
    // what that call leaves behind.
    PrintJob.ForeColor(kBlue);
    PrintJob.pBox(5.1F, 0.16F, 0.0F, 0.67F);
    // From 0.2 across 7.5 and from 0.15 down 10.8, the frame ends at 7.7 and 10.95, the edges the
    // other limits are measured against.
    PrintJob.pBox(0.2F, 0.15F, 7.5F, 10.8F);
    PrintJob.pLine(0.2F, 7.7F, 2);

    PrintJob.CurrentY(0.86F);
    PrintJob.FontSize(13);
    PrintJob.FontBold(true);
    PrintJob.pPrint("CONTROLS PRICE SHEET", 0.3F);
    PrintJob.CurrentY(1.04F);
    PrintJob.pLine(0.2F, 7.7F, 2);

    PrintJob.ForeColor(kBlack);
    PrintJob.pPrint("");
    PrintJob.pPrint("");
    PrintJob.FontSize(8);
    // The headings with true as an argument stay on the same line; "Total Price" goes without it
    // and ends the line. The table rows work the same way.
    PrintJob.pCenter("Part No.", true, 1.0F, 0.5F);
    PrintJob.pCenter("Description", true, 2.0F, 2.0F);
    PrintJob.pPrint(" Quantity", 4.4F, true);
    PrintJob.pPrint("Unit Price", 5.6F, true);
    PrintJob.pPrint("Total Price", 6.5F);
    PrintJob.pLine(0.4F, 7.2F, 2);
    PrintJob.FontBold(false);
    // The position after this empty line is the top of the table, which PlanPages takes for every
    // page. A change to the head moves it without a constant to adjust.
    PrintJob.pPrint("");
}

void PrintPageFoot(clsPrintPreview& PrintJob, int page, int pages) {
    PrintJob.FontSize(7);
    PrintJob.FontBold(false);
    PrintJob.ForeColor(kBlue);
    // Just below the frame, which ends at 10.95, so the foot never shares space with the table.
    PrintJob.CurrentY(11.0F);
    PrintJob.pPrintedDate(false, 0.3F, true);
    PrintJob.pPrint("Page " + std::to_string(page) + " of " + std::to_string(pages), 7.1F);
}

// Height of one printed line (8 pt line and the empty line after it) and of the grand total block.
struct TableMeasures {
    float row;
    float grandTotal;
};

TableMeasures Measure(clsPrintPreview& PrintJob) {
    // The font size is set before measuring because the text height follows the current font. Rows
    // and grand total are printed at this same size.
    PrintJob.FontSize(8);
    const float line = PrintJob.GetTextHeight();
    // The grand total is one line with 0.06 inch allowed above and below it for its two rules.
    return {2.0F * line, 0.06F + line + 0.06F};
}

// The page of each line and of the grand total when the table starts at `top` on every page: a line that
// would pass the bottom of the table starts the next page, and so does a grand total.
struct PagePlan {
    std::vector<int> linePage;
    int totalPage = 1;
};

PagePlan PlanPages(std::size_t lines, float top, const TableMeasures& measures) {
    PagePlan plan;
    int page = 1;
    double y = top;
    for (std::size_t i = 0; i < lines; ++i) {
        if (y + measures.row > kTableBottom) {
            ++page;
            y = top;
        }
        plan.linePage.push_back(page);
        y += measures.row;
    }
    plan.totalPage = y + measures.grandTotal > kTableBottom ? page + 1 : page;
    return plan;
}

void PrintGrandTotal(clsPrintPreview& PrintJob, const std::string& grandTotal) {
    PrintJob.FontSize(8);
    PrintJob.pLine(4.9F, 7.1F, 2);
    PrintJob.FontBold(true);
    PrintJob.pPrint("Grand Total  [US$]  : ", 5.0F, true);
    PrintJob.pRightJust(grandTotal, 7.0F);
    PrintJob.pLine(4.9F, 7.1F, 2);
    PrintJob.FontBold(false);
}

void DrawControlsPriceSheet(const ControlsSheet& sheet, const ControlsPriceTable& table) {
    clsPrintPreview& PrintJob = sheet.PrintJob;
    PrintPageHead(sheet);
    // The head must already be printed here, since CurrentY is read as the table top.
    const PagePlan plan = PlanPages(table.lines.size(), PrintJob.CurrentY(), Measure(PrintJob));
    int page = 1;
    // Closes the current page with its own number before the next one is begun. Nothing happens
    // when the wanted page is already open.
    const auto turnTo = [&](int wanted) {
        while (page < wanted) {
            PrintPageFoot(PrintJob, page++, plan.totalPage);
            PrintJob.pNewPage();
            PrintPageHead(sheet);
        }
    };
    for (std::size_t i = 0; i < table.lines.size(); ++i) {
        turnTo(plan.linePage[i]);
        const ControlsPriceLine& line = table.lines[i];
        PrintJob.FontSize(8);
        PrintJob.pPrint(line.partNo, 0.5F, true);
        PrintJob.pPrint(line.description, 2.0F, true);
        PrintJob.pPrint(line.quantity, 4.6F, true);
        PrintJob.pRightJust(line.unitPrice, 6.1F, true);
        PrintJob.pRightJust(line.total, 7.0F);
        // This empty line is the second half of the row height in Measure; changing one without
        // the other makes the page plan wrong.
        PrintJob.pPrint("");
    }
    // The grand total is on the last page, so its page number also serves as the page count in the
    // feet.
    turnTo(plan.totalPage);
    PrintGrandTotal(PrintJob, table.grandTotal);
    PrintPageFoot(PrintJob, page, plan.totalPage);
}

} // namespace

void PrintControlsPriceSheet(const AppState& state, const std::string& projectName,
                             const PrintDevices& devices) {
    engine::ProjectRecord project;
    // Optional so that it can be filled inside the try block and still be used after it.
    std::optional<engine::ProjectFiles> files;
    try {
        files.emplace(ProjectFilesOf(state, projectName));
        project = engine::ReadProjectRecord(*files).record;
    } catch (const std::exception& error) {
        throw PrintFailure(std::string("The project header could not be read: ") + error.what());
    }
    // Asked before RunPrintJob, so a project that is gone starts no print job.
    if (engine::HeaderFileGone(*files)) {
        throw PrintFailure(
            accessories::ProjectGoneMessage(projectName, "the controls price sheet was not printed"));
    }
    const DocumentName name{projectName, "Controls Price Sheet", "",
                            workbook::ReportsFolder(state.ProgramFolder)};
    RunPrintJob(devices, name, [&](clsPrintPreview& PrintJob) {
        const ControlsPriceTable table =
            ControlsPriceLines(accessories::ShownControlsLines(*files, state.ProgramFolder));
        DrawControlsPriceSheet({PrintJob, state, projectName, project}, table);
    });
}

} // namespace selvane::printing
