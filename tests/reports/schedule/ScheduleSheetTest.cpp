#include "reports/schedule/ScheduleSheet.h"
#include "reports/schedule/ScheduleMeasures.h"

#include "platform/workbook/Geometry.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XlsxWriter.h"
#include "tests/fixtures/TemporaryFolderFixture.h"
#include "tests/reports/package/PackageParts.h"

#include <gtest/gtest.h>

namespace selvane::reports {
namespace {

using namespace selvane::workbook;

const std::filesystem::path kProgramFolder = SELVANE_PROGRAM_DIR;

engine::UnitRecord Unit(std::string tag, std::string series, bool selected = true) {
    engine::UnitRecord unit;
    unit.unitTag = std::move(tag);
    unit.series = std::move(series);
    unit.range = "CE";
    unit.model = "05";
    unit.Loc = "Level 2";
    unit.noman = "QBRA-CE05-3R";
    unit.qty = 4;
    unit.Speed = "High";
    unit.CoolHigh.AFR = 350;
    unit.Selected = selected;
    return unit;
}

// Dimensions for QBRA units only, as the product tables would give them.
UnitMeasures FixedMeasures(const engine::UnitRecord& unit) {
    if (unit.series != "QBRA") {
        return {};
    }
    return {"1060 x 540 x 230", 26.5F};
}

class ScheduleSheetTest : public selvane::testing::TemporaryFolderFixture {
protected:
    // The sheet written for the units with the choice, saved and read back; `lastRow` is the row returned.
    Sheet Written(const ScheduleChoice& choice, const std::vector<engine::UnitRecord>& units) {
        Workbook book;
        Sheet& sheet = book.AddSheet("Schedule");
        const auto plan = ScheduleColumnPlan(choice, {"m", "L/s", "°C", "kW", "L/s", "kPa", "Pa"});
        WriteScheduleHeadings(sheet, plan, "Tower A");
        const Picture panel = LoadPicture(kProgramFolder / "nc.bmp");
        lastRow = WriteScheduleRows(sheet, plan, units, FixedMeasures,
                                    [&panel]() -> const Picture& { return panel; });
        SaveXlsx(book, Folder() / "schedule.xlsx");
        return ReadXlsx(Folder() / "schedule.xlsx").SheetAt(0);
    }

    std::uint32_t lastRow = 0;
};

TEST_F(ScheduleSheetTest, HeadingsOfTheDefaultChoice) {
    const Sheet sheet = Written(ScheduleChoice::Defaults(), {});
    EXPECT_EQ(sheet.ValueAt("A1").Text(), " PROJECT NAME : Tower A" + std::string(23, ' '));
    EXPECT_EQ(sheet.MergedAreaOf(ParseAddress("A1")), ParseRange("A1:W1"));
    EXPECT_EQ(sheet.ValueAt("A2").Text(), "FAN COIL UNITS SCHEDULE SHEET");
    EXPECT_EQ(sheet.MergedAreaOf(ParseAddress("B2")), ParseRange("A2:W2"));
    EXPECT_EQ(sheet.MergedAreaOf(ParseAddress("A5")), ParseRange("A4:A7"));
    EXPECT_EQ(sheet.ValueAt("A4").Text(), "Unit Tag");
    EXPECT_EQ(sheet.ValueAt("B4").Text(), "Qty");
    EXPECT_EQ(sheet.ValueAt("C4").Text(), "SPECIFIED UNITS");
    EXPECT_EQ(sheet.MergedAreaOf(ParseAddress("C4")), ParseRange("C4:J4"));
    EXPECT_EQ(sheet.ValueAt("K4").Text(), "PROPOSED UNITS");
    EXPECT_EQ(sheet.MergedAreaOf(ParseAddress("K4")), ParseRange("K4:W4"));
    EXPECT_EQ(sheet.ValueAt("F5").Text(), "Entering Air");
    EXPECT_EQ(sheet.MergedAreaOf(ParseAddress("F5")), ParseRange("F5:G5"));
    EXPECT_EQ(sheet.ValueAt("G6").Text(), "WB");
    EXPECT_EQ(sheet.ValueAt("F7").Text(), "°C");
    EXPECT_EQ(sheet.ValueAt("C7").Text(), "Pa   ");
    EXPECT_EQ(sheet.MergedAreaOf(ParseAddress("C5")), ParseRange("C5:C6"));
    EXPECT_TRUE(sheet.FormatAt(ParseAddress("C5")).alignment.wrap);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("F6")).alignment.vertical, VerticalAlignment::Bottom)
        << "a pair is centred across only";
    EXPECT_EQ(sheet.ValueAt("K5").Text(), "Model");
    EXPECT_EQ(sheet.MergedAreaOf(ParseAddress("K6")), ParseRange("K5:K7"));
    EXPECT_EQ(sheet.ValueAt("L5").Text(), "Speed");
    EXPECT_EQ(sheet.ValueAt("Q5").Text(), "Entering Air");
    EXPECT_EQ(sheet.ValueAt("S5").Text(), "Leaving Air");
    EXPECT_TRUE(sheet.ValueAt("X4").IsEmpty());
    EXPECT_EQ(ColumnPixels(sheet.ColumnWidth(1)), ColumnPixels(12.9));
    EXPECT_EQ(ColumnPixels(sheet.ColumnWidth(11)), ColumnPixels(30));
    EXPECT_EQ(ColumnPixels(sheet.ColumnWidth(12)), ColumnPixels(7));
    EXPECT_EQ(ColumnPixels(sheet.ColumnWidth(23)), ColumnPixels(7));
    EXPECT_TRUE(sheet.FormatAt(ParseAddress("W6")).font.bold);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("W6")).font.color, Color::FromRgb(0x0000FF));
    EXPECT_FALSE(sheet.FormatAt(ParseAddress("C7")).font.bold);
    EXPECT_EQ(sheet.RowHeight(1), 15);
}

// Without a unit: the heading rows get the table's finish, no picture, the note in row 19.
TEST_F(ScheduleSheetTest, NoSelectedUnit) {
    const Sheet sheet = Written(ScheduleChoice::Defaults(), {Unit("FCU-1", "QBRA", false)});
    EXPECT_EQ(lastRow, 7u);
    EXPECT_TRUE(sheet.Pictures().empty());
    EXPECT_EQ(sheet.ValueAt("A19").Text(),
              " Note : Following continuous improvement,data is subjected to change without prior notice");
    EXPECT_EQ(sheet.FormatAt(ParseAddress("W7")).borders.bottom.style, BorderStyle::Thin);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("W7")).borders.right.style, BorderStyle::Thin);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("B7")).font.size, 9);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("B7")).alignment.horizontal, HorizontalAlignment::Center);
    EXPECT_TRUE(sheet.Protection().enabled);
    EXPECT_EQ(sheet.Protection().passwordHash, 0);
}

struct PanelCase {
    const char* name;
    std::vector<const char*> series; // of the listed units, in order
    bool panel;
};

void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

class ScheduleNotesPanelTest : public ScheduleSheetTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(ScheduleNotesPanelTest, PanelUnderTheTableOnlyAfterAQbraLastUnit) {
    std::vector<engine::UnitRecord> units;
    int n = 0;
    for (const char* series : GetParam().series) {
        units.push_back(Unit("FCU-" + std::to_string(++n), series));
        if (n == 1) {
            // A record never written takes no row.
            engine::UnitRecord never;
            never.unitTag = std::string(12, '\0');
            never.Selected = true;
            units.push_back(never);
        }
    }
    const Sheet sheet = Written(ScheduleChoice::Defaults(), units);
    ASSERT_EQ(lastRow, 10u);
    EXPECT_EQ(sheet.ValueAt("A10").Text(), "FCU-3       ");
    EXPECT_EQ(sheet.ValueAt("A22").Text().substr(0, 7), " Note :");
    ASSERT_EQ(sheet.Pictures().size(), GetParam().panel ? 1u : 0u);
    if (GetParam().panel) {
        EXPECT_EQ(sheet.Pictures()[0].fileName, "nc.bmp");
    }
}

INSTANTIATE_TEST_SUITE_P(LastUnits, ScheduleNotesPanelTest,
                         ::testing::Values(PanelCase{"QbraLast", {"QDRU", "KRVE", "QBRA"}, true},
                                           PanelCase{"QdruAfterQbra", {"QBRA", "QBRA", "QDRU"}, false},
                                           PanelCase{"AllQbra", {"QBRA", "QBRA", "QBRA"}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class ScheduleNotesPanelPlace : public ScheduleSheetTest, public ::testing::WithParamInterface<int> {};

// The panel stands in column A of the second row under the table, as the file anchors it, whatever the
// number of rows: it covers no unit row and, 150 points high over rows of 15, ends above the note line.
TEST_P(ScheduleNotesPanelPlace, PanelIsAnchoredBelowTheLastRow) {
    const int count = GetParam();
    std::vector<engine::UnitRecord> units;
    for (int n = 1; n <= count; ++n) {
        units.push_back(Unit("FCU-" + std::to_string(n), "QBRA"));
    }
    Written(ScheduleChoice::Defaults(), units);
    const std::uint32_t last = kFirstScheduleRow + static_cast<std::uint32_t>(count) - 1;
    ASSERT_EQ(lastRow, last);
    const selvane::testing::PackageSheet sheet =
        selvane::testing::ReadPackage(Folder() / "schedule.xlsx").Sheet("Schedule");
    ASSERT_EQ(sheet.pictures.size(), 1u);
    const selvane::testing::PackagePicture& panel = sheet.pictures.front();
    EXPECT_EQ(panel.row + 1, static_cast<int>(last) + 2) << "one empty row under the last unit row";
    EXPECT_EQ(panel.column, 0);
    EXPECT_NEAR(panel.offsetYPoints, 0, 0.75);
    EXPECT_NEAR(panel.widthPoints, 600, 0.75);
    EXPECT_NEAR(panel.heightPoints, 150, 0.75);
    EXPECT_EQ(sheet.Cell("A" + std::to_string(last + 12)).text.substr(0, 7), " Note :");
}

INSTANTIATE_TEST_SUITE_P(Units, ScheduleNotesPanelPlace, ::testing::Values(1, 7, 400));

// Texts show in the Part's widths: the identification without its trailing blanks and shrunk to fit, the
// headings of one line shrunk, those over two rows wrapped, an entering or leaving bulb chosen alone too.
TEST_F(ScheduleSheetTest, TextsShowWholeInTheirColumns) {
    ScheduleChoice choice;
    choice.identification = true;
    choice.specified[5] = true; // Entering Wet Bulb alone
    choice.proposed[6] = true;  // Leaving Dry Bulb alone
    engine::UnitRecord unit = Unit("FCU-1", "QBRA");
    unit.Loc = "Office 3";
    Written(choice, {unit});
    // A tag, B identification, C qty, D entering WB, E model, F speed, G leaving DB.
    const selvane::testing::PackageSheet sheet =
        selvane::testing::ReadPackage(Folder() / "schedule.xlsx").Sheet("Schedule");
    EXPECT_EQ(sheet.Cell("B8").text, "Office 3");
    EXPECT_TRUE(sheet.Cell("B8").shrink);
    for (const auto& [cell, text] : std::vector<std::pair<std::string, std::string>>{
             {"B4", "Identification"}, {"D4", "SPECIFIED UNITS"}}) {
        EXPECT_EQ(sheet.Cell(cell).text, text) << cell;
        EXPECT_TRUE(sheet.Cell(cell).shrink) << cell;
    }
    for (const auto& [cell, text] :
         std::vector<std::pair<std::string, std::string>>{{"D5", "Entering WB"}, {"G5", "Leaving DB"}}) {
        EXPECT_EQ(sheet.Cell(cell).text, text) << cell;
        EXPECT_TRUE(sheet.Cell(cell).wrap) << cell;
    }
    EXPECT_EQ(sheet.Cell("D5").horizontal, "center");
    EXPECT_EQ(sheet.Cell("D5").vertical, "") << "a bulb chosen alone is centred across only";
}

// Every chosen item keeps its column in every row: a unit without a value leaves its cell empty.
TEST_F(ScheduleSheetTest, RowsKeepTheirColumnsWhateverIsMissing) {
    ScheduleChoice choice;
    choice.identification = true;
    choice.specified[1] = true; // Air Flow Rate
    choice.proposed[1] = true;  // Air Flow Rate
    choice.proposed[14] = true; // Dimensions
    choice.proposed[15] = true; // Weight
    engine::UnitRecord krve = Unit("FCU-2", "KRVE");
    krve.Speed = "Turbo";
    krve.noman = "KRVE-CC09";
    const Sheet sheet = Written(choice, {Unit("FCU-1", "QBRA"), krve});
    // A tag, B identification, C qty, D air flow, E model, F speed, G air flow, H dimensions, I weight.
    EXPECT_EQ(sheet.ValueAt("B8").Text(), "Level 2");
    EXPECT_EQ(sheet.ValueAt("C8").Number(), 4);
    EXPECT_EQ(sheet.ValueAt("E8").Text(), "QBRA-CE05-3R");
    EXPECT_EQ(sheet.ValueAt("F8").Text(), "High");
    EXPECT_EQ(sheet.ValueAt("G8").Number(), 350);
    EXPECT_EQ(sheet.ValueAt("H8").Text(), "1060 x 540 x 230");
    EXPECT_EQ(sheet.ValueAt("I8").Number(), 26.5);
    EXPECT_EQ(sheet.ValueAt("E9").Text(), "KRVE-CC09");
    EXPECT_TRUE(sheet.ValueAt("F9").IsEmpty());
    EXPECT_TRUE(sheet.ValueAt("G9").IsEmpty());
    EXPECT_TRUE(sheet.ValueAt("H9").IsEmpty());
    EXPECT_TRUE(sheet.ValueAt("I9").IsEmpty());
    EXPECT_EQ(sheet.ValueAt("D9").Number(), 0);
    EXPECT_EQ(ColumnPixels(sheet.ColumnWidth(8)), ColumnPixels(18));
}

// Dimensions in millimetres for every QBRA and QDRU unit, the weight its data sheet prints, nothing for a
// unit its table has no row for.
TEST(ScheduleMeasuresTest, MillimetresWhateverTheUnitSystem) {
    const MeasureUnit measure = ProductMeasures(kProgramFolder);
    engine::UnitRecord qbra = Unit("FCU-1", "QBRA");
    qbra.CoilType = "CC";
    qbra.rows = 3;
    qbra.Units = "Imperial";
    const UnitMeasures qbraMeasures = measure(qbra);
    EXPECT_EQ(qbraMeasures.dimensions, "1060 x 540 x 230");
    EXPECT_EQ(qbraMeasures.weight, 26.5F);

    engine::UnitRecord qdru = Unit("FCU-2", "QDRU");
    qdru.model = "12";
    qdru.Type = "Std";
    qdru.CoilType = "CC";
    qdru.rows = 3;
    qdru.Units = "Imperial";
    const UnitMeasures qdruMeasures = measure(qdru);
    EXPECT_EQ(qdruMeasures.dimensions, "1351 x 610 x 305");
    EXPECT_EQ(qdruMeasures.weight, 81.2F);

    engine::UnitRecord krve = Unit("FCU-3", "KRVE");
    krve.range = "CC";
    EXPECT_FALSE(measure(krve).dimensions.has_value());
    EXPECT_FALSE(measure(krve).weight.has_value());

    qbra.model = "36";
    EXPECT_FALSE(measure(qbra).dimensions.has_value());
    EXPECT_FALSE(measure(qbra).weight.has_value());
}

} // namespace
} // namespace selvane::reports
