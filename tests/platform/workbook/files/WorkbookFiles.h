#pragma once
// What the workbook file tests share: a temporary folder per test, the fixture folder, and the
// comparison of a workbook with the one read back from its file.

#include "platform/workbook/Geometry.h"
#include "platform/workbook/Workbook.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace selvane::workbook::testing {

inline std::filesystem::path FixtureFolder() {
    return std::filesystem::path(SELVANE_SOURCE_DIR) / "tests" / "fixtures" / "workbook";
}

using TemporaryFolderTest = selvane::testing::TemporaryFolderFixture;

// A cell that holds neither a value nor a format of its own is not in the file.
inline bool Meaningful(const Cell& cell) {
    return !cell.value.IsEmpty() || cell.IsFormula() || !(cell.format == CellFormat{});
}

// The sheet as read back holds what was written: values, formulas and their values, formats, merged
// areas, column widths (to the pixel), column formats, row heights, pictures (to the pixel), page set-up,
// window and protection. `written` must have had its formulas computed.
inline void ExpectSameSheet(const Sheet& written, const Sheet& read) {
    SCOPED_TRACE("sheet " + written.Name());
    EXPECT_EQ(written.Name(), read.Name());
    for (const auto& [address, cell] : written.Cells()) {
        if (!Meaningful(cell)) {
            continue;
        }
        SCOPED_TRACE(FormatAddress(address));
        const Cell* other = read.Find(address);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(cell.value, other->value);
        EXPECT_EQ(cell.formula, other->formula);
        EXPECT_TRUE(cell.format == other->format);
    }
    for (const auto& [address, cell] : read.Cells()) {
        const Cell* original = written.Find(address);
        EXPECT_TRUE(!Meaningful(cell) || (original != nullptr && Meaningful(*original)))
            << "cell " << FormatAddress(address) << " appeared";
    }
    auto sorted = [](std::vector<CellRange> ranges) {
        std::sort(ranges.begin(), ranges.end(), [](const CellRange& a, const CellRange& b) {
            return std::tie(a.first, a.last) < std::tie(b.first, b.last);
        });
        return ranges;
    };
    EXPECT_EQ(sorted(written.Merges()), sorted(read.Merges()));
    for (std::uint32_t column = 1; column <= 40; ++column) {
        EXPECT_EQ(ColumnPixels(written.ColumnWidth(column)), ColumnPixels(read.ColumnWidth(column)))
            << "column " << ColumnLetters(column);
        const ColumnInfo* a = written.Columns().Find(column);
        const ColumnInfo* b = read.Columns().Find(column);
        const bool formatA = a != nullptr && a->format;
        const bool formatB = b != nullptr && b->format;
        ASSERT_EQ(formatA, formatB) << "column " << ColumnLetters(column);
        if (formatA) {
            EXPECT_TRUE(*a->format == *b->format) << "column " << ColumnLetters(column);
        }
    }
    EXPECT_EQ(written.RowHeights(), read.RowHeights());
    ASSERT_EQ(written.Pictures().size(), read.Pictures().size());
    for (std::size_t i = 0; i < written.Pictures().size(); ++i) {
        const Picture& a = written.Pictures()[i];
        const Picture& b = read.Pictures()[i];
        EXPECT_EQ(a.fileName, b.fileName);
        EXPECT_EQ(a.data, b.data);
        const auto [ax, ay] = written.PicturePosition(a);
        const auto [bx, by] = read.PicturePosition(b);
        EXPECT_NEAR(ax, bx, 0.75);
        EXPECT_NEAR(ay, by, 0.75);
        EXPECT_NEAR(a.width, b.width, 0.75);
        EXPECT_NEAR(a.height, b.height, 0.75);
    }
    EXPECT_TRUE(written.Page() == read.Page());
    EXPECT_EQ(written.ShowGridlines(), read.ShowGridlines());
    EXPECT_TRUE(written.Protection() == read.Protection());
}

inline void ExpectSameWorkbook(Workbook written, const Workbook& read) {
    written.Recalculate();
    ASSERT_EQ(written.SheetCount(), read.SheetCount());
    EXPECT_EQ(written.ActiveIndex(), read.ActiveIndex());
    for (std::size_t i = 0; i < written.SheetCount(); ++i) {
        ExpectSameSheet(written.SheetAt(i), read.SheetAt(i));
    }
}

} // namespace selvane::workbook::testing
