#pragma once
// A unit as a list names it.

#include "engine/records/RecordCodec.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace selvane::engine {

// A unit as a list names it (a row of the unit list, an entry of its Quick Selection, a node of the
// explorer): its tag as the list shows it (compared as shown, see TextAsShown), which of the records of that
// tag it was when the list was read, and, where several records carried the tag then, the unit as listed (its
// record as its file gives it back once stored; empty when the list could not read it, see
// ListedUnitRecords), by which it is found again among them.
struct ListedUnit {
    ListedUnit() = default;
    ListedUnit(std::string unitTag, std::size_t place = 1, std::optional<RecordBytes> listed = std::nullopt)
        : tag(std::move(unitTag)), occurrence(place), listedAs(std::move(listed)) {}

    std::string tag;
    std::size_t occurrence = 1;
    std::optional<RecordBytes> listedAs;

    bool operator==(const ListedUnit&) const = default;
};

} // namespace selvane::engine
