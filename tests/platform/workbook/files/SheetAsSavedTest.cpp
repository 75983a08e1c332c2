// An .xlsx sheet as a program other than a spreadsheet program saves it, and as a person hides its rows:
// formulas saved without their results are computed where this layer can and marked missing where it cannot;
// hidden rows read as rows of height 0, and the range of the sheet's filter is read; the workbook's date
// system is read from its properties.
#include "../hostile/HostileWorkbooks.h"
#include "WorkbookFiles.h"

#include "platform/workbook/WorkbookReader.h"

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace selvane::workbook {
namespace {

struct ResultCase {
    const char* name;
    const char* cells; // the <c> elements of row 1, A1 first
    // What B1 then holds: its value, or nothing when its result stays missing.
    std::optional<Value> b1;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class MissingResultTest : public testing::TemporaryFolderTest,
                          public ::testing::WithParamInterface<ResultCase> {};

TEST_P(MissingResultTest, IsComputedOrMarkedMissing) {
    const ResultCase& c = GetParam();
    const auto file = Folder() / "script.xlsx";
    testing::WriteZip(file, testing::WorkbookParts({std::string(R"(<sheetData><row r="1">)") + c.cells +
                                                    R"(</row></sheetData>)"}));
    const Workbook book = ReadWorkbook(file);
    const Cell* b1 = book.ActiveSheet().Find(ParseAddress("B1"));
    ASSERT_NE(b1, nullptr);
    EXPECT_FALSE(b1->formula.empty());
    EXPECT_EQ(b1->resultMissing, !c.b1.has_value());
    EXPECT_EQ(b1->value, c.b1.value_or(Value()));
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, MissingResultTest,
    ::testing::Values(
        // Without a result, as a script writes it: computed.
        ResultCase{"NoValue", R"(<c r="A1"><v>4</v></c><c r="B1"><f>75*2+A1</f></c>)", Value::Number(154)},
        ResultCase{"EmptyValue", R"(<c r="B1"><f>1+2</f><v/></c>)", Value::Number(3)},
        ResultCase{"ReadsAFormulaComputedHere", R"(<c r="A1"><f>SUM(2,3)</f></c><c r="B1"><f>A1*2</f></c>)",
                   Value::Number(10)},
        ResultCase{"DivisionByZero", R"(<c r="B1"><f>1/0</f></c>)", Value::Error("#DIV/0!")},
        // Beyond this layer (another sheet, a function it does not know), or reading such a formula, or
        // itself: missing.
        ResultCase{"AnotherSheet", R"(<c r="B1"><f>Data!A2</f></c>)", std::nullopt},
        ResultCase{"AnotherFunction", R"(<c r="B1"><f>ROUND(2.5,0)</f></c>)", std::nullopt},
        ResultCase{"ReadsAMissingResult", R"(<c r="A1"><f>Data!A2</f></c><c r="B1"><f>A1+1</f></c>)",
                   std::nullopt},
        ResultCase{"ReadsItself", R"(<c r="B1"><f>B1+1</f></c>)", std::nullopt},
        // With the result a spreadsheet program saved (an empty text too): kept as it is, not computed again.
        ResultCase{"StoredResult", R"(<c r="B1"><f>1+1</f><v>5</v></c>)", Value::Number(5)},
        ResultCase{"StoredEmptyText", R"(<c r="B1" t="str"><f>Data!A2</f><v></v></c>)", Value()},
        ResultCase{"StoredResultReadingAMissingOne",
                   R"(<c r="A1"><f>Data!A2</f></c><c r="B1"><f>A1+1</f><v>8</v></c>)", Value::Number(8)}),
    [](const auto& info) { return std::string(info.param.name); });

class SheetRowsTest : public testing::TemporaryFolderTest {};

TEST_F(SheetRowsTest, HiddenRowsAndTheFilterRange) {
    const auto file = Folder() / "filtered.xlsx";
    testing::WriteZip(file, testing::WorkbookParts({R"(<sheetData><row r="6"><c r="A6"><v>1</v></c></row>)"
                                                    R"(<row r="7" hidden="1"><c r="A7"><v>2</v></c></row>)"
                                                    R"(<row r="8" ht="20" customHeight="1"/>)"
                                                    R"(<row r="9" hidden="true"/></sheetData>)"
                                                    R"(<autoFilter ref="A6:O9"/>)"}));
    const Workbook book = ReadWorkbook(file);
    const Sheet& sheet = book.ActiveSheet();
    EXPECT_EQ(sheet.RowHeight(6), kDefaultRowHeight);
    EXPECT_EQ(sheet.RowHeight(7), 0);
    EXPECT_EQ(sheet.RowHeight(8), 20);
    EXPECT_EQ(sheet.RowHeight(9), 0);
    EXPECT_EQ(sheet.FilterRange(), ParseRange("A6:O9"));
    EXPECT_EQ(sheet.ValueAt("A7"), Value::Number(2));
}

// The workbook's properties say the date system: date1904 "1" or "true" for days counted from 1 January
// 1904; "0", "false", or no such property for the 1900 system. Its sheets count their days in it.
class DateSystemTest : public testing::TemporaryFolderTest {};

TEST_F(DateSystemTest, IsReadFromTheWorkbookProperties) {
    const std::vector<std::pair<const char*, DateSystem>> cases = {
        {"", DateSystem::From1900},
        {R"(<workbookPr date1904="0"/>)", DateSystem::From1900},
        {R"(<workbookPr date1904="false" defaultThemeVersion="124226"/>)", DateSystem::From1900},
        {R"(<workbookPr date1904="1"/>)", DateSystem::From1904},
        {R"(<workbookPr date1904="true"/>)", DateSystem::From1904}};
    for (const auto& [properties, dates] : cases) {
        const auto file = Folder() / "dates.xlsx";
        auto parts = testing::WorkbookParts({R"(<sheetData/>)", R"(<sheetData/>)"});
        std::string& workbookPart = parts["xl/workbook.xml"];
        workbookPart.insert(workbookPart.find("<sheets>"), properties);
        testing::WriteZip(file, parts);
        const Workbook book = ReadWorkbook(file);
        EXPECT_EQ(book.Dates(), dates) << properties;
        EXPECT_EQ(book.SheetAt(1).Dates(), dates) << properties;
    }
}

} // namespace
} // namespace selvane::workbook
