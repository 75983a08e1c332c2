/*
 * Turns calendar days into day numbers and back by integer arithmetic on days from 1970-01-01,
 * shifted by a fixed offset to day 0 of a Date. The day and the time are each taken by truncating
 * toward zero, which suits Dates before day 0 as well. FormatDate splits the Date once, then walks
 * the pattern from left to right, replacing tokens and copying the rest.
 */
#include "platform/runtime/Dates.h"

#include "platform/runtime/Text.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

namespace selvane::rt {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day comes last and the month lengths need no
    // leap-year case. January and February belong to the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 makes the division round down for
    // negative years: -1 falls in era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Days before the month, with March as 0: April gives (153 * 1 + 2) / 5 = 31.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same eras and years from March.
CivilDate CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365, so the last day of a leap year stays in its
    // year: 1460 gives (1460 - 1) / 365 = 3.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// This is -25569, so 1970-01-01 is the Date 25569.
const long long kDay0FromUnixEpoch = DaysFromCivil(1899, 12, 30);

constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = AsciiLower(c);
    }
    return lower;
}

std::size_t RunLength(const std::string& text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && text[end] == text[pos]) {
        ++end;
    }
    return end - pos;
}

} // namespace

double DateSerial(int year, int month, int day) {
    long long y = year;
    long long m0 = static_cast<long long>(month) - 1; // months carry into years
    // The carry rounds down for months below 1 too: month 0 gives m0 = -1 and a carry of -1, then
    // m0 = 11, December of the year before.
    y += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    m0 -= (m0 >= 0 ? m0 / 12 : -((11 - m0) / 12)) * 12;
    const long long first = DaysFromCivil(y, static_cast<unsigned>(m0 + 1), 1);
    // The day is added to the first of the month as a plain count, so days outside the month carry
    // by themselves.
    return static_cast<double>(first - kDay0FromUnixEpoch + day - 1);
}

CivilDate DateParts(double date) {
    return CivilFromDays(static_cast<long long>(std::trunc(date)) + kDay0FromUnixEpoch);
}

TimeOfDay TimeParts(double date) {
    const double fraction = std::fabs(date - std::trunc(date));
    // A fraction that rounds up to 86400 seconds wraps to 0, which keeps the hour within 0..23.
    const auto seconds = static_cast<long>(std::lround(fraction * 86400.0)) % 86400;
    return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
            static_cast<int>(seconds % 60)};
}

int Weekday(double date) {
    const long long days =
        static_cast<long long>(std::trunc(date)) + kDay0FromUnixEpoch; // 1970-01-01: Thursday
    // For 1970-01-01 this is (0 + 4) % 7 + 1 = 5, Thursday. The second modulo brings the negative
    // remainders of earlier days into 0..6.
    return static_cast<int>(((days + 4) % 7 + 7) % 7) + 1;
}

double Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The time as a share of the day: 06:00 is 21600 / 86400 = 0.25.
    return DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
}

double Today() {
    return std::trunc(Now());
}

std::string FormatDate(double date, std::string_view pattern) {
    std::string source(pattern);
    if (Lower(source) == "long date") {
        source = "dddd, mmmm d, yyyy";
    } else if (Lower(source) == "short date") {
        source = "m/d/yyyy";
    }
    // Tokens are matched in the lower-case copy and literals are taken from source. Both have the
    // same length, so one index serves for both.
    const std::string p = Lower(source);
    const CivilDate day = DateParts(date);
    const TimeOfDay time = TimeParts(date);
    // Looked up before the walk, because the hour usually stands ahead of its AM or PM mark.
    const bool twelveHour = p.find("ampm") != std::string::npos || p.find("am/pm") != std::string::npos;
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour = twelveHour ? (time.hour % 12 == 0 ? 12 : time.hour % 12) : time.hour;
    std::string text;
    bool afterHour = false;
    for (std::size_t i = 0; i < p.size();) {
        const char c = p[i];
        const std::size_t run = RunLength(p, i);
        if (c == '\\' && i + 1 < p.size()) {
            text += source[i + 1];
            i += 2;
            continue;
        }
        if (p.compare(i, 4, "ampm") == 0 || p.compare(i, 5, "am/pm") == 0) {
            text += time.hour < 12 ? "AM" : "PM";
            i += p.compare(i, 4, "ampm") == 0 ? 4 : 5;
            continue;
        }
        // The pattern characters this token takes. A longer run is split: "ddddd" is read as
        // "dddd" and then "d".
        std::size_t used = run;
        if (c == 'd') {
            used = std::min<std::size_t>(run, 4);
            const int wd = Weekday(date) - 1;
            text += used == 1   ? std::to_string(day.day)
                    : used == 2 ? TwoDigits(day.day)
                    : used == 3 ? std::string(kWeekdays[wd]).substr(0, 3)
                                : std::string(kWeekdays[wd]);
        } else if (c == 'm' && afterHour && run <= 2) {
            // In "h:mm" the colon keeps afterHour set, so "mm" is the minutes; in "mm/dd" it is
            // the month.
            text += run == 1 ? std::to_string(time.minute) : TwoDigits(time.minute);
        } else if (c == 'm') {
            used = std::min<std::size_t>(run, 4);
            text += used == 1   ? std::to_string(day.month)
                    : used == 2 ? TwoDigits(day.month)
                    : used == 3 ? std::string(kMonths[day.month - 1]).substr(0, 3)
                                : std::string(kMonths[day.month - 1]);
        } else if (c == 'y') {
            used = run >= 4 ? 4 : 2;
            // A single "y" takes one character and still gives two digits.
            used = std::min(used, run);
            text += used == 4 ? std::to_string(day.year) : TwoDigits(day.year % 100);
        } else if (c == 'h' || c == 'n' || c == 's') {
            used = std::min<std::size_t>(run, 2);
            const int v = c == 'h' ? hour : c == 'n' ? time.minute : time.second;
            text += used == 1 ? std::to_string(v) : TwoDigits(v);
        } else {
            used = 1;
            text += source[i];
        }
        // Only colons and blanks may stand between the hour and its minutes; another token or
        // literal makes the next "m" a month again.
        if (c == 'h') {
            afterHour = true;
        } else if (c != ':' && c != ' ') {
            afterHour = false;
        }
        i += used;
    }
    return text;
}

} // namespace selvane::rt
