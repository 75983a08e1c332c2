// The controls file and the valve file byte by byte, read back, refused quantities and failed writes.
#include "ValveUnits.h"

#include "accessories/controls/ControlsSelections.h"
#include "accessories/controls/ValveSelection.h"
#include "accessories/controls/ValveSummary.h"

#include "engine/records/ControlsFiles.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include "platform/runtime/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace selvane::accessories {
namespace {

namespace fs = std::filesystem;

class ControlsFilesTest : public testing::TemporaryFolderFixture {
protected:
    void SetUp() override {
        TemporaryFolderFixture::SetUp();
        fs::create_directories(Folder() / "projects");
        engine::WriteProjectRecord(Project(), engine::ProjectRecord{}, engine::ProjectPresence::New);
    }
    engine::ProjectFiles Project() const { return engine::ProjectFiles(Folder() / "projects", "Tower A"); }
    std::string Bytes(const char* extension) const {
        return engine::ReadFileContents(Project().WithExtension(extension));
    }
    // The files of the projects folder but the project's header and lock file.
    long FilesBesideTheLock() const {
        return std::count_if(fs::directory_iterator(Folder() / "projects"), fs::directory_iterator{},
                             [this](const fs::directory_entry& entry) {
                                 return entry.path() != Project().LockPath() &&
                                        entry.path() != Project().HeaderPath();
                             });
    }

    // The three units selected, summarised and priced, with thermostat quantities 10, 0, 0, 0, 0, 2 priced
    // from the demo table.
    static ControlsSelections Selected() {
        db::Connection valves;
        db::OpenConnection(valves, fs::path(SELVANE_PROGRAM_DIR) / "Valve.mdb");
        ControlsSelections selections;
        selections.valves = SelectValves(testing::ThreeUnits(), valves, {"2 - Way", "On-Off"}).rows;
        selections.summary = SummarizeValves(selections.valves, "On-Off");
        ValveSelectionTotal(selections.summary);
        selections.actuator = selections.summary.back();
        selections.summary.pop_back();
        selections.thermostats[0].quantity = "10";
        selections.thermostats[5].quantity = "2";
        db::Connection products;
        db::OpenConnection(products, fs::path(SELVANE_PROGRAM_DIR) / "FCU.dat");
        PriceThermostatLines(selections.thermostats, ReadControlsPrices(products));
        return selections;
    }
};

std::string Padded(const std::string& text, std::size_t width) {
    return text + std::string(width - text.size(), ' ');
}

// Values of damaged files that are no numbers (and a total beyond a Single) show empty cells, and a note
// names each file with their count; the rest is read as usual and nothing is thrown.
TEST_F(ControlsFilesTest, ValuesThatAreNoNumbersShowEmptyAndAreNamed) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::string noDescription(engine::ControlsRecord::kDescriptionWidth, '\0');
    const engine::ControlsRecord valve{"V2D15K400", noDescription, "Valve", 2, nan};
    const engine::ControlsRecord spare{"SP-1", noDescription, "Spare", 3, 3e38F};
    engine::ValveRecord row;
    row.UnitTag = "FCU-1";
    row.Valve = "V2D15K400";
    row.Kv = 1.6F;
    row.CloseOff = std::numeric_limits<float>::infinity();
    row.Price = nan;
    engine::WriteControlsAndValveFiles(Project(), {valve, spare}, {engine::ValveRecord{}, row});

    const LoadedSelections loaded = LoadControlSelections(Project());
    ASSERT_EQ(loaded.selections.summary.size(), 1u);
    EXPECT_EQ(loaded.selections.summary[0], (PartLine{"V2D15K400", "2", "", ""}));
    ASSERT_EQ(loaded.selections.spares.size(), 1u);
    EXPECT_EQ(loaded.selections.spares[0], (PartLine{"SP-1", "3", rt::CStr(3e38F), ""}));
    ASSERT_EQ(loaded.selections.valves.size(), 1u);
    EXPECT_EQ(loaded.selections.valves[0][kKv], "1.6");
    EXPECT_EQ(loaded.selections.valves[0][kCloseOff], "");
    EXPECT_EQ(loaded.selections.valves[0][kPrice], "");
    EXPECT_EQ(
        loaded.notes,
        (std::vector<std::string>{
            "The file \"Tower A.ctl\" holds 3 values that are no numbers; their cells are shown empty.",
            "The file \"Tower A.val\" holds 2 values that are no numbers; their cells are shown empty."}));
}

TEST_F(ControlsFilesTest, ControlsFileBytes) {
    SaveControlSelections(Project(), Selected());
    const std::string ctl = Bytes(".ctl");
    ASSERT_EQ(ctl.size(), 9u * 71u);
    const std::string valve = ctl.substr(0, 71);
    EXPECT_EQ(valve.substr(0, 20), Padded("V2D15K400", 20));
    EXPECT_EQ(valve.substr(20, 40), std::string(40, '\0'));
    EXPECT_EQ(valve.substr(60, 5), "Valve");
    EXPECT_EQ(valve.substr(65, 2), std::string("\x05\x00", 2));
    EXPECT_EQ(valve.substr(67, 4), std::string("\x00\x00\x92\x42", 4)); // 73.0
    EXPECT_EQ(ctl.substr(71, 20), Padded("V2D15K160", 20));
    // The summary's last line: the actuators of all six units, priced with their valves.
    const std::string actuator = ctl.substr(2 * 71, 71);
    EXPECT_EQ(actuator.substr(0, 20), Padded("AT230-OF-100N", 20));
    EXPECT_EQ(actuator.substr(20, 40), std::string(40, '\0'));
    EXPECT_EQ(actuator.substr(60, 5), "Actua");
    EXPECT_EQ(actuator.substr(65, 2), std::string("\x06\x00", 2));
    EXPECT_EQ(actuator.substr(67, 4), std::string(4, '\0'));

    const std::vector<engine::ControlsRecord> records = engine::ReadControlsFile(Project()).record;
    const int quantities[] = {10, 0, 0, 0, 0, 2};
    const ThermostatLines fixed = EmptyThermostatLines();
    for (std::size_t i = 0; i < kThermostatLines; ++i) {
        const std::string bytes = ctl.substr((3 + i) * 71, 71);
        EXPECT_EQ(bytes.substr(0, 20), Padded(fixed[i].model, 20));
        EXPECT_EQ(bytes.substr(20, 40), Padded(fixed[i].description, 40));
        EXPECT_EQ(records[3 + i].Kind, "Therm");
        EXPECT_EQ(records[3 + i].Qty, quantities[i]);
    }
    EXPECT_EQ(records[3].UnitPrice, 38.0F);
    EXPECT_EQ(records[8].UnitPrice, 148.0F);
    EXPECT_EQ(records[4].UnitPrice, 0.0F);
}

TEST_F(ControlsFilesTest, ValveFileBytes) {
    SaveControlSelections(Project(), Selected());
    const std::string val = Bytes(".val");
    ASSERT_EQ(val.size(), 4u * 97u);
    const engine::ValveRecord placeholder = engine::DecodeRecord<engine::ValveRecord>(val.substr(0, 97));
    EXPECT_EQ(placeholder, engine::ValveRecord{});
    EXPECT_EQ(val.substr(2, 10), std::string(10, ' '));
    const std::string first = val.substr(97, 97);
    EXPECT_EQ(first.substr(0, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(first.substr(2, 10), Padded("FCU-1", 10));
    EXPECT_EQ(first.substr(24, 4), std::string("\x00\x00\x80\x40", 4)); // kv 4.00
    EXPECT_EQ(first.substr(36, 4), std::string("\xE1\x7A\x14\x3F", 4)); // authority 0.58 as shown
    const engine::ValveRecord repick = engine::DecodeRecord<engine::ValveRecord>(val.substr(2 * 97, 97));
    EXPECT_EQ(repick.Valve, "V2D15K400");
    EXPECT_EQ(repick.Authority, 0.51F);
    EXPECT_EQ(repick.WaterFlow, 0.44F);
    EXPECT_EQ(repick.FlowUnit, "L/s");
    EXPECT_EQ(repick.WpdUnit, "kPa");
    EXPECT_EQ(repick.Price, 73.0F);
}

// What is loaded is what was shown when saved; loading and saving again writes the same bytes.
TEST_F(ControlsFilesTest, SaveLoadSaveKeepsTheBytes) {
    ControlsSelections selected = Selected();
    selected.valves[0][kUnitTag] = "ABCDEFGHIJKL";
    selected.spares.push_back({"TR-24", "3", "12.5", "37.5"});
    ValveRow noValve;
    noValve[kSno] = "4";
    noValve[kUnitTag] = "BIG";
    noValve[kPressureDrop] = "20";
    noValve[kQty] = "7";
    selected.valves.push_back(noValve);
    SaveControlSelections(Project(), selected);
    const std::string ctl = Bytes(".ctl");
    const std::string val = Bytes(".val");

    const LoadedSelections loaded = LoadControlSelections(Project());
    EXPECT_TRUE(loaded.notes.empty());
    const std::vector<PartLine> summary{{"V2D15K400", "5", "73", "365"}, {"V2D15K160", "1", "69", "69"}};
    EXPECT_EQ(loaded.selections.summary, summary);
    EXPECT_EQ(loaded.selections.actuator, (PartLine{"AT230-OF-100N", "6", "", ""}));
    EXPECT_EQ(loaded.selections.spares, (std::vector<PartLine>{{"TR-24", "3", "12.5", "37.5"}}));
    EXPECT_EQ(loaded.selections.thermostats[0].quantity, "10");
    EXPECT_EQ(loaded.selections.thermostats[0].unitMLP, "38");
    EXPECT_EQ(loaded.selections.thermostats[0].total, "380.00");
    EXPECT_EQ(loaded.selections.thermostats[1].quantity, "0");
    ASSERT_EQ(loaded.selections.valves.size(), 4u);
    EXPECT_EQ(loaded.selections.valves[3], noValve);
    const ValveRow& first = loaded.selections.valves[0];
    EXPECT_EQ(first[kUnitTag], "ABCDEFGHIJ");
    EXPECT_EQ(first[kKv], "4");
    EXPECT_EQ(first[kAuthority], "0.58");
    EXPECT_EQ(first[kPrice], "73");
    EXPECT_EQ(loaded.selections.valves[1][kWaterFlow], "0.44");

    SaveControlSelections(Project(), loaded.selections);
    EXPECT_EQ(Bytes(".ctl"), ctl);
    EXPECT_EQ(Bytes(".val"), val);
}

// A controls file saved before the actuator line was kept (two valve lines, the six thermostat lines) reads
// as it did: its summary has no actuator line, and saving it again adds none.
TEST_F(ControlsFilesTest, FilesSavedWithoutTheActuatorLineReadAsBefore) {
    std::vector<engine::ControlsRecord> records = ControlsRecords(Selected());
    records.erase(records.begin() + 2);
    ASSERT_EQ(records[1].Kind, "Valve");
    ASSERT_EQ(records[2].Kind, "Therm");
    engine::WriteControlsAndValveFiles(Project(), records, ValveRecords(Selected().valves));
    const std::string ctl = Bytes(".ctl");
    ASSERT_EQ(ctl.size(), 8u * 71u);

    const LoadedSelections loaded = LoadControlSelections(Project());
    EXPECT_TRUE(loaded.notes.empty());
    EXPECT_EQ(loaded.selections.summary.size(), 2u);
    EXPECT_FALSE(loaded.selections.actuator.has_value());
    EXPECT_EQ(loaded.selections.thermostats[5].quantity, "2");
    SaveControlSelections(Project(), loaded.selections);
    EXPECT_EQ(Bytes(".ctl"), ctl);
}

// An actuator line is read wherever it stands; a second one is named and passed over, and one with a price
// shows it as the other lines do.
TEST_F(ControlsFilesTest, ActuatorLinesOfAnEditedFile) {
    const std::string noDescription(engine::ControlsRecord::kDescriptionWidth, '\0');
    engine::WriteControlsAndValveFiles(Project(),
                                       {{"AM24-010V-100N", noDescription, "Actua", 3, 12.5F},
                                        {"V2D15K400", noDescription, "Valve", 3, 73.0F},
                                        {"AT230-OF-100N", noDescription, "Actua", 9, 0.0F}},
                                       {});
    const LoadedSelections loaded = LoadControlSelections(Project());
    EXPECT_EQ(loaded.selections.summary, (std::vector<PartLine>{{"V2D15K400", "3", "73", "219"}}));
    EXPECT_EQ(loaded.selections.actuator, (PartLine{"AM24-010V-100N", "3", "12.5", "37.5"}));
    EXPECT_EQ(loaded.notes, (std::vector<std::string>{
                                "The controls file holds 2 actuator lines; only the first was read."}));
}

TEST_F(ControlsFilesTest, MissingFilesReadEmptyAndAreNotCreated) {
    const LoadedSelections loaded = LoadControlSelections(Project());
    EXPECT_TRUE(loaded.selections.summary.empty());
    EXPECT_TRUE(loaded.selections.valves.empty());
    EXPECT_EQ(loaded.selections.thermostats, EmptyThermostatLines());
    EXPECT_EQ(FilesBesideTheLock(), 0);
}

// A thermostat block cut short is read as far as it goes and named; the records after it still count.
TEST_F(ControlsFilesTest, ShortThermostatBlockIsNamed) {
    std::vector<engine::ControlsRecord> records{{"TH-CL100", "Classical Model", "Therm", 4, 38.0F},
                                                {"TH-MF200", "", "Therm", 1, 96.0F},
                                                {"V2D15K400", std::string(40, '\0'), "Valve", 2, 73.0F},
                                                {"X", "", "Other", 9, 1.0F}};
    engine::WriteControlsAndValveFiles(Project(), records, {});
    const LoadedSelections loaded = LoadControlSelections(Project());
    EXPECT_EQ(loaded.selections.thermostats[0].total, "152.00");
    EXPECT_EQ(loaded.selections.thermostats[1].quantity, "1");
    EXPECT_EQ(loaded.selections.thermostats[2].quantity, "");
    EXPECT_EQ(loaded.selections.summary, (std::vector<PartLine>{{"V2D15K400", "2", "73", "146"}}));
    ASSERT_EQ(loaded.notes.size(), 1u);
    EXPECT_NE(loaded.notes[0].find("2 of the six"), std::string::npos) << loaded.notes[0];
}

// A typed quantity is saved as the number it shows or refused, naming its line and the text: only digits
// (blanks around them aside) from 0 to 32767 are saved, an empty box as 0. The refusal states that rule,
// blanks included, so that it does not contradict a quantity such as " 7" that was saved.
struct TypedQuantity {
    const char* name;
    const char* typed;
    int saved; // -1: refused
};

class TypedQuantityTest : public ::testing::TestWithParam<TypedQuantity> {};

TEST_P(TypedQuantityTest, IsSavedAsShownOrRefused) {
    const TypedQuantity& c = GetParam();
    ControlsSelections selections;
    selections.thermostats[4].quantity = c.typed;
    const std::string refusal = QuantityRefusal(selections);
    if (c.saved < 0) {
        EXPECT_NE(refusal.find(std::string("\"") + c.typed + "\""), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("thermostat " + selections.thermostats[4].model), std::string::npos)
            << refusal;
        EXPECT_NE(
            refusal.find("from 0 to 32767 written in digits alone (blanks before or after it are ignored)"),
            std::string::npos)
            << refusal;
        return;
    }
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(ControlsRecords(selections)[4].Qty, c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Thermostat, TypedQuantityTest,
    ::testing::Values(TypedQuantity{"Empty", "", 0}, TypedQuantity{"Zero", "0", 0},
                      TypedQuantity{"Digits", "12", 12}, TypedQuantity{"BlanksAround", "  12 ", 12},
                      TypedQuantity{"LeadingBlank", " 7", 7}, TypedQuantity{"LeadingZeros", "00012", 12},
                      TypedQuantity{"Largest", "32767", 32767}, TypedQuantity{"GroupSeparator", "1,000", -1},
                      TypedQuantity{"TrailingLetter", "12a", -1},
                      TypedQuantity{"BlankBetweenDigits", "1 2", -1}, TypedQuantity{"PlusSign", "+5", -1},
                      TypedQuantity{"MinusSign", "-3", -1}, TypedQuantity{"Fraction", "99.5", -1},
                      TypedQuantity{"PointZero", "5.0", -1}, TypedQuantity{"Half", "0.5", -1},
                      TypedQuantity{"Exponent", "1e3", -1}, TypedQuantity{"ExponentBeyondInteger", "1e9", -1},
                      TypedQuantity{"BeyondInteger", "32768", -1},
                      TypedQuantity{"FarBeyondInteger", "000999999999999999999", -1},
                      TypedQuantity{"LetterOnly", "x", -1}),
    [](const ::testing::TestParamInfo<TypedQuantity>& info) { return std::string(info.param.name); });

// Quantities of the summary, its actuator line and the spare lines are held to the same rule.
TEST(QuantityRefusal, NamesTheValveActuatorAndSpareLines) {
    ControlsSelections summed;
    summed.summary.push_back({"V2D15K400", "40000", "73.00", ""});
    EXPECT_NE(QuantityRefusal(summed).find("V2D15K400"), std::string::npos);
    ControlsSelections actuators;
    actuators.actuator = PartLine{"AT230-OF-100N", "40000", "", ""};
    EXPECT_NE(QuantityRefusal(actuators).find("AT230-OF-100N"), std::string::npos);
    ControlsSelections spares;
    spares.spares.push_back({"TR-24", "2,5", "18", ""});
    EXPECT_NE(QuantityRefusal(spares).find("TR-24"), std::string::npos);
}

// A write that fails at any step, in either file, leaves both old files (or their absence) as they were.
TEST_F(ControlsFilesTest, FailedWriteKeepsBothOldFiles) {
    for (const char* failing : {".ctl", ".val"}) {
        for (const engine::ReplaceStep step :
             {engine::ReplaceStep::TemporaryWritten, engine::ReplaceStep::BeforeRename}) {
            const auto inject = [&](const fs::path& target, engine::ReplaceStep at) {
                if (target.extension() == failing && at == step) {
                    throw engine::RecordFileError("Cannot replace the file \"" + target.string() + "\"");
                }
            };
            fs::remove(Project().WithExtension(".ctl"));
            fs::remove(Project().WithExtension(".val"));
            EXPECT_THROW(SaveControlSelections(Project(), Selected(), inject), engine::RecordFileError);
            EXPECT_EQ(FilesBesideTheLock(), 0) << failing;

            SaveControlSelections(Project(), ControlsSelections{});
            const std::string ctl = Bytes(".ctl");
            const std::string val = Bytes(".val");
            try {
                SaveControlSelections(Project(), Selected(), inject);
                ADD_FAILURE() << "no failure";
            } catch (const engine::RecordFileError& error) {
                EXPECT_NE(std::string(error.what()).find(failing), std::string::npos) << error.what();
            }
            EXPECT_EQ(Bytes(".ctl"), ctl) << failing;
            EXPECT_EQ(Bytes(".val"), val) << failing;
            EXPECT_EQ(FilesBesideTheLock(), 2);
        }
    }
}

// What another copy of the program saves between a window's reading the files and its save: the files as it
// read them, changed by `change` (none: it saves nothing).
struct MeanwhileCase {
    const char* name;
    bool savedBefore; // the files were there when the window read them
    void (*change)(engine::ControlsAndValveFiles& files);
    bool asked; // the save finds a change and writes nothing
};

void PrintTo(const MeanwhileCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedMeanwhile : public ControlsFilesTest, public ::testing::WithParamInterface<MeanwhileCase> {};

// A save from the stored form the window read writes only when the files are as they were then; else it
// writes nothing and gives their stored form, from which a save writes over that change. The next save from
// the form of what was saved finds nothing to ask about.
TEST_P(SavedMeanwhile, IsFoundByTheSave) {
    const MeanwhileCase& c = GetParam();
    if (c.savedBefore) {
        SaveControlSelections(Project(), Selected());
    }
    const LoadedSelections shown = LoadControlSelections(Project());
    if (c.change != nullptr) {
        engine::ControlsAndValveFiles files = engine::ReadControlsAndValveFiles(Project());
        c.change(files);
        engine::WriteControlsAndValveFiles(Project(), files.controls.record, files.valves.record);
    }
    const std::string ctl = Bytes(".ctl");
    const std::string val = Bytes(".val");

    ControlsSelections mine = shown.selections;
    mine.thermostats[1].quantity = "7";
    const std::optional<engine::RecordBytes> storedNow =
        SaveControlSelections(Project(), mine, {}, shown.storedForm);
    ASSERT_EQ(storedNow.has_value(), c.asked);
    if (storedNow) {
        EXPECT_EQ(Bytes(".ctl"), ctl);
        EXPECT_EQ(Bytes(".val"), val);
        EXPECT_EQ(*storedNow, LoadControlSelections(Project()).storedForm);
        EXPECT_EQ(SaveControlSelections(Project(), mine, {}, *storedNow), std::nullopt);
    }
    EXPECT_EQ(LoadControlSelections(Project()).selections.thermostats[1].quantity, "7");

    ControlsSelections next = mine;
    next.thermostats[2].quantity = "1";
    EXPECT_EQ(SaveControlSelections(Project(), next, {}, StoredFormOf(mine)), std::nullopt);
    EXPECT_EQ(LoadControlSelections(Project()).storedForm, StoredFormOf(next));
}

INSTANTIATE_TEST_SUITE_P(
    AnotherCopy, SavedMeanwhile,
    ::testing::Values(
        MeanwhileCase{"NothingSaved", true, nullptr, false},
        MeanwhileCase{"ThermostatQuantity", true,
                      [](engine::ControlsAndValveFiles& files) { files.controls.record.back().Qty = 5; },
                      true},
        MeanwhileCase{"ValveRowOnly", true,
                      [](engine::ControlsAndValveFiles& files) { files.valves.record.back().Qty = 9; }, true},
        MeanwhileCase{"SameLinesSavedAgain", true, [](engine::ControlsAndValveFiles&) {}, false},
        MeanwhileCase{"FirstSaveOfTheProject", false,
                      [](engine::ControlsAndValveFiles& files) {
                          files.controls.record.push_back({"TH-CL100", "", "Therm", 1, 38.0F});
                      },
                      true}),
    [](const ::testing::TestParamInfo<MeanwhileCase>& info) { return std::string(info.param.name); });

// A save left staged, which the next read or save finishes, leaves the files holding the window's lines: the
// window's next save, from the form of those lines, asks nothing, while one from the form read before it
// finds the change.
TEST_F(ControlsFilesTest, SaveLeftStagedIsTheWindowsOwn) {
    SaveControlSelections(Project(), ControlsSelections{});
    const LoadedSelections shown = LoadControlSelections(Project());
    ControlsSelections mine = shown.selections;
    mine.thermostats[0].quantity = "4";
    const auto fail = [](const fs::path& target, engine::ReplaceStep at) {
        if ((target.extension() == ".ctl" && at == engine::ReplaceStep::BeforeRename) ||
            (target.extension() == ".val" && at == engine::ReplaceStep::StagedRemoval)) {
            throw std::system_error(EIO, std::generic_category());
        }
    };
    EXPECT_THROW(SaveControlSelections(Project(), mine, fail, shown.storedForm), engine::ChangeLeftStaged);

    ControlsSelections next = mine;
    next.thermostats[1].quantity = "2";
    EXPECT_NE(SaveControlSelections(Project(), next, {}, shown.storedForm), std::nullopt);
    EXPECT_EQ(SaveControlSelections(Project(), next, {}, StoredFormOf(mine)), std::nullopt);
    EXPECT_EQ(LoadControlSelections(Project()).storedForm, StoredFormOf(next));
}

} // namespace
} // namespace selvane::accessories
