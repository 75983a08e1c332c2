/*
 * Formats a number in decimal text, not in binary arithmetic. The pattern is parsed into literal
 * text and digit counts, the value becomes 15 significant digits, and those digits are rounded,
 * padded and trimmed as strings to fit the counts. Patterns that the parser cannot represent are
 * refused with an exception. FormatSingle brings a float to a double and then takes the same path.
 */
#include "platform/runtime/Format.h"

#include "platform/runtime/DecimalDigits.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeError.h"

#include <cmath>

namespace selvane::rt {

namespace {

constexpr int kFormatSignificantDigits = 15;

// Prefix and suffix hold the literal text around the one block of digits. The minimum counts come
// from "0" placeholders and the totals from "0" and "#" together.
struct NumericPattern {
    std::string prefix;
    std::string suffix;
    int wholePlaceholders = 0;
    int minWholeDigits = 0;
    bool hasPoint = false;
    int decimals = 0;
    int minDecimals = 0;
    bool grouping = false;
    bool percent = false;
};

// Reads the pattern once from left to right. Text before the first placeholder or point goes to
// the prefix, later text to the suffix, and a placeholder after suffix text throws, as in "0-0".
NumericPattern ParsePattern(std::string_view pattern) {
    NumericPattern p;
    bool placeholderSeen = false;
    bool literalAfterDigits = false;
    auto literal = [&](std::string_view text) {
        if (placeholderSeen) {
            p.suffix += text;
            literalAfterDigits = true;
        } else {
            p.prefix += text;
        }
    };
    auto placeholder = [&](char c) {
        if (literalAfterDigits) {
            throw InvalidCallError("Unsupported format pattern \"" + std::string(pattern) +
                                   "\": text between digit placeholders");
        }
        placeholderSeen = true;
        if (p.hasPoint) {
            ++p.decimals;
            if (c == '0') {
                // The last "0" decides: "0.0#" has 2 decimals and shows at least 1, "0.#0" shows
                // both.
                p.minDecimals = p.decimals;
            }
        } else {
            ++p.wholePlaceholders;
            if (c == '0' && p.minWholeDigits == 0) {
                p.minWholeDigits = -p.wholePlaceholders; // position of the first "0", settled below
            }
        }
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '0' || c == '#') {
            placeholder(c);
        } else if (c == '.' && !p.hasPoint && !literalAfterDigits) {
            p.hasPoint = true;
            placeholderSeen = true;
        } else if (c == ',' && placeholderSeen && !p.hasPoint && !literalAfterDigits) {
            // One comma among the whole digits turns on grouping by threes, wherever it stands. A
            // comma ahead of the digits is literal text.
            p.grouping = true;
        } else if (c == ';') {
            throw InvalidCallError("Unsupported format pattern \"" + std::string(pattern) + "\": sections");
        } else if (c == '\\' && i + 1 < pattern.size()) {
            // The escaped character is consumed here, so an escaped ";" or "%" has no special
            // meaning.
            literal(pattern.substr(++i, 1));
        } else if (c == '"') {
            const std::size_t close = pattern.find('"', i + 1);
            // A quote that is never closed runs to the end of the pattern.
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            literal(pattern.substr(i + 1, end - i - 1));
            i = end;
        } else {
            // The sign is printed as text and also makes Format multiply by 100; inside quotes it
            // is only text.
            p.percent = p.percent || c == '%';
            literal(pattern.substr(i, 1));
        }
    }
    if (p.minWholeDigits < 0) {
        // "#,##0" has its first "0" at place 4 of 4, so -4 becomes 4 - 4 + 1 = 1 digit; "0000"
        // gives 4 - 1 + 1 = 4.
        p.minWholeDigits = p.wholePlaceholders + p.minWholeDigits + 1;
    }
    return p;
}

// Adds one unit in the last place of a decimal digit string; returns the carried string (may grow).
std::string Increment(std::string digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return digits;
        }
        *it = '0';
    }
    // Reached when every digit was 9, or there was none: "99" gives "100" and "" gives "1".
    return '1' + digits;
}

std::string GroupThousands(const std::string& whole) {
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes where a multiple of three digits remains: "1234567" gives "1,234,567".
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += whole[i];
    }
    return grouped;
}

} // namespace

std::string Format(double value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        throw OverflowError("Overflow: the value is not a finite number");
    }
    if (pattern.empty()) {
        return CStr(value);
    }
    const NumericPattern p = ParsePattern(pattern);
    if (p.percent) {
        value *= 100.0;
    }
    // Rounding to 15 digits first hides the binary error of the double: 1.005 is stored slightly
    // below its decimal value, yet "0.00" gives "1.01".
    const DecimalDigits number = ToDecimalDigits(value, kFormatSignificantDigits);

    // Split the significant digits into whole part and decimals.
    std::string whole;
    std::string decimals;
    if (number.pointPosition <= 0) {
        // 0.05 has pointPosition -1, so one zero goes before its digits.
        decimals = std::string(static_cast<std::size_t>(-number.pointPosition), '0') + number.digits;
    } else if (static_cast<std::size_t>(number.pointPosition) >= number.digits.size()) {
        whole = number.digits + std::string(number.pointPosition - number.digits.size(), '0');
    } else {
        whole = number.digits.substr(0, static_cast<std::size_t>(number.pointPosition));
        decimals = number.digits.substr(static_cast<std::size_t>(number.pointPosition));
    }

    // Round half away from zero to the pattern's decimals (the magnitude is rounded, the sign kept).
    const auto wanted = static_cast<std::size_t>(p.decimals);
    if (decimals.size() > wanted) {
        const bool up = decimals[wanted] >= '5';
        decimals.resize(wanted);
        if (up) {
            // Whole part and decimals are raised as one string so that a carry crosses the point:
            // 9.99 with "0.0" turns "99" into "100", split again into "10" and "0".
            const std::string carried = Increment(whole + decimals);
            whole = carried.substr(0, carried.size() - wanted);
            decimals = carried.substr(carried.size() - wanted);
        }
    }
    decimals.resize(wanted, '0');

    // Tested after rounding, so -0.001 with "0.00" gives "0.00" without a minus sign.
    const bool isZero = (whole + decimals).find_first_not_of('0') == std::string::npos;
    // Leading zeros go first and only those the pattern asks for come back: 0.5 is ".5" with "#.#"
    // and "0.5" with "0.#".
    whole.erase(0, whole.find_first_not_of('0') == std::string::npos ? whole.size()
                                                                     : whole.find_first_not_of('0'));
    if (whole.size() < static_cast<std::size_t>(p.minWholeDigits)) {
        whole.insert(0, static_cast<std::size_t>(p.minWholeDigits) - whole.size(), '0');
    }
    while (decimals.size() > static_cast<std::size_t>(p.minDecimals) && decimals.back() == '0') {
        decimals.pop_back();
    }

    // The minus sign stands before the prefix: -5 with "$0" gives "-$5".
    std::string text = number.negative && !isZero ? "-" : "";
    text += p.prefix;
    // A pattern without placeholders or a point shows its literal text and no digits.
    if (p.wholePlaceholders > 0 || p.hasPoint) {
        text += p.grouping ? GroupThousands(whole) : whole;
        if (p.hasPoint) {
            text += '.' + decimals;
        }
    }
    return text + p.suffix;
}

std::string FormatSingle(float value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        throw OverflowError("Overflow: the value is not a finite number");
    }
    // The float goes through its own text, because widening it directly would show its binary
    // error: 0.1f is 0.100000001490116 at 15 digits.
    return pattern.empty() ? CStr(value) : Format(Val(CStr(value)), pattern);
}

} // namespace selvane::rt
