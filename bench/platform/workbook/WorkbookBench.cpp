// Writing a large formatted report sheet and reading a large input sheet.
// Aims: a 500-row, 20-column formatted sheet written in under 0.5 s; a 500-row input sheet (columns A to
// Q) read in under 50 ms.

#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XlsxWriter.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace selvane::workbook;

fs::path BenchFolder() {
    const fs::path folder =
        fs::temp_directory_path() / ("selvane_bench_workbook_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

// A report sheet of 500 lines over 20 columns: headings, texts, numbers, formulas, number formats,
// fonts, fills, borders, merges and widths, as the order forms and schedules make them.
Workbook FormattedReport() {
    Workbook book;
    Sheet& sheet = book.AddSheet("Schedule");
    sheet.SetShowGridlines(false);
    sheet.Page().landscape = true;
    sheet.Page().fitToPages = true;
    sheet.SetColumnWidth("A:T", 9);
    sheet.SetColumnWidth("B:B", 30);
    sheet.Merge("A1:T1");
    sheet.Enter("A1", " PROJECT NAME : Tower A");
    sheet.Format("A1:T3", {.fontSize = 12, .bold = true, .fontColor = Color::FromBgr(16711680)});
    for (std::uint32_t c = 1; c <= 20; ++c) {
        sheet.SetText(CellAddress{3, c}, "Heading " + std::to_string(c));
    }
    sheet.Format(
        "A3:T3",
        {.fill = Color::Rgb(0xDD, 0xEB, 0xF7), .horizontal = HorizontalAlignment::Center, .wrap = true});
    for (std::uint32_t r = 4; r < 504; ++r) {
        sheet.SetText(CellAddress{r, 1}, "FCU-" + std::to_string(r));
        sheet.SetText(CellAddress{r, 2}, "QBRA04 CB ST 3 X G1 A5 220-240V~50Hz L");
        for (std::uint32_t c = 3; c <= 19; ++c) {
            sheet.SetSingle(CellAddress{r, c}, static_cast<float>(r * 0.37 + c * 1.1));
        }
        sheet.SetFormula(CellAddress{r, 20}, "=SUM(C" + std::to_string(r) + ":S" + std::to_string(r) + ")");
    }
    sheet.FormatColumns("C:G", {.numberFormat = "0.0"});
    sheet.FormatColumns("H:T", {.numberFormat = "0.00"});
    sheet.Format("A4:T503", {.fontSize = 9, .horizontal = HorizontalAlignment::Center});
    sheet.SetBorders("A3:T503", kInside, Border{BorderStyle::Hair, Color::Automatic()});
    sheet.SetBorders("A3:T503", kAround, Border{BorderStyle::Thin, Color::Automatic()});
    sheet.Protect();
    return book;
}

void BM_WriteFormattedSheet(benchmark::State& state) {
    const fs::path file = BenchFolder() / "report.xlsx";
    for (auto _ : state) {
        SaveXlsx(FormattedReport(), file);
    }
    fs::remove_all(file.parent_path());
}
BENCHMARK(BM_WriteFormattedSheet)->Unit(benchmark::kMillisecond);

// An input sheet of 500 unit rows (from row 7, columns A to Q) with its headings.
void BM_ReadInputSheet(benchmark::State& state) {
    const fs::path file = BenchFolder() / "input.xlsx";
    {
        Workbook book;
        Sheet& sheet = book.AddSheet("Units");
        sheet.Enter("A1", "Input sheet");
        for (std::uint32_t c = 1; c <= 17; ++c) {
            sheet.SetText(CellAddress{6, c}, "Column " + std::to_string(c));
        }
        sheet.Format("A6:Q6", {.bold = true});
        for (std::uint32_t r = 7; r < 507; ++r) {
            sheet.SetText(CellAddress{r, 1}, "FCU-" + std::to_string(r));
            sheet.SetText(CellAddress{r, 2}, "Level " + std::to_string(r % 12));
            sheet.SetText(CellAddress{r, 3}, "CB");
            for (std::uint32_t c = 4; c <= 15; ++c) {
                sheet.SetNumber(CellAddress{r, c}, 40.0 + r % 50 + c * 0.5);
            }
        }
        SaveXlsx(book, file);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadWorkbook(file));
    }
    fs::remove_all(file.parent_path());
}
BENCHMARK(BM_ReadInputSheet)->Unit(benchmark::kMillisecond);

} // namespace
