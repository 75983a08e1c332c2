/*
 * A box text equal to the stored text up to its first zero byte leaves every stored byte alone.
 */
#include "project/StoredText.h"

#include "engine/records/RecordCodec.h"

namespace selvane::project {

std::string ShownText(const std::string& stored) {
    return std::string(engine::TextUpToZeroByte(stored));
}

void TakeBoxText(const std::string& box, std::string& member) {
    if (box != ShownText(member)) {
        member = box;
    }
}

} // namespace selvane::project
