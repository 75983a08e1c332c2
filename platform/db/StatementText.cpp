#include "platform/db/StatementText.h"

#include <optional>

namespace selvane::db {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool IsLetterOrUnderscore(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsWordCharacter(char c) {
    return IsLetterOrUnderscore(c) || (c >= '0' && c <= '9');
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

// Whether `text` starts with the lower-case `word`, letters compared without regard to case.
bool StartsWith(std::string_view text, std::string_view word) {
    if (text.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[i]) != word[i])
            return false;
    }
    return true;
}

// `text` after `word` and at least one blank; none otherwise.
std::optional<std::string_view> AfterWordAndBlanks(std::string_view text, std::string_view word) {
    if (!StartsWith(text, word) || text.size() == word.size() || !IsBlank(text[word.size()]))
        return std::nullopt;
    return SkipBlanks(text.substr(word.size()));
}

// Whether `text` starts with `word` as a whole word.
bool StartsWithWord(std::string_view text, std::string_view word) {
    return StartsWith(text, word) && (text.size() == word.size() || !IsWordCharacter(text[word.size()]));
}

// The text after "select", blanks and "*" at the start of a statement; none for another statement.
std::optional<std::string_view> AfterSelectStar(std::string_view statement) {
    const auto afterSelect = AfterWordAndBlanks(SkipBlanks(statement), "select");
    if (!afterSelect || afterSelect->empty() || afterSelect->front() != '*')
        return std::nullopt;
    return afterSelect->substr(1);
}

constexpr const char* kRowidColumn = "selvane_rowid";

} // namespace

std::string TranslateStatement(std::string_view statement) {
    // "delete", blanks, "*", blanks, "from" and one blank at the start become "Delete from ".
    const auto afterDelete = AfterWordAndBlanks(SkipBlanks(statement), "delete");
    if (!afterDelete || afterDelete->empty() || afterDelete->front() != '*')
        return std::string(statement);
    const std::string_view afterStar = afterDelete->substr(1);
    if (afterStar.empty() || !IsBlank(afterStar.front()))
        return std::string(statement);
    const std::string_view from = SkipBlanks(afterStar);
    if (!StartsWith(from, "from") || from.size() == 4 || !IsBlank(from[4]))
        return std::string(statement);
    return "Delete from " + std::string(from.substr(5));
}

std::string SingleTableOf(std::string_view statement) {
    const auto afterStar = AfterSelectStar(statement);
    if (!afterStar || afterStar->empty() || !IsBlank(afterStar->front()))
        return {};
    const auto afterFrom = AfterWordAndBlanks(SkipBlanks(*afterStar), "from");
    if (!afterFrom || afterFrom->empty())
        return {};
    std::string_view rest = *afterFrom;
    std::string table;
    if (rest.front() == '[') {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos || close == 1)
            return {};
        table = std::string(rest.substr(1, close - 1));
        rest.remove_prefix(close + 1);
    } else {
        if (!IsLetterOrUnderscore(rest.front()))
            return {};
        std::size_t length = 1;
        while (length < rest.size() && IsWordCharacter(rest[length]))
            ++length;
        table = std::string(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    // What may follow the table: nothing, ";", or blanks and the word "where" or "order".
    const std::string_view afterBlanks = SkipBlanks(rest);
    if (afterBlanks.empty() || afterBlanks.front() == ';')
        return table;
    if (afterBlanks.size() < rest.size() &&
        (StartsWithWord(afterBlanks, "where") || StartsWithWord(afterBlanks, "order")))
        return table;
    return {};
}

std::string WithRowid(std::string_view statement) {
    return std::string("Select rowid AS ") + kRowidColumn + ", *" +
           std::string(AfterSelectStar(statement).value());
}

} // namespace selvane::db
