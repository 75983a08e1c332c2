/*
 * Checks the conversions between calendar dates, day serials and pattern text. A serial is a
 * double: its whole part counts days from 30 December 1899 and its fraction is the time of day.
 * One table runs dates to serials and back, a plain test takes the time and the weekday, and a
 * second table formats one fixed moment with several patterns.
 */
#include "platform/runtime/Dates.h"

#include <gtest/gtest.h>

#include <ostream>

namespace selvane::rt {
namespace {

// The name becomes the suffix of the test's name, so it must be unique in its table and hold no
// blanks or punctuation.
struct DateCase {
    const char* name;
    int year, month, day;
    double serial;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct.
void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.name;
}

class DateSerialTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateSerialTest, CountsDaysFromDayZero) {
    const DateCase& c = GetParam();
    EXPECT_EQ(DateSerial(c.year, c.month, c.day), c.serial);
    const CivilDate parts = DateParts(c.serial);
    // The way back is compared as a serial, not part by part, because out-of-range input comes
    // back normalised: month 13 of 2025 returns as January 2026, and day 0 of March 2024 as 29
    // February.
    EXPECT_EQ(DateSerial(parts.year, parts.month, parts.day), c.serial);
}

// Serial numbers as the spreadsheet and the original runtime give them for these days.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateSerialTest,
    ::testing::Values(DateCase{"DayZero", 1899, 12, 30, 0}, DateCase{"DayOne", 1899, 12, 31, 1},
                      DateCase{"Before", 1899, 12, 29, -1}, DateCase{"LeapDay2000", 2000, 2, 29, 36585},
                      DateCase{"Year2026", 2026, 12, 12, 46368}, DateCase{"MonthCarries", 2025, 13, 1, 46023},
                      DateCase{"DayZeroOfMonth", 2024, 3, 0, 45351},
                      DateCase{"MonthZero", 2025, 0, 15, 45641}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DatePartsTest, SplitsDayAndTime) {
    const CivilDate d = DateParts(45351.75);
    EXPECT_EQ(d.year, 2024);
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(d.day, 29);
    const TimeOfDay t = TimeParts(45351.75);
    EXPECT_EQ(t.hour, 18);
    EXPECT_EQ(t.minute, 0);
    // Below zero the fraction still counts forward from midnight: -1.25 is day -1 at 6:00.
    // Rounding down to -2 would give 28 December at 18:00.
    const CivilDate before = DateParts(-1.25);
    EXPECT_EQ(before.day, 29);
    EXPECT_EQ(TimeParts(-1.25).hour, 6);
    EXPECT_EQ(Weekday(DateSerial(2026, 12, 12)), 7); // a Saturday
    EXPECT_EQ(Weekday(-1), 6);                       // 29 December 1899, a Friday
}

struct FormatDateCase {
    const char* name;
    const char* pattern;
    const char* expected;
};

void PrintTo(const FormatDateCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatDateTest : public ::testing::TestWithParam<FormatDateCase> {};

// Monday 3 March 2025, 14:05:09.
TEST_P(FormatDateTest, FormatsWithPattern) {
    // The divisor is a double, since whole-number division would turn the 50709 seconds into 0.
    const double date = DateSerial(2025, 3, 3) + (14 * 3600 + 5 * 60 + 9) / 86400.0;
    EXPECT_EQ(FormatDate(date, GetParam().pattern), GetParam().expected);
}

// The same letters change meaning with their place: mm is the month in dd/mm/yy but the minutes
// after h, while nn is minutes by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatDateTest,
    ::testing::Values(FormatDateCase{"ShortDayMonthYear", "dd/mm/yy", "03/03/25"},
                      FormatDateCase{"DashedFullYear", "dd-mm-yyyy", "03-03-2025"},
                      FormatDateCase{"UpperCaseTokens", "DDD, MMM. D, YYYY", "Mon, Mar. 3, 2025"},
                      FormatDateCase{"LongDate", "Long Date", "Monday, March 3, 2025"},
                      FormatDateCase{"TwelveHourClock", "ddd. mmmm d, yyyy \\@ h:mm ampm",
                                     "Mon. March 3, 2025 @ 2:05 PM"},
                      FormatDateCase{"TwentyFourHourClock", "hh:nn:ss", "14:05:09"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::rt
