/*
 * Checks the text that ComposeModelCode builds for a unit, mainly through a table of units and
 * their expected designations. For each row the test fills a ModelCodeUnit from the texts, ticks
 * the listed flags with SetFlags, composes the designation for the row's region and compares it
 * once the padding is stripped. A separate test pins the length of one worked example, and the
 * last one checks PadTo, which cuts or fills a text to a width counted in characters.
 */
#include "selection/options/ModelCode.h"

#include "selection/FixedText.h"
#include "tests/selection/options/FlagRefs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace selvane::selection;
using namespace selvane::selection::testing;

namespace {

// The rows of kCases list their values by position, so a member added or moved here shifts the
// values of every row.
struct DesignationCase {
    // Also becomes part of the test's name in GoogleTest, so it has to be unique within the table
    // and made of letters, digits and underscores.
    const char* name;
    const char* series;
    const char* model;
    const char* type;
    const char* range;
    const char* coilType;
    // A CC coil shows the count with a digit, an HC coil as a letter: among the QDRU rows 3 gives
    // A, 4 gives B, and 2 gives no letter at all, leaving "CB X".
    int rows;
    // In the KRVE rows a 50 Hz supply expects A5 and the 60 Hz one A6. Many QBRA and QDRU rows
    // leave the supply empty, and their motor segment follows from region and flags.
    const char* ps;
    // Ends the designation as L or R, except in the KRVE rows and the unknown series, which expect
    // no hand letter.
    const char* hand;
    // The order inside the list has no effect, because SetFlags just sets booleans; which motor
    // wins is up to ComposeModelCode. A row with O(8), O(7) and S(6) expects B5, one with O(8) and
    // S(6) expects B6.
    std::vector<FlagRef> set;
    // An empty text stands for a region that is not recognised; for QBRA it drops the motor
    // segment, as G and S do.
    const char* region;
    const char* expected; // before padding to 38 characters
};

// GoogleTest finds this overload through the namespace of DesignationCase and prints the row's
// name where it would otherwise dump the bytes of the struct.
void PrintTo(const DesignationCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const DesignationCase kCases[] = {
    // The four worked examples.
    {"QbraExample", "QBRA ", "08", "Std", "CB", "CC", 3, "220V/1P/50 Hz.", "Left", {O(1), O(5)}, "U",
     "QBRA  08 ST CB 3 E G1 X A5 L"},
    {"QdruExample", "QDRU ", "12", "DC", "CB", "HC", 4, "220V/1P/50 Hz.", "Right", {}, "R",
     "QDRU 12 DC CB B X G2 X A5 R"},
    {"ZoltExample", "ZOLT ", "10", "Std", "CB", "CC", 4, "220V/1P/50 Hz.", "Left", {O(14), O(3), O(7), O(10)}, "U",
     "ZOLT SI GI 10 ST CB 4E Bl SH E F1 A5 L"},
    {"KrveExample", "KRVE ", "03", "Std", "HW", "CC", 3, "220/240 50 Hz.", "Left", {O(2), O(1)}, "U",
     "KRVE HW 03 ST  A5 V2 CF"},
    // The series kept in four characters still gets its two blanks before the size.
    {"QbraTrimmedSeries", "QBRA", "08", "Std", "CB", "CC", 3, "220V/1P/50 Hz.", "Left", {O(1), O(5)}, "U",
     "QBRA  08 ST CB 3 E G1 X A5 L"},
    // The type read by the one rule of the type codes: the standard type as the windows name it too, and a
    // type that names neither as district cooling.
    {"QbraTypeNamedInFull", "QBRA", "08", "Standard", "CB", "CC", 3, "", "Left", {}, "G",
     "QBRA  08 ST CB 3 X G1 X L"},
    {"QbraTypeUnnamed", "QBRA", "08", "", "CB", "CC", 3, "", "Left", {}, "G", "QBRA  08 DC CB 3 X G1 X L"},
    // Motor segments by region.
    {"QbraRegionG", "QBRA", "08", "Std", "CB", "CC", 3, "", "Left", {O(5)}, "G", "QBRA  08 ST CB 3 X G1 X L"},
    {"QbraRegionS", "QBRA", "08", "Std", "CB", "CC", 3, "", "Right", {O(5)}, "S", "QBRA  08 ST CB 3 X G1 X R"},
    {"QbraRegionUnknown", "QBRA", "08", "Std", "CB", "CC", 3, "", "Right", {}, "", "QBRA  08 ST CB 3 X G1 X R"},
    {"QbraRegionE", "QBRA", "05", "DC", "CE", "HC", 4, "", "Left", {O(5)}, "E", "QBRA  05 DC CE A X F1 X E5 L"},
    {"QbraRegionEIp54At50", "QBRA", "05", "Std", "VC", "CC", 4, "", "Left", {O(7)}, "E",
     "QBRA  05 ST VC 4 X F1 X E6 L"},
    {"QbraRegionESixtyHertz", "QBRA", "05", "Std", "CB", "CC", 4, "", "Left", {O(6), O(8)}, "E",
     "QBRA  05 ST CB 4 X G1 X E5 L"},
    {"QbraRegionEMotorSq", "QBRA", "05", "Std", "CB", "CC", 4, "", "Left", {S(9)}, "E",
     "QBRA  05 ST CB 4 X G1 X SQ L"},
    {"QbraRegionUMotorOrder", "QBRA", "05", "Std", "CB", "CC", 4, "", "Left", {O(8), O(7), S(6)}, "R",
     "QBRA  05 ST CB 4 X G1 X B5 L"},
    {"QbraRegionUIp54At60", "QBRA", "05", "Std", "CB", "CC", 4, "", "Left", {O(8), S(6)}, "U",
     "QBRA  05 ST CB 4 X G1 X B6 L"},
    {"QbraRegionU127Volt", "QBRA", "05", "Std", "CB", "CC", 4, "", "Left", {S(10)}, "U",
     "QBRA  05 ST CB 4 X G1 X SQ L"},
    {"QbraFilterOrderOnCB", "QBRA", "05", "Std", "CB", "CC", 3, "", "Left", {O(3), O(4)}, "U",
     "QBRA  05 ST CB 3 X G2 X A5 L"},
    {"QbraAlFilterOnCB", "QBRA", "05", "Std", "CB", "CC", 3, "", "Left", {O(4)}, "U",
     "QBRA  05 ST CB 3 X F2 X A5 L"},
    {"QbraHeater220At50", "QBRA", "05", "Std", "CB", "CC", 3, "", "Left", {S(11)}, "U",
     "QBRA  05 ST CB 3 X G1 H A5 L"},
    {"QbraOtherHeaters", "QBRA", "05", "Std", "CB", "CC", 3, "", "Left", {S(12), S(13)}, "U",
     "QBRA  05 ST CB 3 X G1 X A5 L"},
    {"QdruRegionE", "QDRU", "16", "Std", "CB", "CC", 3, "", "Left", {O(3)}, "E", "QDRU 16 ST CB 3 X G2 X L"},
    {"QdruRegionG", "QDRU", "16", "Std", "CB", "HC", 3, "", "Left", {}, "G", "QDRU 16 ST CB A X G2 X L"},
    {"QdruOptions", "QDRU", "16", "Std", "CB", "CC", 4, "", "Right", {O(1), O(2), O(3), S(4)}, "U",
     "QDRU 16 ST CB 4 E F2 H B5 R"},
    {"QdruHeaterAt60", "QDRU", "16", "Std", "CB", "CC", 4, "", "Right", {S(5)}, "U",
     "QDRU 16 ST CB 4 X G2 X A5 R"},
    {"QdruHeatingOtherRows", "QDRU", "16", "Std", "CB", "HC", 2, "", "Right", {}, "U",
     "QDRU 16 ST CB X G2 X A5 R"},
    {"ZoltHeatingThreeRows", "ZOLT", "08", "DC", "CB", "HC", 3, "220V/1P/50 Hz.", "Right", {O(1), O(2), O(4)},
     "E", "ZOLT DI EP 08 DC CB A He SH X G2 A5 R"},
    // Mended: the rows letter of a ZOLT coil with heating gets its blank.
    {"ZoltHeatingFourRows", "ZOLT", "08", "Std", "CB", "HC", 4, "220V/1P/50 Hz.", "Right", {O(5), O(6), O(8)},
     "G", "ZOLT SI GI 08 ST CB B Cu CH XS G2 A5 R"},
    {"ZoltMotorOptions", "ZOLT", "08", "Std", "CB", "CC", 3, "220V/1P/50 Hz.", "Left", {O(12), O(13), O(9)}, "U",
     "ZOLT SI GI 08 ST CB 3 Al SH X G1 A6 L"},
    {"ZoltIp54At60", "ZOLT", "08", "Std", "CB", "CC", 3, "220V/1P/50 Hz.", "Left", {O(13), O(11)}, "U",
     "ZOLT SI GI 08 ST CB 3 Al SH X F2 B6 L"},
    {"ZoltSixtyHertzSupply", "ZOLT", "08", "Std", "CB", "CC", 3, "220V/1P/60 Hz.", "Left", {}, "U",
     "ZOLT SI GI 08 ST CB 3 Al SH X G2 B5 L"},
    // Mended: 39 characters would cut off the hand letter; the blank before it goes instead.
    {"ZoltLongestKeepsHand", "ZOLT", "10", "Std", "CB", "CC", 4, "220V/1P/50 Hz.", "Right",
     {O(1), O(2), O(14), O(3), O(6), O(7), O(8), O(10)}, "U", "ZOLT DI EP 10 ST CB 4E Bl CH ES F1 A5R"},
    {"ZoltLongestLeft", "ZOLT", "10", "Std", "CB", "CC", 4, "220V/1P/50 Hz.", "Left", {O(14), O(8)}, "U",
     "ZOLT SI GI 10 ST CB 4E Al SH XS G2 A5L"},
    {"KrveOtherRangeThreeWay", "KRVE", "24", "DC", "CC", "CC", 3, "208/230 60 Hz.", "Left", {O(2)}, "U",
     "KRVE CC 24 DC  A6 V3 X"},
    {"KrveOtherRangeNoValve", "KRVE", "12", "Std", "FM", "CC", 3, "220V/1P/50 Hz.", "Left", {O(3)}, "E",
     "KRVE FM 12 ST  A5 X X"},
    {"KrveHighWallNoOption", "KRVE", "06", "Std", "HW", "CC", 3, "220/240 50 Hz.", "Left", {O(3)}, "U",
     "KRVE HW 06 ST  A5 V3 X"},
    {"UnknownSeries", "ABCD ", "08", "Std", "CB", "CC", 3, "", "Left", {O(1)}, "U", "ABCD"},
};
// clang-format on

class DesignationCases : public ::testing::TestWithParam<DesignationCase> {};

TEST_P(DesignationCases, ComposesTheDesignation) {
    const DesignationCase& c = GetParam();
    // The flags start out empty, so just the slots named in the row end up ticked.
    ModelCodeUnit unit{c.series, c.model, c.type, c.range, c.coilType, c.rows, c.ps, c.hand, {}};
    SetFlags(unit.flags, c.set);
    const std::string code = ComposeModelCode(unit, c.region);
    // This is the check on the padding: the comparison below strips trailing blanks, so a
    // designation padded to the wrong width would pass there unnoticed.
    ASSERT_EQ(code.size(), kModelCodeWidth);
    // The index of the last non-blank plus one is the length without padding: for "ABCD" and its
    // blanks 3 + 1 = 4. An all-blank text gives npos, and npos + 1 wraps to 0, so an empty text is
    // compared.
    EXPECT_EQ(code.substr(0, code.find_last_not_of(' ') + 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Designations, DesignationCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComposeModelCode, WorkedExampleLengths) {
    OptionFlags qbra;
    qbra.Opt(1) = true;
    qbra.Opt(5) = true;
    const std::string code =
        ComposeModelCode({"QBRA ", "08", "Std", "CB", "CC", 3, "220V/1P/50 Hz.", "Left", qbra}, "U");
    // The hand letter stands at index 27, which makes the length 28. One blank instead of two
    // after QBRA would give 27.
    EXPECT_EQ(code.find_last_not_of(' ') + 1, 28U);
}

// Fixed-width members count characters, as the record's one-byte code page stores them: a caption with
// "°" is neither cut inside its character nor padded short.
TEST(FixedTextTest, CutsAndPadsByCharacters) {
    // The degree sign takes two bytes in UTF-8, so this text has three bytes but two characters; a
    // cut by bytes would lose the F.
    EXPECT_EQ(PadTo("°F", 2), "°F");
    // Two characters need two blanks to reach four, where a count of bytes would add just one.
    EXPECT_EQ(PadTo("°C", 4), "°C  ");
    EXPECT_EQ(PadTo("°Fahrenheit", 1), "°");
    EXPECT_EQ(PadTo("QBRA-CB", 4), "QBRA");
    // An empty text becomes blanks over the full width.
    EXPECT_EQ(PadTo("", 3), "   ");
}

} // namespace
