#pragma once
// The merged areas of a sheet, which never overlap, in the order they were made, indexed by the rows they
// cover so that finding the area of a cell, or the areas meeting a range, walks none of the others.

#include "platform/workbook/Address.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace selvane::workbook {

class MergedAreas {
public:
    const std::vector<CellRange>& All() const { return areas_; }
    std::optional<CellRange> AreaOf(CellAddress cell) const;
    // The areas that share at least one cell with `range`.
    std::vector<CellRange> Meeting(const CellRange& range) const;
    // Adds an area that meets none of the others.
    void Add(const CellRange& area);
    // Removes an area; the last one takes its place in All().
    void Remove(const CellRange& area);

private:
    std::vector<CellRange> areas_;
    std::map<CellAddress, std::size_t> positions_; // of each area in areas_, by its top left cell
    // Each area once for every row it covers, by that row and the area's first column.
    std::map<CellAddress, CellRange> rows_;
};

} // namespace selvane::workbook
