/*
 * Digests record bytes with std::hash, whose values may differ between program runs.
 */
#include "engine/records/ListedUnit.h"

#include <functional>

namespace selvane::engine {

RecordDigest DigestOf(std::string_view recordBytes) {
    return std::hash<std::string_view>{}(recordBytes);
}

} // namespace selvane::engine
