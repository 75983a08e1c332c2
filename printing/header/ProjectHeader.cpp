/*
 * Prints the four-row project block of a sheet in two columns, each row with a blue caption and a
 * black value on either side. Values are first cut to their record widths, then fitted into the
 * room the layout leaves. The print job carries position, font and colour from call to call, so
 * the order of the setter calls matters.
 */
#include "printing/header/ProjectHeader.h"

#include "printing/content/PrintText.h"
#include "printing/content/SheetUnit.h"
#include "printing/printclass/FittedText.h"
#include "printing/printclass/clsPrintPreview.h"

#include "platform/runtime/Dates.h"

namespace selvane::printing {

namespace {

constexpr std::array<float, 4> kRowY = {0.24F, 0.37F, 0.52F, 0.67F};
constexpr std::size_t kProjectNameWidth = 30;

} // namespace

void PrintProjectHeader(clsPrintPreview& PrintJob, const ProjectHeaderLayout& layout,
                        const std::string& projectName, const engine::ProjectRecord& project) {
    // Values as the project file stores them, at their record widths.
    const std::array<std::string, 3> leftValues = {
        AsStored(project.Location, 30), AsStored(project.Consultant, 20), AsStored(project.Contractor, 25)};
    const std::array<std::string, 3> rightValues = {AsStored(project.SoldTo, 25), AsStored(project.PONo, 15),
                                                    AsStored(project.ContractNo, 15)};
    // Tested on the record fields themselves, so a field that was not written prints its caption
    // without a value.
    const std::array<bool, 3> leftWritten = {WasWritten(project.Location), WasWritten(project.Consultant),
                                             WasWritten(project.Contractor)};
    const std::array<bool, 3> rightWritten = {WasWritten(project.SoldTo), WasWritten(project.PONo),
                                              WasWritten(project.ContractNo)};
    const float leftRoom = layout.leftValueEnd - layout.leftValueX;
    const float rightRoom = layout.rightValueEnd - layout.rightValueX;
    PrintJob.FontSize(7);
    PrintJob.FontBold(false);
    // Four rows share arrays of three values. On the left, row 0 is the project name, so row 1
    // reads index 0; on the right, rows 0 to 2 read their own index and row 3 holds the revision
    // date.
    for (std::size_t row = 0; row < kRowY.size(); ++row) {
        PrintJob.CurrentY(kRowY[row]);
        PrintJob.ForeColor(kBlue);
        PrintJob.pPrint(layout.leftCaptions[row], layout.leftCaptionX, true);
        PrintJob.ForeColor(kBlack);
        if (row == 0) {
            pPrintFitted(PrintJob, AsStored(projectName, kProjectNameWidth), layout.leftValueX, leftRoom,
                         true);
        } else if (leftWritten[row - 1]) {
            pPrintFitted(PrintJob, leftValues[row - 1], layout.leftValueX, leftRoom, true);
        }
        PrintJob.ForeColor(kBlue);
        PrintJob.pPrint(layout.rightCaptions[row], layout.rightCaptionX, true);
        PrintJob.ForeColor(kBlack);
        if (row + 1 < kRowY.size()) {
            if (rightWritten[row]) {
                pPrintFitted(PrintJob, rightValues[row], layout.rightValueX, rightRoom, true);
            }
            // Keeps the date printing below to the last row.
            continue;
        }
        PrintJob.FontSize(layout.dateFontSize);
        PrintJob.pPrint(rt::FormatDate(project.RevisionDate, "Long Date"), layout.rightValueX, false);
    }
    // The date may have used another size, so the size is set back to 7 for whatever prints next.
    PrintJob.FontSize(7);
}

} // namespace selvane::printing
