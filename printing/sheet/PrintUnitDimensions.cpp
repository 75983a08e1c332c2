#include "printing/sheet/PrintUnitDimensions.h"

#include "printing/content/Colors.h"
#include "printing/printclass/clsPrintPreview.h"
#include "printing/sheet/SheetContext.h"

namespace selvane::printing {

namespace {

constexpr float kRuleLeft = 0.2F;
constexpr float kRuleRight = 7.7F;
constexpr int kRuleWidth = 2;
constexpr float kCaptionX = 0.31F;
constexpr float kBracketX = 1.1F;
constexpr float kBracketWidth = 1.0F;
constexpr float kLxWxHX = 2.0F;
constexpr float kTripleX = 2.55F;
constexpr float kLetteredX = 4.2F;

void Rule(clsPrintPreview& PrintJob, float y) {
    PrintJob.CurrentY(y);
    PrintJob.pLine(kRuleLeft, kRuleRight, kRuleWidth, true);
}

// "[              ]" with the unit's name centred in it, in blue.
void UnitBracket(clsPrintPreview& PrintJob, float x, const std::string& unitName) {
    PrintJob.ForeColor(kBlue);
    PrintJob.pCenter("[              ]", true, kBracketWidth, x);
    PrintJob.pCenter(unitName, true, kBracketWidth, x);
    PrintJob.ForeColor(kBlack);
}

void PrintIfAny(clsPrintPreview& PrintJob, const std::optional<std::string>& text, float x,
                bool sameLine = true) {
    if (text) {
        PrintJob.pPrint(*text, x, sameLine);
    }
}

// QDRU's detail dimensions above the water content, and the rule over the water content. The texts that
// close the row go on along it: on a line of their own they would start at the page's edge, left of the
// frame and under the rule.
void PrintLetterRow(clsPrintPreview& PrintJob, const LetterRow& row) {
    PrintJob.CurrentY(10.2F);
    PrintJob.FontSize(7);
    PrintIfAny(PrintJob, row.letters, 0.3F);
    for (std::size_t i = 0; i < row.endings.size(); ++i) {
        PrintJob.pPrint(row.endings[i], -1, i + 1 < row.endings.size());
    }
    PrintJob.CurrentY(10.3F);
    PrintJob.FontSize(7);
    PrintJob.pLine(kRuleLeft, kRuleRight, kRuleWidth, true);
}

// QBRA's outlet connection, ending the water content line.
void PrintOutletConnection(clsPrintPreview& PrintJob, const DimensionBlock& block) {
    PrintJob.pPrint("Outlet Connection Dim.", kLetteredX, true);
    UnitBracket(PrintJob, 5.2F, block.unitName);
    PrintJob.pPrint(*block.outletConnection, 6.2F, false);
}

// A rule, then on the line below it: caption, unit bracket, "L x W x H" and the dimension triple.
void PrintDimensionsLine(clsPrintPreview& PrintJob, float ruleY, float lineY, const std::string& caption,
                         const std::string& unitName, const std::optional<std::string>& triple) {
    Rule(PrintJob, ruleY);
    PrintJob.CurrentY(lineY);
    PrintJob.pPrint(caption, kCaptionX, true);
    UnitBracket(PrintJob, kBracketX, unitName);
    PrintJob.pPrint("L x W x H", kLxWxHX, true);
    PrintIfAny(PrintJob, triple, kTripleX);
}

void PrintUnitLine(clsPrintPreview& PrintJob, const DimensionBlock& block) {
    PrintDimensionsLine(PrintJob, 10.5F, 10.6F, "Unit Dimensions", block.unitName, block.unitDimensions);
    PrintIfAny(PrintJob, block.letteredDimensions, kLetteredX);
    PrintIfAny(PrintJob, block.dimensionD, -1, false);
}

// The pack line with the weight captions; left open for the weights.
void PrintPackLine(clsPrintPreview& PrintJob, const DimensionBlock& block) {
    PrintDimensionsLine(PrintJob, 10.725F, 10.79F, "Pack Dimensions", block.packUnitName,
                        block.packDimensions);
    PrintJob.pPrint("Pack Weight", 4.2F, true);
    PrintJob.ForeColor(kBlue);
    PrintJob.pPrint("[  KG  ]", 4.83F, true);
    PrintJob.pPrint("[  KG  ]", 6.18F, true);
    PrintJob.ForeColor(kBlack);
    PrintJob.pPrint("Unit Weight", 5.58F, true);
}

} // namespace

BandWeights PrintUnitDimensions(SheetContext& sheet) {
    const auto block =
        UnitDimensionBlock(sheet.SheetConnection, sheet.ProgramFolder, sheet.CurrentUnit, sheet.DrawingKey);
    if (!block) {
        return {};
    }
    clsPrintPreview& PrintJob = sheet.PrintJob;
    if (block->letterRow) {
        PrintLetterRow(PrintJob, *block->letterRow);
    }
    if (block->outletConnection) {
        PrintOutletConnection(PrintJob, *block);
    }
    PrintUnitLine(PrintJob, *block);
    PrintPackLine(PrintJob, *block);
    return block->weights;
}

} // namespace selvane::printing
