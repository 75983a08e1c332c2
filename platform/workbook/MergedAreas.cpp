#include "platform/workbook/MergedAreas.h"

#include <algorithm>

namespace selvane::workbook {

std::optional<CellRange> MergedAreas::AreaOf(CellAddress cell) const {
    const auto row = rows_.find(cell.row);
    if (row == rows_.end()) {
        return std::nullopt;
    }
    auto it = row->second.upper_bound(cell.column);
    if (it == row->second.begin()) {
        return std::nullopt;
    }
    --it;
    return it->second.Contains(cell) ? std::optional<CellRange>(it->second) : std::nullopt;
}

std::vector<CellRange> MergedAreas::Meeting(const CellRange& range) const {
    std::vector<CellRange> met;
    for (auto row = rows_.lower_bound(range.first.row); row != rows_.end() && row->first <= range.last.row;
         ++row) {
        // The areas of a row do not overlap: walking back from the last one starting within the range's
        // columns, they end ever further left.
        for (auto it = row->second.upper_bound(range.last.column); it != row->second.begin();) {
            --it;
            if (it->second.last.column < range.first.column) {
                break;
            }
            // Each area once: in the first of its rows within the range.
            if (row->first == std::max(it->second.first.row, range.first.row)) {
                met.push_back(it->second);
            }
        }
    }
    return met;
}

void MergedAreas::Add(const CellRange& area) {
    positions_.emplace(area.first, areas_.size());
    areas_.push_back(area);
    for (std::uint32_t r = area.first.row; r <= area.last.row; ++r) {
        rows_[r].emplace(area.first.column, area);
    }
}

void MergedAreas::Remove(const CellRange& area) {
    const auto position = positions_.find(area.first);
    if (position == positions_.end() || !(areas_[position->second] == area)) {
        return;
    }
    const std::size_t at = position->second;
    positions_.erase(position);
    if (at + 1 != areas_.size()) {
        areas_[at] = areas_.back();
        positions_[areas_[at].first] = at;
    }
    areas_.pop_back();
    for (std::uint32_t r = area.first.row; r <= area.last.row; ++r) {
        const auto row = rows_.find(r);
        row->second.erase(area.first.column);
        if (row->second.empty()) {
            rows_.erase(row);
        }
    }
}

} // namespace selvane::workbook
