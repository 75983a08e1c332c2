/*
 * Maps a unit's type to its table code by exact comparison after trimming: " Std " gives "ST",
 * "std" nothing.
 */
#include "engine/records/TypeCode.h"

#include "platform/runtime/Text.h"

namespace selvane::engine {

std::optional<std::string> TypeCodeOf(std::string_view type) {
    const std::string trimmed = rt::Trim(type);
    if (trimmed == "Std" || trimmed == "Standard") {
        return "ST";
    }
    if (trimmed == "DC") {
        return "DC";
    }
    return std::nullopt;
}

} // namespace selvane::engine
