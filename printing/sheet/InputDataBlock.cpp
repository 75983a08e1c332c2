// "Input Data": the design conditions the unit was selected for, at fixed places from y 1.46 to 2.89.
#include "printing/sheet/SheetBlocks.h"

#include "printing/content/InputDataTexts.h"
#include "printing/printclass/clsPrintPreview.h"
#include "printing/sheet/SheetContext.h"
#include "printing/sheet/SheetRows.h"

namespace selvane::printing {

namespace {

constexpr CaptionColumn kGeneral{0.31F, 1.5F, 1.48F, 1.2F};
constexpr float kColumnWidth = 2.38F;
constexpr float kMiddleLeft = 2.78F;
constexpr float kRightLeft = 5.26F;

// A column of caption, unit caption between brackets and centred value (Air Side, Fluid Side).
struct UnitColumn {
    float captionX;
    float openX;
    float unitLeft;
    float closeX;
    float valueLeft;
    float valueWidth;
};
// Fluid Side is Air Side moved right by 2.48, the distance between the two columns, so a change to
// one belongs in the other. The unit's box fills the space between the brackets: 3.72 + kUnitWidth
// 0.5 = 4.22, the closing bracket's x.
constexpr UnitColumn kAirSide{2.79F, 3.72F, 3.72F, 4.22F, 4.16F, 1.0F};
constexpr UnitColumn kFluidSide{5.27F, 6.2F, 6.2F, 6.7F, 6.64F, 1.0F};
constexpr float kUnitWidth = 0.5F;

void PrintUnitRow(clsPrintPreview& PrintJob, const UnitColumn& column, const std::string& caption,
                  const std::string& unitCaption, const std::string& value, bool endLine,
                  float valueWidth = 0.0F) {
    PrintJob.pPrint(caption, column.captionX, true);
    PrintBracketedUnit(PrintJob, column.openX, column.unitLeft, kUnitWidth, column.closeX, unitCaption);
    PrintJob.pCenter(value, !endLine, valueWidth > 0.0F ? valueWidth : column.valueWidth, column.valueLeft);
}

// An absent row prints nothing and does not end the line; the next row is unaffected because the
// caller sets its y anew.
void PrintWaterSideRow(clsPrintPreview& PrintJob, const std::optional<WaterSideRow>& row) {
    if (row) {
        PrintUnitRow(PrintJob, kFluidSide, row->caption, row->unitCaption, row->value, true);
    }
}

// A bold blue heading centred over a column, between two rules of width 1 across the column.
void PrintSubHeading(clsPrintPreview& PrintJob, float columnLeft, const std::string& heading, float ruleAbove,
                     float headingY, float ruleBelow, bool endLine) {
    // Sets its own y three times, so within a row it has to come after the cells that rely on the
    // caller's y. The heading is printed last, leaving the position at the heading and not at a
    // rule.
    PrintJob.CurrentY(ruleAbove);
    PrintJob.pLine(columnLeft, columnLeft + kColumnWidth, 1);
    PrintJob.CurrentY(ruleBelow);
    PrintJob.pLine(columnLeft, columnLeft + kColumnWidth, 1);
    PrintJob.CurrentY(headingY);
    PrintJob.FontBold(true);
    PrintJob.ForeColor(kBlue);
    PrintJob.pCenter(heading, !endLine, kColumnWidth, columnLeft);
    PrintJob.ForeColor(kBlack);
    PrintJob.FontBold(false);
}

void PrintFrameHead(clsPrintPreview& PrintJob) {
    PrintJob.FontSize(9);
    PrintJob.FontBold(true);
    PrintJob.ForeColor(kBlack);
    PrintJob.CurrentY(1.46F);
    PrintJob.pPrint("Input Data", 0.3F);
    // The rows below set no font size of their own and print in this one.
    PrintJob.FontSize(7);
    PrintJob.CurrentY(1.6F);
    PrintJob.pLine(0.2F, 7.7F, 2);
    PrintJob.CurrentY(1.68F);
    PrintJob.ForeColor(kBlue);
    PrintJob.pCenter("General Data", true, kColumnWidth, 0.3F);
    PrintJob.pCenter("Air Side", true, kColumnWidth, kMiddleLeft);
    PrintJob.pCenter("Fluid Side (Cooling Data)", false, kColumnWidth, kRightLeft);
    PrintJob.ForeColor(kBlack);
    PrintJob.FontBold(false);
    for (const float left : {0.3F, kMiddleLeft, kRightLeft}) {
        // Set again for each rule, since drawing a rule moves the print position.
        PrintJob.CurrentY(1.78F);
        PrintJob.pLine(left, left + kColumnWidth, 1);
    }
}

} // namespace

void PrintInputDataBlock(SheetContext& sheet) {
    clsPrintPreview& PrintJob = sheet.PrintJob;
    const InputDataTexts t = InputDataOf(sheet.CurrentUnit);
    PrintFrameHead(PrintJob);

    // The three columns share one set of y values, and a subheading takes up a row in its column:
    // Air Side has them at 2.0 and 2.475, Fluid Side at 2.31. Moving a row therefore means
    // checking all three columns. The values are absolute and ignore YOffset.
    PrintJob.CurrentY(1.84F);
    PrintCaptionValue(PrintJob, kGeneral, "Unit Type", t.unitType, true, false);
    PrintUnitRow(PrintJob, kAirSide, "Target Air Flow", t.airFlowUnit, t.targetAirFlow, false);
    PrintUnitRow(PrintJob, kFluidSide, "EWT", t.tempUnit, t.coolingEwt, true);

    PrintJob.CurrentY(2.0F);
    PrintCaptionValue(PrintJob, kGeneral, "Series / Range", t.seriesRange, false, false);
    PrintWaterSideRow(PrintJob, t.coolingWaterSide);
    PrintSubHeading(PrintJob, kMiddleLeft, "Air Side (Cooling Data)", 1.95F, 2.0F, 2.095F, false);

    PrintJob.CurrentY(2.15F);
    // The motor type is fixed text, the same for every unit; the other values come from t.
    PrintCaptionValue(PrintJob, kGeneral, "Motor Type", "High Static", false, false);
    PrintUnitRow(PrintJob, kAirSide, t.dutyCaption, t.capUnit, t.coolingDuty, false);
    PrintUnitRow(PrintJob, kFluidSide, "Max. WPD", t.wpdUnit, t.coolingWpd, true);

    PrintJob.CurrentY(2.31F);
    PrintBracketedUnit(PrintJob, 1.2F, 1.2F, kUnitWidth, 1.7F, t.espUnit);
    PrintCaptionValue(PrintJob, kGeneral, "Specified ESP", t.esp, false, false);
    PrintUnitRow(PrintJob, kAirSide, "EAT-DB / WB", t.tempUnit, t.coolingEntering, false, 1.2F);
    PrintSubHeading(PrintJob, kRightLeft, "Fluid Side (Heating Data)", 2.265F, 2.31F, 2.415F, true);

    PrintJob.CurrentY(2.475F);
    PrintCaptionValue(PrintJob, kGeneral, "Specified Speed", t.speed, true, false);
    PrintUnitRow(PrintJob, kFluidSide, "EWT", t.tempUnit, t.heatingEwt, true);
    PrintSubHeading(PrintJob, kMiddleLeft, "Air Side (Heating Data)", 2.415F, 2.475F, 2.575F, false);

    PrintJob.CurrentY(2.63F);
    // Keeps the caption and colon in line with the other general rows and changes only the last
    // two numbers of the column.
    PrintCaptionValue(PrintJob, {kGeneral.captionX, kGeneral.colonX, 1.68F, 1.0F}, "Motor Voltage",
                      t.powerSupply, false, false);
    PrintUnitRow(PrintJob, kAirSide, t.dutyCaption, t.capUnit, t.heatingDuty, false);
    PrintWaterSideRow(PrintJob, t.heatingWaterSide);

    PrintJob.CurrentY(2.785F);
    PrintCaptionValue(PrintJob, {kGeneral.captionX, kGeneral.colonX, 1.63F, 1.0F}, "Identification",
                      t.identification, false, false);
    PrintUnitRow(PrintJob, kAirSide, "EAT-DB / WB", t.tempUnit, t.heatingEntering, false, 1.2F);
    PrintUnitRow(PrintJob, kFluidSide, "Max. WPD", t.wpdUnit, t.heatingWpd, true);

    PrintJob.CurrentY(2.89F);
    PrintJob.pLine(0.2F, 7.7F, 2);
}

} // namespace selvane::printing
