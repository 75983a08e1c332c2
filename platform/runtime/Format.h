#pragma once

#include <string>
#include <string_view>

namespace selvane::rt {

// Formats a number with a numeric display pattern, as the original runtime's Format does:
//  - "0" is a digit that is always shown, "#" a digit shown only when significant: leading zeros of the
//    whole part are dropped up to the first "0" placeholder ("######" shows 0 as "", "###.00" shows 0.5
//    as ".50", "#0.0" shows 0.5 as "0.5"), trailing zeros of the decimals are dropped down to the last
//    "0" placeholder ("##0.00#" shows 1.5 as "1.50" and 1.2345 as "1.235");
//  - "." places the decimal point, "," in the whole part asks for thousands separators ("##,##0.00");
//  - "%" multiplies by 100; other characters, "\x" and quoted texts are copied as they stand before or
//    after the digits;
//  - the value is rounded to the pattern's decimals with halves away from zero (2.5 with "0" gives "3"),
//    on its 15-significant-digit decimal value, so 2.675 with "0.00" gives "2.68";
//  - a negative value gets a leading "-" unless it rounds to zero; the point is always ".".
// An empty pattern gives CStr(value). Throws OverflowError for a value that is not finite and
// InvalidCallError for a pattern with literal text between its digits or with ";" sections.
std::string Format(double value, std::string_view pattern);

// Format of a Single: the value as its 7 significant digits give it (its CStr), so 38.35F with "##0.0"
// gives "38.4" although the float lies just below 38.35.
std::string FormatSingle(float value, std::string_view pattern);

} // namespace selvane::rt
