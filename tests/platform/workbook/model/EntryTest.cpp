/*
 * Checks what a sheet stores when text is typed into it or the program sets a number. The typed
 * cases come from a table in another header; each goes into a new sheet and is read back as a
 * formula or as a value of the expected kind. The plain tests cover ranges, empty formulas,
 * single-precision numbers and the error for a cell without a number. Nothing is recalculated
 * here, so formulas are compared as text only.
 */
#include "platform/workbook/Sheet.h"
#include "platform/workbook/WorkbookError.h"
#include "tests/platform/workbook/TypedEntries.h"

#include <gtest/gtest.h>

#include <ostream>

namespace selvane::workbook {
namespace {

using testing::EntryCase;

// The table's cases run under the suite name Cases/EntryTest, which keeps them apart from the
// plain EntryTest tests below; GoogleTest refuses one suite with two fixture classes.
class EntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryTest, StoresWhatThePersonTyped) {
    const EntryCase& c = GetParam();
    Sheet sheet("Entry");
    // The cell starts filled, so an entry that failed to replace the old content would show up as
    // "earlier".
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
        // Every kind but Number is compared through its text, so a case of such a kind must give
        // the text that Text() returns.
        EXPECT_EQ(cell->value.Text(), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryTest, ::testing::ValuesIn(testing::TypedEntries()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EntryTest, EntersOneValueOverARange) {
    Sheet sheet("Entry");
    sheet.Enter("B2:C3", "0.0");
    for (const char* cell : {"B2", "C2", "B3", "C3"}) {
        EXPECT_EQ(sheet.ValueAt(cell).Number(), 0) << cell;
    }
    EXPECT_TRUE(sheet.ValueAt("D2").IsEmpty());
    // The whole sheet is 1,048,576 rows by 16,384 columns, about 17 billion cells, so the entry
    // must be refused and not carried out.
    EXPECT_THROW(sheet.Enter("A1:XFD1048576", "x"), WorkbookError);
}

TEST(EntryTest, RefusesAnEmptyFormula) {
    Sheet sheet("Entry");
    EXPECT_THROW(sheet.Enter("A1", "="), WorkbookError);
    EXPECT_THROW(sheet.Enter("A1", "=   "), WorkbookError);
}

// Widened bit for bit, 45.3f would become 45.29999923706055; the sheet must hold 45.3, the
// shortest decimal that reads back as the same float. 12.25 and 12345678 are exact in a float and
// stay as they are.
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
    // A single given where a number is asked is never widened bit for bit either.
    sheet.SetNumber(ParseAddress("A6"), 37.1F);
    EXPECT_EQ(sheet.ValueAt("A6").Number(), 37.1);
    EXPECT_EQ(Value::Number(1.3F).Number(), 1.3);
    EXPECT_EQ(Value::Number(1.3F), Value::Number(1.3));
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
        // The call has to throw; if it returns, FAIL ends the test at once.
        sheet.RequireNumber(ParseAddress("E7"));
        FAIL() << "a text was read as a number";
    } catch (const WorkbookError& error) {
        EXPECT_STREQ(error.what(), "The cell E7 of sheet \"Units\" in \"input.xlsx\" holds the text \"abc\" "
                                   "where a number is expected.");
    }
    // An empty cell is refused here and does not count as 0, as it does in a formula.
    EXPECT_THROW(sheet.RequireNumber(ParseAddress("F7")), WorkbookError); // nothing
    // The runtime's text of a cell, for reading the number at the start of it.
    EXPECT_EQ(sheet.ValueAt("D7").ToText(), "400");
    EXPECT_EQ(sheet.ValueAt("F7").ToText(), "");
}

} // namespace
} // namespace selvane::workbook
