/*
 * Checks how the fan and motor figures of a unit size are read from the FanMotor table of its
 * series and joined into text, then shortened for the unit record. Each case may add rows to the
 * fixture's product database, asks FanMotorData for the text and hands that same text to
 * FanMotorField. A series or size that is not found gives empty text, not an error.
 */
#include "selection/rating/FanMotorText.h"
#include "tests/selection/rating/RatingFixture.h"

#include <gtest/gtest.h>

namespace selvane::selection {
namespace {

struct FanMotorCase {
    const char* name;
    const char* extraRows; // product database rows added to the fixture
    const char* series;
    const char* size;
    const char* text;  // FanMotorData
    const char* field; // as the unit record's FanMotor keeps it
};

class FanMotorTextTest : public fixtures::RatingDatabases,
                         public ::testing::WithParamInterface<FanMotorCase> {};

TEST_P(FanMotorTextTest, FansAndMotorsOfTheSize) {
    const FanMotorCase& c = GetParam();
    // The rows go in before the first Data() call, which loads the databases once and keeps them
    // for the rest of the test.
    RunOn("FCU.dat", c.extraRows);
    const std::string text = FanMotorData(Data().product, c.series, c.size);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(FanMotorField(text), c.field);
}

// QBRA size 08 already has the fixture row ('08',2,1), so the row added by TwoRowsForTheSize is
// its second, and the text becomes empty instead of taking either one.
INSTANTIATE_TEST_SUITE_P(
    Cases, FanMotorTextTest,
    ::testing::Values(FanMotorCase{"SeriesAsStoredWithTrailingBlank", "", "QBRA ", "08", "2 / 1", "2 / 1"},
                      FanMotorCase{"TwoRowsForTheSize", "INSERT INTO FanMotorQBRA VALUES ('08',3,1);", "QBRA",
                                   "08", "", ""},
                      FanMotorCase{"SizeWithoutRow", "", "QBRA", "12", "", ""},
                      FanMotorCase{"NullMotorsKeepTheSeparator",
                                   "INSERT INTO FanMotorQDRU VALUES ('12',3,NULL);", "QDRU", "12", "3 / ",
                                   "3 / "},
                      FanMotorCase{"LowerCaseSeriesReadsNothing", "", "qbra", "08", "", ""},
                      FanMotorCase{"UnknownSeriesReadsNothing", "", "ABCD", "08", "", ""},
                      FanMotorCase{"LongTextCutToSixCharacters",
                                   "INSERT INTO FanMotorZOLT VALUES ('14',10,10);", "ZOLT", "14", "10 / 10",
                                   "10 / 1"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::selection
