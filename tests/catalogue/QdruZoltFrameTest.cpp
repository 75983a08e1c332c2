// What the QDRU and ZOLT pages choose before and around their rows: codes, blocks, titles, the hot-water
// stop, the header cells, and the fan look-ups' message told once per page.

#include "catalogue/QdruZoltPages.h"
#include "engine/messages/CommandMessages.h"
#include "platform/workbook/Workbook.h"

#include "tests/catalogue/QdruZoltTestData.h"

#include <gtest/gtest.h>

namespace selvane::catalogue {
namespace {

using workbook::MakeAddress;

// Checks the choices that frame a QDRU or ZOLT page, first through the small functions that pick
// codes, blocks, tables and titles, then through whole pages generated in memory. Page builds the
// conditions and Generate turns them into numbers and calls the generator of the series; tests
// adjust the conditions between the two. The rated figures are not checked against the engine
// here. The last two tests look at the rows themselves, for repeated fan messages and for equal
// ESP boxes.
CatalogueConditions Page(const char* series, const char* type, const char* rows) {
    CatalogueConditions c;
    c.series = series;
    c.type = type;
    c.rows = rows;
    c.filter = "27mm Rail";
    c.esp = {"20", "50", "100"};
    return c;
}

// The series in the conditions picks the generator, and anything other than QDRU goes to ZOLT. A
// test can therefore switch generators by changing c.series alone.
PageOutcome Generate(const CatalogueConditions& c, engine::Notifier& notifier) {
    const auto n = std::get<ConditionNumbers>(ReadConditionNumbers(c));
    return c.series == "QDRU" ? GenerateCatalogueQDRU(c, n, DemoData(), SELVANE_PROGRAM_DIR, notifier)
                              : GenerateCatalogueZOLT(c, n, DemoData(), SELVANE_PROGRAM_DIR, notifier);
}

TEST(QdruZoltFrame, FilterAndMotorCodes) {
    EXPECT_EQ(PageFilterCode("Aluminum"), "F2");
    EXPECT_EQ(PageFilterCode(" Aluminum "), "F2");
    EXPECT_EQ(PageFilterCode("27mm Rail"), "G2");
    // An empty filter gets the same code as the rail, so a blank box does not leave a gap in the
    // model text.
    EXPECT_EQ(PageFilterCode(""), "G2");
    struct Case {
        const char* series;
        const char* ip;
        bool fiftyHz;
        const char* code;
    };
    // The mains frequency changes the digit for QDRU only: IP20 without 50 Hz is A6 there but A5
    // for ZOLT. IP23 and IP42 give SQ for ZOLT and nothing for QDRU. The text must match exactly,
    // so "IP 20" with a blank inside finds no code, unlike the filter, whose outer blanks are
    // ignored.
    for (const Case& c :
         {Case{"QDRU", "IP20", true, "A5"}, Case{"QDRU", "IP20", false, "A6"},
          Case{"QDRU", "IP54", true, "B5"}, Case{"QDRU", "IP54", false, "B6"}, Case{"QDRU", "IP23", true, ""},
          Case{"QDRU", "IP42", false, ""}, Case{"ZOLT", "IP20", false, "A5"},
          Case{"ZOLT", "IP54", false, "B5"}, Case{"ZOLT", "IP23", true, "SQ"},
          Case{"ZOLT", "IP42", true, "SQ"}, Case{"ZOLT", "IP 20", true, ""}})
        EXPECT_EQ(PageMotorCode(c.series, c.ip, c.fiftyHz), c.code)
            << c.series << " " << c.ip << " " << c.fiftyHz;
}

TEST(QdruZoltFrame, BlocksByTypeAndRows) {
    struct Case {
        const char* series;
        const char* type;
        const char* rows;
        std::optional<CoolingBlock> cooling;
    };
    // For A and B rows the coil and the fan count differently: A cools with 3 rows and looks up
    // the fan with 4, B with 4 and 5, because the heating row also stands in the air. Those blocks
    // take their airflow from the fan curve, while QDRU pages with 3 or 4 rows use the listed one.
    // No value means that the combination has no catalogue rows.
    const Case cases[] = {
        {"QDRU", "Standard", "3", CoolingBlock{"QDRU", false, 3, AirFlowRule::ListedAtEsp, 3, false}},
        {"QDRU", "Standard", "4", CoolingBlock{"QDRU", false, 4, AirFlowRule::ListedAtEsp, 4, false}},
        {"QDRU", "Standard", "A", CoolingBlock{"QDRU", false, 3, AirFlowRule::FanCurve, 4, true}},
        {"QDRU", "Standard", "B", CoolingBlock{"QDRU", false, 4, AirFlowRule::FanCurve, 5, true}},
        {"QDRU", "District Cooling", "3", CoolingBlock{"QDRU", true, 3, AirFlowRule::ListedAtEsp, 3, false}},
        {"QDRU", "District Cooling", "A", std::nullopt},
        {"ZOLT", "Standard", "4", CoolingBlock{"ZOLT", false, 4, AirFlowRule::FanCurve, 4, false}},
        {"ZOLT", "District Cooling", "4", CoolingBlock{"ZOLT", true, 4, AirFlowRule::FanCurve, 4, false}},
        {"ZOLT", "Standard", "A", std::nullopt},
        {"ZOLT", "Standard", "B", std::nullopt},
        {"QDRU", "Standard", "5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.series) + " " + c.type + " " + c.rows);
        const auto block = CoolingBlockFor(c.series, c.type, c.rows);
        // Stops before the members are read if only one side has a block. The members are then
        // compared one by one, so that a failure names the one that differs.
        ASSERT_EQ(block.has_value(), c.cooling.has_value());
        if (!block)
            continue;
        EXPECT_EQ(block->series, c.cooling->series);
        EXPECT_EQ(block->districtCooling, c.cooling->districtCooling);
        EXPECT_EQ(block->coilRows, c.cooling->coilRows);
        EXPECT_EQ(block->airFlow, c.cooling->airFlow);
        EXPECT_EQ(block->fanRows, c.cooling->fanRows);
        EXPECT_EQ(block->heatingColumns, c.cooling->heatingColumns);
    }
    // Heating needs either the change-over tick or A or B rows, and District Cooling has none even
    // when ticked. Change-over heats with the cooling coil's own 4 rows; B rows heat with a coil
    // of 1 row but still look up the fan with 5.
    EXPECT_FALSE(QdruHeatingBlockFor("Standard", "3", false));
    EXPECT_FALSE(QdruHeatingBlockFor("District Cooling", "3", true));
    const auto changeOver = QdruHeatingBlockFor("Standard", "4", true);
    ASSERT_TRUE(changeOver);
    EXPECT_TRUE(changeOver->changeOver);
    EXPECT_EQ(changeOver->coilRows, 4);
    const auto bRows = QdruHeatingBlockFor("Standard", "B", false);
    ASSERT_TRUE(bRows);
    EXPECT_FALSE(bRows->changeOver);
    EXPECT_EQ(bRows->coilRows, 1);
    EXPECT_EQ(bRows->fanRows, 5);
    EXPECT_EQ(ZoltRowTableFor("4")->table, "tbl4rstd");
    EXPECT_EQ(ZoltRowTableFor("4")->fpi, 11);
    EXPECT_EQ(ZoltRowTableFor("3")->fpi, 12);
    // ZOLT has a row table for A rows although CoolingBlockFor gives no cooling block for them, so
    // finding a table does not mean that a page can be written.
    EXPECT_EQ(ZoltRowTableFor("A")->fanRows, 4);
    EXPECT_EQ(ZoltRowTableFor("A")->database, RowDatabase::Engineering);
}

TEST(QdruZoltFrame, Titles) {
    struct Case {
        const char* series;
        const char* type;
        const char* rows;
        const char* title;
    };
    // Titles with A or B rows say Standard even if the type is District Cooling. An unknown row
    // choice gives an empty title.
    for (const Case& c :
         {Case{"QDRU", "Standard", "3", "QDRU | Standard | CB | 3 Rows | 2 Pipe"},
          Case{"QDRU", "District Cooling", "4", "QDRU | District Cooling | CB | 4 Rows | 2 Pipe"},
          Case{"QDRU", "Standard", "A", "QDRU | Standard | CB | A (3+1) Rows | 4 Pipe"},
          Case{"ZOLT", "District Cooling", "A", "ZOLT | Standard | CB | A (3+1) Rows | 4 Pipe"},
          Case{"QDRU", "District Cooling", "B", "QDRU | Standard | CB | B (4+1) Rows | 4 Pipe"},
          Case{"ZOLT", "Standard", "7", ""}})
        EXPECT_EQ(QdruZoltTitle(c.series, Page(c.series, c.type, c.rows)), c.title);
}

TEST(QdruZoltFrame, HotWaterStop) {
    RecordingNotifier notifier;
    CatalogueConditions b = Page("QDRU", "Standard", "B");
    b.changeOver = true;
    PageOutcome page = Generate(b, notifier);
    ASSERT_TRUE(page.stop);
    EXPECT_EQ(page.stop->text, "Please enter Leaving Water Temp. to continue");
    EXPECT_TRUE(page.untickChangeOver);
    EXPECT_FALSE(page.workbook);
    // A stopped page reports the ESPs of its boxes; the written pages in HeaderCellsAndModelTexts
    // report kDefaultEspValues.
    EXPECT_EQ(page.espValues, (EspValues{20, 50, 100}));

    CatalogueConditions changeOver = Page("QDRU", "Standard", "3");
    changeOver.changeOver = true;
    page = Generate(changeOver, notifier);
    ASSERT_TRUE(page.stop);
    // The stop is the same as for B rows, but the tick stays, because here change-over is the
    // reason why the temperature is needed.
    EXPECT_FALSE(page.untickChangeOver);

    changeOver.series = "ZOLT"; // no hot-water stop for a ZOLT change-over page
    page = Generate(changeOver, notifier);
    EXPECT_FALSE(page.stop);
    EXPECT_TRUE(page.workbook);
}

TEST(QdruZoltFrame, AChoiceWithoutRowsWritesNoPage) {
    RecordingNotifier notifier;
    const PageOutcome page = Generate(Page("ZOLT", "Standard", "B"), notifier);
    EXPECT_FALSE(page.workbook);
    ASSERT_TRUE(page.stop);
    EXPECT_EQ(page.stop->text,
              "There are no ZOLT catalogue rows for the type Standard with B rows: no page was written.");
}

TEST(QdruZoltFrame, HeaderCellsAndModelTexts) {
    struct Case {
        const char* name;
        CatalogueConditions conditions;
        std::vector<std::pair<const char*, const char*>> cells;
        const char* columnOFormat;
    };
    CatalogueConditions aRows = Page("QDRU", "Standard", "A");
    aRows.hotLeavingWater = "40";
    CatalogueConditions bRows = Page("QDRU", "Standard", "B");
    bRows.hotLeavingWater = "40";
    bRows.ip = "IP54";
    bRows.fiftyHz = false;
    CatalogueConditions changeOver = Page("QDRU", "Standard", "3");
    changeOver.changeOver = true;
    changeOver.hotLeavingWater = "40";
    changeOver.filter = "Aluminum";
    CatalogueConditions dcTicked = Page("QDRU", "District Cooling", "3");
    dcTicked.changeOver = true;
    dcTicked.hotLeavingWater = "40";
    CatalogueConditions zolt = Page("ZOLT", "Standard", "3");
    // Only the cells that tell the cases apart are listed. Data starts in row 9 with three rows
    // for each speed, one per ESP, so the ZOLT page still says High in B10 and changes to Medium
    // in B12. A71 is the last row of the B page, 9 plus 62; its code B6 comes from IP54 without 50
    // Hz. A ticked District Cooling page keeps the word HEATING in M5, but its heating cells stay
    // empty.
    const Case cases[] = {
        {"A rows",
         aRows,
         {{"A9", "QDRU 08 ST CB A X G2 A5 L"},
          {"E3", "20 °C"},
          {"P3", "50 / 40 °C"},
          {"P4", "10 °C"},
          {"O6", "Water Flow"},
          {"M8", "kW"},
          {"N8", "°C"},
          {"O8", "L/s"},
          {"P8", "kPa"},
          {"C8", "Pa"},
          {"K8", "W"}},
         "0.000"},
        {"B rows",
         bRows,
         {{"A71", "QDRU 20 ST CB B X G2 B6 L"}, {"P3", "50 °C"}, {"P4", ""}, {"O6", "Water Flow"}},
         "0.000"},
        {"change-over",
         changeOver,
         {{"A9", "QDRU 08 ST CB 3 X F2 A5 L"},
          {"P3", "50 °C"},
          {"O6", "LWT"},
          {"O8", "°C"},
          {"K3", "7 / 12 °C"},
          {"K4", "5 °C"}},
         "0.0"},
        {"District Cooling ticked",
         dcTicked,
         {{"A9", "QDRU 08 DC CB 3 X G2 A5 L"}, {"E3", ""}, {"P3", ""}, {"M9", ""}, {"M5", "HEATING"}},
         "General"},
        {"ZOLT",
         zolt,
         {{"A9", "ZOLT SI GI 08 ST CB 3 Al SH X G2 A5  L"}, {"B10", "High"}, {"B12", "Medium"}},
         "General"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingNotifier notifier;
        const PageOutcome page = Generate(c.conditions, notifier);
        // Ends the test here if no page came back, showing the stop's text, since the sheet is
        // read through this workbook.
        ASSERT_TRUE(page.workbook) << (page.stop ? page.stop->text : std::string("no stop"));
        const workbook::Sheet& sheet = page.workbook->ActiveSheet();
        for (const auto& [cell, text] : c.cells)
            EXPECT_EQ(sheet.ValueAt(cell).ToText(), text) << cell;
        // Column O holds a flow with three decimals on A and B pages and a temperature with one on
        // a change-over page. Without heating figures it keeps the General format.
        EXPECT_EQ(sheet.FormatAt(workbook::ParseAddress("O1")).numberFormat, c.columnOFormat);
        EXPECT_EQ(page.espValues, kDefaultEspValues);
    }
}

// The ESP message of the fan look-ups, gathered for the page, comes once, naming the sizes and speeds.
TEST(QdruZoltFrame, CheckTheEspOncePerPage) {
    CatalogueConditions c = Page("QDRU", "District Cooling", "3");
    c.filter = "Aluminum";
    engine::CommandMessages pageMessages;
    EXPECT_TRUE(Generate(c, pageMessages).workbook);
    const std::vector<std::string> told = pageMessages.Take();
    ASSERT_EQ(told.size(), 1U);
    // rfind with position 0 can only match at the start, so this checks the beginning of the
    // message and leaves the sizes and speeds after it open.
    EXPECT_EQ(told[0].rfind("Please check the ESP.\nIt concerns size ", 0), 0U) << told[0];

    const auto n = std::get<ConditionNumbers>(ReadConditionNumbers(c));
    workbook::Workbook book;
    RecordingNotifier lookUps;
    const EspValues esp{20, 50, 100};
    const PassContext pass{c, n, DemoData(), esp, lookUps, book.AddSheet("Page")};
    // Writes the same cooling rows without the page around them, with a notifier that keeps each
    // message. More than one arrives, which shows that the single message above is the result of
    // gathering and not of a single look-up complaining.
    WriteCoolingRows(pass, *CoolingBlockFor("QDRU", "District Cooling", "3"), {"F2", "A5"});
    EXPECT_GT(lookUps.messages.size(), 1U);
}

// Every look-up of a speed is given the same speed word, so two boxes of one ESP give the same rows.
TEST(QdruZoltFrame, EqualEspBoxesGiveEqualRows) {
    CatalogueConditions c = Page("QDRU", "Standard", "3");
    // The first two boxes are equal and the third differs, so the first two rows of each group of
    // three must match cell by cell.
    c.esp = {"120", "120", "140"};
    RecordingNotifier notifier;
    const PageOutcome page = Generate(c, notifier);
    ASSERT_TRUE(page.workbook);
    const workbook::Sheet& sheet = page.workbook->ActiveSheet();
    // Steps through 21 groups of three, from row 9 to row 71, and compares columns A to K, which
    // hold the model, the speed, the ESP and the cooling figures.
    for (std::uint32_t first = 9; first < 72; first += 3)
        for (std::uint32_t column = 1; column <= 11; ++column)
            EXPECT_EQ(sheet.ValueAt(MakeAddress(first, column)),
                      sheet.ValueAt(MakeAddress(first + 1, column)))
                << "row " << first << " column " << column;
}

} // namespace
} // namespace selvane::catalogue
