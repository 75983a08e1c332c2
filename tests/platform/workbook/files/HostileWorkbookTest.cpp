// Workbooks made to exhaust the reader, the formulas or the writer: each is read, saved (which computes
// its formulas) and read back, or refused with a message, and what it holds then is asserted.
#include "../hostile/HostileWorkbooks.h"
#include "WorkbookFiles.h"

#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XlsxWriter.h"

#include <functional>
#include <ostream>

namespace selvane::workbook {
namespace {

namespace fs = std::filesystem;

struct HostileCase {
    const char* name;
    // What the saved copy, read back, holds; empty for a workbook that is refused.
    std::function<void(const Workbook& saved)> expect;
    // What the refusal says the workbook holds too much of.
    const char* tooMuch = "";
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileWorkbookTest : public testing::TemporaryFolderTest,
                            public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileWorkbookTest, IsReadAndSavedOrRefusedWithAMessage) {
    const HostileCase& c = GetParam();
    const fs::path file = Folder() / testing::HostileFileName(c.name);
    testing::WriteHostileWorkbook(c.name, file);
    if (!c.expect) {
        try {
            ReadWorkbook(file);
            FAIL() << "the workbook was read";
        } catch (const WorkbookError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file.string() + "\" is too large to read"), std::string::npos) << message;
            EXPECT_NE(message.find(c.tooMuch), std::string::npos) << message;
        }
        return;
    }
    const Workbook read = ReadWorkbook(file);
    const fs::path saved = Folder() / "saved.xlsx";
    SaveXlsx(read, saved);
    c.expect(ReadWorkbook(saved));
}

double NumberAt(const Workbook& book, const char* cell) {
    return book.SheetAt(0).ValueAt(cell).Number().value_or(-1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileWorkbookTest,
    ::testing::Values(
        HostileCase{"FormulaChain",
                    [](const Workbook& book) {
                        EXPECT_EQ(NumberAt(book, "A1"), 10000);
                        EXPECT_EQ(NumberAt(book, "A9999"), 2);
                        EXPECT_EQ(book.SheetAt(0).Find(ParseAddress("A5"))->formula, "A6+1");
                    }},
        // The circle is broken where it closes: A10000 reads the value A1 was read with.
        HostileCase{"CircularChain",
                    [](const Workbook& book) {
                        EXPECT_EQ(NumberAt(book, "A10000"), 8);
                        EXPECT_EQ(NumberAt(book, "A1"), 10007);
                    }},
        HostileCase{
            "NestedBrackets",
            [](const Workbook& book) { EXPECT_EQ(book.SheetAt(0).ValueAt("B1"), Value::Text("#VALUE!")); }},
        HostileCase{"UnaryMinus", [](const Workbook& book) { EXPECT_EQ(NumberAt(book, "B1"), 2); }},
        // The sum reads itself as the empty value it was read with, and the two numbers that exist.
        HostileCase{"WholeSheetSum", [](const Workbook& book) { EXPECT_EQ(NumberAt(book, "A1"), 5); }},
        HostileCase{"ColumnEntries",
                    [](const Workbook& book) {
                        const Sheet& sheet = book.SheetAt(0);
                        EXPECT_EQ(sheet.Columns().Runs().size(), 1u);
                        EXPECT_NEAR(sheet.ColumnWidth(kMaxColumns), 20, 0.01);
                    }},
        HostileCase{"ManyMerges",
                    [](const Workbook& book) {
                        const Sheet& sheet = book.SheetAt(0);
                        EXPECT_EQ(sheet.Merges().size(), 200'000u);
                        EXPECT_EQ(sheet.MergedAreaOf(ParseAddress("B123456")), ParseRange("A123456:B123456"));
                    }},
        HostileCase{"MergedSheet", {}, "cells"}, HostileCase{"MergesPerSheet", {}, "cells"},
        HostileCase{"SharedFormula", {}, "MB of text"}, HostileCase{"ManySheets", {}, "1000 sheets"},
        HostileCase{"CellFormats", {}, "262144 formats"}, HostileCase{"InlineTexts", {}, "500000 cells"},
        HostileCase{"EmptyValues", {}, "500000 cells"}, HostileCase{"ShortTexts", {}, "500000 cells"},
        HostileCase{"SheetsOfCells", {}, "500000 cells"}, HostileCase{"SharedStrings", {}, "4000000 records"},
        HostileCase{"SharedTexts", {}, "500000 different texts"},
        HostileCase{"XlsSheetEntries", {}, "4000000 records"},
        HostileCase{"XlsSharedTexts", {}, "500000 different texts"},
        // A text shown by many cells counts once for each of them.
        HostileCase{"LongSharedText", {}, "its cells hold more than 32 MB of text"},
        HostileCase{"SharedTextCells", {}, "its cells hold more than 32 MB of text"},
        HostileCase{"LongTexts", {}, "its cells hold more than 32 MB of text"},
        HostileCase{"XlsSharedTextCells", {}, "its cells hold more than 32 MB of text"},
        HostileCase{"XlsSheetEntryTexts", {}, "its cells hold more than 32 MB of text"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::workbook
