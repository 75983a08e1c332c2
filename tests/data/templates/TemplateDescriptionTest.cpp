/*
 * Writes short template descriptions into a temporary folder, has BuildTemplate read them, and
 * checks either the finished workbook or the WorkbookError. One test runs many commands together
 * and looks at their combined effect on two sheets. A parameterised test puts one faulty line
 * after a valid sheet line and checks the file, line and reason in the message. The last test
 * covers descriptions that reach a command, or their end, without a sheet.
 */
#include "data/templates/TemplateDescription.h"
#include "platform/workbook/WorkbookError.h"
#include "tests/platform/workbook/files/WorkbookFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

namespace selvane::templates {
namespace {

namespace fs = std::filesystem;
using namespace selvane::workbook;

class DescriptionTest : public workbook::testing::TemporaryFolderTest {
protected:
    fs::path Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary and closes at the end of this statement, so the text is
        // completely on disk before the path is returned and read.
        std::ofstream(Folder() / name) << text;
        return Folder() / name;
    }
};

TEST_F(DescriptionTest, BuildsWhatTheCommandsSay) {
    // The part lies in the same folder as the template, which includes it by its bare name.
    Write("_part.txt", "format A1:B2 bold size=9 colour=0000FF align=center wrap\n");
    const fs::path file =
        Write("t.txt", "# a template\n"
                       "sheet \"Page \"\"One\"\"\"\n"
                       "gridlines off\n"
                       "page orientation=landscape paper=9 fit=1x0 margins=0.5,0.5,0.25,0.25 "
                       "header-margin=0 area=A1:D20 print-gridlines=on\n"
                       "footer \"&CPage &P\"\n"
                       "width B:C 12.5\n"
                       "height 2:3 20\n"
                       "text A1 \"0.0\"   # typed: a number\n"
                       "text A2 \"=sum(a1, 2)\"\n"
                       "merge B1:C1\n"
                       "include \"_part.txt\"\n"
                       "columns D number=\"0.00\" unlocked\n"
                       "border A1:D4 grid=hair colour=336699\n"
                       "sheet \"Two\"\n"
                       "active\n"
                       "protect password=\"x\"\n");
    const Workbook book = BuildTemplate(file);
    ASSERT_EQ(book.SheetCount(), 2u);
    EXPECT_EQ(book.ActiveSheet().Name(), "Two");
    const Sheet& one = book.SheetAt(0);
    // A doubled quote inside quoted text stands for one quote.
    EXPECT_EQ(one.Name(), "Page \"One\"");
    EXPECT_FALSE(one.ShowGridlines());
    EXPECT_TRUE(one.Page().landscape);
    EXPECT_EQ(one.Page().fitToPagesTall, 0);
    EXPECT_EQ(one.Page().headerMargin, 0);
    EXPECT_EQ(one.Page().printArea, ParseRange("A1:D20"));
    EXPECT_EQ(one.Page().footer, "&CPage &P");
    // Column 3 is C, the last of B:C, so this shows that the range includes its end.
    EXPECT_EQ(one.ColumnWidth(3), 12.5);
    EXPECT_EQ(one.RowHeight(3), 20);
    // The quoted "0.0" has become a number, not a text.
    EXPECT_EQ(one.ValueAt("A1").Number(), 0);
    // The stored formula has no equals sign, is in capitals and has lost the blank after the
    // comma.
    EXPECT_EQ(one.Find(ParseAddress("A2"))->formula, "SUM(A1,2)");
    // B2 collects its format from two commands: bold and colour from the included part, the hair
    // line from the later border. The font checks show that the border command leaves earlier
    // formatting in place.
    const CellFormat b2 = one.FormatAt(ParseAddress("B2"));
    EXPECT_TRUE(b2.font.bold);
    EXPECT_EQ(b2.font.color, Color::FromRgb(0x0000FF));
    EXPECT_EQ(b2.borders.bottom, (Border{BorderStyle::Hair, Color::FromRgb(0x336699)}));
    // No command addresses row 99, so the unlocked state has to come from the format of the whole
    // column D.
    EXPECT_FALSE(one.FormatAt(ParseAddress("D99")).locked);
    EXPECT_EQ(book.SheetAt(1).Protection().passwordHash, SheetPasswordHash("x"));
    EXPECT_FALSE(IsPartOnly(file));
    EXPECT_TRUE(IsPartOnly(Folder() / "_part.txt"));
}

// A line the builder cannot follow: the message names the file and the line, and says why.
struct BadLineCase {
    const char* name;
    const char* line;
    // A fragment that must occur in the message, not its full wording.
    const char* reason;
};

void PrintTo(const BadLineCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from DescriptionTest.
class BadDescriptionTest : public DescriptionTest, public ::testing::WithParamInterface<BadLineCase> {};

TEST_P(BadDescriptionTest, NamesTheFileAndLine) {
    const BadLineCase& c = GetParam();
    const fs::path file = Write("bad.txt", std::string("sheet \"S\"\n") + c.line + "\n");
    try {
        BuildTemplate(file);
        // Reached when nothing was thrown. FAIL records the failure and returns, so the handler
        // below does not see it.
        FAIL() << "the description was built";
    } catch (const WorkbookError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file.string() + ":2: "), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

// "NoPicture" names bad.txt, the description itself, so the file exists and the refusal concerns
// its content. "MissingInclude" covers the file that is not there.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDescriptionTest,
    ::testing::Values(BadLineCase{"UnknownCommand", "colour A1 red", "\"colour\" is no command"},
                      BadLineCase{"OpenQuote", "text A1 \"no end", "not closed"},
                      BadLineCase{"BadColour", "format A1 fill=blue", "\"blue\" is no colour"},
                      BadLineCase{"BadAddress", "text A0 \"x\"", "is outside the sheet"},
                      BadLineCase{"BadEdges", "border A1:B2 outline=thin", "\"outline\" is no set of edges"},
                      BadLineCase{"BadStyle", "border A1:B2 around=bold", "\"bold\" is no line style"},
                      BadLineCase{"WrongCount", "merge A1 B2", "takes 1 word"},
                      BadLineCase{"MissingInclude", "include \"_none.txt\"", "cannot be read"},
                      BadLineCase{"NoPicture", "picture \"bad.txt\" A1 size=10x10", "is no picture"},
                      BadLineCase{"BadPage", "page zoom=80", "\"zoom\" is no page setting"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DescriptionTest, RefusesCommandsBeforeTheFirstSheet) {
    const fs::path file = Write("early.txt", "text A1 \"x\"\n");
    EXPECT_THROW(BuildTemplate(file), WorkbookError);
    // A description holding just a comment has no sheet at all and must be refused too.
    EXPECT_THROW(BuildTemplate(Write("empty.txt", "# nothing\n")), WorkbookError);
}

} // namespace
} // namespace selvane::templates
