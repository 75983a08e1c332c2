#include "catalogue/CatalogueModelCode.h"

#include <gtest/gtest.h>

namespace selvane::catalogue {
namespace {

struct DesignationCase {
    const char* name;
    const char* model;
    QbraDesignation rule;
    const char* filter;
    const char* ip;
    const char* region;
    bool fiftyHz;
    const char* expected;
};

class QbraDesignationTest : public ::testing::TestWithParam<DesignationCase> {};

TEST_P(QbraDesignationTest, ComposesTheRowsDesignation) {
    const DesignationCase& c = GetParam();
    EXPECT_EQ(QbraCatalogueDesignation(c.model, c.rule, c.filter, c.ip, c.region, c.fiftyHz), c.expected);
}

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

TEST(QbraOtherRangeDesignation, PutsTheRangeInAndF1BeforeTheEnding) {
    EXPECT_EQ(QbraOtherRangeDesignation(kStandard3, "CE"), "QBRA 02 ST CE 3 X F1 A5 L");
    EXPECT_EQ(QbraOtherRangeDesignation(kARow, " VE "), "QBRA 10 ST VE A X F1 A5 L");
}

} // namespace
} // namespace selvane::catalogue
