/*
 * Turns texts into doubles and doubles into texts without consulting the locale. Both readers
 * first copy what they accept into a plain text of sign, digits, point and exponent, and only that
 * text is converted. Val stops quietly at the first character it cannot use, while ParseNumber
 * demands that the whole text is used up, and CDbl turns its missing value into an exception. In
 * the other direction, both CStr overloads take decimal digits from ToDecimalDigits and lay them
 * out in plain or E notation.
 */
#include "platform/runtime/NumberText.h"

#include "platform/runtime/DecimalDigits.h"
#include "platform/runtime/RuntimeError.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace selvane::rt {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsValBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsExponentMark(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// Converts a checked number text ([-]digits[.digits][e[-]digits], no blanks or group separators).
double ConvertNumberText(const std::string& text) {
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Out of range is either an overflow or an underflow; an underflow is simply zero.
        const std::size_t e = text.find('e');
        const std::string mantissa = text.substr(0, e);
        const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
        const std::size_t point = mantissa.find('.');
        const std::string whole = mantissa.substr(0, point);
        // The minus and leading zeros do not count, so "-007" has one whole digit.
        const std::size_t firstNonZero = whole.find_first_not_of("-0");
        const int wholeDigits =
            firstNonZero == std::string::npos ? 0 : static_cast<int>(whole.size() - firstNonZero);
        // The sum places the leading whole digit on the decimal scale: "1e400" gives 1 + 400 and
        // overflows, "1e-400" gives 1 - 400 and reads as 0.
        if (wholeDigits + exponent > 0) {
            throw OverflowError("Overflow: the number " + text + " is too large");
        }
        return 0.0;
    }
    (void)ptr;
    return value;
}

// Takes an optional sign at `pos`, keeping a minus in `out`.
void TakeSign(std::string_view text, std::size_t& pos, std::string& out) {
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        // A plus is passed over but not copied, because std::from_chars accepts no leading plus.
        if (text[pos] == '-') {
            out += '-';
        }
        ++pos;
    }
}

// Appends [sign]digits to `out` from `text` at `pos` when an exponent follows its mark; returns whether
// one did. `skip` tells which characters to pass over between the characters that count.
template <typename Skip>
bool TakeExponent(std::string_view text, std::size_t& pos, std::string& out, Skip skip) {
    // Reading works on a copy of the position and a separate text, so a mark without digits leaves
    // `pos` and `out` untouched: Val reads "5E" as 5, while ParseNumber rejects it.
    std::size_t p = pos;
    auto next = [&] {
        while (p < text.size() && skip(text[p])) {
            ++p;
        }
    };
    // Whichever mark was read becomes "e", the one ConvertNumberText searches for, so "1D3" reads
    // as 1000.
    std::string exponent = "e";
    next();
    TakeSign(text, p, exponent);
    bool anyDigit = false;
    for (next(); p < text.size() && IsDigit(text[p]); next()) {
        exponent += text[p++];
        anyDigit = true;
    }
    if (anyDigit) {
        out += exponent;
        pos = p;
    }
    return anyDigit;
}

// Whether `text` holds a "," at `pos` followed by exactly three digits.
bool IsThousandsGroup(std::string_view text, std::size_t pos) {
    const std::string_view group = text.substr(pos, 4);
    // A fourth digit disqualifies the group, so in "1,0000" the comma stays unread.
    return group.size() == 4 && group[0] == ',' && IsDigit(group[1]) && IsDigit(group[2]) &&
           IsDigit(group[3]) && (pos + 4 == text.size() || !IsDigit(text[pos + 4]));
}

// Appends the whole part's digits at `pos` to `out`; returns whether there were any. A "," counts as a
// group separator only between groups of three digits after a first group of one to three that does not
// start with 0 ("1,000", "12,500"); any other comma ("2,5", "1,00", "0,500", "1,") stays unread, so the
// text is no number.
bool TakeWholePart(std::string_view text, std::size_t& pos, std::string& out) {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
        out += text[pos++];
    }
    const std::size_t firstGroup = pos - start;
    const bool grouped = firstGroup >= 1 && firstGroup <= 3 && text[start] != '0';
    while (grouped && IsThousandsGroup(text, pos)) {
        out += text.substr(pos + 1, 3);
        pos += 4;
    }
    // Having no whole digits is not yet a failure: ParseNumber still accepts ".5" for its
    // decimals.
    return firstGroup > 0;
}

// The first digit has the decimal exponent pointPosition - 1, which chooses the notation. With 7
// significant digits, "1" at pointPosition 8 has exponent 7 and gives "1E+07"; "15" at
// pointPosition -4 has exponent -5 and gives "1.5E-05"; "15" at pointPosition 0 gives "0.15".
std::string LayOut(const DecimalDigits& number, int significant) {
    std::string digits = number.digits;
    const std::size_t lastNonZero = digits.find_last_not_of('0');
    // Zero returns before the sign is looked at, so it never reads "-0".
    if (lastNonZero == std::string::npos) {
        return "0";
    }
    // Trailing zeros go first because the branches below count the digits that are left: "1500000"
    // with exponent 3 shrinks to "15" and is then filled up to "1500".
    digits.erase(lastNonZero + 1);
    const int exponent = number.pointPosition - 1;
    std::string text = number.negative ? "-" : "";
    if (exponent >= significant || exponent < -4) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text += '.' + digits.substr(1);
        }
        const int magnitude = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        text += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    } else if (exponent < 0) {
        // Exponent -3 puts two zeros between the point and the digits.
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto wholeCount = static_cast<std::size_t>(exponent + 1);
        if (digits.size() <= wholeCount) {
            text += digits + std::string(wholeCount - digits.size(), '0');
        } else {
            text += digits.substr(0, wholeCount) + '.' + digits.substr(wholeCount);
        }
    }
    return text;
}

// Infinities and NaN are turned away first, as they have no decimal digits to lay out.
std::string GeneralText(double value, int significant) {
    if (!std::isfinite(value)) {
        throw OverflowError("Overflow: the value is not a finite number");
    }
    return LayOut(ToDecimalDigits(value, significant), significant);
}

} // namespace

double Val(std::string_view text) {
    std::size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < text.size() && IsValBlank(text[pos])) {
            ++pos;
        }
    };
    std::string number;
    skipBlanks();
    TakeSign(text, pos, number);
    bool anyDigit = false;
    bool seenPoint = false;
    // Blanks are skipped again after each character taken, so "1 2.5 E3" collects "12.5" and stops
    // with `pos` on the mark. A second point ends the number: "1.2.3" reads 1.2.
    for (skipBlanks(); pos < text.size(); ++pos, skipBlanks()) {
        const char c = text[pos];
        if (IsDigit(c)) {
            number += c;
            anyDigit = true;
        } else if (c == '.' && !seenPoint) {
            number += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    // A sign or a point alone reads as 0 and must not reach the conversion, which expects digits.
    if (!anyDigit) {
        return 0.0;
    }
    if (pos < text.size() && IsExponentMark(text[pos])) {
        ++pos;
        TakeExponent(text, pos, number, IsValBlank);
    }
    return ConvertNumberText(number);
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t last = text.find_last_not_of(" \t");
    text = text.substr(first, last - first + 1);
    std::size_t pos = 0;
    std::string number;
    TakeSign(text, pos, number);
    bool anyDigit = TakeWholePart(text, pos, number);
    if (pos < text.size() && text[pos] == '.') {
        number += '.';
        for (++pos; pos < text.size() && IsDigit(text[pos]); ++pos) {
            number += text[pos];
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    if (pos < text.size() && IsExponentMark(text[pos])) {
        ++pos;
        // No blanks are skipped here, so "1E 5" is rejected although Val reads it as 100000.
        if (!TakeExponent(text, pos, number, [](char) { return false; })) {
            return std::nullopt;
        }
    }
    // A leftover character, such as the comma in "2,5", means that the text as a whole is no
    // number.
    if (pos != text.size()) {
        return std::nullopt;
    }
    return ConvertNumberText(number);
}

double CDbl(std::string_view text) {
    if (const std::optional<double> value = ParseNumber(text)) {
        return *value;
    }
    throw TypeMismatchError("Type mismatch: \"" + std::string(text) + "\" is not a number");
}

// Widening a float is exact, so it is the limit of 7 digits that hides the binary tail: 0.1f is
// 0.10000000149... as a double and reads "0.1".
std::string CStr(float value) {
    return GeneralText(static_cast<double>(value), 7);
}

std::string CStr(double value) {
    return GeneralText(value, 15);
}

} // namespace selvane::rt
