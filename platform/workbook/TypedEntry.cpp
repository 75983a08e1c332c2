#include "platform/workbook/TypedEntry.h"

#include <charconv>
#include <string>

namespace selvane::workbook {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<double> TypedNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    std::string plain; // the number without group separators, for from_chars
    std::size_t at = 0;
    if (text[at] == '+' || text[at] == '-') {
        if (text[at] == '-') {
            plain += '-';
        }
        ++at;
    }
    // Whole part: digits, with "," only between groups of three after a first group of one to three.
    std::size_t groupLength = 0;
    bool grouped = false;
    bool anyDigit = false;
    for (; at < text.size(); ++at) {
        if (IsDigit(text[at])) {
            plain += text[at];
            ++groupLength;
            anyDigit = true;
        } else if (text[at] == ',' && groupLength > 0 && (grouped ? groupLength == 3 : groupLength <= 3)) {
            grouped = true;
            groupLength = 0;
        } else {
            break;
        }
    }
    if (grouped && groupLength != 3) {
        return std::nullopt;
    }
    if (at < text.size() && text[at] == '.') {
        plain += '.';
        for (++at; at < text.size() && IsDigit(text[at]); ++at) {
            plain += text[at];
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        plain += 'e';
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            plain += text[at++];
        }
        const std::size_t exponentStart = at;
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            plain += text[at];
        }
        if (at == exponentStart) {
            return std::nullopt;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    double number = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), number);
    if (error != std::errc() || end != plain.data() + plain.size()) {
        return std::nullopt; // beyond the range of numbers: the entry stays text
    }
    return number;
}

} // namespace selvane::workbook
