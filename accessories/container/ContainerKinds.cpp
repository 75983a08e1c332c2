/*
 * Sorts unit records into kinds, a block and a size, and adds up their quantities. KindOf decides
 * the kind of one unit, and CountUnitsByKind uses it to fill a full table of blocks and sizes,
 * which it then orders and cuts down to the kinds in use. The remaining functions turn a block
 * into its display text or its key in the dimension table.
 */
#include "accessories/container/ContainerKinds.h"

#include "engine/dimensions/DimensionRows.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace selvane::accessories {

std::string_view BlockText(ContainerBlock block) {
    switch (block) {
    case ContainerBlock::CB:
        return "CB";
    case ContainerBlock::CB_E:
        return "CB-E";
    case ContainerBlock::CB_ET:
        return "CB-ET";
    case ContainerBlock::CE:
        return "CE";
    case ContainerBlock::VE:
        return "VE";
    case ContainerBlock::VC:
        return "VC";
    }
    // Reached only by a value outside the enumeration; the switch has no default and covers the
    // six blocks.
    return {};
}

DimensionKey DimensionKeyOf(ContainerBlock block) {
    switch (block) {
    case ContainerBlock::CB:
        return {"CB", "S"};
    case ContainerBlock::CB_E:
        return {"CB", "E"};
    case ContainerBlock::CB_ET:
        return {"CB", "ET"};
    case ContainerBlock::CE:
        return {"CE", "S"};
    case ContainerBlock::VE:
        return {"VE", "S"};
    case ContainerBlock::VC:
        return {"VC", "S"};
    }
    return {};
}

std::optional<UnitKind> KindOf(const engine::UnitRecord& unit) {
    const double size = rt::Val(unit.model);
    // The list holds whole numbers and the model is compared as a double, so a model of 4.5
    // matches no size and the unit is not counted.
    const auto* known = std::find(kContainerSizes.begin(), kContainerSizes.end(), size);
    if (known == kContainerSizes.end()) {
        return std::nullopt;
    }
    const std::string range = rt::Trim(unit.range);
    if (range == "CB") {
        const engine::QbraDimensionFlags flags = engine::QbraDimensionFlagsOf(unit);
        // The drain pans are tested first because the terminal box matters only together with one
        // of them: a box without a pan stays in CB.
        if (!flags.extendedDrainPan && !flags.extendedStainlessDrainPan) {
            return UnitKind{ContainerBlock::CB, *known};
        }
        return UnitKind{flags.extraTerminalBox ? ContainerBlock::CB_ET : ContainerBlock::CB_E, *known};
    }
    for (const ContainerBlock block : {ContainerBlock::CE, ContainerBlock::VE, ContainerBlock::VC}) {
        if (range == BlockText(block)) {
            return UnitKind{block, *known};
        }
    }
    return std::nullopt;
}

std::vector<KindRow> CountUnitsByKind(const std::vector<engine::UnitRecord>& units) {
    std::vector<KindRow> rows;
    rows.reserve(kContainerBlocks.size() * kContainerSizes.size());
    // The table starts with a zero row for each block and size, ten rows to a block, so that a
    // kind's row can be found by calculation instead of by search.
    for (const ContainerBlock block : kContainerBlocks) {
        for (const int size : kContainerSizes) {
            rows.push_back({.block = block, .size = size, .quantity = 0, .lengthText = {}, .widthText = {}});
        }
    }
    for (const engine::UnitRecord& unit : units) {
        if (const std::optional<UnitKind> kind = KindOf(unit)) {
            const auto sizeIndex = std::find(kContainerSizes.begin(), kContainerSizes.end(), kind->size) -
                                   kContainerSizes.begin();
            // The row is the block's enum value times ten plus the place of the size. VE size 10
            // is 4 * 10 + 7, row 47. This holds only while kContainerBlocks lists the blocks in
            // enum order and the table is not yet sorted.
            rows[static_cast<std::size_t>(kind->block) * kContainerSizes.size() +
                 static_cast<std::size_t>(sizeIndex)]
                .quantity += unit.qty;
        }
    }
    // A stable sort keeps kinds of equal quantity in block and size order; the packer works in
    // this row order, so it affects the estimate.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const KindRow& a, const KindRow& b) { return a.quantity > b.quantity; });
    // After the descending sort, the first row at or below zero is followed only by others like
    // it, so everything from there on can go.
    rows.erase(std::find_if(rows.begin(), rows.end(), [](const KindRow& row) { return row.quantity <= 0; }),
               rows.end());
    return rows;
}

std::string KindNames(const std::vector<const KindRow*>& rows) {
    std::string names;
    for (const KindRow* row : rows) {
        if (!names.empty()) {
            names += ", ";
        }
        names += std::string(BlockText(row->block)) + " size " + std::to_string(row->size);
    }
    return names;
}

} // namespace selvane::accessories
