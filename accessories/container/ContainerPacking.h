#pragma once
// The estimate of shipping containers for a project's units. A project of at most 150 units fills one
// 20-foot container. A larger one is packed into 40-foot containers of 11900 mm usable length, in stacks
// of 32 units of one kind, each stack taking one pack length of its kind: every container starts with the
// first kind (largest quantity first) that has units left, fills a remaining gap of 700 mm or more with a
// kind that fits it well, then with whatever still fits.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace selvane::accessories {

// One kind as the estimate sees it: the pack length of one unit and the units of the kind not yet placed.
struct PackingRow {
    double lengthMm = 0;
    std::int32_t unitsLeft = 0;
};

enum class ContainerSize { Feet20, Feet40 };

struct ContainerEstimate {
    std::int32_t containers = 0;
    ContainerSize size = ContainerSize::Feet20;
    // Rows (from 1) with units that no container takes, their pack length being above its usable length;
    // when there are any, the estimate ends without a count.
    std::vector<int> rowsThatDoNotFit;

    bool Refused() const { return !rowsThatDoNotFit.empty(); }
};

// How a stack came into its container: the container's start row, the kind chosen for the gap, or a kind
// that still fitted after it.
enum class StackStep { StartRow, FittingRow, Filling };

// One stack placed: the container (from 1), the row (from 1) and the units it took (at most 32, no more
// than the row had left).
struct PlacedStack {
    std::int32_t container = 0;
    int row = 0;
    std::int32_t units = 0;
    StackStep step = StackStep::StartRow;

    bool operator==(const PlacedStack&) const = default;
};
using StackObserver = std::function<void(const PlacedStack&)>;

// Runs the estimate over the rows, in their order; `observer` sees every stack as it is placed.
ContainerEstimate CountContainers(std::vector<PackingRow> rows, const StackObserver& observer = {});

// The count followed by " ( 20 Feet )" or " ( 40 Feet )"; empty for a refused estimate.
std::string EstimateText(const ContainerEstimate& estimate);

// The row (from 1) whose stack should fill a gap of `remainingLengthMm`, or 0 for none. The rows with units
// left that fit the gap are split into close fits (at most 280 mm to spare) and loose fits. Of the loose
// fits: the first row of exactly 24 units; else the row with the fewest units above 24, provided some row
// is not such a row (of equal ones, the last); with no row of 24 units or more, the first row that has
// units, unless it is the last row. Else of the close fits the same, but that with no row of 24 units or
// more it is row 1 when row 1 is a close fit.
int FindFittingRow(double remainingLengthMm, const std::vector<PackingRow>& rows);

} // namespace selvane::accessories
