/*
 * Cuts and pads texts counted in characters; stored and box texts first end at their zero byte.
 */
#include "selection/FixedText.h"

#include "engine/records/RecordCodec.h"
#include "platform/runtime/Text.h"

namespace selvane::selection {

std::string PadTo(std::string_view text, std::size_t width) {
    std::string padded = rt::Left(text, width);
    // Left has cut the text already, so this unsigned subtraction cannot go below zero.
    padded.append(width - rt::Len(padded), ' ');
    return padded;
}

std::string ShownPadded(std::string_view stored, std::size_t width) {
    return PadTo(engine::TextUpToZeroByte(stored), width);
}

std::string BoxTextToStore(std::string_view box, std::size_t width) {
    return rt::Left(engine::TextUpToZeroByte(box), width);
}

} // namespace selvane::selection
