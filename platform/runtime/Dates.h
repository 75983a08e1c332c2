#pragma once

#include <string>
#include <string_view>

namespace selvane::rt {

// A Date is a double counting days from 30 December 1899 (day 0); the fraction is the time of day.
// For dates before day 0 the whole part is the day and the fraction's magnitude the time (-1.25 is
// 29 December 1899, 06:00), as the original runtime stores them.

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The Date of a calendar day. Months and days outside their range carry over, as DateSerial does
// (month 13 of 2025 is January 2026, day 0 is the last day of the previous month).
double DateSerial(int year, int month, int day);

// The calendar day and the time of day of a Date (the time rounded to the nearest second).
CivilDate DateParts(double date);
TimeOfDay TimeParts(double date);

// Day of the week, 1 = Sunday ... 7 = Saturday.
int Weekday(double date);

// The current local date (no time) and date with time.
double Today();
double Now();

// Formats a Date with a date pattern. Tokens (letter case ignored): d, dd (day), ddd, dddd (weekday
// name), m, mm (month, or minutes right after an hour token), mmm, mmmm (month name), yy, yyyy (year),
// h, hh (hour), n, nn (minutes), s, ss (seconds), "ampm" / "AM/PM" (12-hour clock with AM or PM),
// "\x" a literal character. The named patterns "Long Date" ("dddd, mmmm d, yyyy") and "Short Date"
// ("m/d/yyyy") are recognised. Names are English.
std::string FormatDate(double date, std::string_view pattern);

} // namespace selvane::rt
