// Day numbers shown through date and time formats as the spreadsheet shows them.
#include "platform/workbook/DateFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace selvane::workbook {
namespace {

// 1 February 2026 and 15 December 2026 in the spreadsheet's count of days.
constexpr double kFirstOfFebruary2026 = 46054;
// This is 317 days after the constant above: 15 December is day 349 of 2026 and 1 February is day
// 32.
constexpr double kFifteenthOfDecember2026 = 46371;

// The rows of the table fill these members by position, so a new member belongs at the end with a
// default, as `system` has; only the rows of the 1904 count name it.
struct ShownCase {
    const char* name;
    double dayNumber;
    const char* format;
    // An empty text is not the same as nothing: a result of "" fails a row that expects
    // std::nullopt.
    std::optional<std::string> shown; // nothing: not shown here
    DateSystem system = DateSystem::From1900;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShownCase. Without it, a failing case would be printed as raw bytes.
void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name;
}

class DateShownTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(DateShownTest, ShowsTheDateAsTheSheetDoes) {
    const ShownCase& c = GetParam();
    // This holds for the rows that show nothing too: "[h]:mm:ss" is a date format although
    // DateShown gives no text for it. A format that is no date belongs in the test at the end
    // instead.
    EXPECT_TRUE(IsDateFormat(c.format));
    EXPECT_EQ(DateShown(c.dayNumber, c.format, c.system), c.shown);
}

// The two counts of days lie 1462 apart: 46054 - 1462 = 44592 is the same 1 February 2026 counted
// from 1904. Day 60 is 1 March in the 1904 count, since January has 31 days and February 1904 has
// 29. The rounded time is 0.4999999 * 86400 = 43199.99 seconds, which becomes 43200, or 12:00:00.
// The last day shown is 2958465, or 2957003 in the 1904 count; one more gives the year 10000 and
// nothing is shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateShownTest,
    ::testing::Values(
        ShownCase{"DayAndMonthName", kFirstOfFebruary2026, "d-mmm", "1-Feb"},
        ShownCase{"DayMonthYearSlashes", kFifteenthOfDecember2026, "dd/mm/yyyy", "15/12/2026"},
        ShownCase{"BuiltInShortDate", kFirstOfFebruary2026, "m/d/yyyy", "2/1/2026"},
        ShownCase{"BuiltInDayMonthYear", kFirstOfFebruary2026, "d-mmm-yy", "1-Feb-26"},
        ShownCase{"MonthAndYear", kFifteenthOfDecember2026, "mmm-yy", "Dec-26"},
        ShownCase{"LongNamesWithALanguage", kFirstOfFebruary2026, "[$-409]dddd, mmmm d, yyyy;@",
                  "Sunday, February 1, 2026"},
        ShownCase{"IsoDateAndTime", kFirstOfFebruary2026 + 0.5, "yyyy-mm-dd hh:mm", "2026-02-01 12:00"},
        ShownCase{"MinutesBeforeSeconds", 0.5 + 5.0 / 1440 + 7.0 / 86400, "mm:ss", "05:07"},
        ShownCase{"TwelveHourClock", kFirstOfFebruary2026 + 0.75, "h:mm AM/PM", "6:00 PM"},
        ShownCase{"QuotedAndEscapedTexts", kFirstOfFebruary2026, "\"Day\" d \\m\\o mm", "Day 1 mo 02"},
        ShownCase{"UpperCaseTokens", kFirstOfFebruary2026, "DD.MM.YYYY", "01.02.2026"},
        ShownCase{"TimeRoundedToTheSecond", kFirstOfFebruary2026 + 0.4999999, "h:mm:ss", "12:00:00"},
        ShownCase{"BeforeTheFictitiousLeapDay", 59, "d-mmm-yyyy", "28-Feb-1900"},
        ShownCase{"AfterTheFictitiousLeapDay", 61, "d-mmm-yyyy", "1-Mar-1900"},
        ShownCase{"FictitiousLeapDay", 60, "d-mmm-yyyy", std::nullopt},
        ShownCase{"DayZero", 0.25, "d-mmm", std::nullopt}, ShownCase{"Negative", -1, "d-mmm", std::nullopt},
        ShownCase{"YearTenThousand", 2958466, "yyyy", std::nullopt},
        ShownCase{"ElapsedHours", 1.5, "[h]:mm:ss", std::nullopt},
        ShownCase{"FractionsOfSeconds", 0.5, "mm:ss.0", std::nullopt},
        ShownCase{"FirstLetterOfTheMonth", kFirstOfFebruary2026, "mmmmm", std::nullopt},
        ShownCase{"ShortAmPm", 0.75, "h A/P", std::nullopt},
        // A workbook saved in the 1904 system counts from day 0, 1 January 1904, and has no 29 February 1900.
        ShownCase{"From1904DayZero", 0, "d-mmm-yyyy", "1-Jan-1904", DateSystem::From1904},
        ShownCase{"From1904", kFirstOfFebruary2026 - 1462, "d-mmm-yy", "1-Feb-26", DateSystem::From1904},
        ShownCase{"From1904DateAndTime", kFifteenthOfDecember2026 - 1462 + 0.75, "dd/mm/yyyy h:mm",
                  "15/12/2026 18:00", DateSystem::From1904},
        ShownCase{"From1904Sixty", 60, "d-mmm-yyyy", "1-Mar-1904", DateSystem::From1904},
        ShownCase{"From1904TimeOfDayZero", 0.25, "hh:mm", "06:00", DateSystem::From1904},
        ShownCase{"From1904LastDay", 2958465 - 1462, "yyyy-mm-dd", "9999-12-31", DateSystem::From1904},
        ShownCase{"From1904YearTenThousand", 2958466 - 1462, "yyyy", std::nullopt, DateSystem::From1904},
        ShownCase{"From1904Negative", -1, "d-mmm-yyyy", std::nullopt, DateSystem::From1904}),
    [](const auto& info) { return std::string(info.param.name); });

// Some of these formats hold letters that a date would use, but in quotes, after a backslash or in
// square brackets, as the d of "days", \d and [Red]. There they must not count as date parts.
TEST(DateFormatTest, NumberFormatsAreNoDates) {
    for (const char* format : {"General", "0", "0.00", "#,##0", "0.00E+00", "# ?/?", "@", "#,##0 \"days\"",
                               "[Red]#,##0;[Blue]-#,##0", "\\d0", "[$EUR-407] #,##0.00", ""}) {
        EXPECT_FALSE(IsDateFormat(format)) << format;
        // The day number is one that date formats do show, so the missing text can only come from
        // the format.
        EXPECT_EQ(DateShown(kFirstOfFebruary2026, format), std::nullopt) << format;
    }
}

} // namespace
} // namespace selvane::workbook
