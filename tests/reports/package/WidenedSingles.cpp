/*
 * Finds workbook numbers that are exact singles with a long decimal tail: a number cell is cast to
 * float and back, and the digits of its shortest decimal are counted.
 */
#include "tests/reports/package/WidenedSingles.h"

#include <charconv>

namespace selvane::testing {

namespace {

// The significant digits of the shortest text that reads back as the double ("1200" has 2, "0.0305" 3).
std::size_t ShortestDigits(double number) {
    char text[64];
    const char* end = std::to_chars(text, text + sizeof text, number).ptr;
    std::string digits;
    // Stops at 'e' so that the digits of an exponent are not counted.
    for (const char* c = text; c != end && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9')
            digits += *c;
    }
    const std::size_t first = digits.find_first_not_of('0');
    // Zero yields nothing but '0' digits and counts as 0, so it is never reported.
    return first == std::string::npos ? 0 : digits.find_last_not_of('0') - first + 1;
}

constexpr std::size_t kSingleDigits = 9;

} // namespace

bool IsWidenedSingle(double number) {
    const auto single = static_cast<float>(number);
    // 37.1f widens to 37.099998474121094, 17 digits, and gives true; 37.5 is exact in 3 digits and
    // gives false.
    return static_cast<double>(single) == number && ShortestDigits(number) > kSingleDigits;
}

std::vector<std::string> WidenedSingles(const PackageWorkbook& book) {
    std::vector<std::string> found;
    for (const PackageSheet& sheet : book.sheets) {
        // The map sorts addresses as text, so A10 comes before A2.
        for (const auto& [address, cell] : sheet.cells) {
            if (cell.hasValue && cell.type == 'n' && IsWidenedSingle(cell.number)) {
                char text[64];
                *std::to_chars(text, text + sizeof text - 1, cell.number).ptr = '\0';
                found.push_back(sheet.name + "!" + address + " = " + text);
            }
        }
    }
    return found;
}

} // namespace selvane::testing
