#include "accessories/container/ContainerPacking.h"

#include <algorithm>
#include <optional>

namespace selvane::accessories {

namespace {

constexpr std::int32_t kUnitsInTwentyFeet = 150;
constexpr double kFortyFeetLengthMm = 11900;
constexpr std::int32_t kUnitsPerStack = 32;
// A gap with at most this much to spare after a stack counts as a close fit.
constexpr double kCloseFitMm = 280;
// From this remaining length on, a kind that fits the gap is looked for.
constexpr double kGapToFillMm = 700;
// The quantity a kind chosen for the gap ideally has.
constexpr std::int32_t kPreferredGapUnits = 24;

// One place of a fit list: a row (0 when empty) with its units, and its key: the units above the preferred
// quantity, or -1 for fewer units and for an empty place.
struct FitSlot {
    int row = 0;
    std::int32_t units = 0;
    std::int32_t key = -1;
};

// The row chosen from one fit list, ordered by key; `needsUnits`: the row before the first key below 0 must
// hold units (the loose fits), else it is taken as it is, empty or not (the close fits).
int ChooseFromFitList(std::vector<FitSlot> slots, bool needsUnits) {
    std::stable_sort(slots.begin(), slots.end(),
                     [](const FitSlot& a, const FitSlot& b) { return a.key > b.key; });
    for (const FitSlot& slot : slots) {
        if (slot.key == 0) {
            return slot.row;
        }
    }
    for (std::size_t i = 1; i < slots.size(); ++i) {
        if (slots[i].key < 0 && (!needsUnits || slots[i - 1].units > 0)) {
            return slots[i - 1].row;
        }
    }
    return 0;
}

// The packing of one estimate: the rows with what each has left, the units still to place, and the
// container being filled.
class ContainerPacker {
public:
    ContainerPacker(std::vector<PackingRow> rows, const StackObserver& observer)
        : rows_(std::move(rows)), observer_(observer) {
        for (const PackingRow& row : rows_) {
            totalUnits_ += row.unitsLeft;
        }
    }

    ContainerEstimate CountContainers() {
        ContainerEstimate estimate;
        if (totalUnits_ <= kUnitsInTwentyFeet) {
            estimate.containers = 1;
            return estimate;
        }
        estimate.size = ContainerSize::Feet40;
        std::size_t startRow = 0;
        // Every container takes at least one stack, or the estimate ends: the loop is bounded by the units.
        while (totalUnits_ > 0) {
            remainingMm_ = kFortyFeetLengthMm;
            ++containers_;
            while (startRow < rows_.size() && rows_[startRow].unitsLeft <= 0) {
                ++startRow;
            }
            const std::int32_t placedBefore = placedStacks_;
            if (startRow < rows_.size()) {
                const PackingRow& start = rows_[startRow];
                while (start.lengthMm < remainingMm_ && start.unitsLeft >= kUnitsPerStack) {
                    TakeStack(startRow, StackStep::StartRow);
                }
            }
            if (remainingMm_ >= kGapToFillMm) {
                if (const int fitting = FindFittingRow(remainingMm_, rows_); fitting > 0) {
                    TakeStack(static_cast<std::size_t>(fitting - 1), StackStep::FittingRow);
                }
            }
            while (const std::optional<std::size_t> row = FirstRowThatFits()) {
                TakeStack(*row, StackStep::Filling);
            }
            if (placedStacks_ == placedBefore) {
                estimate.rowsThatDoNotFit = RowsWithUnits();
                return estimate;
            }
        }
        estimate.containers = containers_;
        return estimate;
    }

private:
    // One stack of the row into the current container: at most 32 units, no more than the row has left.
    void TakeStack(std::size_t row, StackStep step) {
        PackingRow& taken = rows_[row];
        const std::int32_t units = std::min(kUnitsPerStack, taken.unitsLeft);
        remainingMm_ -= taken.lengthMm;
        taken.unitsLeft -= units;
        totalUnits_ -= units;
        ++placedStacks_;
        if (observer_) {
            observer_({containers_, static_cast<int>(row) + 1, units, step});
        }
    }

    std::optional<std::size_t> FirstRowThatFits() const {
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            if (rows_[row].unitsLeft > 0 && rows_[row].lengthMm <= remainingMm_) {
                return row;
            }
        }
        return std::nullopt;
    }

    std::vector<int> RowsWithUnits() const {
        std::vector<int> rows;
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            if (rows_[row].unitsLeft > 0) {
                rows.push_back(static_cast<int>(row) + 1);
            }
        }
        return rows;
    }

    std::vector<PackingRow> rows_;
    const StackObserver& observer_;
    std::int32_t totalUnits_ = 0;
    std::int32_t containers_ = 0;
    std::int32_t placedStacks_ = 0;
    double remainingMm_ = 0;
};

} // namespace

int FindFittingRow(double remainingLengthMm, const std::vector<PackingRow>& rows) {
    std::vector<FitSlot> closeFits(rows.size());
    std::vector<FitSlot> looseFits(rows.size());
    for (std::size_t d = 0; d < rows.size(); ++d) {
        const PackingRow& row = rows[d];
        const double spare = remainingLengthMm - row.lengthMm;
        if (row.unitsLeft <= 0 || spare < 0) {
            continue;
        }
        const FitSlot slot{static_cast<int>(d) + 1, row.unitsLeft,
                           row.unitsLeft >= kPreferredGapUnits ? row.unitsLeft - kPreferredGapUnits : -1};
        (spare <= kCloseFitMm ? closeFits : looseFits)[d] = slot;
    }
    if (const int loose = ChooseFromFitList(std::move(looseFits), true); loose > 0) {
        return loose;
    }
    return ChooseFromFitList(std::move(closeFits), false);
}

ContainerEstimate CountContainers(std::vector<PackingRow> rows, const StackObserver& observer) {
    return ContainerPacker(std::move(rows), observer).CountContainers();
}

std::string EstimateText(const ContainerEstimate& estimate) {
    if (estimate.Refused()) {
        return {};
    }
    return std::to_string(estimate.containers) +
           (estimate.size == ContainerSize::Feet20 ? " ( 20 Feet )" : " ( 40 Feet )");
}

} // namespace selvane::accessories
