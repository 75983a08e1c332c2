#include "engine/records/StorableText.h"

#include "platform/runtime/Codepage.h"
#include "platform/runtime/Text.h"

namespace selvane::engine {

std::optional<std::string> UnstorableText(std::string_view caption, std::string_view text) {
    const std::string outside = rt::CharactersOutsideWindows1252(text);
    if (outside.empty()) {
        return std::nullopt;
    }
    return std::string(caption) + " \"" + rt::Trim(text) +
           "\" holds characters the project files cannot store (" + outside + ")";
}

} // namespace selvane::engine
