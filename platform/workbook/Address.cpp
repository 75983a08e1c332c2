/*
 * Converts between cell references as text and row and column numbers, both counted from 1.
 * Parsing drops the "$" signs, splits letters from digits and checks both against the sheet; what
 * names no place in it raises WorkbookError. Ranges and column spans come out with the smaller
 * numbers first, whatever order was written. The formatting functions check nothing, so they rely
 * on cells that have already been checked.
 */
#include "platform/workbook/Address.h"

#include "platform/runtime/Text.h"
#include "platform/workbook/WorkbookError.h"

#include <algorithm>

namespace selvane::workbook {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Removes the "$" of absolute references.
std::string WithoutDollars(std::string_view text) {
    std::string plain;
    for (const char c : text) {
        if (c != '$') {
            plain += c;
        }
    }
    return plain;
}

} // namespace

CellAddress MakeAddress(std::uint32_t row, std::uint32_t column) {
    if (row < 1 || row > kMaxRows) {
        throw WorkbookError("Row " + std::to_string(row) + " is outside the sheet (1 to " +
                            std::to_string(kMaxRows) + ").");
    }
    if (column < 1 || column > kMaxColumns) {
        throw WorkbookError("Column " + std::to_string(column) + " is outside the sheet (1 to " +
                            std::to_string(kMaxColumns) + ").");
    }
    return CellAddress{row, column};
}

CellRange MakeRange(CellAddress a, CellAddress b) {
    // A CellAddress can also be filled in without MakeAddress, so both corners are checked here.
    a = MakeAddress(a.row, a.column);
    b = MakeAddress(b.row, b.column);
    // Rows and columns are ordered separately, so the corners B5 and D2 give B2:D5.
    return CellRange{CellAddress{std::min(a.row, b.row), std::min(a.column, b.column)},
                     CellAddress{std::max(a.row, b.row), std::max(a.column, b.column)}};
}

std::uint32_t ColumnNumber(std::string_view letters) {
    // Three letters reach at most 18278 ("ZZZ"), so the sum below cannot overflow.
    if (letters.empty() || letters.size() > 3) {
        throw WorkbookError(Quoted(letters) + " is not a column.");
    }
    std::uint32_t number = 0;
    for (const char c : letters) {
        if (!rt::IsAsciiLetter(c)) {
            throw WorkbookError(Quoted(letters) + " is not a column.");
        }
        // The letters are digits from 1 to 26 with no zero: "AB" is 1 * 26 + 2 = 28.
        number = number * 26 + static_cast<std::uint32_t>(rt::AsciiUpper(c) - 'A' + 1);
    }
    if (number > kMaxColumns) {
        throw WorkbookError("Column " + Quoted(letters) + " is outside the sheet.");
    }
    return number;
}

std::string ColumnLetters(std::uint32_t column) {
    std::string letters;
    while (column > 0) {
        // Taking 1 off first allows for the missing zero digit: column 28 gives 27 % 26 = 1, "B",
        // and goes on with 27 / 26 = 1, "A", so the result is "AB". Column 0 gives an empty text.
        const std::uint32_t digit = (column - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

CellAddress ParseAddress(std::string_view text) {
    const std::string plain = WithoutDollars(text);
    std::size_t split = 0;
    while (split < plain.size() && rt::IsAsciiLetter(plain[split])) {
        ++split;
    }
    // Letters alone ("AB") have no row and count as a failure, as does a letter after the digits
    // ("A1B").
    const bool digitsOnly = split < plain.size() && [&] {
        for (std::size_t i = split; i < plain.size(); ++i) {
            if (!IsDigit(plain[i])) {
                return false;
            }
        }
        return true;
    }();
    // More than seven digits are refused, leading zeros included, which also keeps std::stoul and
    // the 32-bit row from overflowing.
    if (split == 0 || !digitsOnly || plain.size() - split > 7) {
        throw WorkbookError(Quoted(text) + " is not a cell address.");
    }
    const std::uint32_t column = ColumnNumber(std::string_view(plain).substr(0, split));
    const auto row = static_cast<std::uint32_t>(std::stoul(plain.substr(split)));
    // This message quotes the text as it was given, "$" included, where MakeAddress would name
    // only the number.
    if (row < 1 || row > kMaxRows) {
        throw WorkbookError("The row of " + Quoted(text) + " is outside the sheet.");
    }
    return CellAddress{row, column};
}

CellRange ParseRange(std::string_view text) {
    // Ranges are written with blanks around the colon too ("m3: p6").
    const auto corner = [](std::string_view part) {
        const std::size_t first = part.find_first_not_of(' ');
        // A part of blanks alone is passed on unchanged, and ParseAddress then rejects it.
        return first == std::string_view::npos ? part
                                               : part.substr(first, part.find_last_not_of(' ') - first + 1);
    };
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        const CellAddress cell = ParseAddress(corner(text));
        return CellRange{cell, cell};
    }
    if (text.find(':', colon + 1) != std::string_view::npos) {
        throw WorkbookError(Quoted(text) + " is not a range.");
    }
    return MakeRange(ParseAddress(corner(text.substr(0, colon))),
                     ParseAddress(corner(text.substr(colon + 1))));
}

ColumnSpan ParseColumns(std::string_view text) {
    const std::string plain = WithoutDollars(text);
    const std::size_t colon = plain.find(':');
    // Without a colon the substr takes the whole text, so "C" gives the span 3 to 3, and "D:B"
    // gives 2 to 4. Blanks are not trimmed here, so "A : C" throws.
    const std::uint32_t a = ColumnNumber(std::string_view(plain).substr(0, colon));
    const std::uint32_t b =
        colon == std::string::npos ? a : ColumnNumber(std::string_view(plain).substr(colon + 1));
    return ColumnSpan{std::min(a, b), std::max(a, b)};
}

std::string FormatAddress(CellAddress cell) {
    return ColumnLetters(cell.column) + std::to_string(cell.row);
}

std::string FormatRange(const CellRange& range) {
    // A single cell is written without a colon, and ParseRange reads that back as the same range.
    if (range.first == range.last) {
        return FormatAddress(range.first);
    }
    return FormatAddress(range.first) + ":" + FormatAddress(range.last);
}

} // namespace selvane::workbook
