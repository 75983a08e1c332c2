// The KRVE catalogue page over the demo databases, saved and read back: header, unit row, the rows of the
// page's rating cell for cell, the title by the coil rows and what the page refuses or ignores.

#include "catalogue/ConditionNumbers.h"
#include "catalogue/KrvePage.h"
#include "catalogue/KrvePageRows.h"
#include "platform/workbook/WorkbookReader.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace selvane::catalogue {
namespace {

using workbook::MakeAddress;

// What the page refuses or has to explain is expected in the PageOutcome, so a message sent
// through the notifier fails the test.
class SilentNotifier : public engine::Notifier {
public:
    void Inform(std::string_view message) override { ADD_FAILURE() << "message: " << message; }
};

CatalogueData& DemoData() {
    // Loaded once and shared by the tests of this program, which read it and delete nothing; hence
    // no copy of the databases is needed.
    static CatalogueData data = selection::LoadRatingData(SELVANE_PROGRAM_DIR);
    return data;
}

// The window's KRVE choice: range CC, International units, 24 / 18 °C air, 7 / 12 °C water.
CatalogueConditions Krve() {
    // Air, water and units are not set here: they are the defaults of CatalogueConditions, and a
    // case overrides only what it is about.
    CatalogueConditions c;
    c.series = "KRVE";
    c.range = "CC";
    c.rows = "3";
    c.esp = {"0", "0", "0"};
    return c;
}

// The unnamed namespace keeps this apart from the struct of the same name in the row tests.
struct PageCase {
    const char* name;
    // Changes the conditions of Krve() before the page is generated; an empty function leaves them
    // as they are.
    std::function<void(CatalogueConditions&)> set;
    const char* file; // in Reports, without the folder
    const char* title;
    std::size_t rows;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class KrvePageSheetTest : public testing::TemporaryFolderFixture {
protected:
    PageOutcome Generate(const CatalogueConditions& conditions) {
        // std::get throws if the texts could not be read as numbers, so a case with unusable texts
        // fails here before a page is made.
        const auto numbers = std::get<ConditionNumbers>(ReadConditionNumbers(conditions));
        return GenerateCatalogueKRVE(conditions, numbers, DemoData(), SELVANE_PROGRAM_DIR, notifier_);
    }
    SilentNotifier notifier_;
};

class KrvePageSheets : public KrvePageSheetTest, public ::testing::WithParamInterface<PageCase> {};

// Takes one page the whole way: generated, saved, read back from the file and compared with a
// separate RateKrvePage call on the same conditions.
TEST_P(KrvePageSheets, WrittenAsRatedAndReadBack) {
    const PageCase& c = GetParam();
    CatalogueConditions conditions = Krve();
    c.set(conditions);
    PageOutcome page = Generate(conditions);
    // A stopped page ends the test here, before the workbook is used below.
    ASSERT_FALSE(page.stop) << page.stop->text;
    EXPECT_FALSE(page.untickChangeOver);
    EXPECT_EQ(page.title, c.title);
    // The file name is built from the title: the bars go, "Catalogue" is put in front, and "KRVE |
    // Standard | CC" becomes "Catalogue KRVE Standard CC".
    const auto path = SaveCataloguePage(*page.workbook, Folder(), page.title);
    EXPECT_EQ(path.filename().string(), c.file);
    const workbook::Workbook book = workbook::ReadWorkbook(path);
    const workbook::Sheet& sheet = book.ActiveSheet();
    const auto text = [&](const char* cell) { return sheet.ValueAt(cell).Text(); };

    EXPECT_EQ(text("C1"), c.title);
    // The header shows the texts of the conditions and not the parsed numbers, for example "80 /
    // 67 °F".
    const std::string unit = " " + conditions.captions.temperature;
    EXPECT_EQ(text("C3"), conditions.dryBulb + " / " + conditions.wetBulb + unit);
    EXPECT_EQ(text("K3"), conditions.enteringWater + " / " + conditions.leavingWater + unit);
    EXPECT_FALSE(text("K4").empty());
    const CatalogueCaptions& k = conditions.captions;
    // In the order of the rated values: duty stands twice for total and sensible capacity,
    // temperature twice for leaving dry and wet bulb. The power is in W whatever the units.
    const std::string captions[] = {k.airFlow, k.duty, k.duty, k.temperature, k.temperature, k.waterFlow,
                                    k.waterDrop, "W"};
    for (std::uint32_t column = 3; column <= 10; ++column)
        EXPECT_EQ(sheet.ValueAt(MakeAddress(8, column)).Text(), captions[column - 3]) << column;
    EXPECT_TRUE(sheet.ValueAt("K8").IsEmpty()); // no ESP column
    EXPECT_TRUE(sheet.Protection().enabled);

    // The rows as the page's rating gives them, cell for cell.
    const auto numbers = std::get<ConditionNumbers>(ReadConditionNumbers(conditions));
    // Filled by hand from the same conditions, so a caption or temperature that the page passes on
    // wrongly shows up as a difference in the cells.
    KrvePageInputs inputs;
    inputs.range = conditions.range;
    inputs.districtCooling = conditions.type == "District Cooling";
    inputs.dryBulb = numbers.dryBulb;
    inputs.wetBulb = numbers.wetBulb;
    inputs.enteringWater = numbers.enteringWater;
    inputs.leavingWater = numbers.leavingWater;
    inputs.temp = k.temperature;
    inputs.flow = k.airFlow;
    inputs.duty = k.duty;
    inputs.waterFlow = k.waterFlow;
    inputs.pressureDrop = k.waterDrop;
    const KrvePageRows rated = RateKrvePage(DemoData(), notifier_, inputs);
    ASSERT_EQ(rated.rows.size(), c.rows);
    for (std::size_t i = 0; i < rated.rows.size(); ++i) {
        // The unit row is 8 and the ratings start below it, so fifteen rows fill 9 to 23.
        const std::uint32_t row = 9 + static_cast<std::uint32_t>(i);
        EXPECT_EQ(sheet.ValueAt(MakeAddress(row, 1)).Text(), rated.rows[i].model) << row;
        EXPECT_EQ(sheet.ValueAt(MakeAddress(row, 2)).Text(), rated.rows[i].speed) << row;
        ASSERT_TRUE(rated.rows[i].values) << row;
        // Column 3 holds value 0 and column 10 value 7. The sheet's number is cast to float
        // because the rating is in float, and a cell without a number reads as -1 instead of
        // ending the test.
        for (std::uint32_t column = 3; column <= 10; ++column)
            EXPECT_EQ(static_cast<float>(sheet.ValueAt(MakeAddress(row, column)).Number().value_or(-1)),
                      (*rated.rows[i].values)[column - 3])
                << row << "," << column;
    }
    // The row after the last one must be empty, which catches a page that writes more rows than
    // were rated.
    EXPECT_TRUE(sheet.ValueAt(MakeAddress(9 + static_cast<std::uint32_t>(c.rows), 1)).IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, KrvePageSheets,
    ::testing::Values(
        PageCase{"StandardCcInternational", [](CatalogueConditions&) {},
                 "Catalogue KRVE Standard CC 3 Rows 2 Pipe.xlsx", "KRVE | Standard | CC | 3 Rows | 2 Pipe", 15},
        PageCase{"StandardCcImperialAtTheCataloguePoint",
                 [](CatalogueConditions& c) {
                     // Captions and temperatures have to change together, as the numbers are read
                     // in the caption's unit. The title does not name the units, so the file name
                     // is that of the °C page.
                     c.captions = {"°F", "cfm", "Btuh", "USgpm", "ft.wg", "in.wg"};
                     c.dryBulb = "80";
                     c.wetBulb = "67";
                     c.enteringWater = "45";
                     c.leavingWater = "55";
                 },
                 "Catalogue KRVE Standard CC 3 Rows 2 Pipe.xlsx", "KRVE | Standard | CC | 3 Rows | 2 Pipe", 15},
        PageCase{"HighWallTitledWithItsTwoRows", [](CatalogueConditions& c) { c.range = "HW"; },
                 "Catalogue KRVE Standard HW 2 Rows 2 Pipe.xlsx", "KRVE | Standard | HW | 2 Rows | 2 Pipe", 12},
        PageCase{"DistrictCoolingFloorMounted",
                 [](CatalogueConditions& c) {
                     c.range = "FM";
                     c.type = "District Cooling";
                 },
                 "Catalogue KRVE District Cooling FM 3 Rows 2 Pipe.xlsx",
                 "KRVE | District Cooling | FM | 3 Rows | 2 Pipe", 15},
        // Rows "A" left from another series and a ticked change-over box: KRVE has no heating coil.
        PageCase{"HeatingChoicesOfOtherSeriesIgnored",
                 [](CatalogueConditions& c) {
                     c.rows = "A";
                     c.changeOver = true;
                     // Even with the change-over box ticked, the empty hot water text must not
                     // keep ReadConditionNumbers from returning numbers, or Generate would throw.
                     c.hotLeavingWater = "";
                 },
                 "Catalogue KRVE Standard CC 3 Rows 2 Pipe.xlsx", "KRVE | Standard | CC | 3 Rows | 2 Pipe", 15}),
    [](const auto& info) { return std::string(info.param.name); });

// The sheet is examined directly, without saving. The ticked box must leave the heating cells of
// the header empty.
TEST_F(KrvePageSheetTest, HeatingChoicesOfOtherSeriesLeaveNoHeatingHeader) {
    CatalogueConditions conditions = Krve();
    conditions.rows = "A";
    conditions.changeOver = true;
    PageOutcome page = Generate(conditions);
    ASSERT_TRUE(page.workbook);
    const workbook::Sheet& sheet = page.workbook->ActiveSheet();
    for (const char* cell : {"E3", "O3", "O4", "O6"})
        EXPECT_TRUE(sheet.ValueAt(cell).IsEmpty()) << cell;
}

// The stop carries the rating's refusal word for word, and no workbook comes with it.
TEST_F(KrvePageSheetTest, DifferenceTheCatalogueDoesNotRateWritesNoPage) {
    CatalogueConditions conditions = Krve();
    conditions.leavingWater = "17"; // 7 / 17 °C: 18 °F
    const PageOutcome page = Generate(conditions);
    EXPECT_FALSE(page.workbook);
    ASSERT_TRUE(page.stop);
    EXPECT_EQ(page.stop->text,
              "The chilled water temperature difference of 10 °C (18 °F) is outside the KRVE "
              "catalogue, which rates differences above 0 up to 9 °C (16.2 °F). Please change "
              "the entering or leaving water temperature.");
}

// Here, unlike with a refusal, the workbook is still made. The rating's reason follows the opening
// words of the closing message, and A9, the first rating row, is empty.
TEST_F(KrvePageSheetTest, PageWithoutRowsSaysSoInItsClosingMessage) {
    CatalogueConditions conditions = Krve();
    conditions.enteringWater = "1"; // below the catalogue's 35 °F
    conditions.leavingWater = "6";
    const PageOutcome page = Generate(conditions);
    ASSERT_TRUE(page.workbook);
    EXPECT_TRUE(page.workbook->ActiveSheet().ValueAt("A9").IsEmpty());
    EXPECT_EQ(page.closing.text,
              "The catalogue page was written, but it holds no rows: the KRVE catalogue of range CC lists no "
              "ratings for chilled water entering at 1 °C (33.8 °F) with a difference of 5 °C (9 °F). Please "
              "change the chilled water temperatures.");
    // An ordinary page for contrast; the space at the end belongs to the expected text.
    EXPECT_EQ(Generate(Krve()).closing.text, "Catalogue Page created successfully ");
}

// The catalogue capacities do not follow the fin coating: C4 names the standard fin, and no other.
TEST_F(KrvePageSheetTest, FinTextOnlyForTheStandardFinWhichTheRowsAreFor) {
    // Kept as the yardstick for the three coated fins below.
    const PageOutcome standard = Generate(Krve());
    EXPECT_EQ(standard.workbook->ActiveSheet().ValueAt("C4").Text(), "Aluminum / None");
    for (const FinType fin : {FinType::BlueFin, FinType::GoldFin, FinType::CopperFin}) {
        CatalogueConditions conditions = Krve();
        conditions.fin = fin;
        const PageOutcome coated = Generate(conditions);
        const workbook::Sheet& sheet = coated.workbook->ActiveSheet();
        EXPECT_TRUE(sheet.ValueAt("C4").IsEmpty()) << sheet.ValueAt("C4").Text();
        // Rows 9 to 23 and columns 1 to 10 are the whole rating table. ToText lets one comparison
        // cover the model and speed texts as well as the numbers, which must not change with the
        // fin.
        for (std::uint32_t row = 9; row <= 23; ++row)
            for (std::uint32_t column = 1; column <= 10; ++column)
                EXPECT_EQ(sheet.ValueAt(MakeAddress(row, column)).ToText(),
                          standard.workbook->ActiveSheet().ValueAt(MakeAddress(row, column)).ToText())
                    << row << "," << column;
    }
}

} // namespace
} // namespace selvane::catalogue
