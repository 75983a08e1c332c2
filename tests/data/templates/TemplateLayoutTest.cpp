// Every template as a person sees it: each fixed text fits the room of its cell (a merged area is one
// room) and the coloured heading bands stop where the table's borders do.

#include "platform/runtime/Text.h"
#include "platform/workbook/TextWidth.h"
#include "platform/workbook/WorkbookReader.h"
#include "tests/data/templates/TemplateFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace selvane::templates {
namespace {

namespace fs = std::filesystem;
using namespace selvane::workbook;

// The templates the build makes: one per description that is not a part.
std::vector<std::string> TemplateStems() {
    std::vector<std::string> stems;
    for (const fs::directory_entry& entry : fs::directory_iterator(kDescriptions)) {
        const fs::path& file = entry.path();
        if (file.extension() == ".txt" && file.filename().string()[0] != '_') {
            stems.push_back(file.stem().string());
        }
    }
    std::sort(stems.begin(), stems.end());
    return stems;
}

// A line of wrapped text is about 1.25 times its font size high.
constexpr double kLineHeightPerPoint = 1.25;

// The lines a wrapping cell breaks its text into at word boundaries within `width` characters; a word
// wider than the room makes a line of its own that does not fit.
std::vector<std::string> WrappedLines(const std::string& text, const Font& font, double width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        if (!lines.empty() && TextWidth(lines.back() + " " + word, font) <= width) {
            lines.back() += " " + word;
        } else {
            lines.push_back(word);
        }
    }
    return lines;
}

class TemplateLayoutTest : public ::testing::TestWithParam<std::string> {
protected:
    Workbook Book() const { return ReadXlsx(kProgramFolder / (GetParam() + ".xlsx")); }
};

TEST_P(TemplateLayoutTest, EveryTextFitsItsRoom) {
    const Workbook book = Book();
    for (std::size_t s = 0; s < book.SheetCount(); ++s) {
        const Sheet& sheet = book.SheetAt(s);
        for (const auto& [address, cell] : sheet.Cells()) {
            const std::string text = ShownText(cell);
            if (rt::Trim(text).empty()) {
                continue;
            }
            const CellRange room = sheet.MergedAreaOf(address).value_or(CellRange{address, address});
            double width = 0;
            for (std::uint32_t c = room.first.column; c <= room.last.column; ++c) {
                width += sheet.ColumnWidth(c);
            }
            double height = 0;
            for (std::uint32_t r = room.first.row; r <= room.last.row; ++r) {
                height += sheet.RowHeight(r);
            }
            const Font& font = cell.format.font;
            const std::string where = sheet.Name() + "!" + FormatAddress(address) + " \"" + text + "\"";
            if (!cell.format.alignment.wrap) {
                EXPECT_LE(TextWidth(text, font), width) << where << " is wider than its room";
                continue;
            }
            const std::vector<std::string> lines = WrappedLines(text, font, width);
            for (const std::string& line : lines) {
                EXPECT_LE(TextWidth(line, font), width)
                    << where << ": \"" << line << "\" is wider than its room";
            }
            EXPECT_LE(static_cast<double>(lines.size()) * font.size * kLineHeightPerPoint, height)
                << where << " needs " << lines.size() << " lines, more than its room holds";
        }
    }
}

// A band is a fill: every filled cell lies inside a table, framed on its four sides, and no whole column
// carries a fill past the table.
TEST_P(TemplateLayoutTest, BandsStopAtTheTable) {
    const Workbook book = Book();
    for (std::size_t s = 0; s < book.SheetCount(); ++s) {
        const Sheet& sheet = book.SheetAt(s);
        for (const auto& [address, cell] : sheet.Cells()) {
            if (cell.format.fill.IsAutomatic()) {
                continue;
            }
            const Borders& edges = cell.format.borders;
            EXPECT_TRUE(edges.left.style != BorderStyle::None && edges.top.style != BorderStyle::None &&
                        edges.right.style != BorderStyle::None && edges.bottom.style != BorderStyle::None)
                << sheet.Name() << "!" << FormatAddress(address) << " is filled outside the table";
        }
        for (const auto& [column, run] : sheet.Columns().Runs()) {
            EXPECT_TRUE(!run.info.format || run.info.format->fill.IsAutomatic())
                << sheet.Name() << ": column " << column << " is filled as a whole";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateLayoutTest, ::testing::ValuesIn(TemplateStems()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace selvane::templates
