#pragma once
// Small files made to exhaust a reader: .xlsx files of deep formulas, long chains, merged areas, column
// entries and shared strings by the hundred thousand or million, each a few kilobytes packed (the 200,000
// merged areas a megabyte), .xls files of empty records and empty shared texts by the million (32 MB), and
// files of both kinds whose long texts are shown by many cells (a few kilobytes; 62 KB for 62 MB of text).
// The tests, the benchmarks and the fuzz corpus programs make them here.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace selvane::workbook::testing {

// Writes a zip package of these parts (name → bytes), deflated at `level` (9: the smallest file, 1: the
// fastest to write). Throws std::runtime_error on failure.
void WriteZip(const std::filesystem::path& file, const std::map<std::string, std::string>& parts,
              int level = 9);

// The parts of an .xlsx workbook whose sheets (named "Units", "Units2", ...) hold these worksheet
// elements: the children of <worksheet> (<cols>, <sheetData>, <mergeCells>); with shared strings when
// `sharedStrings` holds the children of <sst> (<si> items).
std::map<std::string, std::string> WorkbookParts(const std::vector<std::string>& sheets,
                                                 const std::string& sharedStrings = {});

// The cases, each named after what it attacks:
//  "FormulaChain"    A1 = A2+1, A2 = A3+1, ... over 10,000 rows, A10000 = 1 (A1 is 10000);
//  "CircularChain"   the same chain with A10000 = A1+1, the values read being 7;
//  "NestedBrackets"  B1 = 30,000 brackets around 1 (#VALUE!);
//  "UnaryMinus"      B1 = 50,000 minus signs before 2 (2);
//  "WholeSheetSum"   A1 = SUM(A1:XFD1048576) over 2 in B2 and 3 in XFD1048576 (5);
//  "ColumnEntries"   20,000 entries for columns A to XFD, the first 20 characters wide;
//  "ManyMerges"      200,000 merged areas of two cells;
//  "MergedSheet"     one merged area A1:XFD1048576 (too large to read);
//  "MergesPerSheet"  40 sheets of 100,000 merged cells each (too large to read);
//  "SharedFormula"   an 8,000-character formula shared by 100,000 cells (too large to read);
//  "ManySheets"      1,001 sheets (too large to read);
//  "CellFormats"     300,000 cell formats in the styles (too large to read);
//  "InlineTexts"     720,000 cells of an inline text each (too large to read: the cells);
//  "EmptyValues"     1,900,000 cells of an empty value each, <c><v/></c> (too large to read: the cells);
//  "ShortTexts"      880,000 cells of an empty inline text each (too large to read: the cells);
//  "SheetsOfCells"   three sheets of 480,000 inline-text cells each (too large to read: the cells);
//  "SharedStrings"   6,500,000 empty shared strings (too large to read: their records);
//  "SharedTexts"     500,001 empty shared strings (too large to read: the texts);
//  "XlsSheetEntries" an .xls whose 999 sheet entries name one sheet of 8,000,000 empty records (too large
//                    to read: the records);
//  "XlsSharedTexts"  an .xls of 11,000,000 empty shared texts (too large to read: the texts);
//  "LongSharedText"  one shared string of 8 MB shown by 200 cells (too large to read: the cells' texts);
//  "SharedTextCells" one shared string of 32,000 characters shown by 10,000 cells (too large to read: the
//                    cells' texts);
//  "LongTexts"       an inline text of 31 MB, then a shared string of 31 MB shown by 3 cells (too large to
//                    read: the cells' texts);
//  "XlsSharedTextCells" an .xls whose one shared text of 32,000 characters is shown by 6,000 cells (too large
//                    to read: the cells' texts);
//  "XlsSheetEntryTexts" an .xls whose 999 sheet entries name one sheet of 100 cells that show one shared text
//                    of 32,000 characters (too large to read: the cells' texts).
std::vector<std::string> HostileWorkbookNames();
// The file name of one of them: its name with ".xlsx" or ".xls".
std::string HostileFileName(const std::string& name);
// Writes one of them, as an .xlsx or .xls file as its file name says.
void WriteHostileWorkbook(const std::string& name, const std::filesystem::path& file);

} // namespace selvane::workbook::testing
