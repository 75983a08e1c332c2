// Valve selection over the demo valve database: the valve, kv, authority and price of a unit, the units
// named after Select, the summary by part number with its actuator line, and the selection total.
#include "ValveUnits.h"

#include "accessories/controls/ValveSelection.h"
#include "accessories/controls/ValveSummary.h"

#include "engine/records/ProjectFileAccess.h"
#include "tests/fixtures/BuiltProgramFiles.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace selvane::accessories {
namespace {

using testing::PlannedValveUnit;
using testing::ThreeUnits;
using testing::ValveUnit;

// Selects valves for made-up units from the demo database and checks each stage of the result.
// SelectValves turns unit records into rows and notes, SummarizeValves groups the rows by part
// number, and ValveSelectionTotal adds up those lines. SelectProjectValves does the selection from
// a project's own unit file and a database in a given folder, so its tests work in temporary
// folders. Rows hold texts, and the expected values include their exact decimals and trailing
// blanks.
const std::filesystem::path kProgramFolder(SELVANE_PROGRAM_DIR);

// Opens the database anew for each call and closes it on return, so no test depends on a
// connection left by another. Without a choice it selects two-way valves with on-off actuators.
ValveSelection Select(const std::vector<engine::UnitRecord>& units,
                      const ValveChoice& choice = {"2 - Way", "On-Off"}) {
    db::Connection valves;
    db::OpenConnection(valves, kProgramFolder / "Valve.mdb");
    return SelectValves(units, valves, choice);
}

// One unit and the row expected for it. The texts also tell how the valve was found: a first pick
// shows kv "4.00" and authority "0.58  " with two trailing blanks, a re-pick shows "4" and "0.51".
// The two flags are independent, since a re-picked valve can be accepted without a note or be
// named as well.
struct ValveCase {
    const char* name;
    PlannedValveUnit unit;
    ValveChoice choice;
    const char* valve; // "" for a unit without a valve
    const char* kv;
    const char* authority;
    const char* price;
    bool repick; // the water flow and captions are kept
    bool named;  // the unit is named after Select
};

class ValveCaseTest : public ::testing::TestWithParam<ValveCase> {};

TEST_P(ValveCaseTest, ValveKvAuthorityAndPrice) {
    const ValveCase& c = GetParam();
    const ValveSelection selection = Select({ValveUnit(c.unit)}, c.choice);
    // Stops here if the row is missing, because the next line indexes it.
    ASSERT_EQ(selection.rows.size(), 1u);
    const ValveRow& row = selection.rows[0];
    EXPECT_EQ(row[kSno], "1");
    EXPECT_EQ(row[kUnitTag], c.unit.tag);
    EXPECT_EQ(row[kValve], c.valve);
    EXPECT_EQ(row[kKv], c.kv);
    EXPECT_EQ(row[kAuthority], c.authority);
    EXPECT_EQ(row[kPrice], c.price);
    EXPECT_EQ(row[kQty], std::to_string(c.unit.qty));
    // A unit without a valve still has its row with number, tag and quantity, but the actuator and
    // size stay empty, so nothing is ordered for it.
    if (*c.valve != '\0') {
        EXPECT_EQ(row[kActuatorType], c.choice.actuatorType);
        EXPECT_EQ(row[kActuator], ActuatorDesignation(c.choice.actuatorType));
    } else {
        EXPECT_EQ(row[kActuator], "");
        EXPECT_EQ(row[kSizeMM], "");
    }
    // Only a re-pick stores the water flow and its caption in the row; a first pick leaves both
    // empty.
    EXPECT_EQ(row[kWaterFlow].empty(), !c.repick);
    EXPECT_EQ(row[kFlowUnit], c.repick ? c.unit.flowCaption : "");
    // At most one note is written per unit, with the tag in quotes so that the user can find it.
    EXPECT_EQ(selection.notes.size(), c.named ? 1u : 0u);
    if (c.named) {
        EXPECT_NE(selection.notes[0].find("\"" + c.unit.tag + "\""), std::string::npos) << selection.notes[0];
    }
}

const ValveChoice kTwoWayOnOff{"2 - Way", "On-Off"};

// Fields left out of a unit keep their defaults, mainly 0.5 L/s and 20 kPa at medium speed. The
// authority cases mark the upper end of the accepted band: a flow of 0.2557 keeps V2D15K160 at
// 0.69, while 0.2575 moves on to V2D15K250 at 0.48. The unit cases describe one flow in three
// ways, as 1.8 m³/h and 1800 L/h are both 0.5 L/s, and so must give the same valve. Unknown speed,
// zero pressure drop and too large a flow give no valve, only a note.
INSTANTIATE_TEST_SUITE_P(
    DemoValves, ValveCaseTest,
    ::testing::Values(
        ValveCase{"WorkedExample",
                  {.flow = 0.5},
                  kTwoWayOnOff,
                  "V2D15K400",
                  "4.00",
                  "0.58  ",
                  "73.00",
                  false,
                  false},
        ValveCase{"ThreeWayModulating",
                  {.flow = 0.5},
                  {"3 - Way", "Modulating"},
                  "V3D15K400",
                  "4.00",
                  "0.58  ",
                  "117.00",
                  false,
                  false},
        ValveCase{"AuthorityTooHighRepicks",
                  {.flow = 0.44},
                  kTwoWayOnOff,
                  "V2D15K400",
                  "4",
                  "0.51",
                  "73.00",
                  true,
                  false},
        ValveCase{"KvEqualToTheLargerValve",
                  {.flow = 0.2},
                  kTwoWayOnOff,
                  "V2D15K160",
                  "1.60",
                  "0.58  ",
                  "69.00",
                  false,
                  false},
        // A required Kv equal to a valve's kv takes that valve on the first statement.
        ValveCase{"KvEqualToAValve",
                  {.flow = 0.0788},
                  kTwoWayOnOff,
                  "V2D15K063",
                  "0.63",
                  "0.58  ",
                  "67.00",
                  false,
                  false},
        ValveCase{"RepickAboveTheRequiredKv",
                  {.flow = 0.782},
                  kTwoWayOnOff,
                  "V2D20K630",
                  "6.3",
                  "0.57",
                  "86.00",
                  true,
                  false},
        ValveCase{"AuthorityAtTheTopOfTheBand",
                  {.flow = 0.2557},
                  kTwoWayOnOff,
                  "V2D15K160",
                  "1.60",
                  "0.69  ",
                  "69.00",
                  false,
                  false},
        ValveCase{"AuthorityJustAboveTheBand",
                  {.flow = 0.2575},
                  kTwoWayOnOff,
                  "V2D15K250",
                  "2.5",
                  "0.48",
                  "71.00",
                  true,
                  false},
        ValveCase{"SmallestValveOutsideTheBand",
                  {.flow = 0.01},
                  kTwoWayOnOff,
                  "V2D15K025",
                  "0.25",
                  "0.12",
                  "66.00",
                  true,
                  true},
        ValveCase{"NoValveLargeEnough", {.flow = 3.0}, kTwoWayOnOff, "", "", "", "", false, true},
        ValveCase{"CubicMetresPerHour",
                  {.flow = 1.8, .flowCaption = "m³/h"},
                  kTwoWayOnOff,
                  "V2D15K400",
                  "4.00",
                  "0.58  ",
                  "73.00",
                  false,
                  false},
        ValveCase{"LitresPerHour",
                  {.flow = 1800, .flowCaption = "L/h"},
                  kTwoWayOnOff,
                  "V2D15K400",
                  "4.00",
                  "0.58  ",
                  "73.00",
                  false,
                  false},
        ValveCase{"ImperialCaptions",
                  {.speed = "HIGH",
                   .flow = 3.0,
                   .flowCaption = "USgpm",
                   .pressureDrop = 4.6,
                   .pressureDropCaption = "ft.wg"},
                  kTwoWayOnOff,
                  "V2D15K160",
                  "1.60",
                  "0.64  ",
                  "69.00",
                  false,
                  false},
        ValveCase{"LowSpeedText",
                  {.speed = "low", .flow = 0.5},
                  kTwoWayOnOff,
                  "V2D15K400",
                  "4.00",
                  "0.58  ",
                  "73.00",
                  false,
                  false},
        ValveCase{"MidSpeedText",
                  {.speed = "mid", .flow = 0.5},
                  kTwoWayOnOff,
                  "V2D15K400",
                  "4.00",
                  "0.58  ",
                  "73.00",
                  false,
                  false},
        ValveCase{"UnknownSpeed", {.speed = "", .flow = 0.5}, kTwoWayOnOff, "", "", "", "", false, true},
        ValveCase{
            "NoPressureDrop", {.flow = 0.5, .pressureDrop = 0.0}, kTwoWayOnOff, "", "", "", "", false, true},
        // A zero flow asks for Kv 0: the smallest valve stands in, with authority 0, and the unit is named.
        ValveCase{
            "NoWaterFlow", {.flow = 0.0}, kTwoWayOnOff, "V2D15K025", "0.25", "0.00", "66.00", true, true}),
    [](const ::testing::TestParamInfo<ValveCase>& info) { return std::string(info.param.name); });

TEST(ValveSelection, ShowsThePressureDropOfTheUnitAndLeavesItOutWhenTheSpeedIsUnknown) {
    // A is an ordinary unit, B has a speed that names none of the three performances, and C has a
    // known speed but no pressure drop.
    const ValveSelection selection =
        Select({ValveUnit({.tag = "A", .pressureDrop = 20.5}), ValveUnit({.tag = "B", .speed = "Fast"}),
                ValveUnit({.tag = "C", .pressureDrop = 0.0})});
    EXPECT_EQ(selection.rows[0][kPressureDrop], "20.5");
    EXPECT_EQ(selection.rows[0][kSizeMM], "15");
    EXPECT_EQ(selection.rows[0][kCloseOff], "250");
    EXPECT_EQ(selection.rows[1][kPressureDrop], "");
    // A stored zero is shown as "0", unlike the empty text of B, whose figure can't be looked up
    // at all. Neither gets a valve, which makes the two notes, in unit order with B first.
    EXPECT_EQ(selection.rows[2][kPressureDrop], "0");
    ASSERT_EQ(selection.notes.size(), 2u);
    EXPECT_NE(selection.notes[0].find("\"Fast\""), std::string::npos) << selection.notes[0];
}

// A unit's pressure drop is shown as the unit stores it, in its own caption, never converted: the files
// and sheets keep the figure, and the details name its caption.
struct PressureDropCase {
    const char* name;
    const char* caption;
    double stored;
    const char* shown;
};

class PressureDropTest : public ::testing::TestWithParam<PressureDropCase> {};

// Flow, speed and flow caption are the same in every case, so only the stored figure and its
// caption vary. The valve found is not checked, since it may change with the pressure drop.
TEST_P(PressureDropTest, IsShownAsTheUnitStoresIt) {
    const PressureDropCase& c = GetParam();
    const ValveSelection selection = Select({ValveUnit({.speed = "HIGH",
                                                        .flow = 3.0,
                                                        .flowCaption = "USgpm",
                                                        .pressureDrop = c.stored,
                                                        .pressureDropCaption = c.caption})});
    ASSERT_EQ(selection.rows.size(), 1u);
    EXPECT_EQ(selection.rows[0][kPressureDrop], c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    UnitCaptions, PressureDropTest,
    ::testing::Values(PressureDropCase{"Kilopascals", "kPa", 20.5, "20.5"},
                      PressureDropCase{"FeetOfWater", "ft.wg", 5.32, "5.32"},
                      PressureDropCase{"FeetOfWaterOneDecimal", "ft.wg", 4.6, "4.6"},
                      PressureDropCase{"PoundsPerSquareInch", "PSI", 2.0, "2"}),
    [](const ::testing::TestParamInfo<PressureDropCase>& info) { return std::string(info.param.name); });

// A record whose tag begins with a zero byte is passed over; the units after it keep their record numbers.
TEST(ValveSelection, PassesOverARecordNeverWritten) {
    std::vector<engine::UnitRecord> units = ThreeUnits();
    engine::UnitRecord hole;
    hole.unitTag = std::string(12, '\0');
    // Put in at index 2, the hole becomes record 3 and moves FCU-3 to record 4.
    units.insert(units.begin() + 2, hole);
    const ValveSelection selection = Select(units);
    ASSERT_EQ(selection.rows.size(), 3u);
    EXPECT_EQ(selection.rows[1][kSno], "2");
    // The number is the record's place in the unit file, not the row's place in the selection.
    // Counting rows instead would give "3" here and point at the hole.
    EXPECT_EQ(selection.rows[2][kSno], "4");
    EXPECT_EQ(selection.rows[2][kUnitTag], "FCU-3");
    // The hole is skipped silently, unlike a real unit for which no valve is found.
    EXPECT_TRUE(selection.notes.empty());
}

TEST(ValveSummary, OneLinePerPartNumberThenTheActuatorsAndTheirTotal) {
    // The quantities 2, 3 and 1 make the 6 actuators. The 7 of the unit added below must not
    // count, because at 3.0 L/s no valve is large enough for it.
    std::vector<engine::UnitRecord> units = ThreeUnits();
    // A unit without a valve changes neither a line nor the actuator count.
    units.insert(units.begin() + 1, ValveUnit({.tag = "BIG", .flow = 3.0, .qty = 7}));
    const ValveSelection selection = Select(units);
    std::vector<PartLine> lines = SummarizeValves(selection.rows, "On-Off");
    // Runs before the lines are compared, so the comparison sees them as this call leaves them.
    // The sum is 5 x 73 = 365 plus 69, that is 434; the actuator line has no price and adds
    // nothing.
    const double total = ValveSelectionTotal(lines);
    // FCU-1 and FCU-2 share a line although one is a first pick and the other a re-pick: lines are
    // joined by part number, whatever the kv text looks like.
    const std::vector<PartLine> expected{{"V2D15K400", "5", "73.00", "365"},
                                         {"V2D15K160", "1", "69.00", "69"},
                                         {"AT230-OF-100N", "6", "", ""}};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(total, 434.0);

    // The actuator line follows the type passed in, not the one in the rows, which were selected
    // as on-off.
    std::vector<PartLine> modulating = SummarizeValves(selection.rows, "Modulating");
    EXPECT_EQ(modulating.back().partNo, "AM24-010V-100N");
}

// The actuator line is present even with nothing to count, so code that takes the last line as the
// actuators also works for an empty project.
TEST(ValveSummary, NoUnitsGiveTheActuatorLineAlone) {
    std::vector<PartLine> lines = SummarizeValves({}, "On-Off");
    EXPECT_EQ(ValveSelectionTotal(lines), 0.0);
    EXPECT_EQ(lines, (std::vector<PartLine>{{"AT230-OF-100N", "0", "", ""}}));
}

class ProjectValvesTest : public testing::TemporaryFolderFixture {};

// A project without a unit file selects nothing and gets none; without a valve database nothing is read.
TEST_F(ProjectValvesTest, MissingFilesAreNotCreated) {
    std::filesystem::create_directories(Folder() / "projects");
    testing::CopyBuiltProgramFiles(Folder(), {"Valve.mdb"});
    const engine::ProjectFiles project(Folder() / "projects", "Tower A");
    // No unit file exists yet, so the result is empty; looking for units must not create the file
    // as a side effect.
    EXPECT_TRUE(SelectProjectValves(project, Folder(), kTwoWayOnOff).rows.empty());
    EXPECT_FALSE(std::filesystem::exists(project.UnitsPath()));

    std::filesystem::remove(Folder() / "Valve.mdb");
    // Appending creates the unit file, so from here on the project has three units and only the
    // database is missing.
    for (const engine::UnitRecord& unit : ThreeUnits()) {
        engine::AppendUnitRecord(project, unit);
    }
    EXPECT_THROW(SelectProjectValves(project, Folder(), kTwoWayOnOff), db::DbError);
    // The same project with the database from the program folder gives all three rows, which shows
    // that the failure above came from the database and not from the units.
    EXPECT_EQ(SelectProjectValves(project, kProgramFolder, kTwoWayOnOff).rows.size(), 3u);
}

// A valve database that cannot be read is named, without the statement that found it out: a file that is
// not a database, and a database without the valve table.
class UnreadableValveDatabaseTest : public testing::TemporaryFolderFixture,
                                    public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableValveDatabaseTest, IsNamedWithoutTheStatement) {
    const std::filesystem::path database = Folder() / "Valve.mdb";
    // The parameter is a C string, so it is wrapped in std::string to compare the text and not the
    // pointers. Anything other than "text" takes the second branch, a real database that has no
    // valve table.
    if (std::string(GetParam()) == "text") {
        std::ofstream(database) << "kv;SizeMM;Part2Way\n0.25;15;V2D15K025\n";
    } else {
        std::filesystem::copy_file(kProgramFolder / "FCU.dat", database);
    }
    std::filesystem::create_directories(Folder() / "projects");
    const engine::ProjectFiles project(Folder() / "projects", "Tower A");
    // Caught by hand because the message itself is examined. FAIL ends the test when nothing is
    // thrown, and an exception of another type passes the handler and is reported by the test
    // framework.
    try {
        SelectProjectValves(project, Folder(), kTwoWayOnOff);
        FAIL() << "selected from an unreadable valve database";
    } catch (const db::DbError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(database.string()), std::string::npos) << message;
        // "from valve" would be a piece of the SQL statement, and a double quote would show that a
        // quoted statement or name got into the text; the user should see only which file is at
        // fault.
        EXPECT_EQ(message.find("from valve"), std::string::npos) << message;
        EXPECT_EQ(message.find('"'), std::string::npos) << message;
    }
    // The project never had units, so the database is found unreadable even when there is nothing
    // to select, and that failure must not leave a new unit file behind.
    EXPECT_FALSE(std::filesystem::exists(project.UnitsPath()));
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableValveDatabaseTest,
                         ::testing::Values("text", "without_valve_table"));

} // namespace
} // namespace selvane::accessories
