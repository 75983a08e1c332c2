// Writing a large formatted report sheet, reading a large input sheet and writing the marked copy of a
// large input sheet.
// Aims: a 500-row, 20-column formatted sheet written in under 0.5 s; a 500-row input sheet (columns A to
// Q) read in under 50 ms; the marked copy of a 5 MB input sheet written in well under a second.

#include "platform/workbook/WorkbookCopy.h"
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

// The largest input sheet the reader takes (500,000 cells): 31,000 unit rows, a file of about 4.4 MB; its
// copy marked as a check and a walk mark it: 500 red cells, 500 quantities put in and 500 rows "Saved".
void BM_WriteMarkedCopyOfLargestInputSheet(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    const fs::path file = folder / "large input.xlsx";
    {
        Workbook book;
        Sheet& sheet = book.AddSheet("Units");
        for (std::uint32_t c = 1; c <= 17; ++c) {
            sheet.SetText(CellAddress{6, c}, "Column " + std::to_string(c));
        }
        for (std::uint32_t r = 7; r < 31007; ++r) {
            sheet.SetText(CellAddress{r, 1}, "FCU-" + std::to_string(r));
            sheet.SetText(CellAddress{r, 2}, "Level " + std::to_string(r % 40) + ", room " +
                                                 std::to_string(r) + ", riser " +
                                                 std::to_string(r * 31 % 97) + ", grid " +
                                                 std::to_string(r * 7 % 89) + "/" + std::to_string(r % 13));
            sheet.SetText(CellAddress{r, 3}, "CB " + std::to_string(r * 2654435761u % 1000003u));
            for (std::uint32_t c = 4; c <= 16; ++c) {
                sheet.SetNumber(CellAddress{r, c},
                                40.0 +
                                    static_cast<double>((r * 2654435761u + c * 40503u) % 1000003u) / 997.0);
            }
        }
        SaveXlsx(book, file);
    }
    WorkbookCopy copy(file);
    Sheet& units = copy.Book().ActiveSheet();
    for (std::uint32_t r = 7; r < 31007; r += 62) {
        units.Format(CellRange{CellAddress{r, 4}, CellAddress{r, 4}}, {.fill = Color::FromRgb(0xFF0000)});
        units.SetNumber(CellAddress{r + 1, 15}, 1);
        units.SetText(CellAddress{r + 2, 17}, "Saved");
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(file)) / (1 << 20);
    for (auto _ : state) {
        fs::remove(copy.SaveAsNew(folder, "copy"));
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_WriteMarkedCopyOfLargestInputSheet)->Unit(benchmark::kMillisecond);

} // namespace
