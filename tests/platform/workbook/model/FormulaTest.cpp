#include "platform/workbook/Formula.h"
#include "platform/workbook/Sheet.h"

#include <gtest/gtest.h>

namespace selvane::workbook {
namespace {

// An order-form line as the reports write it: quantities, list prices (one "SQ"), the multiplier and
// the formulas of the transfer price, the sub total and the totals row.
Sheet OrderLine() {
    Sheet sheet("QBRA2");
    sheet.Enter("J6", "2");
    sheet.Enter("L6", "=sum(J6,K6)");
    sheet.Enter("M6", "1000      ");
    sheet.Enter("N6", "200.5     ");
    sheet.Enter("O6", "SQ");
    sheet.SetNumber(ParseAddress("P6"), 1200.5);
    sheet.SetSingle(ParseAddress("Q6"), 0.5f);
    sheet.Enter("R6", "= P6* Q6");
    sheet.Enter("S6", "= L6* R6");
    sheet.Enter("J26", "=sum(j6:j25)");
    sheet.Enter("S26", "=sum(s6:s25)");
    // Special-request row: choice texts and prices, its total over both.
    sheet.Enter("B30", "Blue");
    sheet.Enter("C30", "12.5");
    sheet.Enter("D30", "No");
    sheet.Enter("E30", "0.0");
    sheet.Enter("T30", "Cu Fin");
    sheet.Enter("U30", "SQ");
    sheet.Enter("V30", "=Sum( b30: u30)");
    return sheet;
}

TEST(FormulaTest, ComputesTheFormulasOfTheReports) {
    Sheet sheet = OrderLine();
    sheet.Recalculate();
    EXPECT_EQ(sheet.ValueAt("L6").Number(), 2);
    EXPECT_EQ(sheet.ValueAt("R6").Number(), 600.25);
    EXPECT_EQ(sheet.ValueAt("S6").Number(), 1200.5); // a formula over formulas
    EXPECT_EQ(sheet.ValueAt("J26").Number(), 2);
    EXPECT_EQ(sheet.ValueAt("S26").Number(), 1200.5); // the empty lines add nothing
    EXPECT_EQ(sheet.ValueAt("V30").Number(), 12.5);   // texts in a sum count nothing
}

TEST(FormulaTest, FollowsTheSpreadsheetsRulesForTextsErrorsAndEmptyCells) {
    Sheet sheet("Rules");
    sheet.Enter("A1", "SQ");
    sheet.SetText(ParseAddress("A2"), "12"); // a text that reads as a number
    sheet.Enter("B1", "=A1*2");
    sheet.Enter("B2", "=A2*2");
    sheet.Enter("B3", "=A3+1");       // empty counts 0
    sheet.Enter("B4", "=5/A3");       // division by zero
    sheet.Enter("B5", "=SUM(B1,7)");  // an error passes through a sum
    sheet.Enter("B6", "=-(2+3)*4/8"); // signs and brackets
    sheet.Enter("B7", "=SUM(A1:A2)"); // a range sum skips texts, also numeric ones
    sheet.Recalculate();
    EXPECT_EQ(sheet.ValueAt("B1"), Value::Error("#VALUE!"));
    EXPECT_EQ(sheet.ValueAt("B2").Number(), 24);
    EXPECT_EQ(sheet.ValueAt("B3").Number(), 1);
    EXPECT_EQ(sheet.ValueAt("B4"), Value::Error("#DIV/0!"));
    EXPECT_EQ(sheet.ValueAt("B5"), Value::Error("#VALUE!"));
    EXPECT_EQ(sheet.ValueAt("B6").Number(), -2.5);
    EXPECT_EQ(sheet.ValueAt("B7").Number(), 0);
}

TEST(FormulaTest, KeepsTheValueOfWhatItCannotCompute) {
    Sheet sheet("Kept");
    Cell& lookup = sheet.At(ParseAddress("A1"));
    lookup.formula = "VLOOKUP(B1,Prices!A:B,2,FALSE)";
    lookup.value = Value::Number(42); // as read from a file
    Cell& circular = sheet.At(ParseAddress("A2"));
    circular.formula = "A3+1";
    circular.value = Value::Number(7);
    Cell& other = sheet.At(ParseAddress("A3"));
    other.formula = "A2+1";
    other.value = Value::Number(8);
    sheet.Enter("A4", "=A1*2");
    sheet.Recalculate();
    EXPECT_EQ(sheet.ValueAt("A1").Number(), 42);
    EXPECT_EQ(sheet.ValueAt("A4").Number(), 84);
    EXPECT_TRUE(sheet.ValueAt("A2").IsNumber()); // a circular pair ends without looping
}

std::string Nested(const std::string& open, int depth, const std::string& inner) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open;
    }
    text += inner;
    return text + std::string(static_cast<std::size_t>(depth), ')');
}

// Brackets and sums nest as deep as the limit and no deeper; signs in any number are counted, not nested.
TEST(FormulaTest, BoundsHowDeepAFormulaNests) {
    Sheet sheet("Nesting");
    sheet.SetNumber(ParseAddress("A1"), 3);
    const struct {
        const char* cell;
        std::string formula;
        Value value;
    } cases[] = {
        {"B1", Nested("(", kMaxFormulaNesting, "A1*2"), Value::Number(6)},
        {"B2", Nested("(", kMaxFormulaNesting + 1, "A1*2"), Value::Error("#VALUE!")},
        {"B3", Nested("SUM(", kMaxFormulaNesting, "A1"), Value::Number(3)},
        {"B4", Nested("SUM(1,", kMaxFormulaNesting + 1, "A1"), Value::Error("#VALUE!")},
        {"B5", "1+" + Nested("(", kMaxFormulaNesting + 1, "2"), Value::Error("#VALUE!")},
        {"B6", std::string(100'001, '-') + "A1", Value::Number(-3)},
        {"B7", "-+-+-A1*-2", Value::Number(6)},
    };
    for (const auto& c : cases) {
        sheet.SetFormula(ParseAddress(c.cell), "=" + c.formula);
    }
    sheet.Recalculate();
    for (const auto& c : cases) {
        EXPECT_EQ(sheet.ValueAt(c.cell), c.value) << c.cell;
    }
}

TEST(FormulaTest, MovesSharedFormulasByTheirRelativeReferences) {
    EXPECT_EQ(ShiftFormula("P6*Q6", 2, 0), "P8*Q8");
    EXPECT_EQ(ShiftFormula("SUM($B6:U$6)+A1", 1, 1), "SUM($B7:V$6)+B2");
    EXPECT_EQ(ShiftFormula("IF(A1=\"B2\",LOG10(A1),1)", 1, 0), "IF(A2=\"B2\",LOG10(A2),1)");
    EXPECT_EQ(ShiftFormula("A1", -1, 0), "#REF!");
}

} // namespace
} // namespace selvane::workbook
