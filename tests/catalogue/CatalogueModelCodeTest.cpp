/*
 * Pins the exact text of the catalogue's unit designations, blanks included. One table of cases
 * takes a finished designation and exchanges its filter and motor codes under one of three rules;
 * a second table composes the whole text from separate pieces, with a different pattern for each
 * series. Each table row runs as its own test, and the expected text is compared as a whole, so a
 * moved blank fails. Separate tests cover the exchange of the range and the shorter call used for
 * sheet labels.
 */
#include "catalogue/CatalogueModelCode.h"

#include <gtest/gtest.h>

#include <string>

namespace selvane::catalogue {
namespace {

// One row of the first table. The name becomes the end of the test's name, so it must be unique in
// the table and hold only letters, digits or underscores.
struct DesignationCase {
    const char* name;
    const char* model;
    // Decides which pieces of the model may change: both codes, or the filter code alone as in the
    // District Cooling and A-row cases.
    QbraDesignation rule;
    const char* filter;
    const char* ip;
    const char* region;
    // Picks the digit of the motor code in most cases: "A5" with true, "A6" with false for IP20.
    // Region "E" does not follow it, as IP54 gives "E6" with true.
    bool fiftyHz;
    const char* expected;
};

class QbraDesignationTest : public ::testing::TestWithParam<DesignationCase> {};

TEST_P(QbraDesignationTest, ComposesTheRowsDesignation) {
    const DesignationCase& c = GetParam();
    EXPECT_EQ(QbraCatalogueDesignation(c.model, c.rule, c.filter, c.ip, c.region, c.fiftyHz), c.expected);
}

// The last three pieces are the filter code, the motor code and the ending "L". For example, Nylon
// with IP54 in region "E" turns "G1 A5 L" into "F1 E6 L", and everything before stays.
constexpr const char* kStandard3 = "QBRA 02 ST CB 3 X G1 A5 L";
constexpr const char* kDistrictCooling = "QBRA 06 DC CB 4 X G1 A5 L";
constexpr const char* kARow = "QBRA 10 ST CB A X G1 A5 L";

INSTANTIATE_TEST_SUITE_P(
    Rows, QbraDesignationTest,
    ::testing::Values(
        // Filter and motor code of the Standard tables; the unit designation's motor codes hold.
        DesignationCase{"RailIp20At50Hz", kStandard3, QbraDesignation::FilterThenMotor, "8mm Rail", "IP20",
                        "U", true, "QBRA 02 ST CB 3 X G1 A5 L"},
        DesignationCase{"RailIp20At60Hz", kStandard3, QbraDesignation::FilterThenMotor, "8mm Rail", "IP20",
                        "U", false, "QBRA 02 ST CB 3 X G1 A6 L"},
        DesignationCase{"NylonIp54Europe", kStandard3, QbraDesignation::FilterThenMotor, "Nylon", "IP54", "E",
                        true, "QBRA 02 ST CB 3 X F1 E6 L"},
        DesignationCase{"AluminumIp54At50Hz", kStandard3, QbraDesignation::FilterThenMotor, "Aluminum",
                        "IP54", "R", true, "QBRA 02 ST CB 3 X F2 B5 L"},
        DesignationCase{"WideRailIp54At60Hz", kStandard3, QbraDesignation::FilterThenMotor, "27mm Rail",
                        "IP54", "U", false, "QBRA 02 ST CB 3 X G2 B6 L"},
        DesignationCase{"Ip23Europe", kStandard3, QbraDesignation::FilterThenMotor, "8mm Rail", "IP23", "E",
                        true, "QBRA 02 ST CB 3 X G1 E5 L"},
        DesignationCase{"Ip23Elsewhere", kStandard3, QbraDesignation::FilterThenMotor, "8mm Rail", "IP23",
                        "G", true, "QBRA 02 ST CB 3 X G1 SQ [IP23] L"},
        DesignationCase{"Ip42", kStandard3, QbraDesignation::FilterThenMotor, "Nylon", "IP42", "E", false,
                        "QBRA 02 ST CB 3 X F1 SQ [IP42] L"},
        DesignationCase{"NoIpChosen", kStandard3, QbraDesignation::FilterThenMotor, "Nylon", "", "U", true,
                        "QBRA 02 ST CB 3 X F1 A5 L"},
        // District Cooling: the filter code alone, whatever the IP rating, region and supply.
        DesignationCase{"DistrictCoolingAluminum", kDistrictCooling, QbraDesignation::FilterOnly, "Aluminum",
                        "IP54", "E", false, "QBRA 06 DC CB 4 X F2 A5 L"},
        // The A-row code replaces the rows and filter; nothing follows.
        DesignationCase{"ARowWideRail", kARow, QbraDesignation::ARow, "27mm Rail", "IP54", "U", false,
                        "QBRA 10 ST CB A X G2 A5 L"},
        DesignationCase{"ARowNylon", kARow, QbraDesignation::ARow, "Nylon", "IP20", "U", true,
                        "QBRA 10 ST CB A X F1 A5 L"},
        DesignationCase{"ARowNoFilter", kARow, QbraDesignation::ARow, "", "IP20", "U", true, kARow}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the range and the filter code change; the motor code "A5" is carried over. The filter
// becomes "F1" whatever stood there, and blanks around the range are trimmed, so " VE " gives "VE"
// without doubling the separators.
TEST(QbraOtherRangeDesignation, PutsTheRangeInAndF1BeforeTheEnding) {
    EXPECT_EQ(QbraOtherRangeDesignation(kStandard3, "CE"), "QBRA 02 ST CE 3 X F1 A5 L");
    EXPECT_EQ(QbraOtherRangeDesignation(kARow, " VE "), "QBRA 10 ST VE A X F1 A5 L");
}

// One row of the second table, holding the pieces in the order in which CatalogueModelCode takes
// them.
struct ComposedCase {
    const char* name;
    const char* series;
    const char* range;
    const char* size;
    const char* coil;
    const char* type;
    // Printed as a digit for cooling, but the QDRU case with coil "HC" prints the window's rows
    // text instead: 4 with {"A", true} gives "A".
    std::int16_t rows;
    const char* filter;
    const char* electrical;
    // Rows text and supply flag from the window. KRVE takes its last code from the flag, "A5" for
    // true and "A6" for false; the empty {} also gives "A5".
    DesignationWindow window;
    // Doubled blanks are part of the text. An empty electrical code still keeps its place, so QDRU
    // ends in "G2", two blanks and "L".
    const char* expected;
};

class ComposedDesignationTest : public ::testing::TestWithParam<ComposedCase> {};

TEST_P(ComposedDesignationTest, ComposesThePiecesInOrder) {
    const ComposedCase& c = GetParam();
    EXPECT_EQ(CatalogueModelCode(c.series, c.range, c.size, c.coil, c.type, c.rows, c.filter, c.electrical,
                                 c.window),
              c.expected);
}

// The last two cases fix the answer for a series that has no pattern: an empty text, not an error.
// The comparison is case-sensitive, so "qdru" falls there too, and a type of "STD" is not taken
// for "Std" but becomes "DC".
INSTANTIATE_TEST_SUITE_P(
    Pages, ComposedDesignationTest,
    ::testing::Values(
        ComposedCase{"QdruCooling", "QDRU", "CB", "08", "CC", "Std", 3, "F2", "A5", {}, "QDRU 08 ST CB 3 X F2 A5 L"},
        ComposedCase{"QdruHeatingTakesTheRowsText", "QDRU", "CB", "10", "HC", "Std", 4, "G2", "B6", {"A", true},
                        "QDRU 10 ST CB A X G2 B6 L"},
        ComposedCase{"QdruWithoutElectricalCode", "QDRU", "CB", "12", "CC", "DC", 4, "G2", "", {},
                        "QDRU 12 DC CB 4 X G2  L"},
        ComposedCase{"QdruSizeAndCoilTrimmed", " QDRU ", "CB", " 14 ", " CC ", " Standard ", 3, "G2", "A6", {},
                        "QDRU 14 ST CB 3 X G2 A6 L"},
        ComposedCase{"Zolt", "ZOLT", "CB", "12", "CC", "DC", 4, "G2", "B5", {},
                        "ZOLT SI GI 12 DC CB 4 Al SH X G2 B5  L"},
        ComposedCase{"Krve50Hz", "KRVE", "CC", "09", "CC", "Std", 3, "G2", "", {"3", true}, "KRVE CC 09 ST  A5"},
        ComposedCase{"Krve60Hz", "KRVE", "CC", "09", "CC", "Std", 3, "G2", "", {"3", false},
                        "KRVE CC 09 ST  A6"},
        ComposedCase{"KrveDistrictCooling", "KRVE", "HW", "03", "CC", "DC", 2, "G2", "", {"A", true},
                        "KRVE HW 03 DC  A5"},
        ComposedCase{"KrveSizeKeepsItsBlanks", "KRVE", "FM", " 12 ", "CC", "Std", 3, "G2", "", {},
                        "KRVE FM  12  ST  A5"},
        ComposedCase{"TypeInOtherCaseIsDistrictCooling", "QDRU", "CB", "08", "CC", "STD", 3, "G2", "A5", {},
                        "QDRU 08 DC CB 3 X G2 A5 L"},
        ComposedCase{"QbraHasNoComposedDesignation", "QBRA", "CB", "08", "CC", "Std", 3, "G2", "A5", {}, ""},
        ComposedCase{"SeriesCaseCounts", "qdru", "CB", "08", "CC", "Std", 3, "G2", "A5", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// No window is passed here, so the rows come from the number 3.
TEST(SheetModelCode, LabelsQdruLinesWithSeriesBlankAndSize) {
    const std::string code = SheetModelCode("QDRU", "CB", "08", "CC", "Std", 3, "G2", "");
    EXPECT_EQ(code, "QDRU 08 ST CB 3 X G2  L");
    // Four letters, one blank and a two-digit size make the seven characters of the label, so a
    // change to the start of the pattern would break the cut.
    EXPECT_EQ(code.substr(0, 7), "QDRU 08");
}

} // namespace
} // namespace selvane::catalogue
