/*
 * Maps the window's conditions to the inputs of the rating, has RateKrvePage produce the rows, and
 * writes them into the frame's sheet under a title. Rating comes before the frame is opened, so a
 * refusal returns its message without a template having been opened. The frame is then used in a
 * fixed order: Open, the rows through Sheet, and Finish with the title and the reason for an empty
 * page.
 */
#include "catalogue/KrvePage.h"

#include "catalogue/KrvePageRows.h"
#include "platform/runtime/Text.h"
#include "platform/workbook/Address.h"

namespace selvane::catalogue {

namespace {

constexpr std::uint32_t kFirstRow = 9;

// Only the chilled-water numbers are passed on; the ESPs and hot-water numbers play no part in
// these rows. The captions must go along with them, since the rating reads the temperatures in the
// caption of temp and converts its results to the others.
KrvePageInputs PageInputs(const CatalogueConditions& conditions, const ConditionNumbers& numbers) {
    KrvePageInputs in;
    in.series = conditions.series;
    in.range = rt::Trim(conditions.range);
    in.districtCooling = rt::Trim(conditions.type) == "District Cooling";
    in.fiftyHertz = conditions.fiftyHz;
    // The rating inputs mark the standard fin by an empty coating, so FinCoating is asked only for
    // the other fins.
    in.coating = conditions.fin == FinType::Standard ? "" : FinCoating(conditions.fin);
    in.dryBulb = numbers.dryBulb;
    in.wetBulb = numbers.wetBulb;
    in.enteringWater = numbers.enteringWater;
    in.leavingWater = numbers.leavingWater;
    const CatalogueCaptions& captions = conditions.captions;
    in.temp = captions.temperature;
    in.flow = captions.airFlow;
    in.duty = captions.duty;
    in.waterFlow = captions.waterFlow;
    in.pressureDrop = captions.waterDrop;
    return in;
}

void WriteRows(workbook::Sheet& sheet, const std::vector<KrvePageRow>& rows) {
    std::uint32_t row = kFirstRow;
    for (const KrvePageRow& line : rows) {
        sheet.SetText(workbook::MakeAddress(row, 1), line.model);
        sheet.SetText(workbook::MakeAddress(row, 2), line.speed);
        // The eight values fill columns 3 to 10 in the order KrvePageRow holds them: k = 0, the
        // air flow, goes to column 3 and k = 7, the fan power, to column 10.
        for (std::uint32_t k = 0; k < 8; ++k) {
            const auto cell = workbook::MakeAddress(row, 3 + k);
            // A row without values still takes its line, with a dash in all eight columns, so its
            // model and speed stay visible.
            if (line.values)
                sheet.SetSingle(cell, (*line.values)[k]);
            else
                sheet.SetText(cell, "-");
        }
        ++row;
    }
}

} // namespace

PageSeries KrvePageSeries() {
    // No heating coil; the catalogue capacities ignore the fin coating.
    return PageSeries{"KRVE", {}, false, false};
}

PageOutcome GenerateCatalogueKRVE(const CatalogueConditions& conditions, const ConditionNumbers& numbers,
                                  CatalogueData& data, const std::filesystem::path& programFolder,
                                  engine::Notifier& notifier) {
    const KrvePageRows rows = RateKrvePage(data, notifier, PageInputs(conditions, numbers));
    if (!rows.refusal.empty()) {
        PageOutcome stopped;
        stopped.stop = Information(rows.refusal);
        return stopped;
    }
    PageFrame frame(KrvePageSeries(), conditions, numbers, data, programFolder);
    frame.Open("kcw.xlt", false, true);
    WriteRows(frame.Sheet(), rows.rows);
    std::string title = std::string(conditions.type == "Standard" ? "KRVE | Standard | " : "KRVE | District Cooling | ") +
                        conditions.range;
    // Titled by the coil rows of the last size rated (HW coils have 2 rows, the others 3).
    if (rows.coilRows)
        title += " | " + std::to_string(*rows.coilRows) + " Rows | 2 Pipe";
    return frame.Finish(title, rows.noRowsReason);
}

} // namespace selvane::catalogue
