/*
 * Keeps column settings in runs that do not overlap, and edits them by span. Change cuts the runs
 * at both edges of the span, fills its gaps with default runs and alters each run inside; Tidy
 * then drops default runs and joins equal neighbours.
 */
#include "platform/workbook/ColumnRuns.h"

#include <iterator>

namespace selvane::workbook {

const ColumnInfo* ColumnRuns::Find(std::uint32_t column) const {
    // Finds the first run starting past the column; only the one before it can hold the column.
    auto it = runs_.upper_bound(column);
    if (it == runs_.begin()) {
        return nullptr;
    }
    --it;
    return column <= it->second.last ? &it->second.info : nullptr;
}

void ColumnRuns::SplitAt(std::uint32_t column) {
    auto it = runs_.upper_bound(column);
    if (it == runs_.begin()) {
        return;
    }
    --it;
    if (it->first < column && column <= it->second.last) {
        runs_.emplace(column, ColumnRun{it->second.last, it->second.info});
        it->second.last = column - 1;
    }
}

void ColumnRuns::Change(std::uint32_t first, std::uint32_t last,
                        const std::function<void(ColumnInfo&)>& change) {
    // The cuts keep the change inside the span: for 3 to 5, a run 1 to 8 becomes 1 to 2, 3 to 5
    // and 6 to 8.
    SplitAt(first);
    SplitAt(last + 1);
    // The gaps between the runs of the span become runs of their own, then every run of it is changed.
    std::uint32_t next = first;
    for (auto it = runs_.lower_bound(first); next <= last; ++it) {
        const std::uint32_t gapEnd = it == runs_.end() || it->first > last ? last : it->first - 1;
        if (next <= gapEnd) {
            it = runs_.emplace_hint(it, next, ColumnRun{gapEnd, ColumnInfo{}});
        }
        change(it->second.info);
        next = it->second.last + 1;
    }
    Tidy(first, last);
}

void ColumnRuns::Tidy(std::uint32_t first, std::uint32_t last) {
    // From the left neighbour of the run that starts at `first`.
    auto it = runs_.lower_bound(first);
    if (it != runs_.begin()) {
        --it;
    }
    while (it != runs_.end() && it->first <= last + 1) {
        if (it->second.info == ColumnInfo{}) {
            it = runs_.erase(it);
            continue;
        }
        const auto following = std::next(it);
        if (following != runs_.end() && following->first == it->second.last + 1 &&
            following->second.info == it->second.info) {
            it->second.last = following->second.last;
            runs_.erase(following);
            // Stays on the joined run, which may equal the next one too.
            continue;
        }
        ++it;
    }
}

} // namespace selvane::workbook
