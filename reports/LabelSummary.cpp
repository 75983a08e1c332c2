/*
 * Writes the label sheet of an order: title, headings, one row per consolidated line, then widths,
 * number formats and borders. Each line is first turned back into a built unit, from which weight
 * and water content are worked out, while the power input comes from a table look-up. A value that
 * cannot be found stays an empty optional all the way to its cell, which is then left blank.
 * Column fitting and the frame come last because they depend on the rows written.
 */
#include "reports/LabelSummary.h"

#include "engine/conversion/RoundTo.h"
#include "engine/dimensions/UnitWaterContent.h"
#include "engine/dimensions/UnitWeights.h"
#include "platform/runtime/Text.h"
#include "reports/FixedWidthText.h"
#include "reports/LabelLookups.h"
#include "reports/OrderSheetFinish.h"
#include "selection/pricing/ModelPrice.h"

namespace selvane::reports {
namespace {

using workbook::Border;
using workbook::BorderStyle;
using workbook::Color;
using workbook::FormatChange;
using workbook::HorizontalAlignment;
using workbook::ParseAddress;
using workbook::VerticalAlignment;

// Rows 4 to 6 hold the headings; the row counter starts at 6 and is raised before each line is
// written.
constexpr std::uint32_t kFirstLineRow = 7;

// An absent value stays absent instead of becoming 0; 37.14 becomes 37.1.
std::optional<float> Rounded(std::optional<double> value) {
    if (!value) return std::nullopt;
    return engine::RoundTo(*value, 1);
}

std::optional<float> Single(std::optional<double> value) {
    if (!value)
        return std::nullopt;
    return static_cast<float>(*value);
}

std::string Title(OrderSeries series) {
    return std::string(SeriesCode(series)) + " FAN COIL UNITS LABEL SHEET";
}

void WriteHeadings(workbook::Sheet& sheet) {
    struct Heading {
        const char* cells;
        const char* caption;
        const char* unit; // row 6, below the merged caption
        bool wrap;
    };
    static constexpr Heading kHeadings[] = {
        {"A4:A6", "S.No", nullptr, false},       {"B4:B6", nullptr, nullptr, false},
        {"C4:C6", "Model", nullptr, false},      {"D4:D6", "Power Supply", nullptr, false},
        {"E4:E5", "Power Input", "W", true},     {"F4:F5", "Weight", "Kg", true},
        {"G4:G5", "Water Content", "Liters", true}, {"H4:H6", "Quantity", nullptr, true},
        {"I4:I6", "SQ Details", nullptr, true},
    };
    // The caption goes into the first cell of the merged range. A heading with a unit merges rows
    // 4 and 5 only, which leaves row 6 free for the unit.
    for (const Heading& heading : kHeadings) {
        const workbook::CellRange range = workbook::ParseRange(heading.cells);
        sheet.Merge(range);
        if (heading.wrap) sheet.Format(range, FormatChange{.wrap = true});
        if (heading.caption != nullptr) sheet.SetText(range.first, heading.caption);
        if (heading.unit != nullptr) sheet.SetText(workbook::MakeAddress(6, range.first.column), heading.unit);
    }
}

// A single is written as the decimal it shows (37.1, not 37.0999984741211).
void SetOptional(workbook::Sheet& sheet, workbook::CellAddress cell, std::optional<float> value) {
    if (value) sheet.SetNumber(cell, *value);
}

} // namespace

// Rebuilds the unit from the line's texts, trimming the blank padding so that codes compare equal.
// Any coil type but CC counts as having a heating coil, and both flag sets are filled whatever the
// series.
engine::BuiltUnit LabelUnit(OrderSeries series, const ConsolidatedLine& line) {
    const auto opt = [&line](int number) { return line.Opt(number); };
    const auto sq = [&line](int number) { return line.Sq(number); };
    return {.series = std::string(SeriesCode(series)),
            .range = rt::Trim(line.range),
            .size = rt::Trim(line.model),
            .type = rt::Trim(line.Type),
            .heatingCoil = rt::Trim(line.CoilType) != "CC",
            .rows = selection::RowsOfCode(line.rows),
            .qbraFlags = engine::QbraDimensionFlagsOf(opt, sq),
            .qdruFlags = engine::QdruDimensionFlagsOf(opt, sq)};
}

std::string LabelPowerSupply(OrderSeries series, std::string_view ps) {
    if (series == OrderSeries::QDRU) {
        // The comparison is exact, so ps must still have its full 15 characters with the trailing
        // blank; a trimmed text would pass through unchanged.
        if (ps == "220V/1P/50 Hz. ") return "220-240V~50Hz.";
        if (ps == "220V/1P/60 Hz. ") return "220-240V~60Hz.";
    }
    return std::string(ps);
}

LabelValues LabelValuesOf(OrderSeries series, const ConsolidatedLine& line,
                          const std::filesystem::path& programFolder, db::Connection& productDb,
                          db::Connection& engineeringDb) {
    const engine::BuiltUnit unit = LabelUnit(series, line);
    const std::optional<float> weight = engine::UnitWeightsAsBuilt(productDb, programFolder, unit).unitKg;
    const std::optional<double> water = engine::UnitWaterContent(productDb, unit).TotalLitres();
    // KRVE returns here with weight and water content unrounded. Its type is compared untrimmed,
    // which works because Std fills the whole three-character column.
    if (series == OrderSeries::KRVE) {
        return {KrvePowerInput(engineeringDb, line.model, line.sped, line.range, line.Type == "Std"), weight,
                Single(water)};
    }
    // QBRA and QDRU print the water content to one decimal, QBRA the weight too.
    return {FanPowerInput(productDb, line.model, SeriesCode(series)),
            series == OrderSeries::QBRA ? Rounded(weight) : weight, Rounded(water)};
}

void WriteLabelSummary(workbook::Sheet& sheet, OrderSeries series, std::string_view projectName,
                       const std::vector<ConsolidatedLine>& lines, const std::filesystem::path& programFolder,
                       db::Connection& productDb, db::Connection& engineeringDb) {
    const bool krve = series == OrderSeries::KRVE;
    sheet.SetColumnWidth("A:T", 8);
    sheet.SetRowHeight(1, 2, 15);
    sheet.Format("D1:H2", FormatChange{.bold = true});
    sheet.Format("D1:H1", FormatChange{.fontColor = Color::Rgb(0, 0, 255)});
    sheet.SetText(ParseAddress("D1"), Title(series));
    sheet.SetText(ParseAddress("D2"), " Project Name : " + FixedWidthText(projectName, 30));
    sheet.Format("A4:T400", FormatChange{.horizontal = HorizontalAlignment::Center});
    sheet.Format("A4:T6", FormatChange{.vertical = VerticalAlignment::Center});
    sheet.Format("A4:Y500", FormatChange{.fontSize = 8});
    WriteHeadings(sheet);

    std::uint32_t row = kFirstLineRow - 1;
    int serial = 0;
    for (const ConsolidatedLine& line : lines) {
        // A line whose designation or size is empty or begins with a zero byte gets neither a row
        // nor a serial number, so the numbering has no gaps.
        if (line.noman.empty() || line.model.empty() || line.noman.front() == '\0' || line.model.front() == '\0') {
            continue;
        }
        ++serial;
        ++row;
        // Captures row by value, so it has to be made after the increment above.
        const auto at = [row](std::uint32_t column) { return workbook::MakeAddress(row, column); };
        sheet.SetNumber(at(1), serial);
        sheet.SetText(at(3), krve ? rt::Trim(line.noman) : rt::Trim(line.noman) + "/R");
        sheet.SetText(at(4), LabelPowerSupply(series, line.ps));
        const LabelValues values = LabelValuesOf(series, line, programFolder, productDb, engineeringDb);
        SetOptional(sheet, at(5), values.powerInputW);
        SetOptional(sheet, at(6), values.weightKg);
        SetOptional(sheet, at(7), values.waterContentLitres);
        sheet.SetNumber(at(8), line.qty);
        sheet.SetText(at(9), line.sqdetails);
    }

    // These widths replace the 8 set for A to T at the start; column B, whose heading has no
    // caption, is hidden by width 0. The autofit calls have to follow the writing, since they
    // measure what the cells hold.
    sheet.SetColumnWidth("B:B", 0);
    sheet.AutofitColumns("C:C");
    sheet.AutofitColumns("I:I");
    sheet.FormatColumns("F:F", FormatChange{.numberFormat = "0.0"});
    sheet.AutofitColumns("G:G");
    sheet.FormatColumns("G:G", FormatChange{.numberFormat = "0.0"});
    sheet.SetColumnWidth("D:E", 12);

    // QBRA and QDRU frame the block to column I with the headings A4:I6; KRVE to H with A4:H5.
    const std::string last = krve ? "H" : "I";
    // With no lines row stays 6 and the frame closes round the headings; three lines end at row 9,
    // giving A4:I9, or A4:H9 for KRVE.
    const std::string block = "A4:" + last + std::to_string(std::max<std::uint32_t>(row, 6));
    sheet.SetBorders(block, workbook::kInside, Border{BorderStyle::Hair, {}});
    Outline(sheet, krve ? "A4:H5" : "A4:I6");
    Outline(sheet, block);
}

} // namespace selvane::reports
