#include "platform/workbook/MergedAreas.h"

#include <algorithm>
#include <iterator>

namespace selvane::workbook {

std::optional<CellRange> MergedAreas::AreaOf(CellAddress cell) const {
    auto it = rows_.upper_bound(cell);
    if (it == rows_.begin()) {
        return std::nullopt;
    }
    --it;
    return it->first.row == cell.row && it->second.Contains(cell) ? std::optional<CellRange>(it->second)
                                                                  : std::nullopt;
}

std::vector<CellRange> MergedAreas::Meeting(const CellRange& range) const {
    std::vector<CellRange> met;
    // Row by row through the rows that hold areas. The areas of a row do not overlap: walking back from the
    // last one starting within the range's columns, they end ever further left.
    for (auto next = rows_.lower_bound(CellAddress{range.first.row, 0});
         next != rows_.end() && next->first.row <= range.last.row;) {
        const std::uint32_t row = next->first.row;
        for (auto it = rows_.upper_bound(CellAddress{row, range.last.column});
             it != rows_.begin() && std::prev(it)->first.row == row;) {
            --it;
            if (it->second.last.column < range.first.column) {
                break;
            }
            // Each area once: in the first of its rows within the range.
            if (row == std::max(it->second.first.row, range.first.row)) {
                met.push_back(it->second);
            }
        }
        next = rows_.lower_bound(CellAddress{row + 1, 0});
    }
    return met;
}

void MergedAreas::Add(const CellRange& area) {
    positions_.emplace(area.first, areas_.size());
    areas_.push_back(area);
    for (std::uint32_t r = area.first.row; r <= area.last.row; ++r) {
        rows_.emplace_hint(rows_.end(), CellAddress{r, area.first.column}, area);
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
        rows_.erase(CellAddress{r, area.first.column});
    }
}

} // namespace selvane::workbook
