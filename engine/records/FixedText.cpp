/*
 * Builds the stored form of a text: "AB" at width 5 gains three blanks.
 */
#include "engine/records/FixedText.h"

#include "engine/records/RecordCodec.h"
#include "platform/runtime/Text.h"

namespace selvane::engine {

std::string AsStored(std::string_view text, std::size_t width) {
    text = TextUpToZeroByte(text);
    std::string padded(text);
    const std::size_t length = rt::Len(text);
    // The unsigned subtraction would wrap for a longer text, which is returned uncut.
    if (length < width) {
        padded.append(width - length, ' ');
    }
    return padded;
}

} // namespace selvane::engine
