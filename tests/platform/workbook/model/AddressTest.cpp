#include "platform/workbook/Address.h"
#include "platform/workbook/Color.h"
#include "platform/workbook/PageSetup.h"
#include "platform/workbook/WorkbookError.h"

#include <gtest/gtest.h>

namespace selvane::workbook {
namespace {

TEST(AddressTest, ReadsAddressesAsTheReportsWriteThem) {
    EXPECT_EQ(ParseAddress("B2"), (CellAddress{2, 2}));
    EXPECT_EQ(ParseAddress("i6"), (CellAddress{6, 9}));
    EXPECT_EQ(ParseAddress("$AB$10"), (CellAddress{10, 28}));
    EXPECT_EQ(ParseAddress("XFD1048576"), (CellAddress{kMaxRows, kMaxColumns}));
    EXPECT_EQ(FormatRange(ParseRange("d1:h1")), "D1:H1");
    // Corners in either order, as the spreadsheet takes them (A5:V7 written as "A7:V5").
    EXPECT_EQ(FormatRange(ParseRange("V5:A7")), "A5:V7");
    EXPECT_EQ(FormatRange(ParseRange("C4")), "C4");
    // Blanks around the colon, as ranges are written in the reports.
    EXPECT_EQ(FormatRange(ParseRange("m3: p6")), "M3:P6");
    EXPECT_EQ(FormatRange(ParseRange(" a1 :b2 ")), "A1:B2");
    const ColumnSpan columns = ParseColumns("i:i");
    EXPECT_EQ(columns.first, 9u);
    EXPECT_EQ(columns.last, 9u);
    EXPECT_EQ(ParseColumns("T:A").first, 1u);
    EXPECT_EQ(ColumnLetters(26), "Z");
    EXPECT_EQ(ColumnLetters(27), "AA");
    EXPECT_EQ(ColumnLetters(kMaxColumns), "XFD");
}

TEST(AddressTest, RefusesWhatIsNoAddress) {
    for (const char* text : {"", "A", "12", "A0", "XFE1", "A1048577", "A1B", "A-1", "A1:B2:C3", "1A", "A 1", " : "}) {
        EXPECT_THROW(ParseRange(text), WorkbookError) << text;
    }
    EXPECT_THROW(MakeAddress(0, 1), WorkbookError);
}

TEST(ColorTest, ConvertsTheAutomationColourValues) {
    // 16711680 is blue in the automation's encoding (red in the low byte).
    EXPECT_EQ(Color::FromBgr(16711680).ToRgb(), 0x0000FFu);
    EXPECT_EQ(Color::FromBgr(0x0080FF).ToRgb(), 0xFF8000u);
    EXPECT_EQ(Color::FromBgr(0), Color::Rgb(0, 0, 0));
    EXPECT_FALSE(Color::FromBgr(0).IsAutomatic());
    // Colour index 3 of the palette is red; -4105 is the automatic colour.
    EXPECT_EQ(Color::FromColorIndex(3).ToRgb(), 0xFF0000u);
    EXPECT_TRUE(Color::FromColorIndex(-4105).IsAutomatic());
}

TEST(SheetPasswordTest, HashesAsTheFileFormatDoesAndFindsAPasswordForEveryHash) {
    EXPECT_EQ(SheetPasswordHash(""), 0);
    EXPECT_EQ(SheetPasswordHash("password"), 0x83AF);
    for (const char* password : {"PlumWXQ5813", "a", "secret", "ÄÖÜ"}) {
        const std::uint16_t hash = SheetPasswordHash(password);
        EXPECT_EQ(SheetPasswordHash(PasswordWithHash(hash)), hash) << password;
    }
    for (std::uint32_t hash = 0x8000; hash <= 0xFFFF; hash += 0x0101) {
        EXPECT_EQ(SheetPasswordHash(PasswordWithHash(static_cast<std::uint16_t>(hash))), hash);
    }
    EXPECT_THROW(PasswordWithHash(0x1234), WorkbookError); // no password gives a hash below 0x8000
}

} // namespace
} // namespace selvane::workbook
