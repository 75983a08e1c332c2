// Order form workbooks of fixture projects of every series, written to a file and read back: sheets,
// header, lines against their stored units, totals, formats, protection, pictures and the label sheet.

#include "platform/runtime/Dates.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "reports/ReportError.h"
#include "tests/reports/orderforms/OrderFormFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace selvane::reports::testing {
namespace {

using engine::UnitRecord;
using workbook::ParseAddress;
using workbook::Sheet;
using workbook::Workbook;

// This unit is selected but has quantity 0. Its place on the sheet stays blank and is not closed
// up, so the lines after it keep their numbers and rows.
constexpr int kZeroQuantityLine = 5;

// The leading zero makes text order equal to number order, so "L02" sorts before "L10". That holds
// for k from 0 to 99.
std::string Two(int k) { return (k < 10 ? "0" : "") + std::to_string(k); }

// Unit k of a fixture project of 25 lines: designations sort in the order of k; hands cycle left, right
// and another text; line 5 has no units; line 3 prices its special requests on request ("SQ"); options and
// special requests cycle so that the lines cover the rule tables.
UnitRecord FixtureUnit(std::string_view series, int k) {
    UnitRecord unit;
    unit.unitTag = "T" + Two(k);
    unit.series = std::string(series);
    unit.Selected = true;
    // The quantity equals the line number, so a line put in the wrong row shows at once. Over 25
    // lines the sum is 325 - 5 = 320.
    unit.qty = k == kZeroQuantityLine ? 0 : static_cast<std::int16_t>(k);
    unit.Hand = k % 3 == 1 ? "Left" : k % 3 == 2 ? "Right" : "Both";
    unit.UnitMLP = std::to_string(1000 + k);
    unit.OptMLP = "150.5";
    unit.SQMlp = k == 3 ? "SQ" : "20";
    unit.Type = k % 4 == 0 ? "DC" : "Std";
    unit.CoilType = k % 5 == 0 ? "HC" : "CC";
    unit.rows = static_cast<std::int16_t>(k % 2 == 0 ? 4 : 3);
    unit.ps = k % 2 == 0 ? "220V/1P/60 Hz." : "220V/1P/50 Hz.";
    unit.Speed = k % 3 == 0 ? "Medium" : "High";
    if (series == "KRVE") {
        static const char* ranges[] = {"CC", "HW", "FM", "CM"};
        static const char* sizes[] = {"24", "06", "24", "24"};
        unit.range = ranges[k % 4];
        unit.model = sizes[k % 4];
    } else {
        static const char* ranges[] = {"CB", "CE", "VC", "VE"};
        // QDRU units keep to range CB and sizes 10 and 12, while QBRA units cycle through four
        // ranges with sizes 08 and 10.
        unit.range = series == "QDRU" ? "CB" : ranges[k % 4];
        unit.model = series == "QDRU" ? (k % 2 == 0 ? "10" : "12") : (k % 2 == 0 ? "08" : "10");
    }
    // The padded line number stands before the range and size, so it alone decides the sort order
    // and the sheet lines come out in the order of k.
    unit.noman = std::string(series) + "-L" + Two(k) + "-" + unit.range + "-" + unit.model;
    unit.Opt[static_cast<std::size_t>(k % 8)] = true;
    unit.sq[static_cast<std::size_t>(k % 18)] = true;
    if (k % 6 == 0) unit.sq[0] = true;
    return unit;
}

// Counts from 1 as the form numbers its lines, so line n is units[n - 1].
std::vector<UnitRecord> FixtureUnits(std::string_view series, int lines) {
    std::vector<UnitRecord> units;
    for (int k = 1; k <= lines; ++k) units.push_back(FixtureUnit(series, k));
    return units;
}

std::vector<std::string> SheetNames(const Workbook& book) {
    std::vector<std::string> names;
    for (std::size_t k = 0; k < book.SheetCount(); ++k) names.push_back(book.SheetAt(k).Name());
    return names;
}

// A blank or text cell counts as 0, which lets a column be summed across the blank line. A check
// against 0 therefore can't tell an empty cell from a written zero; where that matters, the tests
// use IsEmpty.
double Number(const Sheet& sheet, const std::string& cell) {
    const workbook::Value value = sheet.ValueAt(cell);
    return value.Number().value_or(0.0);
}

// Counts the signature pictures of a sheet and checks the place and size of each as it goes. A
// misplaced picture fails the test but is still counted, so the count and the position are
// reported apart.
int HandPictures(const Sheet& sheet) {
    int count = 0;
    for (const workbook::Picture& picture : sheet.Pictures()) {
        if (picture.fileName.find("hand") != std::string::npos) {
            const auto [left, top] = sheet.PicturePosition(picture);
            EXPECT_NEAR(left, 0, 0.75) << sheet.Name();
            EXPECT_NEAR(top, 725, 0.75) << sheet.Name();
            EXPECT_NEAR(picture.width, 240, 0.75);
            EXPECT_NEAR(picture.height, 90, 0.75);
            ++count;
        }
    }
    return count;
}

class OrderFormWorkbook : public OrderFormFixture {
protected:
    // The sheet holding line n and the row of its unit line.
    static std::pair<std::string, std::uint32_t> PlaceOf(std::string_view series, int n) {
        return {std::string(series) + std::to_string(2 + (n - 1) / 20), static_cast<std::uint32_t>(6 + (n - 1) % 20)};
    }
};

// 25 lines fill one sheet and start a second, so both a full and a last sheet are seen for each
// series. The expected figures are worked out from the units that were written, and the sheet's
// own cells are checked against one another.
TEST_F(OrderFormWorkbook, QbraAndQdruLinesEqualTheirUnitsAndTotalsTheirLines) {
    for (const char* series : {"QBRA", "QDRU"}) {
        SCOPED_TRACE(series);
        const std::vector<UnitRecord> units = FixtureUnits(series, 25);
        WriteUnits(units);
        const Workbook book = WriteAndRead(*OrderSeriesOf(series));

        const std::string code(series);
        // The label sheet comes first and the order sheets follow in falling order, so the last
        // lines stand before the first ones.
        EXPECT_EQ(SheetNames(book), (std::vector<std::string>{"Label Summary", code + "3", code + "2"}));
        EXPECT_EQ(book.ActiveIndex(), 0U);
        EXPECT_TRUE(file_.filename().string().starts_with("Tower Order Form")) << file_;

        for (int n = 1; n <= 25; ++n) {
            const UnitRecord& unit = units[static_cast<std::size_t>(n - 1)];
            const auto [name, row] = PlaceOf(code, n);
            const Sheet& sheet = book.RequireSheet(name);
            const std::string r = std::to_string(row);
            if (unit.qty == 0) {
                EXPECT_TRUE(sheet.ValueAt("A" + r).IsEmpty()) << n;
                EXPECT_TRUE(sheet.ValueAt("A" + std::to_string(row + 24)).IsEmpty()) << n;
                continue;
            }
            EXPECT_EQ(Number(sheet, "A" + r), n);
            EXPECT_EQ(Number(sheet, "A" + std::to_string(row + 24)), n) << "serial of the special-request row";
            EXPECT_EQ(sheet.ValueAt("B" + r).ToText(), code);
            EXPECT_EQ(Number(sheet, "J" + r), unit.Hand == "Left" ? unit.qty : 0) << n;
            EXPECT_EQ(Number(sheet, "K" + r), unit.Hand == "Right" ? unit.qty : 0) << n;
            EXPECT_EQ(Number(sheet, "L" + r), Number(sheet, "J" + r) + Number(sheet, "K" + r)) << n;
            EXPECT_DOUBLE_EQ(Number(sheet, "P" + r),
                             rt::Val(unit.UnitMLP) + rt::Val(unit.OptMLP) + rt::Val(unit.SQMlp)) << n;
            // The multiplier is passed as a float, so the cell is compared as a float: 0.85F
            // widened to double is not exactly 0.85.
            EXPECT_FLOAT_EQ(static_cast<float>(Number(sheet, "Q" + r)), 0.85F);
            EXPECT_NEAR(Number(sheet, "R" + r), Number(sheet, "P" + r) * Number(sheet, "Q" + r), 1e-9) << n;
            EXPECT_NEAR(Number(sheet, "S" + r), Number(sheet, "L" + r) * Number(sheet, "R" + r), 1e-9) << n;
            // A price on request stays text, padded to ten characters, while a price given in
            // digits is written as a number. Comparing whole values catches a "20" stored as text.
            EXPECT_EQ(sheet.ValueAt("O" + r), n == 3 ? workbook::Value::Text("SQ        ") : workbook::Value::Number(20))
                << "typed entry";
        }

        int labelQuantity = 0;
        for (const std::string& name : {code + "2", code + "3"}) {
            SCOPED_TRACE(name);
            const Sheet& sheet = book.RequireSheet(name);
            // Row 26 totals the sheet's own 20 rows, not the whole order. Unused rows and the
            // blank line count as 0 in the sum.
            for (const char* column : {"J", "K", "L", "S"}) {
                double sum = 0;
                for (int row = 6; row <= 25; ++row) sum += Number(sheet, column + std::to_string(row));
                EXPECT_NEAR(Number(sheet, std::string(column) + "26"), sum, 1e-9) << column;
            }
            // The sheet is protected, yet the hand quantities in J and K stay open for typing,
            // tested at the first and last corner of their block. The computed total in L is
            // locked.
            EXPECT_EQ(sheet.FormatAt(ParseAddress("J6")).locked, false);
            EXPECT_EQ(sheet.FormatAt(ParseAddress("K25")).locked, false);
            EXPECT_EQ(sheet.FormatAt(ParseAddress("L6")).locked, true);
            EXPECT_TRUE(sheet.Protection().enabled);
            EXPECT_EQ(HandPictures(sheet), 1);
            EXPECT_EQ(sheet.ValueAt("I26").ToText(), "Total Qty");
            // Header block, the same on every sheet.
            EXPECT_EQ(sheet.ValueAt("J1").ToText(), "C-77           ");
            EXPECT_EQ(sheet.ValueAt("J2").ToText(), "TOWER" + std::string(25, ' '));
            const double today = rt::Today();
            EXPECT_EQ(sheet.ValueAt("U1").ToText(), rt::FormatDate(today, "dd-mm-yyyy"));
            // The second date of the header is 30 days after the day the form is written.
            EXPECT_EQ(sheet.ValueAt("P2").ToText(), rt::FormatDate(today + 30, "dd-mm-yyyy"));
            EXPECT_TRUE(sheet.MergedAreaOf(ParseAddress("E2")).has_value());
            const bool last = name == code + "3";
            const bool qdru = code == "QDRU";
            // The last QDRU sheet closes in its own way: it has text in A60, and its two-decimal
            // price format is looked for in column N and not in R.
            EXPECT_EQ(sheet.ValueAt("A60").IsEmpty(), !(qdru && last));
            const std::string priceColumn = qdru && last ? "N" : "R";
            EXPECT_EQ(sheet.FormatAt(ParseAddress(priceColumn + "6")).numberFormat, "0.00");
        }
        const Sheet& labels = book.RequireSheet("Label Summary");
        // The labels count every unit whatever its hand, so their sum is the full 320, including
        // the "Both" units that the hand columns of the order sheets leave out.
        for (std::uint32_t row = 7; row < 7 + 25; ++row) labelQuantity += static_cast<int>(Number(labels, "H" + std::to_string(row)));
        const int selected = std::accumulate(units.begin(), units.end(), 0,
                                             [](int sum, const UnitRecord& unit) { return sum + unit.qty; });
        EXPECT_EQ(labelQuantity, selected);
        EXPECT_EQ(labels.ValueAt("C7").ToText(), units[0].noman + "/R");
        EXPECT_EQ(labels.ColumnWidth(2), 0);
        EXPECT_TRUE(notices_.empty());
    }
}

// The number of lines and the sheets expected from it, listed in workbook order with the highest
// sheet number right after the labels.
struct KrveClosingCase {
    const char* name;
    int lines;
    std::vector<std::string> sheets;
};

class KrveClosings : public OrderFormWorkbook, public ::testing::WithParamInterface<KrveClosingCase> {};

// KRVE sheets have their own columns and close differently when full and when last. The multiplier
// of 0.5 is exact in binary, so prices can be checked without the float cast used for 0.85.
TEST_P(KrveClosings, FullAndLastSheetsCloseTheirOwnWay) {
    const std::vector<UnitRecord> units = FixtureUnits("KRVE", GetParam().lines);
    WriteUnits(units);
    const Workbook book = WriteAndRead(OrderSeries::KRVE, 0.5F);
    EXPECT_EQ(SheetNames(book), GetParam().sheets);

    for (int n = 1; n <= GetParam().lines; ++n) {
        const UnitRecord& unit = units[static_cast<std::size_t>(n - 1)];
        const auto [name, row] = PlaceOf("KRVE", n);
        const Sheet& sheet = book.RequireSheet(name);
        const std::string r = std::to_string(row);
        if (unit.qty == 0) {
            EXPECT_TRUE(sheet.ValueAt("A" + r).IsEmpty());
            continue;
        }
        EXPECT_EQ(Number(sheet, "A" + r), n);
        // KRVE has one quantity column for all hands, so a "Both" unit counts here.
        EXPECT_EQ(Number(sheet, "I" + r), unit.qty);
        EXPECT_EQ(sheet.ValueAt("E" + r).ToText(), unit.Type == "Std" ? "ST" : "DC");
        EXPECT_DOUBLE_EQ(Number(sheet, "L" + r), rt::Val(unit.UnitMLP) + rt::Val(unit.OptMLP) + rt::Val(unit.SQMlp));
        EXPECT_NEAR(Number(sheet, "N" + r), Number(sheet, "L" + r) * 0.5, 1e-9);
        EXPECT_NEAR(Number(sheet, "O" + r), Number(sheet, "I" + r) * Number(sheet, "N" + r), 1e-9);
    }

    const std::size_t orderSheets = GetParam().sheets.size() - 1;
    for (std::size_t k = 1; k <= orderSheets; ++k) {
        const Sheet& sheet = book.SheetAt(k);
        SCOPED_TRACE(sheet.Name());
        // Sheets stand in falling order, so index 1, right after the labels, holds the last lines.
        const bool last = k == 1;
        // Taking 1 off before the remainder and adding it after keeps a full sheet at 20, where a
        // plain lines % 20 would give 0: 20 lines give 20, and 21 lines give 1.
        const int linesOnSheet = last ? (GetParam().lines - 1) % 20 + 1 : 20;
        const bool full = linesOnSheet == 20;
        // The quantity total stands on the last sheet only; a full sheet names its totals row in I26.
        if (last) {
            // The formula is checked as well as its value, because I6:I25 stays open for typing
            // and the total has to follow a changed quantity.
            EXPECT_EQ(sheet.Find(ParseAddress("I26"))->formula, "SUM(I6:I25)");
            double sum = 0;
            for (int row = 6; row <= 25; ++row) sum += Number(sheet, "I" + std::to_string(row));
            EXPECT_EQ(Number(sheet, "I26"), sum);
            EXPECT_EQ(sheet.ValueAt("H26").ToText(), "Total Qty");
        } else {
            EXPECT_EQ(sheet.ValueAt("I26").ToText(), "Total Qty");
        }
        // The signature depends on the sheet being full, not on its being last. With 20 lines the
        // single sheet is both, so it has the quantity total and the picture; with 21 lines the
        // picture is on KRVE2 and the total on KRVE3.
        EXPECT_EQ(HandPictures(sheet), full ? 1 : 0);
        EXPECT_EQ(std::count_if(sheet.Pictures().begin(), sheet.Pictures().end(),
                                [](const workbook::Picture& picture) { return picture.fileName.find("lq") == 0; }),
                  1) << "one logo a sheet";
        EXPECT_EQ(sheet.FormatAt(ParseAddress("W28")).borders.right.style,
                  full ? workbook::BorderStyle::Thin : workbook::BorderStyle::None);
        for (const char* cell : {"I6", "J6", "K25"}) {
            EXPECT_FALSE(sheet.FormatAt(ParseAddress(cell)).locked) << cell;
        }
        EXPECT_TRUE(sheet.Protection().enabled);
        EXPECT_EQ(sheet.FormatAt(ParseAddress("R6")).numberFormat, "0.00");
    }
    // The label sheet of the KRVE form frames its block to column H.
    const Sheet& labels = book.RequireSheet("Label Summary");
    // KRVE labels show the bare designation, without the "/R" that the QBRA and QDRU labels add.
    EXPECT_EQ(labels.ValueAt("C7").ToText(), units[0].noman);
    // Labels start in row 7, so line n is in row 6 + n and 20 lines end in row 26. The frame must
    // close at column H there, with nothing drawn round column I.
    const std::string lastRow = std::to_string(6 + GetParam().lines);
    EXPECT_EQ(labels.FormatAt(ParseAddress("H" + lastRow)).borders.right.style, workbook::BorderStyle::Thin);
    EXPECT_EQ(labels.FormatAt(ParseAddress("I" + lastRow)).borders.right.style, workbook::BorderStyle::None);
}

// The counts sit on the edges of a 20-line sheet: one partly filled sheet, one exactly full, and
// the first line that needs a second sheet.
INSTANTIATE_TEST_SUITE_P(
    Lines, KrveClosings,
    ::testing::Values(KrveClosingCase{"One", 1, {"Label Summary", "KRVE2"}},
                      KrveClosingCase{"Twenty", 20, {"Label Summary", "KRVE2"}},
                      KrveClosingCase{"TwentyOne", 21, {"Label Summary", "KRVE3", "KRVE2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The units are on file but none is selected. The form is refused with its message before the
// Reports folder is made, so no empty folder or half-written form is left.
TEST_F(OrderFormWorkbook, NoSelectedUnitWritesNoWorkbook) {
    std::vector<UnitRecord> units = FixtureUnits("QBRA", 2);
    for (UnitRecord& unit : units) unit.Selected = false;
    WriteUnits(units);
    try {
        WriteAndRead(OrderSeries::QBRA);
        FAIL() << "a workbook was written";
    } catch (const ReportError& error) {
        EXPECT_STREQ(error.what(), kNoSelectedUnitMessage);
    }
    EXPECT_FALSE(fs::exists(ProgramFolder() / "Reports"));
}

// A missing special-request price gives the pricing's message; a missing option price is named, and the
// message says what the form does with it: only the break-up text shows "[0]", while the line's option price
// and totals are the ones stored with the unit.
TEST_F(OrderFormWorkbook, MissingPricesAreZeroAndTold) {
    // Takes both prices out of this test's own copy of the database, leaving the option and the
    // request themselves valid to pick.
    RunOnProductDatabase("DELETE FROM opt WHERE series = 'QBRA' AND Opt = 'E';"
                         "DELETE FROM sqs WHERE series = 'QBRA' AND SQ = 'Powder Coating for Casing'");
    UnitRecord unit = FixtureUnit("QBRA", 1);
    // Clears what the fixture's cycle set, so the two picks below are the only ones and exactly
    // two notices can be expected.
    unit.Opt = {};
    unit.sq = {};
    unit.Opt[0] = true;   // extended drain pan: no option row
    unit.sq[14] = true;   // powder coating: no price row
    WriteUnits({unit});
    const Workbook book = WriteAndRead(OrderSeries::QBRA);
    const Sheet& sheet = book.RequireSheet("QBRA2");
    EXPECT_EQ(sheet.ValueAt("T6").ToText().substr(0, 9), "   E [0]+");
    // Had the missing price gone into the sum, the option price would be 0 and the total 1021. The
    // stored 150.5 keeps the total at 1171.5.
    EXPECT_DOUBLE_EQ(Number(sheet, "N6"), 150.5); // the stored option price
    EXPECT_DOUBLE_EQ(Number(sheet, "P6"), 1001 + 150.5 + 20);
    EXPECT_EQ(sheet.ValueAt("P30").ToText(), "Yes");
    EXPECT_EQ(sheet.ValueAt("Q30"), workbook::Value::Number(0));
    // The order is fixed too: the pricing's general message first, then the one naming the option.
    ASSERT_EQ(notices_.size(), 2U);
    EXPECT_EQ(notices_[0].text, selection::kMissingPriceMessage);
    EXPECT_EQ(notices_[1].text,
              "The price of the option \"E\" (Extended Drain Pan) of the QBRA size 10 is missing "
              "from the option prices; the order form's options break-up shows it as [0], while the "
              "line's option price and totals are those stored with the unit. Please check the option "
              "price with Marketing.");
    EXPECT_TRUE(warned_);
}

// Every letter of the project's name in capitals, umlauts too; ß has no capital of its own and the name
// keeps its 30 characters.
TEST_F(OrderFormWorkbook, ProjectNameInCapitals) {
    // Overwrites the header that SetUp wrote. The name has 20 characters, so ten blanks fill it to
    // 30; turning ß into "SS" would make it 21 and shift the padding.
    engine::ProjectRecord header;
    header.Name = "Tür Straße 5 ölhafen";
    engine::WriteProjectRecord(Project(), header);
    WriteUnits({FixtureUnit("QBRA", 1)});
    const Workbook book = WriteAndRead(OrderSeries::QBRA);
    EXPECT_EQ(book.RequireSheet("QBRA2").ValueAt("J2").ToText(),
              "TÜR STRAßE 5 ÖLHAFEN" + std::string(10, ' '));
}

// A form, the number of its lines, and whether any of its sheets places the signature picture.
struct HandCase {
    const char* name;
    const char* series;
    int lines;
    bool placed;
};

class HandPicture : public OrderFormWorkbook, public ::testing::WithParamInterface<HandCase> {};

// The signature picture is needed where a sheet places it: every QBRA and QDRU sheet, a full KRVE sheet.
// Without it such a form is refused naming the file; a form that never places it is written.
TEST_P(HandPicture, IsNeededOnlyWhereASheetPlacesIt) {
    // SetUp copied the picture into the folder, so it is taken away before the form is written.
    fs::remove(ProgramFolder() / "hand.jpg");
    WriteUnits(FixtureUnits(GetParam().series, GetParam().lines));
    if (GetParam().placed) {
        try {
            WriteAndRead(*OrderSeriesOf(GetParam().series));
            FAIL() << "a form was written without its picture";
        } catch (const ReportError& error) {
            EXPECT_NE(std::string(error.what()).find("\"hand.jpg\" is missing"), std::string::npos)
                << error.what();
        }
        // The refusal comes before anything is put in the Reports folder, so a missing picture
        // leaves no partial form.
        EXPECT_FALSE(fs::exists(ProgramFolder() / "Reports"));
    } else {
        const Workbook book = WriteAndRead(*OrderSeriesOf(GetParam().series));
        // The label sheet and one order sheet. The sheet name is fixed because the one case that
        // reaches this branch is the KRVE form of 19 lines, one short of a full sheet.
        EXPECT_EQ(book.SheetCount(), 2U);
        EXPECT_EQ(HandPictures(book.RequireSheet("KRVE2")), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, HandPicture,
                         ::testing::Values(HandCase{"KrveUnderTwentyLines", "KRVE", 19, false},
                                           HandCase{"KrveFullSheet", "KRVE", 20, true},
                                           HandCase{"QbraOneLine", "QBRA", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderFormWorkbook, SpecialRequestRowsAndLabelsTakeTheDemoTables) {
    UnitRecord qbra = FixtureUnit("QBRA", 1); // range CE, size 10, 3 rows, cooling only
    qbra.Opt = {};
    qbra.sq = {};
    qbra.sq[0] = true; // blue fin
    qbra.sq[3] = true; // return plenum insulation
    WriteUnits({qbra});
    Workbook book = WriteAndRead(OrderSeries::QBRA);
    const Sheet& sheet = book.RequireSheet("QBRA2");
    EXPECT_EQ(sheet.ValueAt("B30").ToText(), "Blue");
    EXPECT_EQ(sheet.ValueAt("C30"), workbook::Value::Number(35));
    EXPECT_EQ(sheet.ValueAt("E30"), workbook::Value::Number(32));
    // The row's total is the sum of its two requests: 35 for the blue fin and 32 for the
    // insulation make 67.
    EXPECT_EQ(sheet.ValueAt("V30"), workbook::Value::Number(67));
    const Sheet& labels = book.RequireSheet("Label Summary");
    EXPECT_EQ(labels.ValueAt("D7").ToText(), "220V/1P/50 Hz. ");
    EXPECT_TRUE(labels.ValueAt("E7").IsNumber());
    EXPECT_TRUE(labels.ValueAt("F7").IsNumber());
    EXPECT_TRUE(labels.ValueAt("G7").IsNumber());

    // A QDRU unit with a heating coil keeps its rows: its label has the weight of the "A" unit and the water
    // of both its coils, the 3-row cooling coil's 2.86 litres and the heating row's 1.18.
    UnitRecord qdru = FixtureUnit("QDRU", 5);
    // Unit 5 is the fixture's zero-quantity line and would leave its row blank; it is used here
    // because 5 is the first k that gives a heating coil, with 3 rows.
    qdru.qty = 2;
    WriteUnits({qdru});
    book = WriteAndRead(OrderSeries::QDRU);
    const Sheet& qdruLabels = book.RequireSheet("Label Summary");
    EXPECT_EQ(book.RequireSheet("QDRU2").ValueAt("F6").ToText(), "A");
    EXPECT_TRUE(qdruLabels.ValueAt("E7").IsNumber());
    EXPECT_TRUE(qdruLabels.ValueAt("F7").IsNumber());
    // 2.86 + 1.18 = 4.04 litres, which the label rounds to one decimal, 4.0.
    EXPECT_EQ(qdruLabels.ValueAt("G7"), workbook::Value::Number(4));
    EXPECT_EQ(qdruLabels.ValueAt("D7").ToText(), "220-240V~50Hz.");

    // A cooling-only QDRU unit of 3 rows: the weight in kilograms as the dimension table holds it.
    qdru = FixtureUnit("QDRU", 1);
    // Options and requests are cleared so that nothing picked can change the weight, and the label
    // can be compared directly with the table's net weight for 3 rows.
    qdru.Opt = {};
    qdru.sq = {};
    WriteUnits({qdru});
    book = WriteAndRead(OrderSeries::QDRU);
    db::Connection productDb;
    productDb.Open(ProgramFolder() / "FCU.dat");
    db::Recordset row;
    row.Open(productDb, "Select \"3RNet\" From DimensionQDRU where type = 'ST' and size = ? and Option = 'S'",
             {qdru.model});
    // Stops here if the demo table has no row for this size, as there would be no field to read
    // below.
    ASSERT_FALSE(row.IsEOF());
    EXPECT_EQ(book.RequireSheet("Label Summary").ValueAt("F7"), workbook::Value::Number(row.Field(0).AsDouble()));
}

// A project can have units and no header. The form is still written: the contract number becomes
// 15 blanks, the width "C-77" is padded to elsewhere, and the fixed captions stay. Reading must
// not create the header file.
TEST_F(OrderFormWorkbook, MissingProjectHeaderIsReadAsBlankAndNotCreated) {
    fs::remove(Project().HeaderPath());
    WriteUnits({FixtureUnit("QBRA", 1)});
    const Workbook book = WriteAndRead(OrderSeries::QBRA);
    EXPECT_EQ(book.RequireSheet("QBRA2").ValueAt("J1").ToText(), std::string(15, ' '));
    EXPECT_EQ(book.RequireSheet("QBRA2").ValueAt("H1").ToText(), " Order Ref. #");
    EXPECT_FALSE(fs::exists(Project().HeaderPath()));
}

} // namespace
} // namespace selvane::reports::testing
