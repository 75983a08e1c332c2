#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace selvane::rt {

// Leading-number reading: the number that the first characters of the text spell. Blanks, tabs and line
// feeds are skipped wherever they stand ("  1 2" reads 12), "." is the decimal point whatever the locale,
// an optional sign and an exponent ("1.5E3") are taken; reading stops at the first other character
// ("12abc" reads 12). A text that does not begin with a number ("", "SQ", "abc") reads 0.
// Throws OverflowError when the number is beyond the double range.
double Val(std::string_view text);

// Strict reading: the whole text must be one number. Leading and trailing blanks are allowed, an optional
// leading sign, digits in the whole part, "." as the decimal point and an optional exponent. A "," is a
// thousands separator only between groups of three digits ("1,000", "12,500.5"). Anything else (an empty
// text, "12a", "1.2.3", a decimal comma as in "2,5" or "1,00") gives no value.
std::optional<double> ParseNumber(std::string_view text);

// Strict reading that throws TypeMismatchError (naming the text) when the text is not a number.
double CDbl(std::string_view text);

// The general text of a number, as the original runtime's CStr gives it, with "." as decimal separator
// whatever the locale: a Single with up to 7 significant digits, a Double with up to 15, no trailing
// zeros, no group separators; very large or small magnitudes in E notation ("1E+07", "1.5E-05").
// 10.1f + 20.2f gives "30.3".
std::string CStr(float value);
std::string CStr(double value);

} // namespace selvane::rt
