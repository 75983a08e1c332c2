#pragma once
// A unit as a list names it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace selvane::engine {

// What a list holds of a record to tell it from the other records of its tag: a hash of the record's bytes
// as the list read them, far smaller than the record. Records of other bytes have other digests but for a
// chance of one in 2^64, too small to reckon with among the few records of a tag.
using RecordDigest = std::uint64_t;
RecordDigest DigestOf(std::string_view recordBytes);

// A unit as a list names it (a row of the unit list, an entry of its Quick Selection, a node of the
// explorer): its tag as the list shows it (compared as shown, see TextAsShown), which of the records of that
// tag it was when the list was read, and, where several records carried the tag then, the digest of its
// record as listed, by which it is found again among them.
struct ListedUnit {
    ListedUnit() = default;
    ListedUnit(std::string unitTag, std::size_t place = 1, std::optional<RecordDigest> listed = std::nullopt)
        : tag(std::move(unitTag)), occurrence(place), listedAs(listed) {}

    std::string tag;
    std::size_t occurrence = 1;
    std::optional<RecordDigest> listedAs;

    bool operator==(const ListedUnit&) const = default;
};

} // namespace selvane::engine
