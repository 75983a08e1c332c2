#pragma once
// Reading workbooks saved by a spreadsheet program or by this program: the engineer's input sheets
// (.xlsx and .xls) and our templates. A workbook read is never written back under its own name.

#include "platform/workbook/Workbook.h"

#include <filesystem>

namespace selvane::workbook {

// Reads an .xlsx or .xls workbook, chosen by the file's extension (case ignored). Throws WorkbookError
// with a message naming the file when it is missing, empty, damaged or truncated, protected with a
// password, of another format than its name says, or too large for a workbook read here.
Workbook ReadWorkbook(const std::filesystem::path& file);

// An .xlsx workbook: every sheet with its values (shared and inline texts, numbers, truth values, the
// values of formulas as last computed, dates as their day numbers), cell formats, merged areas, column
// widths, row heights (a hidden row's is 0), the range of its filter, pictures, page set-up and protection,
// and the active sheet. A formula saved without its result is computed where this layer can
// (Sheet::ComputeMissingResults); otherwise its cell says that its result is missing.
Workbook ReadXlsx(const std::filesystem::path& file);

// An .xls workbook (BIFF8, spreadsheet versions 97 and later): the values of every sheet (texts, numbers,
// truth values and errors, the values of formulas as last computed, dates as their day numbers), its hidden
// rows (height 0) and the active sheet.
Workbook ReadXls(const std::filesystem::path& file);

} // namespace selvane::workbook
