// Sheet::Recalculate and Sheet::ComputeMissingResults: the formulas of a sheet computed in the order of what
// they read, with a stack of their own instead of the call stack, so that a chain of any length cannot
// overflow it.

#include "platform/workbook/Formula.h"
#include "platform/workbook/Sheet.h"

#include <vector>

namespace selvane::workbook {

namespace {

// Sums together walk at most this many existing cells in one recalculation (or in the computation of the
// missing results of a workbook); the formulas past it keep the values they have (as a formula this layer
// cannot compute does).
constexpr std::uint64_t kMaxCellsWalked = 5'000'000;

enum class Progress : unsigned char { Waiting, Computing, Done };

struct FormulaState {
    Progress progress = Progress::Waiting;
    Value result;
    // The result is the formula's: computed from values that are known. A value is not known when it is the
    // result of a formula missing from the file and not computed (Cell::resultMissing).
    bool known = false;
};

// The cells as the formula being computed reads them: a formula cell already computed gives its result,
// one being computed (a circular reference) the value it has, one still waiting is noted as missing, to be
// computed first, and one not being computed (it keeps the result the file held) the value it has.
class SheetReads final : public FormulaCells {
public:
    SheetReads(const std::map<CellAddress, Cell>& cells, std::map<CellAddress, FormulaState>& states,
               std::uint64_t& walked)
        : cells_(cells), states_(states), walked_(walked) {}

    std::vector<CellAddress> missing;
    // A value read since the last reset is not known.
    bool unknownRead = false;

    Value ValueAt(CellAddress address) override {
        const auto it = cells_.find(address);
        return it != cells_.end() ? Read(address, it->second) : Value();
    }

    bool EachValueIn(const CellRange& range, const std::function<void(const Value&)>& take) override {
        // Row by row through the cells that exist, from the range's first column to its last, jumping over
        // rows without cells in it.
        auto it = cells_.lower_bound(range.first);
        while (it != cells_.end() && it->first.row <= range.last.row) {
            const CellAddress at = it->first;
            if (at.column < range.first.column) {
                it = cells_.lower_bound(CellAddress{at.row, range.first.column});
                continue;
            }
            if (at.column > range.last.column) {
                if (at.row == range.last.row) {
                    break;
                }
                it = cells_.lower_bound(CellAddress{at.row + 1, range.first.column});
                continue;
            }
            if (++walked_ > kMaxCellsWalked) {
                return false;
            }
            take(Read(at, it->second));
            ++it;
        }
        return true;
    }

private:
    Value Read(CellAddress address, const Cell& cell) {
        if (!cell.IsFormula()) {
            return cell.value;
        }
        const auto state = states_.find(address);
        if (state == states_.end()) {
            unknownRead = unknownRead || cell.resultMissing;
            return cell.value;
        }
        switch (state->second.progress) {
        case Progress::Done:
            unknownRead = unknownRead || !state->second.known;
            return state->second.result;
        case Progress::Computing:
            unknownRead = unknownRead || cell.resultMissing;
            return cell.value;
        case Progress::Waiting:
            missing.push_back(address);
            return Value();
        }
        return Value();
    }

    const std::map<CellAddress, Cell>& cells_;
    std::map<CellAddress, FormulaState>& states_;
    std::uint64_t& walked_;
};

// Computes the formulas of `states` (each a formula cell of `cells`): a formula this layer cannot compute
// keeps the value it has, and its result is not known.
void Compute(const std::map<CellAddress, Cell>& cells, std::map<CellAddress, FormulaState>& states,
             std::uint64_t& walked) {
    SheetReads reads(cells, states, walked);
    std::vector<CellAddress> stack;
    for (const auto& [start, startState] : states) {
        if (startState.progress == Progress::Done) {
            continue;
        }
        stack.push_back(start);
        while (!stack.empty()) {
            const CellAddress address = stack.back();
            FormulaState& state = states.at(address);
            if (state.progress == Progress::Done) {
                stack.pop_back();
                continue;
            }
            const bool firstPass = state.progress == Progress::Waiting;
            state.progress = Progress::Computing;
            reads.missing.clear();
            reads.unknownRead = false;
            const Cell& cell = cells.at(address);
            const std::optional<Value> computed = EvaluateFormula(NormaliseFormula(cell.formula), reads);
            // A first pass that met formulas not yet computed computes them first and then runs again; the
            // second finds each of them done or, in a circle, being computed.
            if (firstPass && !reads.missing.empty()) {
                stack.insert(stack.end(), reads.missing.begin(), reads.missing.end());
                continue;
            }
            state.known = computed.has_value() && !reads.unknownRead;
            state.result = computed.value_or(cell.value);
            state.progress = Progress::Done;
            stack.pop_back();
        }
    }
}

} // namespace

std::map<CellAddress, Value> Sheet::FormulaValues() const {
    std::map<CellAddress, FormulaState> states;
    for (const auto& [address, cell] : cells_) {
        if (cell.IsFormula()) {
            states.emplace_hint(states.end(), address, FormulaState{});
        }
    }
    std::uint64_t walked = 0;
    Compute(cells_, states, walked);
    std::map<CellAddress, Value> values;
    for (auto& [address, state] : states) {
        values.emplace_hint(values.end(), address, std::move(state.result));
    }
    return values;
}

void Sheet::Recalculate() {
    for (auto& [address, value] : FormulaValues()) {
        cells_.at(address).value = std::move(value);
    }
}

void Sheet::ComputeMissingResults(std::uint64_t& cellsWalked) {
    std::map<CellAddress, FormulaState> states;
    for (const auto& [address, cell] : cells_) {
        if (cell.IsFormula() && cell.resultMissing) {
            states.emplace_hint(states.end(), address, FormulaState{});
        }
    }
    Compute(cells_, states, cellsWalked);
    for (auto& [address, state] : states) {
        if (state.known) {
            Cell& cell = cells_.at(address);
            cell.value = std::move(state.result);
            cell.resultMissing = false;
        }
    }
}

} // namespace selvane::workbook
