#include "reports/breakup/PriceBreakUp.h"

#include "engine/records/ProjectFileAccess.h"
#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"
#include "platform/workbook/Templates.h"
#include "reports/ReportCells.h"
#include "reports/ReportSetUp.h"
#include "reports/breakup/BreakUpLines.h"
#include "reports/breakup/BreakUpPriceTables.h"
#include "selection/ProductDatabase.h"
#include "selection/pricing/BookItemTables.h"
#include "selection/pricing/StoredItemsBook.h"

#include <string_view>

namespace selvane::reports {

namespace {

using workbook::CellAddress;
using workbook::MakeAddress;
using workbook::MakeRange;

// A formula of every line; "#" stands for the line's row.
struct LineFormula {
    std::uint32_t column;
    std::string_view pattern;
};

// A framed range from `firstRow` down to the last line, over columns `first` to `last`.
struct Frame {
    std::uint32_t firstRow;
    std::uint32_t first;
    std::uint32_t last;
};

struct Layout {
    std::string_view templateName;
    CellAddress projectNameCell;
    BreakUpLine (*line)(const engine::UnitRecord&, BreakUpPriceBook&);
    std::vector<LineFormula> formulas;
    Frame insideLines;           // inside horizontal and vertical lines
    std::vector<Frame> frames;   // thin frames, drawn in this order
    bool noteUnderTable = false; // the note line in column A, six rows under the last line
    bool qbraItems = false;      // the columns price the QBRA items, for QBRA units only
};

constexpr std::uint32_t kFirstLineRow = 6;
constexpr std::string_view kNote =
    "        Note : Following continuous improvement,data is subjected to change without prior notice";

const Layout& QbraLayout() {
    static const Layout layout{
        "PriceBreakUp.xlt",
        {1, 13},
        QbraBreakUpLine,
        {{10, "= SUM( E# : I#)"}, {21, "= SUM( K# : T#)"}, {22, "= SUM( D# , J# , U#)"}},
        {7, 1, 22},
        {{2, 4, 4}, {6, 10, 10}, {6, 21, 21}, {6, 1, 22}},
        false,
        true};
    return layout;
}

const Layout& QdruLayout() {
    static const Layout layout{
        "PriceBreakUpQDRU.xlt",
        {1, 10},
        QdruBreakUpLine,
        {{9, "= SUM( E# : H#)"}, {16, "= SUM( J# : O#)"}, {17, "= SUM( D# , I# , P#)"}},
        {7, 1, 17},
        {{2, 4, 4}, {6, 8, 9}, {6, 9, 10}, {6, 1, 17}},
        true};
    return layout;
}

const Layout& KrveLayout() {
    static const Layout layout{"PriceBreakUpKRVE.xlt",
                               {1, 3},
                               KrveBreakUpLine,
                               {{8, "= SUM( E# : G#)"}, {9, "= SUM( D# , H#)"}},
                               {4, 1, 9},
                               {{2, 4, 4}, {5, 9, 9}, {5, 8, 8}, {5, 1, 9}}};
    return layout;
}

// A record never written: its tag or its series begins with a zero byte.
bool IsEmptyRecord(const engine::UnitRecord& unit) {
    return engine::StartsWithZeroByte(unit.unitTag) || engine::StartsWithZeroByte(unit.series);
}

std::string WithRow(std::string_view pattern, std::uint32_t row) {
    std::string text;
    for (const char c : pattern) {
        text += c == '#' ? std::to_string(row) : std::string(1, c);
    }
    return text;
}

void WriteCell(workbook::Sheet& sheet, CellAddress cell, const BreakUpCell& value) {
    if (const auto* price = std::get_if<float>(&value)) {
        sheet.SetSingle(cell, *price);
    } else if (const auto* text = std::get_if<std::string_view>(&value)) {
        sheet.SetText(cell, *text);
    }
}

void WriteLine(workbook::Sheet& sheet, std::uint32_t row, const engine::UnitRecord& unit,
               const Layout& layout, BreakUpPriceBook& prices) {
    sheet.SetText(MakeAddress(row, 1), StoredText(unit.unitTag, engine::UnitRecord::kUnitTagWidth));
    sheet.SetText(MakeAddress(row, 2), StoredText(unit.noman, 38));
    sheet.SetNumber(MakeAddress(row, 3), unit.qty);
    EnterPriceText(sheet, MakeAddress(row, 4), StoredText(unit.UnitMLP, 10));
    for (const LineCell& cell : layout.line(unit, prices)) {
        WriteCell(sheet, MakeAddress(row, cell.column), cell.value);
    }
    for (const LineFormula& formula : layout.formulas) {
        sheet.SetFormula(MakeAddress(row, formula.column), WithRow(formula.pattern, row));
    }
}

// The lines' borders; with no line (last row 5) the ranges run upwards, as the corners of a range may.
void DrawBorders(workbook::Sheet& sheet, const Layout& layout, std::uint32_t lastRow) {
    const workbook::Border thin{workbook::BorderStyle::Thin, {}};
    const auto range = [lastRow](const Frame& frame) {
        return MakeRange(MakeAddress(frame.firstRow, frame.first), MakeAddress(lastRow, frame.last));
    };
    sheet.SetBorders(range(layout.insideLines), workbook::kInside, thin);
    for (const Frame& frame : layout.frames) {
        sheet.SetBorders(range(frame), workbook::kAround, thin);
    }
}

enum class Listed { Selected, Every };

// A break-up of the units of `series`' layout. A unit's item prices come from the book that priced it, which
// the installation's own book (`installation`) is taken for first.
BreakUpReport WriteBreakUp(const BreakUpProject& project, const Layout& layout, std::string series,
                           selection::PriceBook installation, Listed listed) {
    const db::CommandScope command; // one look at the database files for the whole report
    BreakUpReport report{workbook::OpenTemplate(project.programFolder, layout.templateName), {}};
    workbook::Sheet& sheet = report.book.ActiveSheet();
    sheet.SetText(layout.projectNameCell, StoredText(project.projectName, 30));

    db::Connection productDb;
    db::OpenConnection(productDb, selection::ProductDatabasePath(project.programFolder));
    const db::ReadTransaction reading(productDb);
    selection::PriceMessages messages(project.sqPriceWarned);

    const engine::UnitFileContents units = engine::ReadUnitFile(project.files);
    std::uint32_t row = kFirstLineRow;
    bool otherSeries = false;
    for (const engine::UnitRecord& unit : units.records) {
        if (IsEmptyRecord(unit) || (listed == Listed::Selected && !unit.Selected)) {
            continue;
        }
        selection::BookItemTables tables(
            productDb,
            selection::BookThatPricedItems(productDb, selection::StoredItemsOf(unit), installation), series);
        BreakUpPriceTables prices(tables, messages);
        WriteLine(sheet, row, unit, layout, prices);
        otherSeries = otherSeries || (layout.qbraItems && !PricesItemsInQbraLayout(unit));
        ++row;
    }
    const std::uint32_t lastRow = row - 1;
    DrawBorders(sheet, layout, lastRow);
    if (layout.noteUnderTable) {
        sheet.SetText(MakeAddress(lastRow + 6, 1), kNote);
    }
    report.book.Recalculate();

    report.notices = messages.Notices();
    if (otherSeries) {
        report.notices.push_back({kOtherSeriesMessage, selection::NoticeIcon::Information});
    }
    if (!units.damagedTailMessage.empty()) {
        report.notices.push_back({units.damagedTailMessage, selection::NoticeIcon::Warning});
    }
    return report;
}

} // namespace

BreakUpReport PriceBreakUpME(const BreakUpProject& project) {
    return WriteBreakUp(project, QbraLayout(), "QBRA", selection::PriceBook::RegionsUR, Listed::Selected);
}

// Region E tries its own tables first, on the rows of the QBRA series like the other regions, and lists
// every unit; records never written take no line.
BreakUpReport PriceBreakUpEU(const BreakUpProject& project) {
    return WriteBreakUp(project, QbraLayout(), "QBRA", selection::PriceBook::RegionE, Listed::Every);
}

BreakUpReport PriceBreakUpQDRUME(const BreakUpProject& project) {
    return WriteBreakUp(project, QdruLayout(), "QDRU", selection::PriceBook::RegionsUR, Listed::Every);
}

// A QDRU unit of region E is priced with its options and special requests from optEU and sqsEU: the QDRU
// layout tries those tables first.
BreakUpReport PriceBreakUpQDRUEU(const BreakUpProject& project) {
    return WriteBreakUp(project, QdruLayout(), "QDRU", selection::PriceBook::RegionE, Listed::Every);
}

BreakUpReport PriceBreakUpKRVEME(const BreakUpProject& project) {
    return WriteBreakUp(project, KrveLayout(), "KRVE", selection::PriceBook::RegionsUR, Listed::Selected);
}

// A KRVE unit of region E is priced with its options from optEU, by range and size: the KRVE layout tries
// that table first, and lists every unit as region E's break-up does.
BreakUpReport PriceBreakUpKRVEEU(const BreakUpProject& project) {
    return WriteBreakUp(project, KrveLayout(), "KRVE", selection::PriceBook::RegionE, Listed::Every);
}

std::filesystem::path SaveBreakUp(BreakUpReport& report, const BreakUpProject& project) {
    const ReportWorkbook written(std::move(report.book), project.programFolder,
                                 std::string(setups::kPriceBreakUpName));
    return written.Save(project.projectName);
}

} // namespace selvane::reports
