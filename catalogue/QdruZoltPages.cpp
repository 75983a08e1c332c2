/*
 * Generates the QDRU and ZOLT pages through one shared routine that differs by series text. Most
 * pages rate the sizes of a CoolingBlock, with a HeatingBlock beside it for QDRU; ZOLT takes its
 * heating, and on rows "A" its cooling too, from a catalogue row table. The look-up functions
 * decide which of these exist for a choice, and GeneratePage runs whatever they return between the
 * frame's Open and Finish.
 */
#include "catalogue/QdruZoltPages.h"

#include "platform/runtime/Text.h"

#include <string>
#include <utility>

namespace selvane::catalogue {

namespace {

// Any text but "3" gives 4, so callers first make sure that the choice is "3" or "4".
int RowsNumber(std::string_view rows) {
    return rows == "3" ? 3 : 4;
}

PageOutcome GeneratePage(std::string_view series, PageSeries pageSeries,
                         const CatalogueConditions& conditions, const ConditionNumbers& numbers,
                         CatalogueData& data, const std::filesystem::path& programFolder,
                         engine::Notifier& notifier) {
    PageFrame frame(std::move(pageSeries), conditions, numbers, data, programFolder);
    if (auto stopped = frame.Start())
        return *stopped;

    const std::string type = rt::Trim(conditions.type);
    const std::string rows = rt::Trim(conditions.rows);
    const bool separateHeating = frame.SeparateHeating();
    const bool changeOver = conditions.changeOver && !separateHeating;
    const bool qdru = series == "QDRU";
    const auto cooling = CoolingBlockFor(series, type, rows);
    const auto qdruHeating = qdru ? QdruHeatingBlockFor(type, rows, changeOver) : std::nullopt;
    // The row table is found for Standard 3 and 4 rows even with the box unticked; it is then left
    // unused, because the heating step below tests changeOver again.
    const auto zoltRows = !qdru && type == "Standard" ? ZoltRowTableFor(rows) : std::nullopt;
    const bool zoltARows = zoltRows && rows == "A";
    // ZOLT rows "A" have no cooling block but do have a row table, so a missing block alone does
    // not mean that there are no rows.
    if (!cooling && !zoltARows)
        return frame.NoRows();

    // Both templates have the ESP column whatever the range, hence the fixed true here and in
    // WriteHotWaterHeader.
    frame.Open(separateHeating || changeOver ? "cbhwd.xlt" : "cbcwd.xlt", true);
    const PageCodes codes{PageFilterCode(conditions.filter),
                          PageMotorCode(series, conditions.ip, conditions.fiftyHz)};
    const PassContext pass{conditions, numbers, data, frame.Esp(), notifier, frame.Sheet()};
    bool heated = false;
    std::string noRowsReason;
    // Cooling and heating both run over the row table here, and only this branch can give Finish a
    // reason for an empty page.
    if (zoltARows) {
        if (WriteCatalogueCoolingRows(pass, *zoltRows) == 0)
            noRowsReason = NoRowsReason(pass, *zoltRows);
        WriteOneRowHeatingRows(pass, *zoltRows);
        heated = true;
    } else {
        WriteCoolingRows(pass, *cooling, codes);
        // qdruHeating is empty for ZOLT and zoltRows is empty for QDRU, so at most one heating
        // pass follows the cooling rows.
        if (qdruHeating) {
            WriteHeatingRows(pass, *qdruHeating, codes);
            heated = true;
        } else if (zoltRows && changeOver) {
            WriteChangeOverHeatingRows(pass, *zoltRows);
            heated = true;
        }
    }
    if (heated)
        frame.WriteHotWaterHeader(true, rows == "A", separateHeating);
    return frame.Finish(QdruZoltTitle(series, conditions), noRowsReason);
}

} // namespace

// The true flag makes Start also stop a 3- or 4-row page with a ticked change-over box when the
// hot-water leaving temperature is 0.
PageSeries QdruPageSeries() {
    return PageSeries{"QDRU", {"A", "B"}, true};
}

PageSeries ZoltPageSeries() {
    return PageSeries{"ZOLT", {"A"}, false};
}

std::string PageFilterCode(std::string_view filter) {
    return rt::Trim(filter) == "Aluminum" ? "F2" : "G2";
}

// The frequency matters for QDRU only: IP54 gives "B5" at 50 Hz and "B6" otherwise, while ZOLT
// gives "B5" for both.
std::string PageMotorCode(std::string_view series, std::string_view ip, bool fiftyHz) {
    const bool qdru = series == "QDRU";
    if (ip == "IP20")
        return qdru && !fiftyHz ? "A6" : "A5";
    if (ip == "IP23" || ip == "IP42")
        return qdru ? "" : "SQ";
    if (ip == "IP54")
        return qdru && !fiftyHz ? "B6" : "B5";
    return "";
}

// The two row counts in a block are the coil's and the fan data's. They are equal for 3 and 4
// rows; with a separate heating coil the fan count is one higher, 3 and 4 for "A", 4 and 5 for
// "B". Those two use the fan curve, although QDRU otherwise takes the air flow listed at the ESP.
std::optional<CoolingBlock> CoolingBlockFor(std::string_view series, std::string_view type,
                                            std::string_view rows) {
    const bool qdru = series == "QDRU";
    if (!qdru && series != "ZOLT")
        return std::nullopt;
    const AirFlowRule coilRowsRule = qdru ? AirFlowRule::ListedAtEsp : AirFlowRule::FanCurve;
    const bool coilRows = rows == "3" || rows == "4";
    if (type == "District Cooling" && coilRows)
        return CoolingBlock{series, true, RowsNumber(rows), coilRowsRule, RowsNumber(rows), false};
    // From here on only Standard is left, so District Cooling with rows "A" or "B" has no block.
    if (type != "Standard")
        return std::nullopt;
    if (coilRows)
        return CoolingBlock{series, false, RowsNumber(rows), coilRowsRule, RowsNumber(rows), false};
    // The units with a separate one-row heating coil take the fan data of the whole unit.
    if (qdru && rows == "A")
        return CoolingBlock{series, false, 3, AirFlowRule::FanCurve, 4, true};
    if (qdru && rows == "B")
        return CoolingBlock{series, false, 4, AirFlowRule::FanCurve, 5, true};
    return std::nullopt;
}

// The fan rows equal those of the matching cooling block (3, 4, 4 and 5), so both halves of a page
// line rest on the same fan data; change one together with the other. The change-over flag counts
// for 3 and 4 rows only.
std::optional<HeatingBlock> QdruHeatingBlockFor(std::string_view type, std::string_view rows,
                                                bool changeOver) {
    if (type != "Standard")
        return std::nullopt;
    if (rows == "3" || rows == "4") {
        if (!changeOver)
            return std::nullopt;
        return HeatingBlock{true, RowsNumber(rows), RowsNumber(rows)};
    }
    if (rows == "A")
        return HeatingBlock{false, 1, 4};
    if (rows == "B")
        return HeatingBlock{false, 1, 5};
    return std::nullopt;
}

// Does not look at the type: GeneratePage asks for a table only when it is Standard. The table
// names are the same as for QBRA, so the database and series set here are what tell them apart.
std::optional<RowTable> ZoltRowTableFor(std::string_view rows) {
    RowTable table;
    table.database = RowDatabase::Engineering;
    table.series = "ZOLT";
    table.design = "Standard";
    table.standardMotor = true;
    // Set for all ZOLT tables; the QBRA tables leave this at its default.
    table.changeOverWetBulb = ChangeOverWetBulb::Record;
    if (rows == "3") {
        table.table = "tbl3rstd";
        table.fpi = 12;
        return table;
    }
    if (rows == "4") {
        table.table = "tbl4rstd";
        table.fpi = 11;
        return table;
    }
    if (rows == "A") {
        table.table = "tblarstd";
        table.fpi = 11;
        table.coilRows = 3;
        table.fanRows = 4; // the unit with its one-row heating coil takes the fan data of 4 rows
        table.circuits = CircuitRule::ARowCoil;
        table.designation = QbraDesignation::ARow;
        return table;
    }
    return std::nullopt;
}

std::string QdruZoltTitle(std::string_view series, const CatalogueConditions& conditions) {
    const std::string name(series);
    const std::string rows = rt::Trim(conditions.rows);
    const std::string standard = name + " | Standard | ";
    if (rows == "3" || rows == "4") {
        const std::string prefix = conditions.type == "Standard" ? standard : name + " | District Cooling | ";
        return prefix + conditions.range + " | " + conditions.rows + " Rows | 2 Pipe";
    }
    if (rows == "A") {
        // ZOLT is always titled Standard here, the only type for which it has "A" rows.
        const std::string prefix =
            series == "QDRU" && conditions.type != "Standard" ? name + " | District Cooling | " : standard;
        return prefix + conditions.range + " | A (3+1) Rows | 4 Pipe";
    }
    if (rows == "B")
        return standard + conditions.range + " | B (4+1) Rows | 4 Pipe";
    return "";
}

// The series text and the PageSeries must name the same series: GeneratePage picks blocks and
// codes by the text, the frame applies its stops by the PageSeries.
PageOutcome GenerateCatalogueQDRU(const CatalogueConditions& conditions, const ConditionNumbers& numbers,
                                  CatalogueData& data, const std::filesystem::path& programFolder,
                                  engine::Notifier& notifier) {
    return GeneratePage("QDRU", QdruPageSeries(), conditions, numbers, data, programFolder, notifier);
}

PageOutcome GenerateCatalogueZOLT(const CatalogueConditions& conditions, const ConditionNumbers& numbers,
                                  CatalogueData& data, const std::filesystem::path& programFolder,
                                  engine::Notifier& notifier) {
    return GeneratePage("ZOLT", ZoltPageSeries(), conditions, numbers, data, programFolder, notifier);
}

} // namespace selvane::catalogue
