#pragma once
// Records compared by what storing them keeps: whether another copy of the program changed a stored record
// since a window began editing it.

#include "engine/records/RecordCodec.h"

#include <optional>
#include <utility>

namespace selvane::selection {

// The record as its file gives it back once stored (encoded, read and encoded again): two records that
// store alike have one stored form, whatever a reading drops of them (blanks a text begins with).
template <typename Record> engine::RecordBytes StoredForm(const Record& record) {
    return engine::EncodeRecord(engine::DecodeRecord<Record>(engine::EncodeRecord(record)));
}

// Runs `save(beganFrom)`, a save that writes nothing and gives the stored record as it compares it when
// another copy of the program changed that record since `beganFrom`, until it writes or `ask` (whether to
// save over that change) says no. Each yes saves over the change asked about and no later one, which is
// asked about in turn. True when the save wrote. `beganFrom` may be optional: none compares nothing.
template <typename BeganFrom, typename Save, typename Ask>
bool SaveAskingOverChanges(BeganFrom beganFrom, const Save& save, const Ask& ask) {
    while (std::optional<engine::RecordBytes> storedNow = save(beganFrom)) {
        if (!ask()) {
            return false;
        }
        beganFrom = std::move(*storedNow);
    }
    return true;
}

} // namespace selvane::selection
