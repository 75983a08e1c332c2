/*
 * Exercises what happens when the defaults tab is set, from checking its boxes to writing its
 * record. CheckDefaultsForSet turns the tab and its limits into messages, a pass flag, a focus and
 * replacement texts for two boxes, while BuildDefaultsRecord copies the boxes into a record.
 * SaveDefaultsRecord writes a record if the stored bytes still equal those it is given for
 * comparison. UnitsMatchDefaults and ProjectHoldsUnits answer from the project's files; the checks
 * themselves take the unit comparison as a flag and need no files.
 */
#include "project/defaults/DefaultsSet.h"

#include "engine/air/MoistAirState.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/Format.h"
#include "selection/store/StoredForm.h"
#include "tests/fixtures/ProgramFolderFixture.h"
#include "tests/fixtures/UnitCaptionSets.h"
#include "tests/project/defaults/DemoConversion.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace selvane;
using namespace selvane::project;
using selection::NoticeIcon;

namespace {

// A tab in international units that passes every check of Set, and limits as LoadLimits gives them.
DefaultsTab PassingTab() {
    DefaultsTab tab;
    tab.unitSystem = "International";
    tab.series = "QBRA";
    // The code before the blanks is what reaches the record: this text is stored as CB.
    tab.range = "CB  Ceiling Concealed with Back Plenum";
    tab.altitude = "0";
    tab.tolerance1 = "20";
    tab.tolerance2 = "20";
    tab.coolingSide = selection::WaterSide::LeavingWater;
    tab.cooling = {"24", "18", "", "", "", "", "7", "12", "", "60"};
    tab.captions = {"L/s", "m", "Pa", "°C", "°C", "kW", "kW", "°C", "°C", "L/s", "kPa"};
    return tab;
}

// Fixed numbers, not derived from the tab: a case that changes the dry bulb or altitude leaves the
// wet-bulb band where it is. The 74.7245 kPa are 25 ft.wg times 2.98898.
DefaultsLimits Limits() {
    DefaultsLimits limits;
    limits.altitude = selection::LimitPair{0, 3048};
    limits.dryBulb = selection::LimitPair{15.5f, 37.5f};
    limits.wetBulb = selection::LimitPair{14.5f, 18.5f};
    limits.enteringWater = selection::LimitPair{1.5f, 15.5f};
    limits.leavingWater = selection::LimitPair{4.5f, 21};
    limits.pressureDropMaximum = 74.7245f;
    return limits;
}

// The change is a plain function pointer, so the lambdas given for it cannot capture. The CE Mark
// and unit answers are handed straight to the check.
struct SetCase {
    const char* name;
    void (*change)(DefaultsTab&);
    bool ceMark;
    bool unitsMatch;
    std::vector<TabMessage> messages;
    bool passed;
};

// Has to be defined before kSetCases, which copies it while the globals are initialised in order.
const TabMessage kCeMark{"CE Mark option is not selected", NoticeIcon::Information, "Message"};

// Each case alters a passing tab or a flag. The CE Mark notice lets the checks go on, so an
// altitude of 4000 adds a second message; an altitude of 3049 stops them, so the dry bulb of 50 is
// not reported. With WaterFlow chosen, a leaving water of 5 passes below the entering 7, being
// still within 4.5 to 21. The tolerance 32768 is one above the largest accepted.
const SetCase kSetCases[] = {
    {"Passes", [](DefaultsTab&) {}, true, true, {}, true},
    {"NoSeries",
     [](DefaultsTab& t) { t.series.clear(); },
     true,
     true,
     {{"Please select series", NoticeIcon::Information, "Message"}},
     false},
    {"QdruWithoutCeMarkGoesOn", [](DefaultsTab& t) { t.series = "QDRU"; }, false, true, {kCeMark}, true},
    {"QdruWarningThenStop",
     [](DefaultsTab& t) { t.series = "QDRU", t.altitude = "4000"; },
     false,
     true,
     {kCeMark, {"Altitude is outside the limits : [ m ]  0 - 3048", NoticeIcon::None, ""}},
     false},
    {"EqualWaterTemperatures",
     [](DefaultsTab& t) { t.cooling.LWT = "7"; },
     true,
     true,
     {{"Please provide proper Water Tempuratures", NoticeIcon::Information, ""}},
     false},
    {"WaterFlowBasisLeavesTheOrder",
     [](DefaultsTab& t) { t.coolingSide = selection::WaterSide::WaterFlow, t.cooling.LWT = "5"; },
     true,
     true,
     {},
     true},
    {"ValuesEqualToTheirLimitsPass",
     [](DefaultsTab& t) {
         // Both ends belong to the permitted range. The wet bulb of 18.5 passes beside a dry bulb
         // of 15.5 because it is compared with its band, not with the dry bulb.
         t.altitude = "3048", t.cooling.EDB = "15.5", t.cooling.EWB = "18.5", t.cooling.EWT = "15.5",
         t.cooling.LWT = "21";
     },
     true,
     true,
     {},
     true},
    {"AltitudeBeforeDryBulb",
     [](DefaultsTab& t) { t.altitude = "3049", t.cooling.EDB = "50"; },
     true,
     true,
     {{"Altitude is outside the limits : [ m ]  0 - 3048", NoticeIcon::None, ""}},
     false},
    {"DryBulb",
     [](DefaultsTab& t) { t.cooling.EDB = "15.4"; },
     true,
     true,
     {{"Entering Dry Bulb Temp. for Cooling Coil is outside the limits : [ °C ]  15.5 - 37.5",
       NoticeIcon::None, ""}},
     false},
    {"EnteringWater",
     [](DefaultsTab& t) { t.cooling.EWT = "1"; },
     true,
     true,
     {{"Entering Water Temp. for Cooling Coil is outside the limits : [ °C ]  1.5 - 15.5", NoticeIcon::None,
       ""}},
     false},
    {"LeavingWater",
     [](DefaultsTab& t) { t.cooling.LWT = "22"; },
     true,
     true,
     {{"Leaving Water Temp. for Cooling Coil is outside the limits : [ °C ]  4.5 - 21", NoticeIcon::None,
       ""}},
     false},
    {"ToleranceBeyondAnInteger",
     [](DefaultsTab& t) { t.tolerance2 = "32768"; },
     true,
     true,
     {{"The tolerance 32768 % is beyond what a tolerance holds: a whole number from -32768 to 32767.",
       NoticeIcon::Information, ""}},
     false},
    // A tag or identification the project files would store with "?" in place of some characters.
    {"UnitTagTheFilesCannotStore",
     [](DefaultsTab& t) { t.unitTag = "Зона-1"; },
     true,
     true,
     {{"Unit Tag \"Зона-1\" holds characters the project files cannot store (Зона); the defaults were not "
       "saved.",
       NoticeIcon::Information, ""}},
     false},
    {"IdentificationTheFilesCannotStore",
     [](DefaultsTab& t) { t.location = "Lobby Ω"; },
     true,
     true,
     {{"Identification \"Lobby Ω\" holds characters the project files cannot store (Ω); the defaults were "
       "not "
       "saved.",
       NoticeIcon::Information, ""}},
     false},
    // A control character pasted into the tag: the box shows a blank, the record would keep the character.
    {"UnitTagWithATab",
     [](DefaultsTab& t) { t.unitTag = "FCU\t"; },
     true,
     true,
     {{"Unit Tag \"FCU\" holds a tab, which the project files cannot keep; the defaults were not saved.",
       NoticeIcon::Information, ""}},
     false},
    {"Windows1252LettersAreStored",
     [](DefaultsTab& t) { t.unitTag = "Café-1", t.location = "Müller ½"; },
     true,
     true,
     {},
     true},
    {"OtherUnitsThanStored",
     [](DefaultsTab&) {},
     true,
     false,
     {{"Same units are to be used within a project", NoticeIcon::Information, ""}},
     false},
};

class SetChecks : public ::testing::TestWithParam<SetCase> {};

} // namespace

TEST_P(SetChecks, MessagesInTheirOrder) {
    DefaultsTab tab = PassingTab();
    GetParam().change(tab);
    const SetCheck check =
        CheckDefaultsForSet(tab, Limits(), DemoConversion(), GetParam().ceMark, GetParam().unitsMatch);
    EXPECT_EQ(check.messages, GetParam().messages);
    EXPECT_EQ(check.passed, GetParam().passed);
    // No case in the table has a wet bulb outside its band or a pressure drop at or below 0, so
    // neither box may get a replacement text.
    EXPECT_FALSE(check.wetBulbText.has_value());
    EXPECT_FALSE(check.pressureDropText.has_value());
}

// The prefix names this suite Steps/SetChecks, apart from the plain SetChecks tests below;
// GoogleTest does not accept different fixture classes under one suite name. Case names become
// test names and have to be unique.
INSTANTIATE_TEST_SUITE_P(Steps, SetChecks, ::testing::ValuesIn(kSetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A text the files cannot store puts the focus into its box.
TEST(SetChecks, UnstorableTextTakesTheFocus) {
    DefaultsTab tab = PassingTab();
    tab.location = "Зал";
    EXPECT_EQ(CheckDefaultsForSet(tab, Limits(), DemoConversion(), true, true).focus,
              SetCheck::Focus::Identification);
    // The identification is still unstorable here, so the focus on the tag shows that the tag
    // takes precedence.
    tab.unitTag = "Зал-1";
    EXPECT_EQ(CheckDefaultsForSet(tab, Limits(), DemoConversion(), true, true).focus,
              SetCheck::Focus::UnitTag);
}

// A wet bulb outside its band: the two-line message, and the wet bulb at 50 % of the dry bulb and altitude
// shown, with one decimal; nothing is saved.
TEST(SetChecks, WetBulbOutsideGivesTheFiftyPercentValue) {
    DefaultsTab tab = PassingTab();
    tab.cooling.EWB = "20";
    // 500 m, about 1640.42 ft, is within the altitude limits, so it affects the replacement value
    // without raising a message of its own.
    tab.altitude = "500";
    const SetCheck check = CheckDefaultsForSet(tab, Limits(), DemoConversion(), true, true);
    ASSERT_EQ(check.messages.size(), 1u);
    EXPECT_EQ(check.messages[0].text,
              "Entering Wet Bulb Temp. for Cooling Coil is outside the limits : [ °C ]  14.5 - 18.5\r\n"
              "Value at 50% Relative Humidity is move to the input box");
    EXPECT_FALSE(check.passed);
    const double wetBulbF = engine::WetBulbTemperature(24 * 1.8 + 32, 50, 500 / 0.3048);
    EXPECT_EQ(check.wetBulbText, rt::Format((wetBulbF - 32) / 1.8, "#0.0"));
}

// A maximum pressure drop not above 0 takes the upper limit and the checks go on; without a WPD row it
// stays as typed.
TEST(SetChecks, PressureDropNotAboveZeroTakesTheUpperLimit) {
    for (const char* typed : {"0", "", "-3"}) {
        DefaultsTab tab = PassingTab();
        tab.cooling.WPD = typed;
        const SetCheck check = CheckDefaultsForSet(tab, Limits(), DemoConversion(), true, true);
        EXPECT_EQ(check.pressureDropText, "74.7245") << typed;
        EXPECT_TRUE(check.passed) << typed;
    }
    DefaultsTab tab = PassingTab();
    tab.cooling.WPD = "0";
    DefaultsLimits withoutRow = Limits();
    withoutRow.pressureDropMaximum.reset();
    // With the altitude limits gone too, 99999 passes, although it is far above the 3048 that
    // Limits() allows.
    withoutRow.altitude.reset();
    tab.altitude = "99999";
    const SetCheck check = CheckDefaultsForSet(tab, withoutRow, DemoConversion(), true, true);
    EXPECT_FALSE(check.pressureDropText.has_value());
    EXPECT_TRUE(check.passed) << "a value without limits is not checked";
}

// Each member reads its box as it shows: an emptied box stores 0, tolerances round halves to even.
TEST(BuildDefaultsRecord, MembersAsTheBoxesShowThem) {
    // The record starts with values the tab has to overwrite (TotCap 5, ALT 100) and others it has
    // to leave alone (Basis, unitTag).
    engine::DefaultsRecord record;
    record.CW.TotCap = 5;
    record.ALT = 100;
    record.Basis = "TC";
    record.unitTag = std::string(12, '\0');
    DefaultsTab tab = PassingTab();
    // The pair tells rounding rules apart: halves to even give 12 and 14, rounding up would give
    // 13 and 14, cutting off 12 and 13.
    tab.tolerance1 = "12.5";
    tab.tolerance2 = "13.5";
    tab.altitude = "";
    tab.airFlow = "250.5";
    tab.unitType = "District Cooling";
    tab.coil = "Cooling + Heating";
    tab.changeOver = true;
    // The order is EDB, EWB, LDB, LWB, TotCap, SenCap, EWT, LWT, WFR, WPD, so the two nines are
    // capacities.
    tab.heating = {"20", "16", "", "", "9", "9", "60", "40", "", "60"};
    tab.heatingSide = selection::WaterSide::WaterFlow;
    BuildDefaultsRecord(tab, record);
    EXPECT_EQ(record.tol1, 12);
    EXPECT_EQ(record.tol2, 14);
    EXPECT_EQ(record.CW.TotCap, 0);
    EXPECT_EQ(record.ALT, 0);
    EXPECT_EQ(record.AFR, 250.5);
    EXPECT_EQ(record.Basis, "TC") << "no basis chosen keeps the member";
    EXPECT_EQ(record.unitTag, std::string(12, '\0')) << "an unchanged unit tag keeps its stored bytes";
    EXPECT_EQ(record.range, "CB");
    EXPECT_EQ(record.Type, "DC");
    EXPECT_EQ(record.CoilType, "HC");
    EXPECT_TRUE(record.Change.IsTrue());
    // The 9 in the heating total capacity box does not reach the record.
    EXPECT_EQ(record.HW.TotCap, 0);
    // Each coil stores its own water side as a code: WaterFlow gives WFR, LeavingWater gives LWT.
    EXPECT_EQ(record.HW.totcapopt, "WFR");
    EXPECT_EQ(record.CW.totcapopt, "LWT");
    EXPECT_EQ(record.unit.Temp, "°C");
    EXPECT_EQ(record.unit.cap, "kW");
    EXPECT_EQ(SavedMessage(record), "QBRA Default Data is saved. ");
}

// The tests share the project name Alpha, and two begin by expecting that a file of it does not
// exist, so each needs a folder without leftovers from another.
class DefaultsFiles : public selvane::testing::ProgramFolderFixture {
protected:
    engine::ProjectFiles Alpha() const { return engine::ProjectFiles(ProgramFolder(), "Alpha"); }
};

// The stored captions come from the first of records 1 to 4 with an air flow above 0, not from the first
// with a dry bulb.
TEST_F(DefaultsFiles, UnitsMatchTheFirstRecordWithAnAirFlow) {
    const DefaultsCaptions international = PassingTab().captions;
    EXPECT_TRUE(UnitsMatchDefaults(Alpha(), international)) << "no defaults file";
    // Asking about the units must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(Alpha().DefaultsPath()));

    // Record 1 gets a dry bulb and Imperial captions but no air flow, record 3 an air flow of 200
    // and International captions. Choosing by dry bulb would pick °F and fail the match. Record 2
    // is not written, so the search has to get past it.
    engine::DefaultsRecord dryBulbOnly;
    dryBulbOnly.CW.EDB = 75;
    dryBulbOnly.unit = selvane::testing::ImperialCaptions();
    engine::DefaultsRecord withAirFlow;
    withAirFlow.AFR = 200;
    withAirFlow.unit = selvane::testing::InternationalCaptions();
    const engine::RecordFile file = engine::DefaultsFile(Alpha());
    engine::WriteRecord(file, 1, dryBulbOnly);
    engine::WriteRecord(file, 3, withAirFlow);
    EXPECT_TRUE(UnitsMatchDefaults(Alpha(), international));
    DefaultsCaptions fahrenheit = international;
    fahrenheit.enteringAir = "°F";
    EXPECT_FALSE(UnitsMatchDefaults(Alpha(), fahrenheit));
    DefaultsCaptions otherDrop = international;
    otherDrop.pressureDrop = "ft.wg";
    EXPECT_FALSE(UnitsMatchDefaults(Alpha(), otherDrop));
}

// The unit lists lock when the unit file holds a unit; a file of empty records does not lock.
TEST_F(DefaultsFiles, UnitsHeldByTheUnitFile) {
    EXPECT_FALSE(ProjectHoldsUnits(Alpha()));
    EXPECT_FALSE(std::filesystem::exists(Alpha().UnitsPath()));
    // The stream is a temporary that closes at the end of the statement, so its bytes are in the
    // file before the next check reads it.
    std::ofstream(Alpha().UnitsPath(), std::ios::binary)
        << std::string(engine::UnitRecord::kRecordLength, '\0');
    EXPECT_FALSE(ProjectHoldsUnits(Alpha()));
    // The empty record already in the file must not hide the unit added here.
    engine::UnitRecord unit;
    unit.unitTag = "FCU-1";
    unit.series = "QBRA";
    engine::AppendUnitRecord(Alpha(), unit);
    EXPECT_TRUE(ProjectHoldsUnits(Alpha()));
}

// Set between another copy's Set and this tab's showing of the defaults writes nothing and gives back the
// stored record as compared, over which a save with consent writes; defaults unchanged since they were shown
// are written at once.
TEST_F(DefaultsFiles, SetOverAnotherCopysDefaultsOnlyWithConsent) {
    engine::WriteProjectRecord(Alpha(), {}, engine::ProjectPresence::New);
    // Here shown is what the tab last displayed and mine the edited record; the save compares the
    // stored form of shown with the file.
    engine::DefaultsRecord shown = engine::ReadDefaultsRecord(Alpha()).record;
    engine::DefaultsRecord mine = shown;
    mine.series = "QBRA";
    mine.ALT = 50;
    EXPECT_EQ(SaveDefaultsRecord(Alpha(), mine, selection::StoredForm(shown)), std::nullopt);
    EXPECT_EQ(engine::ReadDefaultsRecord(Alpha()).record, mine);

    // The saved record becomes the one shown; then the other copy changes esp by a direct write,
    // which skips the comparison.
    shown = mine;
    engine::DefaultsRecord other = mine;
    other.esp = 75;
    engine::WriteDefaultsRecord(Alpha(), other);
    // The whole file is kept as bytes, so a change outside the record read back would show as
    // well.
    const std::string before = engine::ReadFileContents(Alpha().DefaultsPath());
    mine.ALT = 100;
    const std::optional<engine::RecordBytes> storedNow =
        SaveDefaultsRecord(Alpha(), mine, selection::StoredForm(shown));
    ASSERT_TRUE(storedNow.has_value());
    EXPECT_EQ(engine::ReadFileContents(Alpha().DefaultsPath()), before);
    // The returned bytes become the new basis for comparison, so the consent covers exactly that
    // stored state. The record is replaced whole: the other copy's esp of 75 is not merged in.
    EXPECT_EQ(SaveDefaultsRecord(Alpha(), mine, *storedNow), std::nullopt);
    EXPECT_EQ(engine::ReadDefaultsRecord(Alpha()).record, mine);
}
