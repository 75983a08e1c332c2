// The sound and electrical band: the printed spectrum values, the supply text, the CE mark per series and
// the motor IP rating read from each series' own flags.

#include "printing/content/SoundBandTexts.h"
#include "printing/content/MotorIpRating.h"
#include "tests/printing/fixtures/UnitFlags.h"

#include <gtest/gtest.h>

#include <vector>

namespace selvane::printing {
namespace {

// Checks the texts of the sound and electrical band. SoundBandOf takes a UnitRecord and a region
// and returns three rows of sound levels with the fan power, supply, catalogue note, CE mark and
// IP rating. The rating is then tested by itself through MotorIpRating, since the same flag number
// means different things in different series. The cases set flags on an otherwise nearly empty
// record, so what they expect follows from the series, the flags and the region.
TEST(SoundBandTextsTest, OctaveBandsAndOverallFirstBandLeftOut) {
    engine::UnitRecord unit;
    unit.series = "QBRA";
    unit.ps = "220V/1Ph/60 Hz";
    // Nine levels are stored and eight are printed. The 99.9 in front must not appear anywhere,
    // and the last value, 44.96, is the overall level, which prints as 45.0 in the eighth column.
    unit.SoundHigh.levels = {99.9F, 50.04F, 48.35F, 45, 42.5F, 40, 35.25F, 30, 44.96F};
    // A speed without levels prints "0.0" in its columns, not a blank or dashes.
    unit.SoundLow.levels = {};
    // The fan text joins two fields that are stored apart: this one gives 45.1 and FanPowerHigh
    // gives 52.4.
    unit.Fan.kW = 45.06;
    unit.FanPowerHigh = 52.35F;
    const SoundBandTexts t = SoundBandOf(unit, "U");
    EXPECT_EQ(t.rows[0].label, "High");
    EXPECT_EQ(t.rows[1].label, "Medium");
    // The trailing blank belongs to this label; the other two have none.
    EXPECT_EQ(t.rows[2].label, "Low ");
    // As a float, 48.35 lies slightly below its decimal value, so widening it to double and
    // rounding would give 48.3. The expected 48.4 needs the rounding to work on the decimal
    // digits; 52.35 in the fan power is the same case. 35.25 is an exact half and goes up to 35.3.
    EXPECT_EQ(t.rows[0].levels,
              (std::array<std::string, 8>{"50.0", "48.4", "45.0", "42.5", "40.0", "35.3", "30.0", "45.0"}));
    EXPECT_EQ(t.rows[2].levels[7], "0.0");
    EXPECT_EQ(t.fanPower, "45.1 / 52.4");
    EXPECT_EQ(t.powerSupply, "220V/1Ph/60 Hz ");
    EXPECT_EQ(t.catalogueNote, "[Pls. refer to catalogue for conditions]");
    EXPECT_EQ(t.ipRating, "IP 20");
    // Special request 10 replaces the supply text: unit.ps still says 220V, but 127V is printed,
    // and without the trailing blank that follows the stored supply.
    fixtures::SetFlags(unit, {}, {10});
    EXPECT_EQ(SoundBandOf(unit, "U").powerSupply, "127V/1Ph/60 Hz");
}

TEST(SoundBandTextsTest, CeMarkAndCatalogueNoteBySeries) {
    struct Case {
        const char* series;
        bool opt5;
        bool ceMark;
        const char* note;
    };
    const char* refer = "[Pls. refer to catalogue for conditions]";
    // QBRA carries the mark without option 5, QDRU needs the option, and ZOLT and KRVE show none
    // even with it. KRVE has no catalogue reference, and its note is a single blank, not an empty
    // text.
    const Case cases[] = {
        {"QBRA", false, true, refer}, {"QDRU", true, true, refer}, {"QDRU", false, false, refer},
        {"ZOLT", true, false, refer}, {"KRVE", true, false, " "},
    };
    for (const Case& c : cases) {
        engine::UnitRecord unit;
        unit.series = c.series;
        // The array counts from 0 and the option numbers from 1, so index 4 is option 5.
        unit.Opt[4] = c.opt5;
        const SoundBandTexts t = SoundBandOf(unit, "U");
        EXPECT_EQ(t.ceMark, c.ceMark) << c.series << c.opt5;
        EXPECT_EQ(t.catalogueNote, c.note) << c.series;
    }
}

// One motor rating case: the flags are listed by their numbers from 1, and region matters where a
// series reads it.
struct IpCase {
    const char* name;
    const char* series;
    std::vector<int> options;
    std::vector<int> specialRequests;
    const char* region;
    const char* expected;
};

class MotorIpRatingTest : public ::testing::TestWithParam<IpCase> {};

TEST_P(MotorIpRatingTest, ReadsTheFlagsOfItsSeries) {
    const IpCase& c = GetParam();
    engine::UnitRecord unit;
    unit.series = c.series;
    // The numbers are set one at a time and add up, which the cases with several flags need in
    // order to test which flag wins.
    for (int n : c.options) {
        fixtures::SetFlags(unit, {n}, {});
    }
    for (int n : c.specialRequests) {
        fixtures::SetFlags(unit, {}, {n});
    }
    EXPECT_EQ(MotorIpRating(unit, c.region), c.expected);
}

// The order of the checks shows where flags compete. Option 7 with request 8 gives IP 54, so the
// option beats the request's IP 42; requests 7 and 9 together give IP 23, so 7 is looked at first.
// Option 5 means IP 23 in region E and IP 20 in the others, including an empty region. Flags that
// say nothing about the motor leave IP 20.
INSTANTIATE_TEST_SUITE_P(
    Qbra, MotorIpRatingTest,
    ::testing::Values(IpCase{"Opt5RegionE", "QBRA", {5}, {}, "E", "IP 23"},
                      IpCase{"Opt5RegionU", "QBRA", {5}, {}, "U", "IP 20"},
                      IpCase{"Opt5RegionR", "QBRA", {5}, {}, "R", "IP 20"},
                      IpCase{"Opt5RegionG", "QBRA", {5}, {}, "G", "IP 20"},
                      IpCase{"Opt5RegionS", "QBRA", {5}, {}, "S", "IP 20"},
                      IpCase{"Opt5RegionUnknown", "QBRA", {5}, {}, "", "IP 20"},
                      IpCase{"Opt6IsIp20Everywhere", "QBRA", {6}, {}, "E", "IP 20"},
                      IpCase{"Opt7", "QBRA", {7}, {8}, "U", "IP 54"},
                      IpCase{"Opt8", "QBRA", {8}, {}, "G", "IP 54"},
                      IpCase{"Sq6", "QBRA", {}, {6}, "U", "IP 23"},
                      IpCase{"Sq7BeforeSq9", "QBRA", {}, {7, 9}, "U", "IP 23"},
                      IpCase{"Sq8", "QBRA", {}, {8}, "U", "IP 42"},
                      IpCase{"Sq9", "QBRA", {}, {9}, "S", "IP 42"},
                      IpCase{"OtherFlags", "QBRA", {1, 2, 3, 4, 9}, {1, 10, 11}, "E", "IP 20"}),
    [](const auto& info) { return std::string(info.param.name); });

// The numbers must be read per series. IP 54 is option 3 or 4 for QDRU and 12 or 13 for ZOLT,
// while 7 and 8, which give it for QBRA, have no effect on either. Option 5 is the CE mark on a
// QDRU, so region E does not raise its rating. KRVE stays at IP 20 whatever is set.
INSTANTIATE_TEST_SUITE_P(
    OtherSeries, MotorIpRatingTest,
    ::testing::Values(IpCase{"QdruOpt3", "QDRU", {3}, {}, "U", "IP 54"},
                      IpCase{"QdruOpt4", "QDRU", {4}, {}, "E", "IP 54"},
                      IpCase{"QdruCeMarkRegionE", "QDRU", {5}, {}, "E", "IP 20"},
                      IpCase{"QdruCeMarkRegionG", "QDRU", {5}, {}, "G", "IP 20"},
                      IpCase{"QdruQbraFlags", "QDRU", {7, 8}, {6, 7, 8, 9}, "U", "IP 20"},
                      IpCase{"ZoltIp54", "ZOLT", {12}, {}, "U", "IP 54"},
                      IpCase{"ZoltIp54At60Hz", "ZOLT", {13}, {}, "U", "IP 54"},
                      IpCase{"ZoltQbraFlags", "ZOLT", {5, 6, 7, 8}, {8, 9}, "E", "IP 20"},
                      IpCase{"KrveAnything", "KRVE", {1, 2, 3, 5, 7}, {8}, "E", "IP 20"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::printing
