// How the reports enter record values into cells, read back from the written file.

#include "reports/ReportCells.h"
#include "reports/ReportSetUp.h"
#include "tests/fixtures/ReportFolderFixture.h"
#include "tests/reports/package/PackageParts.h"

#include <gtest/gtest.h>

#include <functional>

namespace selvane::reports {
namespace {

using workbook::CellAddress;
using workbook::Sheet;

// Each case brings its own write step, so different ways of entering a value share one check. The
// text is compared for both types, the number only for 'n', and the empty default formula means
// that the cell must hold none.
struct CellCase {
    const char* name;
    std::function<void(Sheet&, CellAddress)> write;
    char type;        // 'n' or 's', as the file holds the value
    double number;    // a number value
    const char* text; // a text value
    const char* formula = "";
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportCells : public testing::ReportFolderFixture, public ::testing::WithParamInterface<CellCase> {};

TEST_P(ReportCells, WrittenValueReadsBackAsTheRuleSays) {
    const CellCase& c = GetParam();
    ReportWorkbook report = NewReportWorkbook(setups::kPriceSummary, ProgramFolder());
    Sheet& sheet = report.ActiveSheet();
    // Operands for the formula case, 1350.5 * 3 = 4051.5, entered before the case writes C7.
    sheet.SetNumber(workbook::ParseAddress("A7"), 1350.5);
    sheet.SetNumber(workbook::ParseAddress("B7"), 3);
    c.write(sheet, workbook::ParseAddress("C7"));

    const testing::PackageCell cell = testing::ReadPackage(report.Save("Cells")).sheets[0].Cell("C7");
    ASSERT_TRUE(cell.hasValue);
    EXPECT_EQ(cell.type, c.type);
    if (c.type == 'n') {
        // The text check catches what the tolerant number check may hide: 45.3F widened to a
        // double is about 45.2999992, but the file must say 45.3.
        EXPECT_EQ(cell.text, c.text) << "the number as the file holds it";
        EXPECT_DOUBLE_EQ(cell.number, c.number);
    } else {
        EXPECT_EQ(cell.text, c.text);
    }
    EXPECT_EQ(cell.formula, c.formula);
}

// EnterPriceText turns padded digits into a number, while SetText keeps similar digits as text
// with their blanks. The formula is given as "=a7* B7" and expected back as "A7*B7": no equals
// sign, capital letters, no blank.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReportCells,
    ::testing::Values(
        CellCase{"PaddedPriceIsANumber", [](Sheet& s, CellAddress a) { EnterPriceText(s, a, "1200      "); },
                 'n', 1200, "1200"},
        CellCase{"PriceAfterABlankIsANumber", [](Sheet& s, CellAddress a) { EnterPriceText(s, a, " 150.5"); },
                 'n', 150.5, "150.5"},
        CellCase{"PriceOnRequestStaysText",
                 [](Sheet& s, CellAddress a) { EnterPriceText(s, a, "SQ        "); }, 's', 0, "SQ        "},
        CellCase{"PriceTextIsNeverAFormula",
                 [](Sheet& s, CellAddress a) { EnterPriceText(s, a, "=A7*B7    "); }, 's', 0, "=A7*B7    "},
        CellCase{"TagKeepsItsBlanks", [](Sheet& s, CellAddress a) { s.SetText(a, "1200        "); }, 's', 0,
                 "1200        "},
        CellCase{"SingleIsItsShortestDecimal", [](Sheet& s, CellAddress a) { s.SetSingle(a, 45.3F); }, 'n',
                 45.3, "45.3"},
        CellCase{"FormulaWithItsResult", [](Sheet& s, CellAddress a) { s.SetFormula(a, "=a7* B7"); }, 'n',
                 4051.5, "4051.5", "A7*B7"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::reports
