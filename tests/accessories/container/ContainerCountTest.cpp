/*
 * Checks how CountProjectContainers turns a project's unit file and the pack sizes of the product
 * database into counted kinds, messages and a container estimate. Count writes the planned units
 * into a temporary program folder and runs the count; Shown and Text reduce the result to values
 * that can be compared. DemoProject takes its pack sizes from the built demo database, while
 * FixtureTable fills a dimension table of its own with missing, misleading and oversized entries.
 */
#include "accessories/container/ContainerCount.h"

#include "tests/accessories/container/ContainerProjects.h"
#include "tests/fixtures/BuiltProgramFiles.h"
#include "tests/fixtures/ProductDatabaseFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

using namespace selvane::accessories;
using selvane::testing::PlannedUnit;

namespace {

constexpr char kProject[] = "Tower";

// A row as the window shows it.
struct ShownRow {
    std::string kind;
    int size;
    std::int32_t quantity;
    // Length and width are both empty for a kind without complete pack sizes, so empty text is an
    // expected value here.
    std::string length;
    std::string width;

    bool operator==(const ShownRow&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of ShownRow; without it the rows would be printed as raw bytes.
void PrintTo(const ShownRow& row, std::ostream* os) {
    *os << row.kind << " " << row.size << ": " << row.quantity << ", " << row.length << " x " << row.width;
}

std::vector<ShownRow> Shown(const ContainerCount& count) {
    std::vector<ShownRow> rows;
    for (const KindRow& row : count.rows) {
        rows.push_back(
            {std::string(BlockText(row.block)), row.size, row.quantity, row.lengthText, row.widthText});
    }
    return rows;
}

// A missing estimate reads as empty text, and so does a refused one, so the tests that expect none
// ask count.estimate itself.
std::string Text(const ContainerCount& count) {
    return count.estimate ? EstimateText(*count.estimate) : "";
}

// A program folder with the demo product database of the build.
class DemoProject : public selvane::testing::TemporaryFolderFixture {
protected:
    void SetUp() override {
        TemporaryFolderFixture::SetUp();
        // The millimetres expected on this fixture are those of the demo data, so a change to the
        // pack sizes there has to be followed here.
        selvane::testing::CopyBuiltProgramFiles(Folder(), {"FCU.dat"});
        std::filesystem::create_directories(Folder() / "projects");
    }
    ContainerCount Count(const std::vector<PlannedUnit>& units) {
        // The count reads the units from disk, so they are written first; tests that need the file
        // absent or cut off call CountProjectContainers themselves.
        selvane::testing::WriteUnits(Folder(), kProject, units);
        return CountProjectContainers(Folder(), kProject);
    }
    std::filesystem::path UnitFile() const { return Folder() / "projects" / "Tower.fcu"; }
};

struct KindCase {
    const char* name;
    std::vector<PlannedUnit> units;
    ShownRow row;
};

class KindCases : public DemoProject, public ::testing::WithParamInterface<KindCase> {};

// Comparing with a list of exactly one row also shows that no other kind was counted. No case has
// more than 5 units, so one estimate text serves them all.
TEST_P(KindCases, CountsTheUnitsInTheirKindWithItsPackSizes) {
    const ContainerCount count = Count(GetParam().units);
    EXPECT_EQ(Shown(count), std::vector<ShownRow>{GetParam().row});
    EXPECT_TRUE(count.messages.empty());
    EXPECT_EQ(Text(count), "1 ( 20 Feet )");
}

// For CB size 6 either drain pan gives CB-E and widens the pack from 580 to 615 mm. A terminal box
// matters only together with a drain pan, giving CB-ET and 1230 instead of 1120 mm. Units add up
// whether selected or not, 3 + 2 = 5, while CB 09, CE 16, range CC and a blank range get no row.
INSTANTIATE_TEST_SUITE_P(
    Units, KindCases,
    ::testing::Values(
        KindCase{"Plain", {{"CB", "06"}}, {"CB", 6, 1, "1120", "580"}},
        KindCase{"TerminalBoxAloneStaysPlain",
                 {{.range = "CB", .size = "06", .terminalBox = true}},
                 {"CB", 6, 1, "1120", "580"}},
        KindCase{"DrainPanOption",
                 {{.range = "CB", .size = "06", .extendedDrainPan = true}},
                 {"CB-E", 6, 1, "1120", "615"}},
        KindCase{"StainlessDrainPan",
                 {{.range = "CB", .size = "06", .stainlessDrainPan = true}},
                 {"CB-E", 6, 1, "1120", "615"}},
        KindCase{"DrainPanWithTerminalBox",
                 {{.range = "CB", .size = "06", .extendedDrainPan = true, .terminalBox = true}},
                 {"CB-ET", 6, 1, "1230", "615"}},
        KindCase{"StainlessDrainPanWithTerminalBox",
                 {{.range = "CB", .size = "06", .terminalBox = true, .stainlessDrainPan = true}},
                 {"CB-ET", 6, 1, "1230", "615"}},
        KindCase{"VeMeasuresAsCe", {{"VE", "04"}}, {"VE", 4, 1, "1080", "640"}},
        KindCase{"QuantitiesAddUpSelectedOrNot",
                 {{.range = "CE", .size = "03", .qty = 3},
                  {.range = "CE", .size = "03", .qty = 2, .selected = false}},
                 {"CE", 3, 5, "1000", "640"}},
        KindCase{
            "OtherSizesAndRangesAreNotCounted",
            {{"CB", "09"}, {"CE", "16"}, {"CC", "06"}, {"  ", "06"}, {.range = "VC", .size = "14", .qty = 2}},
            {"VC", 14, 2, "1760", "320"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Quantity decides first, so CE 10 with 9 units leads. The other kinds hold 5 units each and show
// the tie rule: block before size, which puts CB 14 ahead of CB-E 3, then size as a number.
TEST_F(DemoProject, KindsComeLargestFirstAndEqualOnesKeepBlockAndSizeOrder) {
    const ContainerCount count = Count({{.range = "VC", .size = "02", .qty = 5},
                                        {.range = "CB", .size = "14", .qty = 5},
                                        {.range = "CB", .size = "03", .qty = 5, .extendedDrainPan = true},
                                        {.range = "CB", .size = "02", .qty = 5},
                                        {.range = "CE", .size = "10", .qty = 9}});
    std::vector<std::pair<std::string, int>> order;
    for (const ShownRow& row : Shown(count)) {
        order.emplace_back(row.kind, row.size);
    }
    EXPECT_EQ(order, (std::vector<std::pair<std::string, int>>{
                         {"CE", 10}, {"CB", 2}, {"CB", 14}, {"CB-E", 3}, {"VC", 2}}));
}

// CB gives three kinds per size (CB, CB-E and CB-ET) and CE, VE and VC one each, so ten sizes make
// 10 x 6 = 60 kinds. Their 120 units stay below the limit of the 20 Feet answer.
TEST_F(DemoProject, SixtyKindsStayWithPackSizesEach) {
    std::vector<PlannedUnit> units;
    for (const char* range : {"CB", "CE", "VE", "VC"}) {
        for (const char* size : {"02", "03", "04", "05", "06", "07", "08", "10", "12", "14"}) {
            units.push_back({.range = range, .size = size, .qty = 2});
            if (std::string(range) == "CB") {
                units.push_back({.range = range, .size = size, .qty = 2, .extendedDrainPan = true});
                units.push_back(
                    {.range = range, .size = size, .qty = 2, .terminalBox = true, .stainlessDrainPan = true});
            }
        }
    }
    const ContainerCount count = Count(units);
    std::set<std::pair<std::string, int>> kinds;
    for (const ShownRow& row : Shown(count)) {
        kinds.emplace(row.kind, row.size);
        EXPECT_EQ(row.quantity, 2);
        EXPECT_FALSE(row.length.empty() || row.width.empty()) << row.kind << " " << row.size;
    }
    EXPECT_EQ(kinds.size(), 60u);
    EXPECT_EQ(Text(count), "1 ( 20 Feet )");
}

// Containers worked by hand with the demo pack lengths: CB 2 800 mm, CB 4 960, CB 6 1120, CE 3 1000,
// CE 14 1880.
struct EstimateCase {
    const char* name;
    std::vector<PlannedUnit> units;
    const char* text;
};

class DemoEstimateCases : public DemoProject, public ::testing::WithParamInterface<EstimateCase> {};

TEST_P(DemoEstimateCases, Containers) {
    const ContainerCount count = Count(GetParam().units);
    EXPECT_TRUE(count.messages.empty());
    EXPECT_EQ(Text(count), GetParam().text);
}

// Up to 150 counted units give the 20 Feet answer, and CC units are not counted. Above that,
// stacks of 32 fill 11900 mm: 352 units of 1000 mm are 11 stacks in one container, and unit 353
// starts a twelfth that needs a second. In both mixed cases each kind makes ten stacks, 8000 +
// 18800 = 26800 mm, more than the 23800 mm of two containers.
INSTANTIATE_TEST_SUITE_P(
    DemoPackLengths, DemoEstimateCases,
    ::testing::Values(
        EstimateCase{"NoUnits", {}, "1 ( 20 Feet )"},
        EstimateCase{"OnlyKrveKinds", {{.range = "CC", .size = "06", .qty = 400}}, "1 ( 20 Feet )"},
        EstimateCase{"OneHundredFifty", {{.range = "CB", .size = "06", .qty = 150}}, "1 ( 20 Feet )"},
        EstimateCase{"OneHundredFiftyOne", {{.range = "CB", .size = "06", .qty = 151}}, "1 ( 40 Feet )"},
        EstimateCase{"ExactFit", {{.range = "CE", .size = "03", .qty = 352}}, "1 ( 40 Feet )"},
        EstimateCase{"OneOverExactFit", {{.range = "CE", .size = "03", .qty = 353}}, "2 ( 40 Feet )"},
        EstimateCase{"CbTwoLeadsCeFourteen",
                     {{.range = "CE", .size = "14", .qty = 290}, {.range = "CB", .size = "02", .qty = 300}},
                     "3 ( 40 Feet )"},
        EstimateCase{"CeFourteenLeadsCbTwo",
                     {{.range = "CB", .size = "02", .qty = 290}, {.range = "CE", .size = "14", .qty = 300}},
                     "3 ( 40 Feet )"},
        EstimateCase{"GapTakesTheTwentyFour",
                     {{.range = "CB", .size = "04", .qty = 24},
                      {.range = "CB", .size = "02", .qty = 40},
                      {.range = "CB", .size = "06", .qty = 200}},
                     "1 ( 40 Feet )"}),
    [](const auto& info) { return std::string(info.param.name); });

// Count is bypassed because it would write the file. A project without units is a valid result
// with no message, and reading must not create the file.
TEST_F(DemoProject, MissingUnitFileCountsNothingAndIsNotCreated) {
    const ContainerCount count = CountProjectContainers(Folder(), kProject);
    EXPECT_TRUE(count.rows.empty());
    EXPECT_TRUE(count.messages.empty());
    EXPECT_EQ(Text(count), "1 ( 20 Feet )");
    EXPECT_FALSE(std::filesystem::exists(UnitFile()));
}

TEST_F(DemoProject, CutOffLastRecordCountsTheWholeOnesAndSaysSoOnce) {
    selvane::testing::WriteUnits(Folder(), kProject, {{.range = "CB", .size = "02", .qty = 4}, {"CB", "02"}});
    {
        std::ofstream out(UnitFile(), std::ios::binary | std::ios::app);
        // These bytes stand for a record that was not completely written. The two whole records
        // before them still count, 4 + 1 = 5 units.
        out << std::string(300, 'x');
    }
    const auto sizeBefore = std::filesystem::file_size(UnitFile());
    const ContainerCount count = CountProjectContainers(Folder(), kProject);
    EXPECT_EQ(Shown(count), (std::vector<ShownRow>{{"CB", 2, 5, "800", "580"}}));
    ASSERT_EQ(count.messages.size(), 1u);
    EXPECT_NE(count.messages[0].find("Tower.fcu"), std::string::npos) << count.messages[0];
    EXPECT_EQ(Text(count), "1 ( 20 Feet )");
    EXPECT_EQ(std::filesystem::file_size(UnitFile()), sizeBefore);
}

TEST_F(DemoProject, ProductDatabaseNotOpenedGivesAMessageAndNoEstimate) {
    // Removed after SetUp has copied it. With 400 units the small-project answer cannot apply, so
    // the estimate is absent because the pack lengths are.
    std::filesystem::remove(Folder() / "FCU.dat");
    const ContainerCount count = Count({{.range = "CB", .size = "02", .qty = 400}});
    EXPECT_EQ(Shown(count), (std::vector<ShownRow>{{"CB", 2, 400, "", ""}}));
    ASSERT_EQ(count.messages.size(), 1u);
    EXPECT_NE(count.messages[0].find("No estimate"), std::string::npos) << count.messages[0];
    EXPECT_FALSE(count.estimate.has_value());
    EXPECT_FALSE(std::filesystem::exists(Folder() / "FCU.dat"));
}

// A dimension table of our own: rows of other ranges and option rows before the ones a kind needs.
class FixtureTable : public selvane::testing::ProductDatabaseFixture {
protected:
    void SetUp() override {
        ProductDatabaseFixture::SetUp();
        std::filesystem::create_directories(Folder() / "projects");
    }
    ContainerCount Count(const std::vector<PlannedUnit>& units) {
        selvane::testing::WriteUnits(Folder(), kProject, units);
        return CountProjectContainers(Folder(), kProject);
    }
};

TEST_F(FixtureTable, EveryKindTakesItsOwnRangeSizeAndOptionRow) {
    // Lengths from 9001 to 9005 mark rows that no counted kind may take; they stand before the
    // right ones, so a look-up that ignores range, size or option picks one up. VE has no row of
    // its own and takes that of CE, 880 x 490.
    Run(R"(
        INSERT INTO DimensionQBRA (Range, Size, Option, PackLength, PackWidth) VALUES
            ('VC', '05', 'E', 9001, 9001), ('CE', '05', 'ET', 9002, 9002), ('CE', '05', 'E', 9003, 9003),
            ('CB', '07', 'S', 9004, 9004), ('VC', '05', 'S', 700, 320), ('CE', '05', 'T', 9005, 9005),
            ('CE', '05', 'S', 880, 490), ('CB', '05', 'T', 1010, 500), ('CB', '05', 'ET', 1011, 535),
            ('CB', '05', 'E', 901, 535), ('CB', '05', 'S', 900, 500);
    )");
    const ContainerCount count =
        Count({{.range = "CB", .size = "05", .qty = 6},
               {.range = "CB", .size = "05", .qty = 5, .extendedDrainPan = true},
               {.range = "CB", .size = "05", .qty = 4, .extendedDrainPan = true, .terminalBox = true},
               {.range = "CE", .size = "05", .qty = 3},
               {.range = "VE", .size = "05", .qty = 2},
               {.range = "VC", .size = "05", .qty = 1}});
    EXPECT_EQ(Shown(count), (std::vector<ShownRow>{{"CB", 5, 6, "900", "500"},
                                                   {"CB-E", 5, 5, "901", "535"},
                                                   {"CB-ET", 5, 4, "1011", "535"},
                                                   {"CE", 5, 3, "880", "490"},
                                                   {"VE", 5, 2, "880", "490"},
                                                   {"VC", 5, 1, "700", "320"}}));
    EXPECT_TRUE(count.messages.empty());
}

TEST_F(FixtureTable, KindsWithoutPackSizesAreNamedAndNothingIsEstimated) {
    // Three ways to lack pack sizes: CB-ET has no row although CB-E has one, CE has no length and
    // VC 6 no width. One missing value blanks both texts.
    Run(R"(
        INSERT INTO DimensionQBRA (Range, Size, Option, PackLength, PackWidth) VALUES
            ('CB', '05', 'E', 901, 535), ('CE', '05', 'S', NULL, 490), ('VC', '05', 'S', 700, 320),
            ('VC', '06', 'S', 780, NULL);
    )");
    const ContainerCount count =
        Count({{.range = "CB", .size = "05", .qty = 300, .extendedDrainPan = true, .terminalBox = true},
               {.range = "CE", .size = "05", .qty = 200},
               {.range = "VC", .size = "05", .qty = 100},
               {.range = "VC", .size = "06", .qty = 50}});
    EXPECT_EQ(Shown(count), (std::vector<ShownRow>{{"CB-ET", 5, 300, "", ""},
                                                   {"CE", 5, 200, "", ""},
                                                   {"VC", 5, 100, "700", "320"},
                                                   {"VC", 6, 50, "", ""}}));
    // VC 5 has both sizes, yet the estimate covers the whole project, so none is given for it
    // alone. One message names the incomplete kinds in row order.
    EXPECT_FALSE(count.estimate.has_value());
    ASSERT_EQ(count.messages.size(), 1u);
    EXPECT_NE(count.messages[0].find("CB-ET size 5, CE size 5, VC size 6."), std::string::npos)
        << count.messages[0];
}

TEST_F(FixtureTable, KindTooLongForAContainerEndsTheEstimateWithAMessage) {
    // 12000 mm is longer than the 11900 mm of a container. The 300 units keep the case above the
    // 150 up to which lengths do not matter.
    Run("INSERT INTO DimensionQBRA (Range, Size, Option, PackLength, PackWidth) VALUES "
        "('CB', '05', 'S', 12000, 500), ('VC', '05', 'S', 700, 320)");
    const ContainerCount count =
        Count({{.range = "CB", .size = "05", .qty = 200}, {.range = "VC", .size = "05", .qty = 100}});
    EXPECT_FALSE(count.estimate.has_value());
    ASSERT_EQ(count.messages.size(), 1u);
    EXPECT_NE(count.messages[0].find("CB size 5 (12000 mm)"), std::string::npos) << count.messages[0];
    EXPECT_EQ(count.messages[0].find("VC"), std::string::npos) << count.messages[0];
}

} // namespace
