#include "platform/workbook/DateFormat.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace selvane::workbook {

namespace {

// Day numbers as the spreadsheet counts them: day 1 is 1 January 1900, and day 60 is a 29 February 1900
// that no calendar has, so the days before it are one day later in the runtime's count (whose day 1 is
// 31 December 1899). Day 2958466 is 1 January 10000.
constexpr double kFictitiousLeapDay = 60;
constexpr double kFirstDayBeyondCalendar = 2958466;
constexpr double kSecondsPerDay = 86400;

// One piece of a number format: a text shown as it stands, a token of letters ("dd", "mmm", "am/pm", "0"
// for any digit placeholder), or the inside of a bracket ("$-409", "Red", "h").
struct Piece {
    enum class Kind { Literal, Token, Bracket } kind;
    std::string text; // tokens in lower case
};

// The pieces of a format's first section: the pieces up to the first ";" that is no literal.
std::vector<Piece> FirstSectionPieces(std::string_view format) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == ';') {
            break;
        }
        if (c == '"') {
            const std::size_t end = std::min(format.find('"', i + 1), format.size());
            pieces.push_back({Piece::Kind::Literal, std::string(format.substr(i + 1, end - i - 1))});
            i = end + 1;
        } else if (c == '\\' && i + 1 < format.size()) {
            pieces.push_back({Piece::Kind::Literal, std::string(1, format[i + 1])});
            i += 2;
        } else if (c == '[') {
            const std::size_t end = std::min(format.find(']', i + 1), format.size());
            pieces.push_back({Piece::Kind::Bracket, std::string(format.substr(i + 1, end - i - 1))});
            i = end + 1;
        } else if (c == '_' && i + 1 < format.size()) {
            pieces.push_back({Piece::Kind::Literal, " "}); // the width of the next character, blank
            i += 2;
        } else if (c == '*' && i + 1 < format.size()) {
            i += 2; // the next character repeated to fill the cell: nothing of the text
        } else if (rt::LCase(format.substr(i, 5)) == "am/pm") {
            pieces.push_back({Piece::Kind::Token, "am/pm"});
            i += 5;
        } else if (rt::IsAsciiLetter(c)) {
            std::size_t end = i;
            while (end < format.size() && rt::AsciiLower(format[end]) == rt::AsciiLower(c)) {
                ++end;
            }
            pieces.push_back({Piece::Kind::Token, std::string(end - i, rt::AsciiLower(c))});
            i = end;
        } else if (c == '0' || c == '#' || c == '?' || c == '@') {
            pieces.push_back({Piece::Kind::Token, "0"});
            ++i;
        } else {
            pieces.push_back({Piece::Kind::Literal, std::string(1, c)});
            ++i;
        }
    }
    return pieces;
}

bool IsDateToken(const Piece& piece) {
    return piece.kind == Piece::Kind::Token &&
           std::string_view("dmyhs").find(piece.text[0]) != std::string::npos;
}

// An elapsed time ("[h]", "[mm]", "[ss]"): hours, minutes or seconds counted beyond a day.
bool IsElapsedTime(const Piece& piece) {
    const std::string lower = rt::LCase(piece.text);
    return piece.kind == Piece::Kind::Bracket && !lower.empty() &&
           std::string_view("hms").find(lower[0]) != std::string::npos &&
           lower.find_first_not_of(lower[0]) == std::string::npos;
}

// The letter of the nearest token before (step -1) or after (step +1) the piece at `at`.
char NeighbourToken(const std::vector<Piece>& pieces, std::size_t at, int step) {
    for (auto i = static_cast<std::ptrdiff_t>(at) + step; i >= 0 && i < std::ssize(pieces); i += step) {
        if (pieces[static_cast<std::size_t>(i)].kind == Piece::Kind::Token) {
            return pieces[static_cast<std::size_t>(i)].text[0];
        }
    }
    return '\0';
}

struct RuntimePattern {
    std::string pattern; // for rt::FormatDate
    bool showsDay = false;
};

// The runtime's pattern for a format's pieces; nothing when a piece has no counterpart there.
std::optional<RuntimePattern> PatternOf(const std::vector<Piece>& pieces) {
    RuntimePattern out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const std::size_t run = piece.text.size();
        if (piece.kind == Piece::Kind::Bracket) {
            if (IsElapsedTime(piece)) {
                return std::nullopt;
            }
            if (piece.text.starts_with('$')) { // a currency symbol and a language: the symbol shows
                for (const char c : piece.text.substr(1, piece.text.find('-') - 1)) {
                    out.pattern += std::string("\\") + c;
                }
            }
            continue; // a colour or a condition shows nothing
        }
        if (piece.kind == Piece::Kind::Literal) {
            for (const char c : piece.text) {
                out.pattern += std::string("\\") + c;
            }
            continue;
        }
        const char letter = piece.text[0];
        const bool minutes = letter == 'm' && run <= 2 &&
                             (NeighbourToken(pieces, i, -1) == 'h' || NeighbourToken(pieces, i, +1) == 's');
        if (minutes) {
            out.pattern += std::string(run, 'n');
        } else if (letter == 'd' || (letter == 'm' && run <= 4)) {
            out.pattern += std::string(std::min<std::size_t>(run, 4), letter);
            out.showsDay = true;
        } else if (letter == 'y' || letter == 'e') {
            out.pattern += letter == 'e' || run > 2 ? "yyyy" : "yy";
            out.showsDay = true;
        } else if (letter == 'h' || letter == 's') {
            out.pattern += std::string(std::min<std::size_t>(run, 2), letter);
        } else if (piece.text == "am/pm") {
            out.pattern += "AM/PM";
        } else {
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

bool IsDateFormat(std::string_view numberFormat) {
    const std::vector<Piece> pieces = FirstSectionPieces(numberFormat);
    return std::any_of(pieces.begin(), pieces.end(),
                       [](const Piece& piece) { return IsDateToken(piece) || IsElapsedTime(piece); });
}

std::optional<std::string> DateShown(double dayNumber, std::string_view numberFormat, DateSystem system) {
    if (system == DateSystem::From1904 && dayNumber >= 0) {
        dayNumber += kDaysFrom1900To1904;
    }
    if (!IsDateFormat(numberFormat) || !(dayNumber >= 0 && dayNumber < kFirstDayBeyondCalendar)) {
        return std::nullopt;
    }
    const std::optional<RuntimePattern> pattern = PatternOf(FirstSectionPieces(numberFormat));
    if (!pattern) {
        return std::nullopt;
    }
    // The spreadsheet shows the time to the nearest second.
    double day = std::round(dayNumber * kSecondsPerDay) / kSecondsPerDay;
    if (pattern->showsDay) {
        if (day < 1 || std::floor(day) == kFictitiousLeapDay) {
            return std::nullopt;
        }
        day += day < kFictitiousLeapDay ? 1 : 0;
    }
    return rt::FormatDate(day, pattern->pattern);
}

} // namespace selvane::workbook
