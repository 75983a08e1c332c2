// The band below the Output Data block: "Sound Pressure Level [ at 1 m. ]" with a row per fan speed and a
// blue box on the selected one, and "Electrical Data" with the supply, the fan power, the motor insulation
// and IP rating, and the CE mark. Without heating rows the band stands at fixed places; otherwise its rows
// follow the Output Data block.
#include "printing/sheet/SheetBlocks.h"

#include "printing/content/SheetUnit.h"
#include "printing/content/SoundBandTexts.h"
#include "printing/content/SpeedBoxes.h"
#include "printing/printclass/clsPrintPreview.h"
#include "printing/sheet/SheetContext.h"

#include <array>

namespace selvane::printing {

namespace {

// One left edge per level, so a row may hold at most eight. They part from bandX at the fourth:
// levels four to seven stand 0.03 left of their headings, the last 0.06 right.
constexpr std::array<float, 8> kLevelX{1.5F, 1.85F, 2.2F, 2.55F, 2.9F, 3.25F, 3.6F, 4.04F};
constexpr float kValueLeft = 6.4F;
constexpr float kValueWidth = 1.5F;

void PrintHeadings(clsPrintPreview& PrintJob, const SoundBandTexts& t,
                   const std::filesystem::path& programFolder) {
    PrintJob.FontBold(true);
    PrintJob.pPrint("Sound Pressure Level [ at 1 m. ]", 0.31F, true);
    PrintJob.FontBold(false);
    PrintJob.pPrint(t.catalogueNote, 2.0F, true);
    PrintJob.FontBold(true);
    PrintJob.pPrint("Electrical Data", 4.5F);
    PrintJob.FontBold(false);
    if (t.ceMark) {
        PrintJob.pPrintPicture(programFolder / "CE.JPG", 7.2F, PrintJob.CurrentY() - 0.13F, 0.2F, 0.2F);
    }
    PrintJob.pLine(0.2F, 7.7F, 2);

    PrintJob.FontBold(true);
    PrintJob.pPrint("Frequency", 0.31F, true);
    const std::array<const char*, 8> bands{"125", "250", "500", "1K", "2K", "4K", "8K", "Global"};
    const std::array<float, 8> bandX{1.5F, 1.85F, 2.2F, 2.58F, 2.93F, 3.28F, 3.63F, 3.98F};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        PrintJob.pPrint(bands[i], bandX[i], true);
    }
    PrintJob.FontBold(false);
    PrintJob.pPrint("Rated Power Supply", 4.5F, true);
    PrintJob.pPrint(":", 6.5F, true);
    // Ending the line matters: with heating rows the first sound row is placed a gap below the y
    // this leaves.
    PrintJob.pCenter(t.powerSupply, false, kValueWidth, kValueLeft);
}

// Leaves the line open after the levels, so that the caller can put an electrical entry on the
// right half of the same row.
void PrintLevels(clsPrintPreview& PrintJob, const SoundRow& row) {
    PrintJob.pPrint(row.label, 0.31F, true);
    PrintJob.ForeColor(kBlue);
    PrintJob.pPrint("[ dBA ]", 0.72F, true);
    PrintJob.ForeColor(kBlack);
    for (std::size_t i = 0; i < row.levels.size(); ++i) {
        PrintJob.pPrint(row.levels[i], kLevelX[i], true);
    }
}

} // namespace

void PrintSoundAndElectricalBlocks(SheetContext& sheet) {
    clsPrintPreview& PrintJob = sheet.PrintJob;
    const engine::UnitRecord& unit = sheet.CurrentUnit;
    const SoundBandTexts t = SoundBandOf(unit, sheet.RegionCode);
    const bool heatingRows = HasHeatingRows(unit);
    PrintHeadings(PrintJob, t, sheet.ProgramFolder);

    // Kept for all three rows because the selected speed's box is drawn only after the last is
    // placed, whichever row it marks.
    std::array<float, 3> rowY{};
    // With heating rows each row is measured from where the previous electrical value ended its
    // line, so the calls must run 0, 1, 2 with that value printed in between; otherwise the row's
    // fixed place less YOffset decides.
    const auto placeRow = [&](std::size_t row) {
        const SoundRowPlace& place = kSoundRowPlaces[row];
        rowY[row] = heatingRows ? PrintJob.CurrentY() + place.gap : sheet.RowY(place.fixedY);
        PrintJob.CurrentY(rowY[row]);
        PrintLevels(PrintJob, t.rows[row]);
    };

    placeRow(0);
    PrintJob.pPrint("Power Input :  Approx. @ Design / Max.", 4.5F, true);
    PrintJob.ForeColor(kBlue);
    // Brackets and unit are centred in the same box, 6.05 to 7.05, so the second print falls
    // between the brackets.
    PrintJob.pCenter("[             ]", true, 1.0F, 6.05F);
    PrintJob.pCenter("Watts", true, 1.0F, 6.05F);
    PrintJob.ForeColor(kBlack);
    PrintJob.pCenter(t.fanPower, false, kValueWidth, kValueLeft);

    placeRow(1);
    PrintJob.pPrint("Motor Insulation", 4.5F, true);
    PrintJob.pPrint(":", 6.5F, true);
    PrintJob.pCenter("B", false, kValueWidth, kValueLeft);

    placeRow(2);
    // Measured up from the row's actual y, so the box follows its row under either placement.
    if (const auto box = SoundSpeedBox(unit)) {
        PrintJob.pBox(box->left, static_cast<float>(rowY[box->row] - box->aboveRow), box->width, box->height,
                      kBlue, kDefaultColor, 1);
    }
    PrintJob.pPrint("Motor IP Rating", 4.5F, true);
    PrintJob.pPrint(":", 6.5F, true);
    PrintJob.pCenter(t.ipRating, false, kValueWidth, kValueLeft);

    // The column divider ends on the closing rule in both cases: 7.61 + 0.55 = 8.16 and 7.75 +
    // 0.55 = 8.3. Changing one of these y values means changing its partner.
    PrintJob.pBox(4.45F, sheet.RowY(heatingRows ? 7.61 : 7.75), 0.005F, 0.55F);
    PrintJob.CurrentY(sheet.RowY(heatingRows ? 8.16 : 8.3));
    PrintJob.pLine(0.2F, 7.7F, 2);
}

} // namespace selvane::printing
