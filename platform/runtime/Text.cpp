#include "platform/runtime/Text.h"

#include "platform/runtime/RuntimeError.h"

#include <algorithm>

namespace selvane::rt {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offset of the character with 0-based index `index` (text.size() when beyond the end).
std::size_t ByteOffset(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < index && pos < text.size(); ++n) {
        ++pos;
        while (pos < text.size() && IsContinuationByte(text[pos])) {
            ++pos;
        }
    }
    return pos;
}

template <typename Map> std::string MapAscii(std::string_view text, Map map) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), map);
    return result;
}

} // namespace

std::size_t Len(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::string Mid(std::string_view text, std::size_t start, std::size_t length) {
    if (start < 1) {
        throw InvalidCallError("Invalid procedure call: Mid start position must be 1 or more");
    }
    const std::size_t begin = ByteOffset(text, start - 1);
    const std::string_view rest = text.substr(begin);
    return std::string(
        rest.substr(0, length == std::string_view::npos ? rest.size() : ByteOffset(rest, length)));
}

std::string Left(std::string_view text, std::size_t length) {
    return std::string(text.substr(0, ByteOffset(text, length)));
}

std::string Right(std::string_view text, std::size_t length) {
    const std::size_t count = Len(text);
    return std::string(text.substr(ByteOffset(text, count > length ? count - length : 0)));
}

std::string LTrim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::string();
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::size_t InStr(std::size_t start, std::string_view text, std::string_view find) {
    if (start < 1) {
        throw InvalidCallError("Invalid procedure call: InStr start position must be 1 or more");
    }
    if (start > Len(text) + 1) {
        return 0;
    }
    const std::size_t found = text.find(find, ByteOffset(text, start - 1));
    return found == std::string_view::npos ? 0 : Len(text.substr(0, found)) + 1;
}

std::string UCase(std::string_view text) {
    return MapAscii(text, [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
}

std::string LCase(std::string_view text) {
    return MapAscii(text, [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
}

} // namespace selvane::rt
