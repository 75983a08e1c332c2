// The copy of an engineer's workbook: an .xlsx copy is the engineer's package with only the changed cells
// (and a style for a new fill) patched in; every other part keeps its bytes.

#include "platform/workbook/WorkbookCopy.h"
#include "platform/workbook/DateFormat.h"
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookReader.h"
#include "tests/platform/workbook/files/PackageParts.h"
#include "tests/platform/workbook/files/WorkbookFiles.h"
#include "tests/platform/workbook/hostile/HostileWorkbooks.h"

#include <zip.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace selvane::workbook {
namespace {

namespace fs = std::filesystem;

using testing::PackageParts;
using testing::PartsOf;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const Color kRed = Color::FromRgb(0xFF0000);

class WorkbookCopyTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override {
        testing::TemporaryFolderTest::SetUp();
        input_ = Folder() / "Units.xlsx";
        fs::copy_file(testing::FixtureFolder() / "RichInputSheet.xlsx", input_);
        fs::create_directories(Folder() / "Reports");
    }
    fs::path Save(const WorkbookCopy& copy) const {
        return copy.SaveAsNew(Folder() / "Reports", "Tower A Copy");
    }

    fs::path input_;
};

// The marks of a check and a walk: a red air flow, a quantity put in and marked, a row saved. The copy keeps
// names, theme, conditional format, validation, comment, link, panes, print titles, tab colour, rich text,
// hidden column and default font, as their parts hold them; the changed cells read back as written.
TEST_F(WorkbookCopyTest, KeepsEveryPartButTheChangedCells) {
    const std::string original = Bytes(input_);
    WorkbookCopy copy(input_);
    Sheet& units = copy.Book().ActiveSheet();
    units.Format("D8", {.fill = kRed});
    units.SetNumber(ParseAddress("O8"), 1);
    units.Format("O8", {.fill = kRed});
    units.SetText(ParseAddress("Q7"), "Saved");
    const fs::path written = Save(copy);

    EXPECT_EQ(Bytes(input_), original);
    const PackageParts before = PartsOf(input_);
    const PackageParts after = PartsOf(written);
    EXPECT_EQ(testing::PartsNotKept(before, after, "xl/worksheets/sheet1.xml"), std::vector<std::string>{});
    std::string calculated = after.at("xl/workbook.xml");
    const std::string full = " fullCalcOnLoad=\"1\"";
    ASSERT_NE(calculated.find(full), std::string::npos) << "a program recalculates the copy when it opens";
    EXPECT_EQ(calculated.erase(calculated.find(full), full.size()), before.at("xl/workbook.xml"));
    EXPECT_EQ(after.at("xl/sharedStrings.xml"), before.at("xl/sharedStrings.xml"));

    const Workbook read = ReadXlsx(written);
    const Sheet& back = read.ActiveSheet();
    EXPECT_EQ(back.ValueAt("O8"), Value::Number(1));
    EXPECT_EQ(back.ValueAt("Q7"), Value::Text("Saved"));
    EXPECT_EQ(back.FormatAt(ParseAddress("D8")).fill, kRed);
    EXPECT_EQ(back.FormatAt(ParseAddress("O8")).fill, kRed);
    // A red cell keeps the rest of its look: its number format, border and the default font.
    const CellFormat d8 = back.FormatAt(ParseAddress("D8"));
    EXPECT_EQ(d8.numberFormat, "0.00");
    EXPECT_EQ(d8.borders.left.style, BorderStyle::Thin);
    EXPECT_EQ(d8.font.name, "Arial");
    EXPECT_EQ(d8.font.size, 10);
    // Everything else reads as the engineer's workbook with these changes; the new cell Q7 has the
    // workbook's default look, as A2 has.
    EXPECT_TRUE(back.FormatAt(ParseAddress("Q7")) == back.FormatAt(ParseAddress("A2")));
    copy.Book().ActiveSheet().At(ParseAddress("Q7")).format = back.FormatAt(ParseAddress("A2"));
    testing::ExpectSameWorkbook(copy.Book(), read);
}

// A formula replaced by a value leaves the calculation chain naming a cell without formula, which a
// spreadsheet program reports as damage: the chain goes, with its relationship and content type.
TEST_F(WorkbookCopyTest, AReplacedFormulaDropsTheCalculationChain) {
    WorkbookCopy copy(input_);
    copy.Book().ActiveSheet().SetNumber(ParseAddress("P8"), 3);
    const fs::path written = Save(copy);

    const PackageParts before = PartsOf(input_);
    const PackageParts after = PartsOf(written);
    EXPECT_FALSE(after.contains("xl/calcChain.xml"));
    EXPECT_EQ(after.at("xl/_rels/workbook.xml.rels").find("calcChain"), std::string::npos);
    EXPECT_EQ(after.at("[Content_Types].xml").find("calcChain"), std::string::npos);
    EXPECT_NE(before.at("[Content_Types].xml").find("calcChain"), std::string::npos);
    EXPECT_EQ(after.at("xl/styles.xml"), before.at("xl/styles.xml")) << "no fill changed";
    const Workbook read = ReadXlsx(written);
    EXPECT_EQ(read.ActiveSheet().ValueAt("P8"), Value::Number(3));
    EXPECT_FALSE(read.ActiveSheet().Find(ParseAddress("P8"))->IsFormula());
    EXPECT_TRUE(read.ActiveSheet().Find(ParseAddress("P7"))->IsFormula());
    EXPECT_NE(after.at("xl/worksheets/sheet1.xml").find("<f>O7*Factor</f>"), std::string::npos);
}

// Cells in rows the sheet does not have yet, before, between and after its rows: each row made in its
// place, and the used range the sheet states grown to hold them.
TEST_F(WorkbookCopyTest, CellsOfNewRowsTakeTheirPlaces) {
    WorkbookCopy copy(input_);
    Sheet& units = copy.Book().ActiveSheet();
    units.SetText(ParseAddress("C4"), "between");
    units.SetNumber(ParseAddress("T20"), 7);
    units.SetBoolean(ParseAddress("B2"), true);
    const fs::path written = Save(copy);

    const std::string sheet = PartsOf(written).at("xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<dimension ref=\"A1:T20\"/>"), std::string::npos);
    EXPECT_LT(sheet.find("<row r=\"2\""), sheet.find("<row r=\"4\""));
    EXPECT_LT(sheet.find("<row r=\"4\""), sheet.find("<row r=\"6\""));
    EXPECT_LT(sheet.find("<row r=\"8\""), sheet.find("<row r=\"20\""));
    const Workbook read = ReadXlsx(written);
    EXPECT_EQ(read.ActiveSheet().ValueAt("C4"), Value::Text("between"));
    EXPECT_EQ(read.ActiveSheet().ValueAt("T20"), Value::Number(7));
    EXPECT_EQ(read.ActiveSheet().ValueAt("B2"), Value::Boolean(true));
    EXPECT_EQ(read.ActiveSheet().ValueAt("A2"), Value::Text("Project library"));
    EXPECT_EQ(read.ActiveSheet().ValueAt("S2"), Value::Number(1.5));
}

// Only what differs from the file is written: a copy without changes is the engineer's file part for
// part, and a formula whose value the program computed again stays as the file has it.
TEST_F(WorkbookCopyTest, ACopyWithoutChangesIsTheOriginal) {
    WorkbookCopy copy(input_);
    copy.Book().Recalculate();
    copy.Book().ActiveSheet().SetText(ParseAddress("A7"), "FCU-1"); // the same text again
    EXPECT_EQ(PartsOf(Save(copy)), PartsOf(input_));
}

// A workbook that counts its days from 1904 keeps its properties in the copy, whose workbook part is written
// again to be calculated when opened: its dates show as in the engineer's workbook.
TEST_F(WorkbookCopyTest, ACopyKeepsThe1904DateSystem) {
    std::map<std::string, std::string> parts =
        testing::WorkbookParts({R"(<sheetData><row r="7"><c r="A7"><v>44592</v></c></row></sheetData>)"});
    std::string& workbookPart = parts.at("xl/workbook.xml");
    workbookPart.insert(workbookPart.find("<sheets>"), R"(<workbookPr date1904="1"/>)");
    const fs::path dates = Folder() / "Dates1904.xlsx";
    testing::WriteZip(dates, parts);

    WorkbookCopy copy(dates);
    EXPECT_EQ(copy.Book().Dates(), DateSystem::From1904);
    copy.Book().ActiveSheet().SetText(ParseAddress("R7"), "Saved");
    const fs::path written = Save(copy);
    const std::string calculated = PartsOf(written).at("xl/workbook.xml");
    ASSERT_NE(calculated.find("fullCalcOnLoad=\"1\""), std::string::npos) << "the workbook part was written";
    EXPECT_NE(calculated.find(R"(<workbookPr date1904="1"/>)"), std::string::npos) << calculated;
    const Workbook read = ReadXlsx(written);
    EXPECT_EQ(read.Dates(), DateSystem::From1904);
    EXPECT_EQ(read.ActiveSheet().ValueAt("A7"), Value::Number(44592));
}

// A package may have no styles part at all. A red mark gives it one with the default style and the red
// fill, related to the workbook and with its content type, every other part as it was; a copy without a
// new fill leaves it without.
TEST_F(WorkbookCopyTest, APackageWithoutStylesGetsThemWhenAFillIsNew) {
    std::map<std::string, std::string> parts =
        testing::WorkbookParts({R"(<sheetData><row r="1"><c r="A1"><v>5</v></c></row></sheetData>)"});
    const auto remove = [](std::string& part, const std::string& element) {
        const std::size_t at = part.find(element);
        ASSERT_NE(at, std::string::npos) << element;
        const std::size_t end = part.find("/>", at) + 2;
        part.erase(at, end - at);
    };
    parts.erase("xl/styles.xml");
    remove(parts.at("xl/_rels/workbook.xml.rels"), "<Relationship Id=\"rIdStyles\"");
    remove(parts.at("[Content_Types].xml"), "<Override PartName=\"/xl/styles.xml\"");
    const fs::path plain = Folder() / "Plain.xlsx";
    testing::WriteZip(plain, parts);

    WorkbookCopy valueOnly(plain);
    valueOnly.Book().ActiveSheet().SetText(ParseAddress("B1"), "Saved");
    const PackageParts unstyled = PartsOf(Save(valueOnly));
    EXPECT_FALSE(unstyled.contains("xl/styles.xml"));
    EXPECT_EQ(unstyled.at("xl/_rels/workbook.xml.rels"), parts.at("xl/_rels/workbook.xml.rels"));
    EXPECT_EQ(unstyled.at("[Content_Types].xml"), parts.at("[Content_Types].xml"));

    WorkbookCopy copy(plain);
    const CellFormat plainLook = copy.Book().ActiveSheet().FormatAt(ParseAddress("A1"));
    copy.Book().ActiveSheet().Format("A1", {.fill = kRed});
    const fs::path written = Save(copy);
    const PackageParts after = PartsOf(written);
    EXPECT_EQ(testing::PartsNotKept(PartsOf(plain), after, "xl/worksheets/sheet1.xml"),
              (std::vector<std::string>{"[Content_Types].xml", "xl/_rels/workbook.xml.rels",
                                        "xl/styles.xml (added)"}));
    EXPECT_NE(after.at("xl/_rels/workbook.xml.rels").find("relationships/styles\" Target=\"styles.xml\""),
              std::string::npos);
    EXPECT_NE(
        after.at("[Content_Types].xml")
            .find("<Override PartName=\"/xl/styles.xml\" "
                  "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"),
        std::string::npos);

    const Workbook read = ReadXlsx(written);
    CellFormat red = read.ActiveSheet().FormatAt(ParseAddress("A1"));
    EXPECT_EQ(red.fill, kRed);
    red.fill = plainLook.fill;
    EXPECT_TRUE(red == plainLook) << "the red cell keeps the default look";
    EXPECT_EQ(read.ActiveSheet().ValueAt("A1"), Value::Number(5));
}

// Copies never replace one another, and an .xls workbook's copy is written whole by the writer.
TEST_F(WorkbookCopyTest, CopiesTakeFreeNamesAndXlsIsWrittenWhole) {
    const WorkbookCopy copy(input_);
    EXPECT_EQ(Save(copy).filename(), "Tower A Copy.xlsx");
    EXPECT_EQ(Save(copy).filename(), "Tower A Copy (2).xlsx");

    const fs::path xls = Folder() / "Units.xls";
    fs::copy_file(testing::FixtureFolder() / "InputSheet.xls", xls);
    WorkbookCopy legacy(xls);
    legacy.Book().ActiveSheet().SetText(ParseAddress("Q8"), "Saved");
    const Workbook read = ReadXlsx(Save(legacy));
    EXPECT_EQ(read.ActiveSheet().ValueAt("Q8"), Value::Text("Saved"));
    EXPECT_EQ(read.ActiveSheet().ValueAt("A8"), legacy.Book().ActiveSheet().ValueAt("A8"));
}

// The copy of an .xls sheet counted from 1904 (tests/fixtures/workbook/README.md) counts from 1904 too: every
// cell keeps its value and number format, so dates, times of day, elapsed times and numbers under a date
// format show as in the sheet. A sheet counted from 1900 gives a copy counted from 1900.
TEST_F(WorkbookCopyTest, AnXlsCopyKeepsTheDateSystemAndEveryValue) {
    std::map<std::string, fs::path> copies;
    for (const char* fixture : {"Dates1904.xls", "InputSheet.xls"}) {
        const fs::path xls = Folder() / fixture;
        fs::copy_file(testing::FixtureFolder() / fixture, xls);
        const WorkbookCopy copy(xls);
        copies[fixture] = Save(copy);
        const Workbook read = ReadXlsx(copies[fixture]);
        EXPECT_EQ(read.Dates(), copy.Book().Dates()) << fixture;
        const Sheet& sheet = copy.Book().ActiveSheet();
        const Sheet& copied = read.ActiveSheet();
        for (const auto& [address, cell] : sheet.Cells()) {
            const std::string where = std::string(fixture) + " " + FormatAddress(address);
            EXPECT_EQ(copied.ValueAt(address), cell.value) << where;
            EXPECT_EQ(copied.FormatAt(address).numberFormat, cell.format.numberFormat) << where;
            if (const std::optional<double> number = cell.value.Number()) {
                EXPECT_EQ(DateShown(*number, copied.FormatAt(address).numberFormat, copied.Dates()),
                          DateShown(*number, cell.format.numberFormat, sheet.Dates()))
                    << where;
            }
        }
    }
    // What the sheet counted from 1904 shows, as a spreadsheet program shows it.
    EXPECT_EQ(ReadWorkbook(Folder() / "Dates1904.xls").Dates(), DateSystem::From1904);
    EXPECT_EQ(ReadWorkbook(Folder() / "InputSheet.xls").Dates(), DateSystem::From1900);
    const Workbook dates = ReadXlsx(copies["Dates1904.xls"]);
    const Sheet& units = dates.ActiveSheet();
    const auto shown = [&units](const char* cell) {
        return DateShown(units.RequireNumber(ParseAddress(cell)),
                         units.FormatAt(ParseAddress(cell)).numberFormat, units.Dates());
    };
    EXPECT_EQ(shown("A7"), "1-Feb");
    EXPECT_EQ(shown("O7"), "3-Jan"); // the quantity 2 under a date format
    EXPECT_EQ(shown("B8"), "13:30");
    EXPECT_EQ(shown("B9"), "15/12/2026");
    EXPECT_NEAR(units.RequireNumber(ParseAddress("B1")), (36 * 3600 + 5 * 60 + 7) / 86400.0,
                1e-9); // 36:05:07
    EXPECT_EQ(units.FormatAt(ParseAddress("B1")).numberFormat, "[h]:mm:ss");
    EXPECT_EQ(units.RequireNumber(ParseAddress("C1")), 2.25); // [mm]:ss, 3240:00
    EXPECT_EQ(units.RequireNumber(ParseAddress("D8")), 400);  // an air flow under a date format
}

// The cell that holds a formula for other cells cannot take a value without breaking theirs: said, and
// no file.
TEST_F(WorkbookCopyTest, ASharedFormulaIsNotBroken) {
    // The fixture written again with P7 as the master of a formula that P8 shares.
    {
        PackageParts parts = PartsOf(input_);
        std::string& sheet = parts.at("xl/worksheets/sheet1.xml");
        const auto replace = [&sheet](const std::string& from, const std::string& to) {
            const std::size_t at = sheet.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            sheet.replace(at, from.size(), to);
        };
        replace("<f>O7*Factor</f>", "<f t=\"shared\" ref=\"P7:P8\" si=\"0\">O7*Factor</f>");
        replace("<f>O8*Factor</f>", "<f t=\"shared\" si=\"0\"/>");
        fs::remove(input_);
        int error = 0;
        zip_t* archive = zip_open(input_.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
        ASSERT_NE(archive, nullptr);
        for (const auto& [name, data] : parts) {
            zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
            zip_file_add(archive, name.c_str(), source, 0);
        }
        ASSERT_EQ(zip_close(archive), 0);
    }
    // A cell that takes its formula from another can take a value: its formula goes, and so does the
    // calculation chain that names it.
    WorkbookCopy sharing(input_);
    sharing.Book().ActiveSheet().SetNumber(ParseAddress("P8"), 5);
    const fs::path written = Save(sharing);
    EXPECT_FALSE(PartsOf(written).contains("xl/calcChain.xml"));
    EXPECT_EQ(ReadXlsx(written).ActiveSheet().ValueAt("P8"), Value::Number(5));
    fs::remove(written);

    WorkbookCopy copy(input_);
    copy.Book().ActiveSheet().SetNumber(ParseAddress("P7"), 1);
    try {
        Save(copy);
        FAIL() << "a shared formula was overwritten";
    } catch (const WorkbookError& error) {
        EXPECT_NE(std::string(error.what()).find("P7"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(input_.string()), std::string::npos) << error.what();
    }
    EXPECT_TRUE(fs::is_empty(Folder() / "Reports"));
}

} // namespace
} // namespace selvane::workbook
