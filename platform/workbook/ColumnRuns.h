#pragma once
// The columns of a sheet that differ from the default ones, kept as runs of neighbouring columns that are
// alike, so that 16384 columns given one width cost one entry.

#include "platform/workbook/CellFormat.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace selvane::workbook {

struct ColumnInfo {
    std::optional<double> width;      // characters; 0 hides the column
    std::optional<CellFormat> format; // the format of the whole column, taken by cells created in it
    bool operator==(const ColumnInfo&) const = default;
};

struct ColumnRun {
    std::uint32_t last = 1; // the run's last column; its first is its key
    ColumnInfo info;
};

class ColumnRuns {
public:
    // The column's entry, or nullptr for a default column.
    const ColumnInfo* Find(std::uint32_t column) const;
    // Applies `change` to the entry of every column from `first` to `last` (a default one where a column
    // has none).
    void Change(std::uint32_t first, std::uint32_t last, const std::function<void(ColumnInfo&)>& change);

    // The runs by their first column, in column order; neighbouring runs differ.
    const std::map<std::uint32_t, ColumnRun>& Runs() const { return runs_; }

private:
    // Makes `column` the first column of a run when a run holds it and the column before.
    void SplitAt(std::uint32_t column);
    // Joins the runs from the left neighbour of `first` to the one after `last` where neighbours are alike,
    // and drops those that say nothing.
    void Tidy(std::uint32_t first, std::uint32_t last);

    std::map<std::uint32_t, ColumnRun> runs_;
};

} // namespace selvane::workbook
