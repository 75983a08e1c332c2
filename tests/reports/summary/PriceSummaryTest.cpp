// The price summary, written from a unit file and read back through the package reader.

#include "reports/PriceSummary.h"
#include "reports/ReportError.h"
#include "tests/fixtures/ReportFolderFixture.h"
#include "tests/reports/package/PackageParts.h"

#include <gtest/gtest.h>

namespace selvane::reports {
namespace {

namespace fs = std::filesystem;
using engine::UnitRecord;
using testing::PackageCell;
using testing::PackageSheet;
using testing::ReportUnit;

// Names both files of a run: the units come from "Tower A.fcu" and the report is "Tower A Price
// Summary.xlsx".
constexpr char kProject[] = "Tower A";

// Builds an address such as "B7" from 7 and 'B'. The column is a single character, so this reaches
// no further than Z.
std::string Cell(int row, char column) {
    return std::string(1, column) + std::to_string(row);
}

class PriceSummaryTest : public testing::ReportFolderFixture {
protected:
    // Write the unit file first, since PriceForm reads it from the program folder. The expected
    // name is that of a first run, so call this once in a test: saving a report again under the
    // same name adds a number to the file name.
    PackageSheet WriteSummary() {
        const WrittenReport written = PriceForm(ProgramFolder(), kProject);
        EXPECT_EQ(written.file.filename().string(), "Tower A Price Summary.xlsx");
        return testing::ReadPackage(written.file).Sheet("Summary");
    }

    // Three units, the second not selected, the third in the other unit system.
    static std::vector<UnitRecord> ThreeUnits() {
        UnitRecord first = ReportUnit("FCU-1", "QBRA", true);
        first.UnitMLP = "1200";
        first.OptMLP = "150.5";
        // A price that is no number: it must stay text in K and add nothing to the total.
        first.SQMlp = "SQ";
        first.qty = 3;
        // Stands between the two selected units, so a row or serial number spent on it would leave
        // a visible gap.
        UnitRecord second = ReportUnit("FCU-2", "QBRA", false);
        UnitRecord third = ReportUnit("AHU-ROOF-12", "QBRA", true);
        // Other captions than the first unit's, with figures to match; they must neither replace
        // the captions of row 6 nor cause a conversion.
        third.unit = testing::InternationalCaptions();
        third.AFR = 283.2;
        third.esp = 125;
        third.UnitMLP = "980.25";
        third.qty = 2;
        return {first, second, third};
    }
};

void ExpectRowTotals(const PackageSheet& sheet, int row) {
    SCOPED_TRACE("row " + std::to_string(row));
    double prices = 0;
    for (char column : {'I', 'J', 'K'}) {
        const PackageCell& price = sheet.Cell(Cell(row, column));
        // A price held as text counts as zero.
        prices += price.type == 'n' ? price.number : 0;
    }
    EXPECT_DOUBLE_EQ(sheet.Cell(Cell(row, 'L')).number, prices);
    EXPECT_DOUBLE_EQ(sheet.Cell(Cell(row, 'N')).number,
                     sheet.Cell(Cell(row, 'L')).number * sheet.Cell(Cell(row, 'M')).number);
}

TEST_F(PriceSummaryTest, SelectedUnitsFillRowsFromSevenWithoutGaps) {
    WriteUnits(kProject, ThreeUnits());
    const PackageSheet sheet = WriteSummary();

    EXPECT_EQ(sheet.Cell("D1").text, "FAN COIL UNITS PRICE SUMMARY SHEET");
    // The project name is filled up to 30 characters: 7 of its own and 23 blanks.
    EXPECT_EQ(sheet.Cell("D2").text, " Project Name : Tower A" + std::string(23, ' '));
    EXPECT_TRUE(sheet.Cell("D1").bold);
    EXPECT_EQ(sheet.Cell("D1").fontColor, "FF0000FF");

    EXPECT_DOUBLE_EQ(sheet.Cell("A7").number, 1);
    // Tags come back 12 characters wide, blanks included, so the comparison needs the padding.
    EXPECT_EQ(sheet.Cell("B7").text, "FCU-1       ");
    // The serial number counts rows written, not places in the unit file: the third unit gets 2.
    EXPECT_DOUBLE_EQ(sheet.Cell("A8").number, 2);
    EXPECT_EQ(sheet.Cell("B8").text, "AHU-ROOF-12 ");
    EXPECT_FALSE(sheet.Cell("B9").hasValue);

    // The captions of row 6 are the first selected unit's, although the third unit uses others.
    EXPECT_EQ(sheet.Cell("D6").text, "cfm ");
    EXPECT_EQ(sheet.Cell("E6").text, "cfm ");
    EXPECT_EQ(sheet.Cell("F6").text, "in.wg");
    EXPECT_EQ(sheet.Cell("G6").text, "in.wg");
    for (char column : {'I', 'J', 'K', 'L', 'N'}) {
        EXPECT_EQ(sheet.Cell(Cell(6, column)).text, "US $") << column;
    }

    // What the row shows is the stored unit.
    EXPECT_EQ(sheet.Cell("C7").text, "CB");
    EXPECT_DOUBLE_EQ(sheet.Cell("D8").number, 283.2);
    EXPECT_DOUBLE_EQ(sheet.Cell("E8").number, 620);
    EXPECT_DOUBLE_EQ(sheet.Cell("F8").number, 125);
    // F and G both show the 125 stored in esp.
    EXPECT_DOUBLE_EQ(sheet.Cell("G8").number, 125);
    // The designation is filled up to 38 characters, 12 of text and 26 blanks.
    EXPECT_EQ(sheet.Cell("H7").text, "QBRACB06S3CC" + std::string(26, ' '));

    // 1200 + 150.5 + "SQ", three of them.
    EXPECT_EQ(sheet.Cell("I7").type, 'n');
    EXPECT_DOUBLE_EQ(sheet.Cell("I7").number, 1200);
    EXPECT_DOUBLE_EQ(sheet.Cell("J7").number, 150.5);
    EXPECT_EQ(sheet.Cell("K7").type, 's');
    EXPECT_EQ(sheet.Cell("K7").text, "SQ        ");
    EXPECT_DOUBLE_EQ(sheet.Cell("L7").number, 1350.5);
    EXPECT_DOUBLE_EQ(sheet.Cell("M7").number, 3);
    EXPECT_DOUBLE_EQ(sheet.Cell("N7").number, 4051.5);
    // The totals are stored as plain numbers, so changing a price in the finished sheet does not
    // change them.
    EXPECT_TRUE(sheet.Cell("L7").formula.empty());
    EXPECT_EQ(sheet.Cell("N7").numberFormat, "0.00");
    EXPECT_EQ(sheet.Cell("N7").horizontal, "right");
    EXPECT_EQ(sheet.Cell("L7").numberFormat, "General");
    ExpectRowTotals(sheet, 7);
    ExpectRowTotals(sheet, 8);

    // The note stands five rows under the last row of the table: 8 + 5 = 13 here, and 6 + 5 = 11
    // when no unit is listed.
    const std::string note = sheet.Cell("C13").text;
    EXPECT_EQ(note,
              std::string(74, ' ') +
                  "Note : Following continuous improvement,data is subjected to change without prior notice");
}

// Units that share a tag (a unit file put together by hand) take a row each, as stored.
TEST_F(PriceSummaryTest, UnitsOfOneTagTakeARowEach) {
    // The two units of one tag differ in price and quantity and have another unit between them.
    // Merging them, or looking a unit up by its tag, would put wrong figures in row 9 or lose the
    // row.
    UnitRecord first = ReportUnit("FCU-1", "QBRA", true);
    first.UnitMLP = "1200";
    first.qty = 2;
    UnitRecord second = first;
    second.UnitMLP = "900";
    second.qty = 5;
    WriteUnits(kProject, {first, ReportUnit("FCU-2", "QBRA", true), second});
    const PackageSheet sheet = WriteSummary();
    for (const auto& [row, tag, price, quantity] : std::vector<std::tuple<int, std::string, double, double>>{
             {7, "FCU-1       ", 1200, 2}, {8, "FCU-2       ", 1000, 1}, {9, "FCU-1       ", 900, 5}}) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(sheet.Cell(Cell(row, 'B')).text, tag);
        EXPECT_DOUBLE_EQ(sheet.Cell(Cell(row, 'I')).number, price);
        EXPECT_DOUBLE_EQ(sheet.Cell(Cell(row, 'M')).number, quantity);
    }
}

TEST_F(PriceSummaryTest, HeadingsAreMergedAndTheTableFramed) {
    WriteUnits(kProject, ThreeUnits());
    const PackageSheet sheet = WriteSummary();

    // The order in which the file lists the merges does not matter, so they are sorted to match
    // the expected list, which is in text order.
    std::vector<std::string> merges = sheet.merges;
    std::sort(merges.begin(), merges.end());
    // The price headings stop at row 5 because row 6 holds their currency captions, and D4:E4 and
    // F4:G4 leave row 5 to "Specified" and "Offered".
    EXPECT_EQ(merges, (std::vector<std::string>{"A4:A6", "B4:B6", "C4:C6", "D4:E4", "F4:G4", "H4:H6", "I4:I5",
                                                "J4:J5", "K4:K5", "L4:L5", "M4:M6", "N4:N5"}));
    EXPECT_EQ(sheet.Cell("A4").text, "S.No");
    EXPECT_EQ(sheet.Cell("D5").text, "Specified");
    EXPECT_EQ(sheet.Cell("G5").text, "Offered");
    EXPECT_EQ(sheet.Cell("L4").text, "Total Unit MLP");
    EXPECT_TRUE(sheet.Cell("L4").wrap);
    EXPECT_EQ(sheet.Cell("N4").horizontal, "center");
    EXPECT_EQ(sheet.Cell("A4").vertical, "center");
    EXPECT_DOUBLE_EQ(sheet.Cell("H7").fontSize, 8);

    // Thin frame around A4:N6 and around the whole table to N of the last row, hairlines inside.
    EXPECT_EQ(sheet.Cell("A6").borders.bottom, "thin");
    EXPECT_EQ(sheet.Cell("N6").borders.bottom, "thin");
    EXPECT_EQ(sheet.Cell("A8").borders.left, "thin");
    EXPECT_EQ(sheet.Cell("A8").borders.bottom, "thin");
    EXPECT_EQ(sheet.Cell("N8").borders.right, "thin");
    EXPECT_EQ(sheet.Cell("N8").borders.bottom, "thin");
    EXPECT_EQ(sheet.Cell("B7").borders.right, "hair");
    EXPECT_EQ(sheet.Cell("B7").borders.bottom, "hair");
    // Column O and row 9 lie just outside the table and must have no border.
    EXPECT_EQ(sheet.Cell("O7").borders.right, "");
    EXPECT_EQ(sheet.Cell("O7").borders.bottom, "");
    EXPECT_EQ(sheet.Cell("B9").borders.bottom, "");

    // Width 8 (characters) as the file holds it, with the cell's padding.
    EXPECT_NEAR(sheet.columnWidths.at(1), 8.71, 0.01);
    // Column 20 is T, six past the table's last column N, so the width is set beyond the table
    // too. With digits 7 pixels wide and 5 pixels of padding, 8 characters take 61 pixels, and 61
    // / 7 is 8.71.
    EXPECT_NEAR(sheet.columnWidths.at(20), 8.71, 0.01);
    EXPECT_GT(sheet.columnWidths.at(8), sheet.columnWidths.at(1)) << "the designations need a wider column H";
}

TEST_F(PriceSummaryTest, NothingSelectedLeavesHeadingsFrameAndNote) {
    WriteUnits(kProject, {ReportUnit("FCU-1", "QBRA", false)});
    const PackageSheet sheet = WriteSummary();

    EXPECT_FALSE(sheet.Cell("A7").hasValue);
    // The captions of row 6 are taken from the first selected unit, so without one they stay
    // empty.
    EXPECT_FALSE(sheet.Cell("D6").hasValue);
    EXPECT_FALSE(sheet.Cell("I6").hasValue);
    EXPECT_EQ(sheet.Cell("N6").borders.bottom, "thin");
    EXPECT_EQ(sheet.Cell("A6").borders.left, "thin");
    // The line under the headings is found on A7 as well, although row 7 holds no unit.
    EXPECT_EQ(sheet.Cell("A7").borders.top, "thin");
    EXPECT_NE(sheet.Cell("C11").text.find("Note : "), std::string::npos);
}

// The offered air flow follows the unit's speed text; any other text leaves E empty and the rest of the
// row written.
TEST_F(PriceSummaryTest, OfferedAirFlowFollowsTheSpeedText) {
    struct SpeedRow {
        const char* speed;
        // No value means that cell E must be empty, not zero.
        std::optional<double> offered;
    };
    // Three different flows show which speed record was read. "MEDIUM" is none of the accepted
    // spellings, so its unit gets a row without an offered flow.
    const SpeedRow rows[] = {{"High", 620},           {"high", 620}, {"mid", 480},
                             {"Medium", 480},         {"Low", 350},  {"low", 350},
                             {"MEDIUM", std::nullopt}};
    std::vector<UnitRecord> units;
    for (const SpeedRow& row : rows) {
        UnitRecord unit = ReportUnit(std::string("FCU-") + row.speed, "QDRU", true);
        unit.Speed = row.speed;
        units.push_back(unit);
    }
    WriteUnits(kProject, units);
    const PackageSheet sheet = WriteSummary();

    // Rows come in the order of the unit file, so one counter can walk along with the cases; the
    // unit with the unknown speed uses up a line as well.
    int line = 7;
    for (const SpeedRow& row : rows) {
        SCOPED_TRACE(row.speed);
        const PackageCell& offered = sheet.Cell(Cell(line, 'E'));
        EXPECT_EQ(offered.hasValue, row.offered.has_value());
        if (row.offered) {
            EXPECT_DOUBLE_EQ(offered.number, *row.offered);
        }
        EXPECT_DOUBLE_EQ(sheet.Cell(Cell(line, 'D')).number, 600);
        ExpectRowTotals(sheet, line);
        ++line;
    }
}

// Records that were never written, or whose tag or series begins with a zero byte, take no row.
TEST_F(PriceSummaryTest, EmptyRecordsTakeNoRow) {
    UnitRecord noSeries = ReportUnit("FCU-9", "", true);
    // Zero bytes put in place of the empty text, since it is a leading zero byte that marks the
    // series as unset.
    noSeries.series = std::string(5, '\0');
    // Encoded records are written directly, because a never-written record is given as bytes and
    // not as a unit. Only the third record counts, so it must land in row 7.
    WriteUnitFile(kProject, {testing::NeverWrittenUnit(), engine::EncodeRecord(noSeries),
                             engine::EncodeRecord(ReportUnit("FCU-3", "KRVE", true))});
    const PackageSheet sheet = WriteSummary();
    EXPECT_EQ(sheet.Cell("B7").text, "FCU-3       ");
    EXPECT_FALSE(sheet.Cell("A8").hasValue);
}

TEST_F(PriceSummaryTest, MissingUnitFileGivesTheEmptySheetAndCreatesNothing) {
    // No unit file is written beforehand. The check for the file comes after the run, to show that
    // reading did not create it.
    const PackageSheet sheet = WriteSummary();
    EXPECT_FALSE(fs::exists(UnitFile(kProject)));
    EXPECT_TRUE(sheet.Cell("A4").hasValue);
    EXPECT_NE(sheet.Cell("C11").text.find("Note : "), std::string::npos);
}

TEST_F(PriceSummaryTest, CutOffRecordIsToldAndLeftOut) {
    std::vector<engine::RecordBytes> records{engine::EncodeRecord(ReportUnit("FCU-1", "QBRA", true))};
    // Only the first 500 bytes of the second record reach the file, so it ends in the middle of a
    // record.
    records.push_back(engine::EncodeRecord(ReportUnit("FCU-2", "QBRA", true)).substr(0, 500));
    WriteUnitFile(kProject, records);
    // PriceForm is called directly because WriteSummary does not hand back the notice.
    const WrittenReport written = PriceForm(ProgramFolder(), kProject);
    EXPECT_NE(written.notice.find("Tower A.fcu"), std::string::npos) << written.notice;
    const PackageSheet sheet = testing::ReadPackage(written.file).Sheet("Summary");
    EXPECT_EQ(sheet.Cell("B7").text, "FCU-1       ");
    EXPECT_FALSE(sheet.Cell("B8").hasValue);
}

TEST_F(PriceSummaryTest, UnreadableUnitFileStopsWithoutAReport) {
    // A folder in the place of the unit file: the path exists but cannot be read as a file. That
    // must stop the report, unlike a missing file, which gives an empty sheet.
    fs::create_directories(UnitFile(kProject));
    EXPECT_THROW(PriceForm(ProgramFolder(), kProject), ReportError);
    // The error has to come before anything is saved, so not even the Reports folder may exist.
    EXPECT_FALSE(fs::exists(ReportsFolder()));
}

} // namespace
} // namespace selvane::reports
