/*
 * Builds the QBRA page by choosing a row table, a template and a heating pass, then running the
 * row passes inside a PageFrame. Start and the table look-up can each end the page before a
 * template is opened. The cooling pass then writes its rows, a heating pass may follow over the
 * same table, and the hot-water header is written only when one did.
 */
#include "catalogue/QbraPage.h"

#include "catalogue/QbraRowTables.h"
#include "catalogue/RowPass.h"
#include "platform/runtime/Text.h"

namespace selvane::catalogue {

namespace {

std::string QbraTitle(const CatalogueConditions& conditions) {
    const std::string rows = rt::Trim(conditions.rows);
    // No type test is needed: QbraRowTableFor has rows "A" for Standard only. "3+1" is the
    // three-row cooling coil plus the one-row heating coil.
    if (rows == "A")
        return "QBRA | Standard | " + conditions.range + " | A (3+1) Rows | 4 Pipe";
    const std::string type =
        conditions.type == "Standard" ? "QBRA | Standard | " : "QBRA | District Cooling | ";
    return type + conditions.range + " | " + conditions.rows + " Rows | 2 Pipe";
}

} // namespace

// With the last flag false, a ticked change-over box on 3 or 4 rows does not stop the page for
// want of a leaving temperature.
PageSeries QbraPageSeries() {
    return PageSeries{"QBRA", {"A"}, false};
}

PageOutcome GenerateCatalogueQBRA(const CatalogueConditions& conditions, const ConditionNumbers& numbers,
                                  CatalogueData& data, const std::filesystem::path& programFolder,
                                  engine::Notifier& notifier) {
    PageFrame frame(QbraPageSeries(), conditions, numbers, data, programFolder);
    if (auto stopped = frame.Start())
        return *stopped;

    const std::string type = rt::Trim(conditions.type);
    const std::string rows = rt::Trim(conditions.rows);
    const auto pageRows = QbraRowTableFor(type, rows);
    if (!pageRows)
        return frame.NoRows();

    // On rows "A" the box has no effect, since the separate coil does the heating.
    const bool changeOver = conditions.changeOver && !frame.SeparateHeating();
    const bool espColumn = rt::Trim(conditions.range) == "CB";
    const bool hotWaterTemplate = rows == "A" || changeOver;
    frame.Open(espColumn ? (hotWaterTemplate ? "cbhw.xlt" : "cbcw.xlt")
                         : (hotWaterTemplate ? "cehw.xlt" : "cecw.xlt"),
               espColumn);

    // Built after Start and Open, because it takes the ESPs of the one and the sheet of the other.
    const PassContext pass{conditions, numbers, data, frame.Esp(), notifier, frame.Sheet()};
    const std::uint32_t rowsWritten = WriteCatalogueCoolingRows(pass, pageRows->table);
    bool hotWaterHeader = false;
    if (pageRows->heating == HeatingPass::ChangeOver && changeOver) {
        WriteChangeOverHeatingRows(pass, pageRows->table);
        hotWaterHeader = true;
    } else if (pageRows->heating == HeatingPass::OneRowCoil) {
        WriteOneRowHeatingRows(pass, pageRows->table);
        hotWaterHeader = true;
    }
    if (hotWaterHeader) {
        const bool oneRowCoil = pageRows->heating == HeatingPass::OneRowCoil;
        // The one-row coil shows entering and leaving water and a "Water Flow" column; change-over
        // shows entering water alone and an "LWT" column.
        frame.WriteHotWaterHeader(espColumn, oneRowCoil, oneRowCoil);
    }
    // Only the cooling count decides whether the page is reported as holding no rows.
    return frame.Finish(QbraTitle(conditions), rowsWritten == 0 ? NoRowsReason(pass, pageRows->table) : "");
}

} // namespace selvane::catalogue
