/*
 * Runs the four break-up procedures on a throwaway project and checks the workbook and the notices
 * they return. A test writes units into the project's unit file, calls a procedure through its
 * BreakUpProject, then reads cells, formulas and borders, either straight from the returned book
 * or after saving and reading it back. Lines begin at row 6 in every layout, so n units end at row
 * 5 + n. The price tables, templates and unit file are shared by all calls within one test, so
 * changes to them must come before the call that should see them.
 */
#include "reports/breakup/PriceBreakUp.h"

#include "platform/workbook/WorkbookError.h"
#include "selection/pricing/PriceMessages.h"
#include "tests/reports/breakup/BreakUpProjectFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace selvane::reports {
namespace {

using namespace selvane::workbook;
using testing::BreakUpProjectFixture;

using Procedure = BreakUpReport (*)(const BreakUpProject&);

// Turns a cell of either kind into text, so one comparison can tell a price, a dash and a cell
// with no value apart. Numbers go through a default stream, which keeps six significant digits:
// 1250.5 gives "1250.5", but 1234567 would give "1.23457e+06". Use Number for exact amounts.
std::string Cell(const Sheet& sheet, std::string_view column, std::uint32_t row) {
    const Value value = sheet.ValueAt(std::string(column) + std::to_string(row));
    if (value.IsNumber()) {
        std::ostringstream text;
        text << *value.Number();
        return text.str();
    }
    return value.IsEmpty() ? "<empty>" : value.Text();
}

// Keeps the double as stored, without the rounding that Cell's text form brings; it is for cells
// that must hold a number, so a "-" or "SQ" there is not taken for a price of 0.
double Number(const Sheet& sheet, std::string_view column, std::uint32_t row) {
    return sheet.RequireNumber(ParseAddress(std::string(column) + std::to_string(row)));
}

// The sum of the numbers of a row's cells from `first` to `last` (texts count nothing, as in a SUM).
double SumOf(const Sheet& sheet, std::uint32_t row, std::string_view first, std::string_view last) {
    double sum = 0;
    for (std::uint32_t c = ColumnNumber(first); c <= ColumnNumber(last); ++c) {
        sum += sheet.ValueAt(MakeAddress(row, c)).Number().value_or(0.0);
    }
    return sum;
}

// A stored text as the record holds it: blanks after it to its width.
std::string Padded(std::string_view text, std::size_t width) {
    // The text must be no longer than the width, since the subtraction is unsigned. "FCU-1" at
    // width 12 gets 7 blanks.
    return std::string(text) + std::string(width - text.size(), ' ');
}

// Binary mode keeps line ends as they are on every platform, so two results are equal only if the
// files are equal byte for byte. A file that cannot be opened gives an empty string.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// --- Which units each procedure lists ------------------------------------------------------------------

struct ListingCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from the other cases' names.
    const char* name;
    Procedure procedure;
    std::vector<std::string> tags; // rows 6 onward
    // The right edge of the layout's frame; the border checks take their corner cell from it.
    const char* lastColumn;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const ListingCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already brings in GoogleTest's Test base, so only the parameter interface is added;
// TestWithParam would bring in a second Test.
class BreakUpListingTest : public BreakUpProjectFixture, public ::testing::WithParamInterface<ListingCase> {};

// The file holds a selected unit, an unselected one, a blank record and another selected one. A
// procedure listing selected units must fill rows 6 and 7, one listing every unit rows 6 to 8. The
// units are QBRA for all four procedures, so the listing may not depend on the series.
TEST_P(BreakUpListingTest, ListsItsUnitsInFileOrderAndBordersThemToTheLast) {
    const ListingCase& c = GetParam();
    Add(Unit("FCU-1", "QBRA", "CB"));
    Add(Unit("FCU-2", "QBRA", "CB", {}, false));
    // The blank record must neither take a row nor end the reading: FCU-3 behind it is expected
    // directly under the line before.
    AddNeverWrittenRecord();
    Add(Unit("FCU-3", "QBRA", "CE"));
    const Workbook book = SavedAndRead(c.procedure(Request()).book);
    const Sheet& sheet = book.ActiveSheet();
    // Two tags give row 7, three give row 8.
    const std::uint32_t last = 5 + static_cast<std::uint32_t>(c.tags.size());
    for (std::size_t i = 0; i < c.tags.size(); ++i) {
        const std::uint32_t row = 6 + static_cast<std::uint32_t>(i);
        EXPECT_EQ(Cell(sheet, "A", row), Padded(c.tags[i], 12)) << "row " << row;
    }
    for (const char* column : {"A", "B", "C", "D", c.lastColumn}) {
        EXPECT_EQ(Cell(sheet, column, last + 1), "<empty>") << column << last + 1 << ": a line past the last";
    }
    const CellAddress lastCorner = ParseAddress(c.lastColumn + std::to_string(last));
    // The corner's right and bottom edges show that the frame reaches the last line; the missing
    // right edge one row down shows that it stops there.
    EXPECT_EQ(sheet.FormatAt(lastCorner).borders.right.style, BorderStyle::Thin);
    EXPECT_EQ(sheet.FormatAt(lastCorner).borders.bottom.style, BorderStyle::Thin);
    EXPECT_EQ(sheet.FormatAt(MakeAddress(last + 1, lastCorner.column)).borders.right.style,
              BorderStyle::None);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Procedures, BreakUpListingTest, ::testing::Values(
    ListingCase{"SelectedUnits", PriceBreakUpME, {"FCU-1", "FCU-3"}, "V"},
    ListingCase{"RegionEListsEveryUnit", PriceBreakUpEU, {"FCU-1", "FCU-2", "FCU-3"}, "V"},
    ListingCase{"QdruListsEveryUnit", PriceBreakUpQDRUME, {"FCU-1", "FCU-2", "FCU-3"}, "Q"},
    ListingCase{"KrveSelectedUnits", PriceBreakUpKRVEME, {"FCU-1", "FCU-3"}, "I"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --- A line read back: prices of the demo tables, formulas and their results ------------------------------

TEST_F(BreakUpProjectFixture, QbraLineHoldsTheTablePricesAndItsTotals) {
    engine::UnitRecord unit = Unit("FCU-1", "QBRA", "CB", {"Opt1", "Opt2", "Opt7", "sq1", "sq10", "sq16"});
    // The list price is stored as text in the record and must arrive in D as a number with its
    // fraction.
    unit.UnitMLP = "1250.5";
    Add(unit);
    engine::UnitRecord onRequest = Unit("FCU-2", "QBRA", "CE", {"sq3"});
    onRequest.UnitMLP = "SQ";
    Add(onRequest);
    const BreakUpReport report = PriceBreakUpME(Request());
    // Neither a price on request nor an item left unticked is worth a message.
    EXPECT_TRUE(report.notices.empty());
    const Workbook book = SavedAndRead(report.book);
    const Sheet& sheet = book.ActiveSheet();
    EXPECT_EQ(Cell(sheet, "M", 1), Padded("Tower A", 30));
    EXPECT_EQ(Cell(sheet, "B", 6), Padded("QBRA-CB05", 38));
    EXPECT_EQ(Number(sheet, "C", 6), 2);
    EXPECT_EQ(Number(sheet, "D", 6), 1250.5);
    // Size 05 in the demo tables: extended drain pan 30, nylon filter 18, IP54 50 Hz 70, blue fin on 3 rows
    // 23, 127 V of the IP20 motor 100, the extended stainless steel pan.
    EXPECT_EQ(Number(sheet, "E", 6), 30);
    EXPECT_EQ(Number(sheet, "F", 6), 18);
    // No flag of this unit prices G, and the option column then shows a dash, while the
    // special-request column T is left without a value.
    EXPECT_EQ(Cell(sheet, "G", 6), "-");
    EXPECT_EQ(Number(sheet, "I", 6), 70);
    EXPECT_EQ(Number(sheet, "K", 6), 23);
    EXPECT_EQ(Number(sheet, "O", 6), 100);
    // Only the kind of value is checked here, so the amount in the demo table may change.
    EXPECT_TRUE(sheet.ValueAt("S6").IsNumber());
    EXPECT_EQ(Cell(sheet, "T", 6), "<empty>");
    EXPECT_EQ(sheet.Find(ParseAddress("J6"))->formula, "SUM(E6:I6)");
    EXPECT_EQ(sheet.Find(ParseAddress("U7"))->formula, "SUM(K7:T7)");
    // SUM skips text in the cells it refers to, so "SQ" in D7 leaves the total a number. D7+J7+U7
    // would give an error instead.
    EXPECT_EQ(sheet.Find(ParseAddress("V7"))->formula, "SUM(D7,J7,U7)");
    // The file holds the result beside the formula, here 118; the columns without a price add
    // nothing.
    EXPECT_EQ(Number(sheet, "J", 6), 30 + 18 + 70);
    // A price on request stays text and counts nothing.
    EXPECT_EQ(Cell(sheet, "D", 7), Padded("SQ", 10));
    EXPECT_EQ(Cell(sheet, "K", 7), "SQ");
    EXPECT_EQ(Number(sheet, "V", 7), 0);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("E6")).numberFormat, "0.00");
}

// Every line's total is its list price with its option and special-request totals, in each layout.
struct TotalsCase {
    const char* name;
    Procedure procedure;
    const char* series;
    std::vector<std::pair<const char*, std::vector<const char*>>> units; // range, flags
    // Only the first entry is read, and its order matters because the test unpacks it by position.
    // The fourth part is "" in a layout without special requests.
    std::vector<std::array<const char*, 4>> totals; // total column, its parts: D, options, requests
    std::array<const char*, 2> options;             // first and last option column
    std::array<const char*, 2> requests;            // first and last special-request column ("" none)
};

void PrintTo(const TotalsCase& c, std::ostream* os) {
    *os << c.name;
}

class BreakUpTotalsTest : public BreakUpProjectFixture, public ::testing::WithParamInterface<TotalsCase> {};

// Adds up the item cells itself and compares them with the stored totals, so no price is fixed
// here and the demo tables may change without breaking it.
TEST_P(BreakUpTotalsTest, EveryLineTotalIsTheSumOfItsParts) {
    const TotalsCase& c = GetParam();
    int n = 0;
    for (const auto& [range, flags] : c.units) {
        Add(Unit("FCU-" + std::to_string(++n), c.series, range, flags));
    }
    const Workbook book = SavedAndRead(c.procedure(Request()).book);
    const Sheet& sheet = book.ActiveSheet();
    for (std::uint32_t row = 6; row < 6 + c.units.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const auto& [total, listPrice, optionTotal, requestTotal] = c.totals.front();
        const double options = SumOf(sheet, row, c.options[0], c.options[1]);
        EXPECT_DOUBLE_EQ(Number(sheet, optionTotal, row), options);
        double requests = 0;
        // A layout without special requests has no column to turn into an address, so the sum
        // stays 0 and the case must name no request total either.
        if (std::string_view(c.requests[0]).empty()) {
            EXPECT_EQ(std::string_view(requestTotal), "");
        } else {
            requests = SumOf(sheet, row, c.requests[0], c.requests[1]);
            EXPECT_DOUBLE_EQ(Number(sheet, requestTotal, row), requests);
        }
        // With dashes alone every total would be 0 and the comparisons would pass without having
        // tested any price.
        EXPECT_GT(options + requests, 0) << "a line without an item price tells nothing";
        // The parts may be added in another order than in the workbook, so the comparison allows
        // the last few bits to differ.
        EXPECT_DOUBLE_EQ(Number(sheet, total, row), Number(sheet, listPrice, row) + options + requests);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Layouts, BreakUpTotalsTest, ::testing::Values(
    TotalsCase{"Qbra", PriceBreakUpME, "QBRA",
               {{"CB", {"Opt1", "Opt4", "Opt8", "sq2", "sq5", "sq9"}}, {"CE", {"Opt3", "sq4", "sq11", "sq14", "sq15"}},
                {"VC", {"Opt7", "sq16", "sq10", "sq8"}}},
               {{"V", "D", "J", "U"}}, {"E", "I"}, {"K", "T"}},
    TotalsCase{"Qdru", PriceBreakUpQDRUME, "QDRU",
               {{"CB", {"Opt1", "Opt2", "Opt5", "sq1", "sq4"}}, {"CE", {"Opt3", "sq6", "sq7"}}},
               {{"Q", "D", "I", "P"}}, {"E", "H"}, {"J", "O"}},
    TotalsCase{"Krve", PriceBreakUpKRVEME, "KRVE", {{"HW", {"Opt1", "Opt2", "Opt3"}}, {"HW", {"Opt3"}}},
               {{"I", "D", "H", ""}}, {"E", "G"}, {"", ""}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --- Borders with and without lines ------------------------------------------------------------------

struct BorderCase {
    const char* name;
    Procedure procedure;
    // May be 0: the loop then adds nothing and the report is made without a unit file.
    int units;
    // Cells whose edge (left, top, right, bottom) must be thin, and cells whose edge must be none.
    std::vector<std::pair<const char*, char>> thin;
    // These catch a line or frame drawn too far, which the thin cells alone would let pass.
    std::vector<std::pair<const char*, char>> none;
};

void PrintTo(const BorderCase& c, std::ostream* os) {
    *os << c.name;
}

// Reads the format of the one cell only. A line between B6 and B7 can be stored as the bottom of
// B6 or the top of B7, so a case must name the cell that holds it. Any letter but l, t and r means
// the bottom edge.
BorderStyle Edge(const Sheet& sheet, const char* cell, char edge) {
    const Borders borders = sheet.FormatAt(ParseAddress(cell)).borders;
    switch (edge) {
    case 'l':
        return borders.left.style;
    case 't':
        return borders.top.style;
    case 'r':
        return borders.right.style;
    default:
        return borders.bottom.style;
    }
}

class BreakUpBorderTest : public BreakUpProjectFixture, public ::testing::WithParamInterface<BorderCase> {};

// The borders depend on the number of lines, not on the units' series, so QBRA units serve every
// layout. With three units the last line is row 8, and B9 must have no top edge.
TEST_P(BreakUpBorderTest, LinesAndFramesEndAtTheLastLine) {
    const BorderCase& c = GetParam();
    for (int i = 1; i <= c.units; ++i) {
        Add(Unit("FCU-" + std::to_string(i), "QBRA", "CB"));
    }
    const Workbook book = SavedAndRead(c.procedure(Request()).book);
    const Sheet& sheet = book.ActiveSheet();
    for (const auto& [cell, edge] : c.thin) {
        EXPECT_EQ(Edge(sheet, cell, edge), BorderStyle::Thin) << cell << " " << edge;
    }
    for (const auto& [cell, edge] : c.none) {
        EXPECT_EQ(Edge(sheet, cell, edge), BorderStyle::None) << cell << " " << edge;
    }
}

// With no line the ranges run from their first row up to row 5: inside lines over rows 5 to 7, frames
// ending at row 6 (A7:V5 is A5:V7, J6:J5 is J5:J6).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Layouts, BreakUpBorderTest, ::testing::Values(
    BorderCase{"QbraNoLine", PriceBreakUpME, 0,
               {{"B7", 'l'}, {"B7", 't'}, {"J6", 'r'}, {"J6", 'b'}, {"U6", 'l'}, {"V6", 'r'}, {"A6", 'b'}, {"D5", 'b'}},
               {{"B7", 'b'}, {"V7", 'r'}, {"B8", 't'}}},
    BorderCase{"QbraOneLine", PriceBreakUpME, 1,
               {{"B7", 'l'}, {"B7", 't'}, {"J6", 'r'}, {"J6", 'b'}, {"V6", 'r'}, {"A6", 'b'}, {"D6", 'b'}},
               {{"B7", 'b'}, {"V7", 'r'}, {"B8", 't'}}},
    // The inside lines start under the first line, as the layout draws them.
    BorderCase{"QbraTwoLines", PriceBreakUpME, 2,
               {{"B7", 'l'}, {"J7", 'r'}, {"U7", 'b'}, {"V7", 'r'}, {"A7", 'b'}, {"D7", 'b'}},
               {{"J6", 'b'}, {"B7", 't'}, {"B8", 'r'}, {"V8", 'r'}}},
    BorderCase{"QbraThreeLines", PriceBreakUpME, 3,
               {{"B8", 't'}, {"B8", 'l'}, {"V8", 'r'}, {"A8", 'b'}},
               {{"B7", 't'}, {"B9", 't'}}},
    // Frames around H6:I7 and I6:J7; row 6 has no inside lines, so the special-request total P has no frame.
    BorderCase{"QdruFramesHToJ", PriceBreakUpQDRUME, 2,
               {{"H6", 'l'}, {"I6", 'l'}, {"I6", 'r'}, {"J6", 'r'}, {"H7", 'b'}, {"J7", 'b'}, {"Q7", 'r'},
                {"A7", 'b'}, {"D7", 'b'}},
               {{"P6", 'l'}, {"P6", 'r'}, {"Q8", 'r'}}},
    BorderCase{"KrveFromRowFour", PriceBreakUpKRVEME, 1,
               {{"B4", 'l'}, {"H5", 'l'}, {"I6", 'r'}, {"A6", 'b'}, {"I5", 't'}},
               {{"I7", 'r'}, {"B7", 't'}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --- Layout details, prices missing, and what the report leaves alone -----------------------------------

TEST_F(BreakUpProjectFixture, QdruNoteSixRowsUnderTheLastLine) {
    // The leading blanks belong to the cell's text and are compared too.
    const std::string note =
        "        Note : Following continuous improvement,data is subjected to change without prior notice";
    // With no units the last line counts as row 5, so the note stands in row 11; three units end
    // at row 8 and move it to row 14.
    EXPECT_EQ(Cell(SavedAndRead(PriceBreakUpQDRUME(Request()).book).ActiveSheet(), "A", 11), note);
    for (int i = 1; i <= 3; ++i) {
        Add(Unit("FCU-" + std::to_string(i), "QDRU", "CB", {}));
    }
    const Workbook book = SavedAndRead(PriceBreakUpQDRUME(Request()).book);
    EXPECT_EQ(Cell(book.ActiveSheet(), "A", 14), note);
    EXPECT_EQ(Cell(book.ActiveSheet(), "J", 1), Padded("Tower A", 30));
    // An unticked mark leaves no value, unlike a ticked one whose table row is missing, which
    // shows "-" (see MissingRowsAndEmptyPrices).
    EXPECT_EQ(Cell(book.ActiveSheet(), "H", 6), "<empty>") << "the CE mark is written only when ticked";
}

// A QDRU special request whose price is empty counts 0 and says so once, on the single-unit window's flag.
TEST_F(BreakUpProjectFixture, QdruEmptyRequestPriceCountsZeroWithOneMessage) {
    // The double quotes make "12" a column name, the size Unit gives to QDRU units. Every QDRU
    // request of that size loses its price, so both units below meet an empty one.
    RunOn("FCU.dat", "UPDATE sqs SET \"12\" = NULL WHERE series = 'QDRU'");
    Add(Unit("FCU-1", "QDRU", "CB", {"sq4"}));
    Add(Unit("FCU-2", "QDRU", "CB", {"sq6"}));
    // Belongs to the caller and is reached through a pointer in the request, so it must outlive
    // the calls. It carries the "already told" state from one report to the next.
    bool warned = false;
    const BreakUpReport report = PriceBreakUpQDRUME(Request(&warned));
    EXPECT_EQ(report.notices, (std::vector<selection::Notice>{{selection::kMissingPriceMessage}}));
    EXPECT_TRUE(warned);
    // Both cells hold a real 0, neither a dash nor an empty cell.
    EXPECT_EQ(Number(report.book.ActiveSheet(), "K", 6), 0);
    EXPECT_EQ(Number(report.book.ActiveSheet(), "L", 7), 0);
    EXPECT_TRUE(PriceBreakUpQDRUME(Request(&warned)).notices.empty()) << "the flag is still set";
}

// A row the table lacks and a QBRA price the table leaves empty show "-"; a KRVE one leaves its cell.
TEST_F(BreakUpProjectFixture, MissingRowsAndEmptyPrices) {
    RunOn("FCU.dat", "DELETE FROM sqs WHERE SQ = 'Heater' AND series = 'QBRA';"
                     "UPDATE opt SET \"05\" = NULL WHERE Opt = 'E' AND series = 'QBRA';"
                     "UPDATE opt SET \"05\" = NULL WHERE Opt = 'V2' AND series = 'KRVE' AND range = 'HW';"
                     "DELETE FROM opt WHERE Opt = 'CE' AND series = 'QDRU'");
    Add(Unit("FCU-1", "QBRA", "CB", {"Opt1", "sq11", "sq15"}));
    // Copied, not bound to a reference: the report is a temporary that ends with this statement.
    // The same holds for the KRVE sheet below.
    Sheet qbra = PriceBreakUpME(Request()).book.ActiveSheet();
    EXPECT_EQ(Cell(qbra, "E", 6), "-");
    EXPECT_EQ(Cell(qbra, "P", 6), "-");
    EXPECT_EQ(Number(qbra, "R", 6), 43);

    // Add appends to the unit file, so without this the earlier unit would still hold row 6, where
    // the next check looks.
    std::filesystem::remove(Project().UnitsPath());
    Add(Unit("FCU-1", "QDRU", "CB", {"Opt5"}));
    EXPECT_EQ(Cell(PriceBreakUpQDRUME(Request()).book.ActiveSheet(), "H", 6), "-");

    std::filesystem::remove(Project().UnitsPath());
    engine::UnitRecord krve = Unit("FCU-1", "KRVE", "HW", {"Opt1", "Opt2", "Opt3"});
    krve.model = "03";
    Add(krve);
    RunOn("FCU.dat", "UPDATE opt SET \"03\" = NULL WHERE Opt = 'V2' AND series = 'KRVE' AND range = 'HW'");
    const Sheet sheet = PriceBreakUpKRVEME(Request()).book.ActiveSheet();
    EXPECT_EQ(Cell(sheet, "E", 6), "<empty>");
    EXPECT_EQ(Number(sheet, "F", 6), 127);
    EXPECT_EQ(Number(sheet, "G", 6), 30);
    EXPECT_EQ(Number(sheet, "H", 6), 157);
    // The list price 1200 plus the options 127 + 30 = 157; the empty E cell adds nothing.
    EXPECT_EQ(Number(sheet, "I", 6), 1357);
}

// Region E prices from its own tables on the QBRA rows, whatever rows of other series come first; units of
// other series list their model price only, and the engineer is told.
TEST_F(BreakUpProjectFixture, RegionEPricesQbraUnitsFromItsOwnTables) {
    // Moves the QBRA rows behind those of the other series with their prices unchanged, so a
    // lookup that took the first row for an option would find the wrong series. A temporary table
    // lasts only as long as its connection, hence one call for all the statements.
    RunOn("FCU.dat", "CREATE TEMP TABLE moved AS SELECT * FROM optEU WHERE series = 'QBRA';"
                     "DELETE FROM optEU WHERE series = 'QBRA'; INSERT INTO optEU SELECT * FROM moved");
    Add(Unit("FCU-1", "QBRA", "CB", {"Opt1", "sq1"}));
    // Unselected, yet still expected in row 7, since region E lists every unit.
    Add(Unit("FCU-2", "QDRU", "CB", {"Opt1", "sq1"}, false));
    const BreakUpReport report = PriceBreakUpEU(Request());
    const Sheet& sheet = report.book.ActiveSheet();
    // The same option and size cost 30 in the table PriceBreakUpME reads, and the request in K 23
    // instead of 21, so these amounts show that region E's own tables were used.
    EXPECT_EQ(Number(sheet, "E", 6), 28);
    EXPECT_EQ(Number(sheet, "K", 6), 21);
    EXPECT_EQ(Cell(sheet, "E", 7), "-");
    EXPECT_EQ(Cell(sheet, "K", 7), "-");
    // The dashes count nothing, so the total is the list price alone.
    EXPECT_EQ(Number(sheet, "V", 7), 1200);
    EXPECT_EQ(report.notices,
              (std::vector<selection::Notice>{{kOtherSeriesMessage, selection::NoticeIcon::Information}}));
}

TEST_F(BreakUpProjectFixture, MissingTemplateStopsTheReportNamingIt) {
    std::filesystem::remove(Folder() / "PriceBreakUpKRVE.xlsx");
    Add(Unit("FCU-1", "KRVE", "CC"));
    // Caught by hand because the message is checked as well as the type. FAIL is reached only if
    // nothing was thrown.
    try {
        PriceBreakUpKRVEME(Request());
        FAIL() << "a break-up without its template";
    } catch (const WorkbookError& error) {
        EXPECT_NE(std::string(error.what()).find("\"PriceBreakUpKRVE.xlsx\" is missing"), std::string::npos)
            << error.what();
    }
}

// No unit was added, so the unit file does not exist when the report is made. Opening it in a mode
// that creates files would leave an empty one behind and fail the first check.
TEST_F(BreakUpProjectFixture, ReadsNoFileIntoBeingAndLeavesTheTemplateAsItWas) {
    // Must be read before the report is made, to have something to compare with afterwards.
    const std::string before = Bytes(Folder() / "PriceBreakUp.xlsx");
    const BreakUpReport report = PriceBreakUpME(Request());
    EXPECT_FALSE(std::filesystem::exists(Project().UnitsPath()));
    EXPECT_TRUE(report.book.Origin().empty());
    EXPECT_EQ(Bytes(Folder() / "PriceBreakUp.xlsx"), before);
    EXPECT_EQ(Cell(report.book.ActiveSheet(), "M", 1), Padded("Tower A", 30));
    EXPECT_EQ(report.book.ActiveSheet().Pictures().size(), 1u) << "the template's logo";
}

} // namespace
} // namespace selvane::reports
