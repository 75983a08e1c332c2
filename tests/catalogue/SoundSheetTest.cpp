/*
 * Makes sound sheets in a temporary program folder and compares their cells with direct look-ups
 * in the sound grids of the same databases. A test first puts a rows file in the folder if the
 * series needs one, then calls Make, which opens the databases and keeps them for the expected
 * spectra, so Expected has to come after Make. QDRU lines run through fixed sizes, speeds and
 * ESPs, while QBRA lines follow the records of the rows file. The last suite covers the input
 * checks, where a refusal must come with a message and without a sheet.
 */
#include "catalogue/SoundSheet.h"

#include "engine/conversion/RoundTo.h"
#include "platform/workbook/Address.h"
#include "platform/workbook/Reports.h"
#include "selection/rating/SoundPressure.h"
#include "tests/catalogue/SoundProgramFolder.h"
#include "tests/fixtures/DesktopLocaleFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace selvane::catalogue {
namespace {

using workbook::MakeAddress;

class SoundSheetTest : public testing::SoundProgramFolder {
protected:
    // The ESPs are passed as text, as they would be typed, so that the checks on numbers can be
    // tested too. They are in the given unit.
    SoundSheetResult Make(int series, int type, std::array<std::string, 3> esps, std::string unit = "Pa") {
        // Opened anew at each call and kept in the fixture, because data below is built from them
        // and Expected reads them after this method has returned.
        databases_ = OpenSoundSheetDatabases(Folder());
        SoundSheetData data{databases_->conversion, databases_->product, Folder()};
        return MakeSoundSheet({series, series == kSoundSeriesQBRA ? "QBRA" : "QDRU", type, esps, unit}, data);
    }
    // The spectrum the line's look-up gives.
    engine::SoundSpectrum Expected(const selection::SoundGrid& grid, const char* size, const char* speed,
                                   double esp) {
        // The ESP is in Pa here, whatever the unit of the sheet. If the grid has nothing for the
        // size, speed and ESP, value() throws and the test fails instead of comparing with an
        // empty spectrum.
        return selection::GridSound(databases_->product, grid, size, speed, esp).value();
    }
    // Empty until Make has run; a later Make in the same test replaces it.
    std::optional<SoundSheetDatabases> databases_;
};

// A cell without a number gives -1000, which is no level or ESP expected here, so a dash or an
// empty cell fails the comparison and is not mistaken for 0.
double Number(const workbook::Sheet& sheet, std::uint32_t row, std::uint32_t column) {
    return sheet.ValueAt(MakeAddress(row, column)).Number().value_or(-1000);
}
// A level as the sheet holds it: the shortest decimal of the single.
float Level(const workbook::Sheet& sheet, std::uint32_t row, std::uint32_t column) {
    return static_cast<float>(Number(sheet, row, column));
}
std::string Text(const workbook::Sheet& sheet, std::uint32_t row, std::uint32_t column) {
    return sheet.ValueAt(MakeAddress(row, column)).Text();
}

// The lines are nested by size, then speed, then ESP, and 7 x 3 x 3 = 63 of them fill rows 9 to
// 71. The loops below count the row up in that same order, so a line out of place fails on its
// label.
TEST_F(SoundSheetTest, QdruSoundPowerHasSixtyThreeLinesBySizeSpeedAndEsp) {
    const SoundSheetResult result = Make(kSoundSeriesQDRU, kSoundPower, {"0", "75", "150"});
    ASSERT_EQ(result.refusal, SoundSheetRefusal::None) << result.message;
    EXPECT_TRUE(result.missing.empty());
    const workbook::Sheet& sheet = result.sheet->ActiveSheet();
    EXPECT_EQ(Text(sheet, 8, 3), "Pa");
    const char* sizes[] = {"08", "10", "12", "14", "16", "18", "20"};
    const char* speeds[] = {"High", "Medium", "Low"};
    const double esps[] = {0, 75, 150};
    std::uint32_t row = 9;
    for (const char* size : sizes) {
        for (const char* speed : speeds) {
            for (const double esp : esps) {
                EXPECT_EQ(Text(sheet, row, 1), std::string("QDRU ") + size) << row;
                EXPECT_EQ(Text(sheet, row, 2), speed) << row;
                EXPECT_EQ(Number(sheet, row, 3), esp) << row;
                const auto levels = Expected(selection::kSoundPowerQDRU, size, speed, esp);
                // Slot 1 goes to column D and slot 9 to column L, since the ESP takes column C;
                // the levels count from 0, hence the slot - 1.
                for (std::uint32_t slot = 1; slot <= 9; ++slot)
                    EXPECT_EQ(Level(sheet, row, 3 + slot), levels.levels[slot - 1])
                        << row << " slot " << slot;
                ++row;
            }
        }
    }
    EXPECT_EQ(row, 72U);
    EXPECT_TRUE(sheet.ValueAt(MakeAddress(72, 1)).IsEmpty());
}

// On a German or Turkish desktop the sheets are made and written as under C: their levels, widths, heights
// and margins with the point.
TEST_F(SoundSheetTest, WrittenAsUnderCOnADecimalCommaDesktop) {
    // The QBRA sheet made below takes its lines from this rows file; the QDRU sheet does without
    // it.
    CopyDemoRowsFile();
    for (const char* desktop : {selvane::testing::kGermanDesktop, selvane::testing::kTurkishDesktop}) {
        // The function handed over makes and saves both sheets and returns their paths in a fixed
        // order, so that the files of separate runs can be paired.
        selvane::testing::ExpectWrittenAsUnderC(desktop, [this] {
            std::vector<std::filesystem::path> files;
            const SoundSheetResult sheets[] = {Make(kSoundSeriesQBRA, kSoundPressure, {"10", "20", "45"}),
                                               Make(kSoundSeriesQDRU, kSoundPower, {"0", "35", "100"})};
            for (const SoundSheetResult& result : sheets) {
                // The fatal assertions of GoogleTest need a function returning void, and this one
                // returns the files, so a missing sheet is reported by an exception with the
                // refusal's message.
                if (!result.sheet) {
                    throw std::runtime_error("no sound sheet: " + result.message);
                }
                files.push_back(workbook::SaveReport(*result.sheet, Folder(), "Sound", "Sheet"));
            }
            return files;
        });
    }
}

// Row 10 is the second line, size 08 at high speed with the second ESP, 35. Its first band must be
// rounded to one decimal, while the other eight slots must equal the grid's values unrounded.
TEST_F(SoundSheetTest, QdruSoundPressureRoundsTheFirstBandToOneDecimal) {
    const SoundSheetResult result = Make(kSoundSeriesQDRU, kSoundPressure, {"0", "35", "100"});
    ASSERT_EQ(result.refusal, SoundSheetRefusal::None) << result.message;
    const workbook::Sheet& sheet = result.sheet->ActiveSheet();
    const auto levels = Expected(selection::kSoundPressureQDRU, "08", "High", 35);
    EXPECT_EQ(Level(sheet, 10, 4), engine::RoundTo(levels.levels[0], 1));
    for (std::uint32_t slot = 2; slot <= 9; ++slot)
        EXPECT_EQ(Level(sheet, 10, 3 + slot), levels.levels[slot - 1]) << slot;
}

TEST_F(SoundSheetTest, QbraLinesFollowTheRowsFileWithTheEspsInRotation) {
    // The speeds are written in different cases and the ESPs are 60, 60, 60 and 0, so the lines
    // expected below can show that neither is copied to the sheet as it stands.
    WriteRowsFile(testing::RowsRecord("QBRA 02 ST CB 3 X G1 A5 L", "high", 60) +
                  testing::RowsRecord("QBRA 02 ST CB 3 X G1 A5 L", "mid", 60) +
                  testing::RowsRecord("QBRA 03 ST CB 3 X G1 A5 L", "low", 60) +
                  testing::RowsRecord("QBRA 04 ST CB 3 X G1 A5 L", "High", 0));
    const SoundSheetResult result = Make(kSoundSeriesQBRA, kSoundPressure, {"10", "20", "45"});
    ASSERT_EQ(result.refusal, SoundSheetRefusal::None) << result.message;
    const workbook::Sheet& sheet = result.sheet->ActiveSheet();
    struct Line {
        const char* label;
        const char* size;
        const char* speed;
        double esp;
    };
    // The ESPs come from the input by position and not from the record: the first three lines take
    // 10, 20 and 45, and the fourth starts again at 10 although its record says 0. The speeds
    // appear as High, Medium and Low.
    const Line lines[] = {{"QBRA 02", "02", "High", 10},
                          {"QBRA 02", "02", "Medium", 20},
                          {"QBRA 03", "03", "Low", 45},
                          {"QBRA 04", "04", "High", 10}};
    std::uint32_t row = 9;
    for (const Line& line : lines) {
        EXPECT_EQ(Text(sheet, row, 1), line.label);
        EXPECT_EQ(Text(sheet, row, 2), line.speed);
        EXPECT_EQ(Number(sheet, row, 3), line.esp);
        const auto levels = Expected(selection::kSoundPressureQBRA, line.size, line.speed, line.esp);
        // The QBRA pressure sheet leaves out the first slot: slot 2 stands in column D and slot 9
        // in column K, one column to the left of the QDRU layout. Column L therefore has to stay
        // empty.
        for (std::uint32_t slot = 2; slot <= 9; ++slot)
            EXPECT_EQ(Level(sheet, row, 2 + slot), levels.levels[slot - 1]) << row << " slot " << slot;
        EXPECT_TRUE(sheet.ValueAt(MakeAddress(row, 12)).IsEmpty()) << "column L of row " << row;
        ++row;
    }
    // Four records fill rows 9 to 12, so nothing may follow in row 13.
    EXPECT_TRUE(sheet.ValueAt(MakeAddress(13, 1)).IsEmpty());
}

TEST_F(SoundSheetTest, QbraSoundPowerOfTheDemoRowsFile) {
    CopyDemoRowsFile();
    const SoundSheetResult result = Make(kSoundSeriesQBRA, kSoundPower, {"0", "30", "60"});
    ASSERT_EQ(result.refusal, SoundSheetRefusal::None) << result.message;
    EXPECT_TRUE(result.missing.empty());
    const workbook::Sheet& sheet = result.sheet->ActiveSheet();
    // With 90 records the last line is row 9 + 89 = 98. Its place in the rotation is 89 % 3 = 2,
    // which gives the third ESP, 60.
    EXPECT_EQ(Text(sheet, 98, 1), "QBRA 14");
    EXPECT_EQ(Text(sheet, 98, 2), "Low");
    EXPECT_EQ(Number(sheet, 98, 3), 60);
    // On the QBRA power sheet column L holds the overall level worked out from the spectrum.
    EXPECT_EQ(Level(sheet, 98, 12), Expected(selection::kSoundPowerQBRA, "14", "Low", 60).Overall());
    EXPECT_TRUE(sheet.ValueAt(MakeAddress(99, 1)).IsEmpty());
}

// The look-up needs Pa while the sheet shows the unit of the input, so an ESP is converted to Pa
// for the levels and back again for column C.
TEST_F(SoundSheetTest, EspsInInchesOfWaterAreConvertedBothWays) {
    CopyDemoRowsFile();
    const SoundSheetResult result = Make(kSoundSeriesQBRA, kSoundPower, {"0", "0.1", "0.2"}, "in.wg");
    ASSERT_EQ(result.refusal, SoundSheetRefusal::None) << result.message;
    const workbook::Sheet& sheet = result.sheet->ActiveSheet();
    EXPECT_EQ(Text(sheet, 8, 3), "in.wg");
    // Row 10 has the second ESP. Converting there and back need not return exactly 0.1, hence the
    // tolerance.
    EXPECT_NEAR(Number(sheet, 10, 3), 0.1, 1e-6);
    const double pa = engine::UnitConvert(databases_->conversion, 0.1, "in.wg", "Pa");
    // Makes sure that the conversion took place: 0.1 in.wg is about 24.9 Pa, and a value passed on
    // unconverted would still be 0.1.
    EXPECT_GT(pa, 24);
    EXPECT_EQ(Level(sheet, 10, 4), Expected(selection::kSoundPowerQBRA, "02", "High", pa).levels[0]);
}

TEST_F(SoundSheetTest, LinesWithoutSoundRowsShowADashAndAreNamed) {
    // One record with sound data, one with a size the grid lacks and one with an unknown speed,
    // which become rows 9, 10 and 11.
    WriteRowsFile(testing::RowsRecord("QBRA 02 ST", "high", 0) + testing::RowsRecord("QBRA 09 ST", "mid", 0) +
                  testing::RowsRecord("QBRA 02 ST", "fast", 0));
    const SoundSheetResult result = Make(kSoundSeriesQBRA, kSoundPower, {"0", "30", "60"});
    // Missing sound data does not refuse the sheet. The lines keep their place with dashes and are
    // reported in result.missing.
    ASSERT_EQ(result.refusal, SoundSheetRefusal::None) << result.message;
    const workbook::Sheet& sheet = result.sheet->ActiveSheet();
    EXPECT_GT(Number(sheet, 9, 4), 0);
    // The label must still be there; the dashes stand in D to L in place of the levels.
    for (std::uint32_t row : {10U, 11U}) {
        EXPECT_FALSE(Text(sheet, row, 1).empty());
        for (std::uint32_t column = 4; column <= 12; ++column)
            EXPECT_EQ(Text(sheet, row, column), "-") << row << "," << column;
    }
    ASSERT_EQ(result.missing.size(), 2U);
    // The entry names the line as shown on the sheet: "mid" has become Medium, and 30 Pa is the
    // second ESP of the rotation, not the 0 of the record.
    EXPECT_NE(result.missing[0].find("QBRA 09 Medium at 30 Pa (row 10)"), std::string::npos)
        << result.missing[0];
    EXPECT_NE(result.missing[1].find("row 11"), std::string::npos) << result.missing[1];
    EXPECT_NE(MissingSoundMessage(result.missing).find("QBRA 09"), std::string::npos);
}

// GoogleTest finds PrintTo through the namespace of its argument and uses it to print the
// parameter of a failing case; without it the struct would be printed as raw bytes. It is declared
// ahead of the struct so that it is known wherever the type is used.
struct RefusalCase;
void PrintTo(const RefusalCase& c, std::ostream* os);

// One set of inputs with the outcome it must have. Cases that pass are included, with the refusal
// None, so that the limits are tested from both sides.
struct RefusalCase {
    const char* name;
    int series;
    // The case without chosen sound data gives -1 here; the others give one of the two sound
    // kinds.
    int type;
    std::array<std::string, 3> esps;
    const char* unit;
    // Whether the demo rows file is put in the folder first. A QBRA case without it must be
    // refused for that reason, while a QDRU case can pass without it.
    bool rowsFile;
    SoundSheetRefusal refusal;
    const char* message; // part of the message
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundSheetRefusals : public SoundSheetTest, public ::testing::WithParamInterface<RefusalCase> {};

// The expected refusal is compared exactly, but the message only has to contain the given part, so
// its other wording may change.
TEST_P(SoundSheetRefusals, RefusedBeforeAnythingIsWritten) {
    const RefusalCase& c = GetParam();
    if (c.rowsFile)
        CopyDemoRowsFile();
    const SoundSheetResult result = Make(c.series, c.type, c.esps, c.unit);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
    // A sheet must exist exactly when nothing was refused, so a refusal that still returns a
    // half-made sheet fails as well.
    EXPECT_EQ(result.sheet.has_value(), c.refusal == SoundSheetRefusal::None);
}

// The cases sit close to the limits. QBRA accepts exactly 60 Pa but refuses 0.25 in.wg, which is
// about 62 Pa, and anything below 0, while QDRU accepts 150 Pa. Equal ESPs count as in order and
// falling ones do not. A decimal comma or letters after the digits make an entry not a number.
INSTANTIATE_TEST_SUITE_P(Checks, SoundSheetRefusals,
                         ::testing::Values(RefusalCase{"EqualEspsPass",
                                                       kSoundSeriesQBRA,
                                                       kSoundPower,
                                                       {"30", "30", "60"},
                                                       "Pa",
                                                       true,
                                                       SoundSheetRefusal::None,
                                                       ""},
                                           RefusalCase{"DescendingEsps",
                                                       kSoundSeriesQBRA,
                                                       kSoundPower,
                                                       {"30", "20", "60"},
                                                       "Pa",
                                                       true,
                                                       SoundSheetRefusal::EspOrder,
                                                       "ESP is not defined in proper order"},
                                           RefusalCase{"TextAfterTheNumber",
                                                       kSoundSeriesQBRA,
                                                       kSoundPower,
                                                       {"0", "30x", "60"},
                                                       "Pa",
                                                       true,
                                                       SoundSheetRefusal::EspNotNumber,
                                                       "\"30x\" is not a number"},
                                           RefusalCase{"DecimalComma",
                                                       kSoundSeriesQBRA,
                                                       kSoundPower,
                                                       {"0", "2,5", "60"},
                                                       "Pa",
                                                       true,
                                                       SoundSheetRefusal::EspNotNumber,
                                                       "\"2,5\" is not a number"},
                                           RefusalCase{"EmptyBox",
                                                       kSoundSeriesQDRU,
                                                       kSoundPower,
                                                       {"0", "", "60"},
                                                       "Pa",
                                                       false,
                                                       SoundSheetRefusal::EspNotNumber,
                                                       "is not a number"},
                                           RefusalCase{"QbraAboveSixtyPaInInches",
                                                       kSoundSeriesQBRA,
                                                       kSoundPower,
                                                       {"0", "0.1", "0.25"},
                                                       "in.wg",
                                                       true,
                                                       SoundSheetRefusal::EspOutOfRange,
                                                       "The provided ESP is out of range."},
                                           RefusalCase{"QbraBelowZero",
                                                       kSoundSeriesQBRA,
                                                       kSoundPower,
                                                       {"-1", "30", "60"},
                                                       "Pa",
                                                       true,
                                                       SoundSheetRefusal::EspOutOfRange,
                                                       "out of range"},
                                           RefusalCase{"QbraExactlySixtyPasses",
                                                       kSoundSeriesQBRA,
                                                       kSoundPressure,
                                                       {"0", "60", "60"},
                                                       "Pa",
                                                       true,
                                                       SoundSheetRefusal::None,
                                                       ""},
                                           RefusalCase{"QdruAboveHundredPasses",
                                                       kSoundSeriesQDRU,
                                                       kSoundPressure,
                                                       {"0", "100", "150"},
                                                       "Pa",
                                                       false,
                                                       SoundSheetRefusal::None,
                                                       ""},
                                           RefusalCase{"NoSoundDataChosen",
                                                       kSoundSeriesQDRU,
                                                       -1,
                                                       {"0", "50", "100"},
                                                       "Pa",
                                                       false,
                                                       SoundSheetRefusal::NoSoundData,
                                                       "Please select Sound Data"},
                                           RefusalCase{"QbraWithoutRowsFile",
                                                       kSoundSeriesQBRA,
                                                       kSoundPower,
                                                       {"0", "30", "60"},
                                                       "Pa",
                                                       false,
                                                       SoundSheetRefusal::RowsFile,
                                                       "3Rstd.csv"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::catalogue
