#pragma once
// Numbers shown as dates and times: a cell holds a date as its day number (1 February 2026 is 46054) and
// shows it through its number format ("d-mmm" shows "1-Feb"). A workbook counts its days in one of two date
// systems.

#include <optional>
#include <string>
#include <string_view>

namespace selvane::workbook {

// The count of days a workbook keeps: from 1 January 1900 (day 1), the spreadsheet's default, or from
// 1 January 1904 (day 0), as a workbook saved with that option does; a date's day number is 1462 less there.
enum class DateSystem { From1900, From1904 };
// What a day number of the 1904 system adds up to in the 1900 system.
inline constexpr double kDaysFrom1900To1904 = 1462;

// Whether a number format shows numbers as dates or times: its first section holds a day, month, year,
// hour or second token outside quoted texts and brackets ("d-mmm", "dd/mm/yyyy", "h:mm", "[h]:mm:ss"), as
// the built-in formats 14 to 22 and 45 to 47 do. "General", "0.00" or "#,##0 \"days\"" do not.
bool IsDateFormat(std::string_view numberFormat);

// The text a day number shows under a date or time format, as the spreadsheet shows it with English
// month and day names ("1-Feb", "15/12/2026", "2/1/2026 12:00"). Nothing when that text is not had here:
// a format this layer does not show (elapsed hours "[h]", fractions of seconds, "A/P", eras, the first
// letter of a month), or a number no date of the sheet's calendar has (below 0, in the 1900 system 60 where
// the spreadsheet shows its 29 February 1900, from the year 10000 on).
std::optional<std::string> DateShown(double dayNumber, std::string_view numberFormat,
                                     DateSystem system = DateSystem::From1900);

} // namespace selvane::workbook
