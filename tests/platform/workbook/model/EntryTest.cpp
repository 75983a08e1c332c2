#include "platform/workbook/Sheet.h"
#include "platform/workbook/WorkbookError.h"

#include <gtest/gtest.h>

#include <ostream>

namespace selvane::workbook {
namespace {

// A typed entry and what the cell holds afterwards: a number, a text, a formula in the file's form, or
// nothing.
struct EntryCase {
    const char* name;
    const char* typed;
    ValueKind kind;
    double number;
    const char* text; // the text, or the formula for a formula entry
    bool formula = false;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class EntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryTest, StoresWhatThePersonTyped) {
    const EntryCase& c = GetParam();
    Sheet sheet("Entry");
    sheet.SetText(ParseAddress("C3"), "earlier");
    sheet.Enter("C3", c.typed);
    const Cell* cell = sheet.Find(ParseAddress("C3"));
    ASSERT_NE(cell, nullptr);
    if (c.formula) {
        EXPECT_EQ(cell->formula, c.text);
        return;
    }
    EXPECT_FALSE(cell->IsFormula());
    EXPECT_EQ(cell->value.Kind(), c.kind);
    if (c.kind == ValueKind::Number) {
        EXPECT_EQ(cell->value.Number(), c.number);
    } else {
        EXPECT_EQ(cell->value.Text(), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntryTest,
    ::testing::Values(
        EntryCase{"UnchosenRequestPrice", "0.0", ValueKind::Number, 0, ""},
        EntryCase{"PaddedListPrice", "1200      ", ValueKind::Number, 1200, ""},
        EntryCase{"LeadingBlanks", "   45.5", ValueKind::Number, 45.5, ""},
        EntryCase{"GroupedThousands", "1,250.5", ValueKind::Number, 1250.5, ""},
        EntryCase{"Exponent", "-3E2", ValueKind::Number, -300, ""},
        EntryCase{"PlusSign", "+5", ValueKind::Number, 5, ""},
        EntryCase{"NoWholePart", ".25", ValueKind::Number, 0.25, ""},
        EntryCase{"GridText", "0.125", ValueKind::Number, 0.125, ""},
        EntryCase{"PriceOnRequest", "SQ", ValueKind::Text, 0, "SQ"},
        EntryCase{"DateStaysText", "12-03-2025", ValueKind::Text, 0, "12-03-2025"},
        EntryCase{"SlashDateStaysText", "12/03/2025", ValueKind::Text, 0, "12/03/2025"},
        EntryCase{"BadGroupingStaysText", "1,2", ValueKind::Text, 0, "1,2"},
        EntryCase{"CommaDecimalStaysText", "12,5", ValueKind::Text, 0, "12,5"},
        EntryCase{"NumberWithUnitStaysText", "45 Pa", ValueKind::Text, 0, "45 Pa"},
        EntryCase{"BlanksStayText", "   ", ValueKind::Text, 0, "   "},
        EntryCase{"TooLargeStaysText", "1E400", ValueKind::Text, 0, "1E400"},
        EntryCase{"ContractNumberWithBlanks", "C-104          ", ValueKind::Text, 0, "C-104          "},
        EntryCase{"EmptyClears", "", ValueKind::Empty, 0, ""},
        EntryCase{"LowerCaseSum", "=sum(J6,K6)", ValueKind::Empty, 0, "SUM(J6,K6)", true},
        EntryCase{"SumWithBlanks", "=Sum( b30: u30)", ValueKind::Empty, 0, "SUM(B30:U30)", true},
        EntryCase{"ProductWithBlanks", "= P6* Q6", ValueKind::Empty, 0, "P6*Q6", true},
        EntryCase{"RangeWithBlanks", "= SUM( E6 : I6)", ValueKind::Empty, 0, "SUM(E6:I6)", true},
        EntryCase{"ListWithBlanks", "= SUM( D6 , J6 , U6)", ValueKind::Empty, 0, "SUM(D6,J6,U6)", true},
        EntryCase{"TotalsRow", "=sum(i6:i25)", ValueKind::Empty, 0, "SUM(I6:I25)", true},
        EntryCase{"QuotedTextKept", "=IF(A1=\"sq  x\",1,2)", ValueKind::Empty, 0, "IF(A1=\"sq  x\",1,2)",
                  true},
        EntryCase{"IntersectionBlankKept", "=SUM(a1:b5 b2:c3)", ValueKind::Empty, 0, "SUM(A1:B5 B2:C3)",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryTest, EntersOneValueOverARange) {
    Sheet sheet("Entry");
    sheet.Enter("B2:C3", "0.0");
    for (const char* cell : {"B2", "C2", "B3", "C3"}) {
        EXPECT_EQ(sheet.ValueAt(cell).Number(), 0) << cell;
    }
    EXPECT_TRUE(sheet.ValueAt("D2").IsEmpty());
    EXPECT_THROW(sheet.Enter("A1:XFD1048576", "x"), WorkbookError);
}

TEST(EntryTest, RefusesAnEmptyFormula) {
    Sheet sheet("Entry");
    EXPECT_THROW(sheet.Enter("A1", "="), WorkbookError);
    EXPECT_THROW(sheet.Enter("A1", "=   "), WorkbookError);
}

TEST(EntryTest, KeepsSinglePrecisionValuesAsTheirShortestDecimal) {
    Sheet sheet("Entry");
    sheet.SetSingle(ParseAddress("A1"), 45.3f);
    sheet.SetSingle(ParseAddress("A2"), 12.25f);
    sheet.SetSingle(ParseAddress("A3"), 1.0f / 3.0f);
    sheet.SetSingle(ParseAddress("A4"), 12345678.0f);
    EXPECT_EQ(sheet.ValueAt("A1").Number(), 45.3);
    EXPECT_EQ(sheet.ValueAt("A2").Number(), 12.25);
    EXPECT_EQ(sheet.ValueAt("A3").Number(), 0.33333334);
    EXPECT_EQ(sheet.ValueAt("A4").Number(), 12345678.0);
    EXPECT_THROW(sheet.SetNumber(ParseAddress("A5"), std::numeric_limits<double>::quiet_NaN()),
                 WorkbookError);
    EXPECT_THROW(sheet.SetSingle(ParseAddress("A5"), std::numeric_limits<float>::infinity()), WorkbookError);
}

TEST(EntryTest, TellsWhichCellHoldsTextWhereANumberIsExpected) {
    Sheet sheet("Units");
    sheet.SetOrigin("input.xlsx");
    sheet.Enter("D7", "400");
    sheet.Enter("E7", "abc");
    EXPECT_EQ(sheet.RequireNumber(ParseAddress("D7")), 400);
    try {
        sheet.RequireNumber(ParseAddress("E7"));
        FAIL() << "a text was read as a number";
    } catch (const WorkbookError& error) {
        EXPECT_STREQ(error.what(), "The cell E7 of sheet \"Units\" in \"input.xlsx\" holds the text \"abc\" "
                                   "where a number is expected.");
    }
    EXPECT_THROW(sheet.RequireNumber(ParseAddress("F7")), WorkbookError); // nothing
    // The runtime's text of a cell, for reading the number at the start of it.
    EXPECT_EQ(sheet.ValueAt("D7").ToText(), "400");
    EXPECT_EQ(sheet.ValueAt("F7").ToText(), "");
}

} // namespace
} // namespace selvane::workbook
