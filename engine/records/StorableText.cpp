/*
 * Checks a typed text in two passes, control characters first and then characters outside
 * Windows-1252, so a text with both faults is refused for its control character alone.
 */
#include "engine/records/StorableText.h"

#include "platform/runtime/Codepage.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace selvane::engine {

namespace {

bool IsControl(char c) {
    // Without the cast, a byte of 0x80 or above would be negative where char is signed and count
    // as a control character.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

} // namespace

std::string ControlCharacter(std::string_view text) {
    for (const char c : text) {
        if (c == '\n' || c == '\r') {
            return "a line break";
        }
        if (c == '\t') {
            return "a tab";
        }
        // IsControl also matches line breaks and tabs, so their own names are tried first.
        if (IsControl(c)) {
            return "a control character";
        }
    }
    return {};
}

std::optional<std::string> UnstorableText(std::string_view caption, std::string_view text) {
    if (const std::string control = ControlCharacter(text); !control.empty()) {
        // Quoted as the box shows it: a blank in the character's place.
        std::string shown(text);
        // Done before the trim, so "A1\n" is shown as "A1".
        std::replace_if(shown.begin(), shown.end(), IsControl, ' ');
        return std::string(caption) + " \"" + rt::Trim(shown) + "\" holds " + control +
               ", which the project files cannot keep";
    }
    const std::string outside = rt::CharactersOutsideWindows1252(text);
    if (outside.empty()) {
        return std::nullopt;
    }
    return std::string(caption) + " \"" + rt::Trim(text) +
           "\" holds characters the project files cannot store (" + outside + ")";
}

} // namespace selvane::engine
