// The largest input sheets the readers take, as a spreadsheet program saves them: 500,000 cells (31,250 unit
// rows of 16 columns, three of them texts no other cell shows) read whole, within every bound of reading.
#include "../hostile/HostileWorkbooks.h"
#include "../hostile/XlsStream.h"
#include "WorkbookFiles.h"

#include "platform/workbook/ReadBudget.h"
#include "platform/workbook/WorkbookReader.h"

#include <functional>
#include <string>

namespace selvane::workbook {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;

// Rows times columns must come to exactly kMaxCells, 31,250 * 16 = 500,000, and the assertion
// below stops the build if the bound moves. Change these together. The texts come to 31,250 * 3 =
// 93,750.
constexpr std::uint32_t kRows = 31'250;
constexpr std::uint32_t kColumns = 16;
constexpr std::uint32_t kTextColumns = 3;
static_assert(kRows * kColumns == ReadBudget::kMaxCells);

// Row and column both go into the text, so no two cells share one: row 41, column 2 gives "Level
// 1, room 41/2". The writers and the test both call this, so nothing expected has to be stored.
std::string TextOf(std::uint32_t row, std::uint32_t column) {
    return "Level " + std::to_string(row % 40) + ", room " + std::to_string(row) + "/" +
           std::to_string(column);
}

// The unsigned product wraps, which is well defined, and the remainder scatters the values between
// 40 and about 1043. Dividing by 997 gives most of them long fractions.
double NumberOf(std::uint32_t row, std::uint32_t column) {
    return 40 + (row * 2654435761u + column * 40503u) % 1000003u / 997.0;
}

// Seventeen significant digits bring a double back exactly, which the test needs because it
// compares numbers without a tolerance.
std::string Shortest(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", number);
    return text;
}

// Cells as such a program writes them: with their address and style, texts shared, rows with their spans.
void WriteLargestXlsx(const fs::path& file) {
    std::string rows;
    std::string strings;
    // Counts up as each text is appended to the strings, so a cell's index is its text's position
    // there.
    std::uint32_t shared = 0;
    for (std::uint32_t r = 1; r <= kRows; ++r) {
        const std::string n = std::to_string(r);
        rows += "<row r=\"" + n + "\" spans=\"1:16\" x14ac:dyDescent=\"0.25\">";
        for (std::uint32_t c = 1; c <= kColumns; ++c) {
            const std::string cell = "<c r=\"" + ColumnLetters(c) + n + "\" s=\"0\"";
            if (c <= kTextColumns) {
                rows += cell + " t=\"s\"><v>" + std::to_string(shared++) + "</v></c>";
                strings += "<si><t>" + TextOf(r, c) + "</t></si>";
            } else {
                rows += cell + "><v>" + Shortest(NumberOf(r, c)) + "</v></c>";
            }
        }
        rows += "</row>";
    }
    constexpr int kFastest = 1;
    testing::WriteZip(file, testing::WorkbookParts({"<sheetData>" + rows + "</sheetData>"}, strings),
                      kFastest);
}

// The same in BIFF8 records: a shared text per text cell, a NUMBER record per number.
void WriteLargestXls(const fs::path& file) {
    // Each element is one block of the shared string table. The first opens with two counts, texts
    // used and different texts, which are equal here because each text is used once.
    std::vector<Bytes> sst(1);
    testing::Put32(sst[0], kRows * kTextColumns);
    testing::Put32(sst[0], kRows * kTextColumns);
    Bytes cells;
    std::uint32_t shared = 0;
    for (std::uint32_t r = 1; r <= kRows; ++r) {
        for (std::uint32_t c = 1; c <= kColumns; ++c) {
            // BIFF8 counts rows and columns from 0, the loops from 1.
            Bytes cell =
                testing::CellHeader(static_cast<std::uint16_t>(r - 1), static_cast<std::uint16_t>(c - 1));
            if (c <= kTextColumns) {
                const std::string text = TextOf(r, c);
                // A text takes a two-byte length, a flag byte and its characters: 20 bytes for
                // "Level 1, room 1/1". One that would take the block past 8224 bytes, the most a
                // BIFF8 record holds, starts a new block, so no text is split.
                if (sst.back().size() + 3 + text.size() > 8224) {
                    sst.emplace_back();
                }
                testing::Put16(sst.back(), static_cast<std::uint32_t>(text.size()));
                sst.back().push_back(0);
                testing::PutText(sst.back(), text);
                testing::Put32(cell, shared++);
                testing::Record(cells, testing::kLabelSstRecord, cell);
            } else {
                testing::PutDouble(cell, NumberOf(r, c));
                testing::Record(cells, testing::kNumberRecord, cell);
            }
        }
    }
    // An EOF record is four bytes, a type and a zero length, which is why the insertion point
    // below is end() - 4.
    Bytes stream = testing::OneSheetStream(1, sst, {}, testing::kUnknownRecord, 0);
    // The sheet's cells go before its EOF.
    stream.insert(stream.end() - 4, cells.begin(), cells.end());
    testing::WriteXls(file, stream);
}

struct LargestCase {
    const char* name;
    const char* fileName;
    void (*write)(const fs::path& file);
};

class LargestSheetTest : public testing::TemporaryFolderTest,
                         public ::testing::WithParamInterface<LargestCase> {};

TEST_P(LargestSheetTest, IsReadWhole) {
    const fs::path file = Folder() / GetParam().fileName;
    GetParam().write(file);
    const Workbook book = ReadWorkbook(file);
    const Sheet& units = book.ActiveSheet();
    // The bound is inclusive: a sheet of exactly kMaxCells cells is read, with none dropped.
    EXPECT_EQ(units.Cells().size(), ReadBudget::kMaxCells);
    // First, middle and last row, each at the first and last text column and at the last number,
    // so a shifted index or a cut-off end shows.
    for (const std::uint32_t r : {1u, 15'625u, kRows}) {
        EXPECT_EQ(units.ValueAt(CellAddress{r, 1}).Text(), TextOf(r, 1));
        EXPECT_EQ(units.ValueAt(CellAddress{r, kTextColumns}).Text(), TextOf(r, kTextColumns));
        EXPECT_EQ(units.ValueAt(CellAddress{r, kColumns}).Number(), NumberOf(r, kColumns));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, LargestSheetTest,
                         ::testing::Values(LargestCase{"Xlsx", "largest.xlsx", WriteLargestXlsx},
                                           LargestCase{"Xls", "largest.xls", WriteLargestXls}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::workbook
