/*
 * Lays out the schedule sheet in two steps that share the column plan. WriteScheduleHeadings must
 * come first: it sets widths, titles, block headings and one heading per column in rows 1 to 7.
 * WriteScheduleRows then goes through the units, gives each listed one the next row, and closes
 * with what depends on the last row: font size, borders, notes panel, note line and protection.
 * What a rated or specified cell shows is decided by SpecifiedValue and ProposedValue; the code
 * here only places it.
 */
#include "reports/schedule/ScheduleSheet.h"

#include "engine/records/RecordCodec.h"
#include "platform/runtime/Text.h"
#include "reports/ReportCells.h"

#include <algorithm>

namespace selvane::reports {

namespace {

using workbook::CellAddress;
using workbook::FormatChange;
using workbook::HorizontalAlignment;
using workbook::MakeAddress;
using workbook::MakeRange;
using workbook::VerticalAlignment;

// The heading area: the block headings in row 4, the column headings in 5 and 6, and the unit
// lines in 7. The first unit row follows kUnitLineRow.
constexpr std::uint32_t kBlockRow = 4;
constexpr std::uint32_t kHeadingRow = 5;
constexpr std::uint32_t kPairRow = 6;
constexpr std::uint32_t kUnitLineRow = 7;
// The notes panel stands this many rows under the last row of the table, one empty row between.
constexpr std::uint32_t kPanelRowsBelowTable = 2;

const FormatChange kCentred{.horizontal = HorizontalAlignment::Center, .vertical = VerticalAlignment::Center};
const FormatChange kCentredWrapped{
    .horizontal = HorizontalAlignment::Center, .vertical = VerticalAlignment::Center, .wrap = true};
const FormatChange kCentredAcross{.horizontal = HorizontalAlignment::Center};
// Texts show whole in their columns, 7 characters wide for most: a heading over two rows wraps ("Entering"
// over "WB"), a heading or a value in one line shrinks ("Identification", "SPECIFIED UNITS" over a single
// column, an identification of 20 characters).
const FormatChange kCentredAcrossWrapped{.horizontal = HorizontalAlignment::Center, .wrap = true};
const FormatChange kCentredShrunk{
    .horizontal = HorizontalAlignment::Center, .vertical = VerticalAlignment::Center, .shrink = true};

void MergeAndFormat(workbook::Sheet& sheet, std::uint32_t row1, std::uint32_t column1, std::uint32_t row2,
                    std::uint32_t column2, const FormatChange& format) {
    const workbook::CellRange range = MakeRange(MakeAddress(row1, column1), MakeAddress(row2, column2));
    sheet.Merge(range);
    sheet.Format(range, format);
}

// The rows a heading merges, from the row it is written in, and their format.
struct HeadingPlace {
    // The text goes into the top row, the first cell of the merged range.
    std::uint32_t top;
    std::uint32_t bottom;
    // A reference, so it must be bound to one of the constants above and not to a temporary.
    const FormatChange& format;
};

HeadingPlace PlaceOf(HeadingStyle style) {
    switch (style) {
    case HeadingStyle::WholeHeight:
        return {kBlockRow, kUnitLineRow, kCentredShrunk};
    case HeadingStyle::ModelOrSpeed:
        return {kHeadingRow, kUnitLineRow, kCentredWrapped};
    case HeadingStyle::SingleOfPair:
        return {kHeadingRow, kPairRow, kCentredAcrossWrapped};
    // Only Item arrives here from WriteColumnHeading, which handles the two pair styles itself. A
    // new style would also get the two-row place of an item.
    default:
        return {kHeadingRow, kPairRow, kCentredWrapped};
    }
}

// Expects the default width to be set on all columns already and the plan to be in column order,
// since the first column of a pair also formats the second.
void WriteColumnHeading(workbook::Sheet& sheet, const ScheduleColumn& c) {
    const std::uint32_t col = c.column;
    switch (c.style) {
    case HeadingStyle::PairFirst:
        // Only row 5 is merged over the two columns; the format covers rows 5 and 6 of both. For a
        // pair in columns 6 and 7, that is a merge of row 5 and a format of four cells.
        sheet.Merge(MakeRange(MakeAddress(kHeadingRow, col), MakeAddress(kHeadingRow, col + 1)));
        sheet.Format(MakeRange(MakeAddress(kHeadingRow, col), MakeAddress(kPairRow, col + 1)),
                     kCentredAcross);
        sheet.SetText(MakeAddress(kHeadingRow, col), c.heading);
        sheet.SetText(MakeAddress(kPairRow, col), c.pairLabel);
        break;
    case HeadingStyle::PairSecond:
        // Merge, format and heading were done by the column before, so only the label is left.
        sheet.SetText(MakeAddress(kPairRow, col), c.pairLabel);
        break;
    default: {
        const HeadingPlace place = PlaceOf(c.style);
        MergeAndFormat(sheet, place.top, col, place.bottom, col, place.format);
        sheet.SetText(MakeAddress(place.top, col), c.heading);
        break;
    }
    }
    // The unit line is empty for columns that are not items. Some of them have row 7 merged into
    // their heading, and writing there would touch the inside of the merge.
    if (!c.unitLine.empty()) {
        sheet.SetText(MakeAddress(kUnitLineRow, col), c.unitLine);
    }
    // Only the exceptions are set here, such as the model column with 30; the others keep the
    // width given to the whole sheet range.
    if (c.width != kScheduleColumnWidth) {
        sheet.SetColumnWidth(workbook::ColumnSpan{col, col}, c.width);
    }
}

// The first and last column of a block.
std::pair<std::uint32_t, std::uint32_t> BlockColumns(const std::vector<ScheduleColumn>& plan,
                                                     ScheduleBlock first, ScheduleBlock last) {
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    for (const ScheduleColumn& c : plan) {
        // Compares by the declaration order of ScheduleBlock. Model to Proposed takes in Speed
        // because it stands between them, so reordering the enum would change which columns a
        // block heading spans.
        if (c.block >= first && c.block <= last) {
            // Columns count from 1, so 0 can mean that none was found yet. Both results stay 0
            // when the plan has no column of these blocks.
            from = from == 0 ? c.column : from;
            to = c.column;
        }
    }
    return {from, to};
}

// An empty value matches no branch and leaves the cell unwritten. Float and double take different
// calls, so a stored single is not widened here first.
void WriteCell(workbook::Sheet& sheet, CellAddress cell, const ScheduleCell& value) {
    if (const auto* single = std::get_if<float>(&value)) {
        sheet.SetSingle(cell, *single);
    } else if (const auto* number = std::get_if<double>(&value)) {
        sheet.SetNumber(cell, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        sheet.SetText(cell, *text);
    }
}

// A zero first byte in the tag or the series marks a record that was never written; such a record
// is skipped even if its selected flag is set.
bool IsListed(const engine::UnitRecord& unit) {
    return !engine::StartsWithZeroByte(unit.unitTag) && !engine::StartsWithZeroByte(unit.series) &&
           static_cast<bool>(unit.Selected);
}

// Visits the columns by block. `measures` is used by the proposed items alone and may be empty,
// which leaves the dimension and weight cells blank.
void WriteUnitRow(workbook::Sheet& sheet, std::uint32_t row, const std::vector<ScheduleColumn>& plan,
                  const engine::UnitRecord& unit, const UnitMeasures& measures) {
    for (const ScheduleColumn& c : plan) {
        const CellAddress cell = MakeAddress(row, c.column);
        switch (c.block) {
        case ScheduleBlock::UnitTag:
            sheet.SetText(cell, StoredText(unit.unitTag, engine::UnitRecord::kUnitTagWidth));
            break;
        case ScheduleBlock::Identification:
            // As typed: the blanks it begins with kept, without the padding behind it, shrunk to the column's
            // 7 characters where it is longer.
            sheet.SetText(cell, engine::TextAsTyped(unit.Loc));
            sheet.Format(MakeRange(cell, cell), {.shrink = true});
            break;
        case ScheduleBlock::Quantity:
            // Written as a number, unlike the tag and the identification, which are texts.
            sheet.SetNumber(cell, unit.qty);
            break;
        case ScheduleBlock::Specified:
            WriteCell(sheet, cell, SpecifiedValue(unit, c.item));
            break;
        case ScheduleBlock::Model:
            sheet.SetText(cell, rt::Trim(engine::TextUpToZeroByte(unit.noman)));
            break;
        case ScheduleBlock::Speed:
            sheet.SetText(cell, ScheduleSpeedName(unit.Speed));
            break;
        case ScheduleBlock::Proposed:
            WriteCell(sheet, cell, ProposedValue(unit, c.item, measures));
            break;
        }
    }
}

} // namespace

void WriteScheduleHeadings(workbook::Sheet& sheet, const std::vector<ScheduleColumn>& plan,
                           std::string_view projectName) {
    const auto n = static_cast<std::uint32_t>(plan.size());
    // Must come before the column headings, which widen single columns afterwards; the other way
    // round, this would reset them.
    sheet.SetColumnWidth(workbook::ColumnSpan{1, n}, kScheduleColumnWidth);
    sheet.SetRowHeight(1, 2, 15);
    MergeAndFormat(sheet, 1, 1, 1, n, kCentred);
    MergeAndFormat(sheet, 2, 1, 2, n, kCentred);
    // Stops at row 6, so the unit lines in row 7 stay plain.
    sheet.Format(MakeRange(MakeAddress(1, 1), MakeAddress(kPairRow, n)),
                 {.bold = true, .fontColor = workbook::Color::FromRgb(0x0000FF)});
    sheet.SetText(MakeAddress(1, 1), " PROJECT NAME : " + StoredText(projectName, 30));
    sheet.SetText(MakeAddress(2, 1), "FAN COIL UNITS SCHEDULE SHEET");

    const auto [specifiedFrom, specifiedTo] =
        BlockColumns(plan, ScheduleBlock::Specified, ScheduleBlock::Specified);
    MergeAndFormat(sheet, kBlockRow, specifiedFrom, kBlockRow, specifiedTo, kCentredShrunk);
    sheet.SetText(MakeAddress(kBlockRow, specifiedFrom), "SPECIFIED UNITS");
    // The heading runs from the model column to the last proposed item. Model and Speed are in
    // every plan, so it spans at least two columns, 37 characters together, and does without
    // shrinking.
    const auto [proposedFrom, proposedTo] = BlockColumns(plan, ScheduleBlock::Model, ScheduleBlock::Proposed);
    MergeAndFormat(sheet, kBlockRow, proposedFrom, kBlockRow, proposedTo, kCentred);
    sheet.SetText(MakeAddress(kBlockRow, proposedFrom), "PROPOSED UNITS");
    for (const ScheduleColumn& column : plan) {
        WriteColumnHeading(sheet, column);
    }
}

std::uint32_t WriteScheduleRows(workbook::Sheet& sheet, const std::vector<ScheduleColumn>& plan,
                                const std::vector<engine::UnitRecord>& units, const MeasureUnit& measure,
                                const NotesPanel& notesPanel) {
    // Items 15 and 16, dimensions and weight, are the ones that need the lookup. Settled once for
    // the plan, so that a sheet without them never calls `measure` and opens no product database
    // for it.
    const bool measured = std::any_of(plan.begin(), plan.end(), [](const ScheduleColumn& c) {
        return c.block == ScheduleBlock::Proposed && c.item >= 15;
    });
    // The last row used so far. It is raised before each write, so the first listed unit lands in
    // row 8 and skipped units leave no gap.
    std::uint32_t row = kUnitLineRow;
    bool lastIsQbra = false;
    for (const engine::UnitRecord& unit : units) {
        if (!IsListed(unit)) {
            continue;
        }
        ++row;
        WriteUnitRow(sheet, row, plan, unit, measured ? measure(unit) : UnitMeasures{});
        // Overwritten by each listed unit, so the last one decides; a skipped unit after it has no
        // effect.
        lastIsQbra = rt::Trim(unit.series) == "QBRA";
    }

    const auto n = static_cast<std::uint32_t>(plan.size());
    // With no listed unit, `row` is still 7 and the table is just the heading rows 4 to 7.
    const workbook::CellRange table = MakeRange(MakeAddress(kBlockRow, 1), MakeAddress(row, n));
    sheet.Format(table, {.fontSize = 9});
    sheet.SetBorders(table, workbook::kInside | workbook::kAround, {workbook::BorderStyle::Thin, {}});
    // Starts at row 7 to centre the unit lines together with the values. Only the horizontal
    // alignment is given, for the columns' full width.
    sheet.Format(MakeRange(MakeAddress(kUnitLineRow, 1), MakeAddress(row, n)),
                 {.horizontal = HorizontalAlignment::Center});
    if (lastIsQbra) {
        // In the row after the one under the table, whatever the rows' heights: it covers no unit row and
        // ends above the note line.
        workbook::Picture panel = notesPanel();
        // With three listed units the last row is 10, the panel starts in row 12 and the note line
        // stands in row 22.
        panel.anchor = MakeAddress(row + kPanelRowsBelowTable, 1);
        panel.offsetX = 0;
        panel.offsetY = 0;
        panel.width = 600;
        panel.height = 150;
        sheet.AddPicture(std::move(panel));
    }
    // The distance is fixed whether or not the panel is shown, which leaves room for it between
    // table and note.
    sheet.SetText(MakeAddress(row + 12, 1), kScheduleNote);
    // Comes last, when the contents and formats are all in place.
    sheet.Protect();
    return row;
}

} // namespace selvane::reports
