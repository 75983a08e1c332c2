// The frame of the performance data sheet: logo, project header, page frame, title, summary row, the
// running offset of the blocks, and the footer.
#include "printing/content/PrintText.h"
#include "printing/content/SheetFrameContent.h"
#include "printing/content/SheetUnit.h"
#include "printing/header/ProjectHeader.h"
#include "printing/printclass/FittedText.h"
#include "printing/printclass/clsPrintPreview.h"
#include "printing/sheet/PrintPerformance.h"
#include "printing/sheet/SheetBlocks.h"
#include "printing/sheet/SheetContext.h"

#include "engine/conversion/RoundTo.h"
#include "engine/records/UnitRecord.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "session/ProgramVersion.h"

namespace selvane::printing {

namespace {

// The Input Data block is this high: without it the blocks below move up by as much.
constexpr double kInputDataHeight = 1.47;
// Widths of the stored texts that the sheet prints as stored (the tag's is the record's own).
constexpr std::size_t kModelDesignationWidth = 38;
constexpr std::size_t kCaptionWidth = 4;
constexpr std::size_t kPriceWidth = 10;
// Rooms of the summary row's values (inches): the tag and quantity up to the next caption, the model
// designation around its column's centre (2.73) between the quantity and the air flow, the duties within
// their columns less a gap, the list price (centred at 7.3) within the frame.
constexpr float kTagRoom = 0.98F;
constexpr float kQuantityRoom = 0.28F;
constexpr float kModelRoom = 2.1F;
constexpr float kAirFlowRoom = 0.85F;
constexpr float kDutyRoom = 0.85F;
constexpr float kPriceRoom = 0.7F;

const ProjectHeaderLayout kSheetHeader{
    .leftCaptions = {"Project Name ", "Location", "Consultant/Engineer", "Contractor"},
    .rightCaptions = {"Sold To", "P.O. No.", "Vexa Contract No. ", "Last Revision Date"},
    .leftCaptionX = 2.05F,
    .leftValueX = 3.0F,
    .rightCaptionX = 5.0F,
    .rightValueX = 5.9F,
    .leftValueEnd = 4.9F,   // the rule between the columns at 4.95
    .rightValueEnd = 7.05F, // the "RATED" mark at 7.1
    .dateFontSize = 6};

void PrintLogoHeaderAndTitle(SheetContext& sheet) {
    clsPrintPreview& PrintJob = sheet.PrintJob;
    const engine::UnitRecord& unit = sheet.CurrentUnit;
    PrintJob.pPrintPicture(sheet.ProgramFolder / (sheet.ColorPrinting ? "RuviDIR.uro" : "VexaBnW.bmp"), 0.28F,
                           0.2F, 1.7F, 2.0F);
    PrintProjectHeader(PrintJob, kSheetHeader, sheet.ProjectName, sheet.SheetProject);

    PrintJob.ForeColor(kBlue);
    PrintJob.pBox(0.2F, 0.15F, 7.5F, 10.8F);     // page frame
    PrintJob.pBox(1.99F, 0.16F, 0.005F, 0.652F); // between logo and header
    PrintJob.pBox(4.95F, 0.16F, 0.0F, 0.67F);    // between the header's columns
    PrintJob.pLine(0.2F, 7.7F, 2);

    PrintJob.CurrentY(0.86F);
    PrintJob.FontSize(13);
    PrintJob.FontBold(true);
    PrintJob.pPrint("PERFORMANCE DATA SHEET", 0.3F);
    if (rt::Trim(unit.series) == "QBRA" && rt::Trim(unit.Type) == "Std") {
        PrintJob.pPrintPicture(sheet.ProgramFolder / "euro.jpg", 7.1F, 0.2F, 0.59F, 0.69F);
    }
}

void PrintSummaryRow(SheetContext& sheet) {
    clsPrintPreview& PrintJob = sheet.PrintJob;
    const engine::UnitRecord& unit = sheet.CurrentUnit;
    PrintJob.CurrentY(1.04F);
    PrintJob.pLine(0.2F, 7.7F, 2);
    PrintJob.FontBold(false);
    PrintJob.ForeColor(kBlack);
    PrintJob.FontSize(7);

    PrintJob.CurrentY(1.1F);
    PrintJob.pPrint("Unit Tag", 0.3F, true);
    PrintJob.pPrint("Qty", 1.35F, true);
    PrintJob.pPrint("Offered Model", 2.37F, true);
    PrintJob.pPrint("Offered Air Flow", 3.85F, true);
    PrintJob.pPrint("Offered Total Duty", 4.85F, true);
    // The line goes on when the list price caption follows on it.
    PrintJob.pPrint("Offered Sens. Duty", 5.85F, sheet.PrintMLP);
    if (sheet.PrintMLP) {
        PrintJob.pPrint("MLP [US$]", 7.1F);
    }
    PrintJob.CurrentY(1.2F);
    PrintJob.pLine(0.2F, 7.7F, 2);

    PrintJob.FontBold(true);
    PrintJob.FontSize(10);
    PrintJob.CurrentY(1.28F);
    // Each value keeps to its own column, clear of the next one and inside the page frame.
    pPrintFitted(PrintJob, AsStored(unit.unitTag, engine::UnitRecord::kUnitTagWidth), 0.32F, kTagRoom, true);
    pPrintFitted(PrintJob, " " + std::to_string(unit.qty), 1.35F, kQuantityRoom, true);
    const std::string model = AsStored(unit.noman, kModelDesignationWidth);
    if (rt::Trim(unit.series) == "ZOLT") {
        PrintJob.FontSize(8);
        pCenterFitted(PrintJob, model, 1.23F, 3.0F, kModelRoom, true);
        PrintJob.FontSize(10);
    } else {
        pCenterFitted(PrintJob, model, 1.73F, 2.0F, kModelRoom, true);
    }
    if (const auto offered = OfferedPerformance(unit)) {
        const std::string capacity = " " + AsStored(unit.unit.cap, kCaptionWidth);
        pPrintFitted(PrintJob,
                     rt::CStr(engine::RoundTo(offered->AFR, 0)) + " " +
                         AsStored(unit.unit.AFR, kCaptionWidth),
                     3.95F, kAirFlowRoom, true);
        pCenterFitted(PrintJob, rt::CStr(offered->TotCap) + capacity, 4.85F, 1.0F, kDutyRoom, true);
        pCenterFitted(PrintJob, rt::CStr(offered->SenCap) + capacity, 5.82F, 1.0F, kDutyRoom, true);
    }
    if (sheet.PrintMLP) {
        if (const auto price = SummaryPriceText(unit)) {
            pCenterFitted(PrintJob, *price, 6.7F, 1.2F, kPriceRoom, false);
        } else {
            PrintJob.pCenter(AsStored(unit.UnitMLP, kPriceWidth), false, 1.05F, 7.1F);
        }
    }
    PrintJob.FontSize(7);
    PrintJob.CurrentY(1.43F);
    PrintJob.pLine(0.2F, 7.7F, 2);
}

} // namespace

void DrawSheetFoot(SheetContext& sheet) {
    clsPrintPreview& PrintJob = sheet.PrintJob;
    const engine::UnitRecord& unit = sheet.CurrentUnit;
    if (const auto mark = FooterMark(unit)) {
        PrintJob.pPrintPicture(sheet.ProgramFolder / mark->file, mark->left, mark->top, mark->width,
                               mark->height);
    }
    PrintJob.FontSize(7);
    PrintJob.CurrentY(11.0F);
    PrintJob.ForeColor(kBlue);
    PrintJob.pPrintedDate(false, 0.3F, true);
    PrintJob.FontSize(8);
    if (const std::string note = ConfigurationNote(unit); !note.empty()) {
        PrintJob.pPrint(note, 2.8F, true);
    }
    PrintJob.FontSize(7);
    PrintJob.pPrint("Page 1 of 1", 7.1F);
    const ProgramVersion version = CurrentVersion();
    PrintJob.pPrint(VersionLine(version.Major, version.Minor, version.Revision), 0.3F, true);
    PrintJob.FontSize(8);
    PrintJob.CurrentY(11.17F);
    PrintJob.pPrint(
        "  Note : Following continuous improvement,data is subjected to change without prior notice ", 1.8F);
}

void DrawSheetHead(SheetContext& sheet) {
    PrintLogoHeaderAndTitle(sheet);
    PrintSummaryRow(sheet);
    if (sheet.PrintInputData) {
        PrintInputDataBlock(sheet);
        sheet.YOffset = 0.0F;
    } else {
        sheet.YOffset = static_cast<float>(kInputDataHeight);
    }
}

void DrawPerformanceSheet(SheetContext& sheet) {
    DrawSheetHead(sheet);
    PrintUnitDataBlock(sheet);
    PrintOptionsBlock(sheet);
    PrintOutputDataBlock(sheet);
    PrintSoundAndElectricalBlocks(sheet);
    PrintDimensionalDataBlock(sheet);
    PrintWaterContentBlock(sheet);
    DrawSheetFoot(sheet);
}

} // namespace selvane::printing
